#include "support/game_test.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "events/word_pass/word_pass_settings.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/live_ops_settings.h"
#include "platform_services/api/language_keys.h"
#include "tutorials/api/coin_timer_keys.h"
#include "tutorials/tutorial_settings.h"

namespace Lexora {

void GameTest::Launch() {
  options.dataDir = _folder.Path();
  options.echoLevel = LogLevel::Exception;
  game = std::make_unique<Driver>(options);
  // Each install reads the authored start levels again.
  ApplyStartLevels();
}

void GameTest::Close() {
  options.clock = Clock::UtcNow();
  game->GetRuntime().Quit();
  EXPECT_EQ(TakeErrors(), Strings());
  game = nullptr;
}

void GameTest::TearDown() { Close(); }

void GameTest::SkipTutorials() {
  constexpr int PastEveryStep = 100;
  Prefs().SetInt(ProgressKeys::TutorialProgressKey, PastEveryStep);
  Prefs().SetInt(LanguageKeys::LanguageTutorial.Name(), LanguageTutorialStepsCount);
  Prefs().SetInt(ProgressKeys::TutorialProgressKey + std::string(CoinTimerProgress::TutorialPostfix), 1);
  // The first levels are guided whatever the progress.
  Get<TutorialSettings>().LevelSetups.clear();
  QuietLiveOpsRecords();
}

void GameTest::QuietLiveOpsRecords() {
  const std::string now = FormatIso(options.clock);
  // What a player holds of the live-ops that tests know, so that none opens a popup unasked: today's
  // daily reward is had, the piggy bank has had its one run, the win streak and the race finished a run
  // just now, and the season of now is over for this player. The pre-boosts and the quest open nothing
  // on home.
  std::map<std::string, std::string> records = {
      {"DailyReward", fmt::format(R"({{"State":1,"Inner":1,"Value":1,"EarnedAt":"{}"}})", now)},
      {"PiggyBank", R"({"State":0,"IsRunOnce":true})"},
      {"WinStreak", fmt::format(R"({{"Id":"streak_classic","State":0,"StartedAt":"{}"}})", now)},
      {"WordRace", fmt::format(R"({{"Id":"default","State":0,"RaceState":0,"StartedAt":"{}"}})", now)},
      {"WordPass", ""},
      {"Preboosts", ""},
      {"WordQuest", ""}};
  const auto pass = Assets::LoadSettings<LiveOps::WordPassSettings>("word_pass");
  const auto margin = std::chrono::days(pass->DaysBeforeEnd);
  for (const LiveOps::WordPassVariant& season : pass->Variants) {
    // The season that a player could enter now: seasons overlap by their last days.
    if (season.StartDate() <= options.clock && season.EndDate() &&
        options.clock < *season.EndDate() - margin) {
      records["WordPass"] = fmt::format(R"({{"Id":"{}","State":0}})", season.Id);
      break;
    }
  }
  for (const std::string& name : LiveOpsNames()) {
    const auto known = records.find(name);
    if (known == records.end()) {
      // One that no test here knows never starts, so that only its own tests meet it.
      SetStartLevel(name, std::numeric_limits<int>::max());
    } else if (!known->second.empty()) {
      Prefs().SetString(LiveOps::GetLiveOpsKey(name), known->second);
    }
  }
}

void GameTest::SetStartLevel(const std::string& name, int levelIndex) {
  _startLevels[name] = levelIndex;
  ApplyStartLevels();
}

void GameTest::ApplyStartLevels() const {
  for (const std::shared_ptr<LiveOps::LiveOpsData>& data : Get<LiveOps::LiveOpsSettings>().LiveOps) {
    if (const auto found = _startLevels.find(data->Name()); found != _startLevels.end())
      data->MinStartLevelIndex = found->second;
  }
}

void GameTest::Start() {
  game->Start();
  const auto isReady = [&] {
    return Scenes::Get().ActiveKey() != "Entry" &&
           std::ranges::none_of(game->Views(),
                                [](const std::string& view) { return view.find("Loading") != view.npos; });
  };
  if (!game->WaitUntil(isReady, 30)) throw std::runtime_error("Start-up did not finish");
}

void GameTest::Quit() {
  Close();
  Launch();
}

void GameTest::Kill() {
  namespace fs = std::filesystem;
  const TempFolder remains(_folder.Path());
  Close();
  fs::remove_all(_folder.Path());
  fs::copy(remains.Path(), _folder.Path(), fs::copy_options::recursive);
  Launch();
}

void GameTest::SetRemote(const std::map<std::string, std::string>& values) const {
  Files::Write(DataPath("remote_config.json"), ToJsonText(values));
}

const Strings& LiveOpsNames() {
  static const Strings names = [] {
    const std::string path = Game::DefaultOptions().assetsDir + "/settings/live_ops.json";
    const Json settings = Json::parse(Files::Read(path).value_or(""));
    Strings found;
    for (const Json& entry : settings.at("LiveOps")) found.push_back(entry.at("Name").get<std::string>());
    return found;
  }();
  return names;
}

std::string OnlyLiveOps(const std::map<std::string, int>& startLevels) {
  Json levels = Json::object();
  for (const std::string& name : LiveOpsNames()) {
    const auto found = startLevels.find(name);
    levels[name] = found == startLevels.end() ? std::numeric_limits<int>::max() : found->second;
  }
  return levels.dump();
}

void GameTest::QuietLiveOps() const { SetRemote({{"LiveOps", OnlyLiveOps({})}}); }

bool GameTest::IsOpen(const std::string& view) const { return std::ranges::count(game->Views(), view) > 0; }

bool GameTest::Shows(const std::string& text) const {
  return std::ranges::any_of(game->Items(),
                             [&](const ScreenItem& item) { return item.text.find(text) != text.npos; });
}

void GameTest::Tap(const std::string& name) {
  for (int tries = 0; tries < 100 && !game->FindTappable(name); ++tries) game->Wait(0.1);
  game->Tap(name);
}

bool GameTest::WaitForView(const std::string& view, bool open) {
  return game->WaitUntil([&] { return IsOpen(view) == open; });
}

Strings GameTest::TakeCalls(const std::string& sdk) {
  Strings calls;
  for (const Sdk::Call& call : game->StandIns().TakeCalls()) {
    if (call.sdk == sdk) calls.push_back(call.call + " " + call.args.Text());
  }
  return calls;
}

}  // namespace Lexora
