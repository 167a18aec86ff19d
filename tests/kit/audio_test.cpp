/*
 * Plays sounds and music through the audio service and checks clips, saved volumes, warnings and
 * the reuse of sources. Listen gathers the names of the clips the mixer plays, and CountPlaying
 * looks at the sources in the stage, so the tests see both what was started and what still sounds.
 */
#include <set>

#include "engine/scene/stage.h"
#include "kit/audio/audio_bank.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

class AudioTest : public GameTest {
 protected:
  IAudioService& Audio() { return Get<IAudioService>(); }
  void Listen() {
    _listening =
        AudioMixer::Get().played.Subscribe([this](const std::string& clip) { played.push_back(clip); });
  }
  static int CountPlaying(const std::string& clip) {
    return std::ranges::count_if(
        Stage::Get().Root().GetAllInChildren<AudioSource>(),
        [&](const Ref<AudioSource>& source) { return source->IsPlaying() && source->clip.Key() == clip; });
  }

  Strings played;

 private:
  Subscription _listening;
};

TEST_F(AudioTest, EveryIdHasAClipOfItsOwn) {
  std::set<std::string> clips;
  for (const auto& [id, name] : EnumMembers<AudioId>) {
    if (id == AudioId::None) continue;
    const AudioData* data = Audio().GetAudioData(id);
    ASSERT_TRUE(data && data->Clip) << name;
    // insert reports false for a clip that another id already has.
    EXPECT_TRUE(clips.insert(data->Clip.Key()).second) << name;
  }
}

TEST_F(AudioTest, VolumesAreClampedAndSurviveARestart) {
  // The stored 3 is cut to 2 and written back; as a gain, 2 is 20 * log10(2) = 6.02 dB.
  Prefs().SetFloat("SoundSettingsKey", 3);
  Start();
  EXPECT_NEAR(AudioMixer::Get().Decibels("SoundsVolume"), 6.02, 0.01);
  EXPECT_EQ(Prefs().GetFloat("SoundSettingsKey"), 2);

  Audio().ChangeMusicMode(false);
  Kill();
  Start();
  EXPECT_FALSE(Audio().MusicMode());
  EXPECT_TRUE(Audio().SoundsMode());
  EXPECT_NEAR(AudioMixer::Get().Decibels("MusicVolume"), -140, 0.01);
}

TEST_F(AudioTest, AMissingRecordOrClipOnlyWarns) {
  Start();
  Logger::Get().SetFilter(LogLevel::Info);
  Listen();
  const auto bank = std::make_shared<AudioBank>();
  // A record without a clip, reached below by the name "swap"; "Roar" belongs to no id and gets a
  // message of its own.
  bank->AudioDataDictionary[AudioId::Swap] = {};
  Audio().SetCustomAudioBank(bank);
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { Audio().PlaySoundOneShot(AudioId::None); }, "[AUDIO] AudioData for None not found."},
      {[&] { Audio().PlaySoundLoop(AudioId::None); }, "[AUDIO] AudioData for None not found."},
      {[&] { Audio().StartPlayMusic(AudioId::None, 1); }, "[AUDIO] AudioData for None not found."},
      {[&] { Audio().PlaySoundOneShot("swap"); }, "[AUDIO] AudioData for swap not found."},
      {[&] { Audio().PlaySoundOneShot("Roar"); }, "No audioId in banks Roar"},
  };
  for (const auto& [play, warning] : cases) {
    // Three cases in a row expect the same text, so this line keeps a case that logs nothing from
    // passing on the warning before it.
    Log::Info("Next case");
    play();
    EXPECT_EQ(Logger::Get().History().back().message, warning);
  }
  EXPECT_EQ(played, Strings());
}

TEST_F(AudioTest, AStoppedSoundsLateReleaseLeavesTheNextUserOfItsSourceAlone) {
  Start();
  Audio().PlaySoundOneShot(AudioId::EventReward);
  Audio().PlaySoundOneShot(AudioId::EventReward);
  // Stops one of the two. The other ends during the wait below, where the stopped one's release
  // also falls due; the paused loop must come through that and resume.
  Audio().StopSound(AudioId::EventReward);
  EXPECT_EQ(CountPlaying("event_reward"), 1);

  Audio().PlaySoundLoop(AudioId::EventReward);
  Audio().PauseLoopSounds();
  game->Wait(5);
  EXPECT_EQ(CountPlaying("event_reward"), 0);
  Audio().ResumeLoopSounds();
  EXPECT_EQ(CountPlaying("event_reward"), 1);
  Audio().StopSound(AudioId::EventReward);
  EXPECT_EQ(CountPlaying("event_reward"), 0);
}

}  // namespace
}  // namespace Lexora
