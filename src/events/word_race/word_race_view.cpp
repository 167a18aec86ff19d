/*
 * Builds the balloon race screen and keeps it in step with the stored race. BuildWordRaceView
 * creates the nodes and hands them to the view; opening the view subscribes the buttons and calls
 * InitRaceView, which chooses between the description, a running race, a win to claim and a loss.
 * The track component animates from the last viewed heights in the runtime record and overwrites
 * them, so the view saves the race after each climb. Starting a race, losing one and claiming a
 * reward lead back to InitRaceView, unless the event has finished.
 */
#include "events/word_race/word_race_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/async/waits.h"
#include "engine/core/game_time.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "events/word_pass/event_widgets.h"
#include "framework/system/i_system_service.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/countdown.h"
#include "kit/kit.h"
#include "kit/motion.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_game_generic_service.h"

namespace Lexora::LiveOps {

using namespace Kit;

namespace {

// A bot's stored look, or, where the record has none or one the settings no longer have, the look of its
// place on the track, so that bots still differ.
template <class T>
const T* LookOf(const std::vector<T>& list, const int* stored, int place) {
  if (list.empty()) return nullptr;
  if (stored && *stored >= 0 && *stored < static_cast<int>(list.size())) return &list[*stored];
  // Places past the end wrap round: with 5 looks, place 7 gets look 2. A negative place counts as
  // 0, since as a size_t it would become a huge number.
  return &list[static_cast<size_t>(std::max(place, 0)) % list.size()];
}

// A bot's index among the stored participants, which leave the player out.
int BotEntry(int place, const WordRaceSettings& settings) {
  // With the player at place 2, places 0 and 1 give entries 0 and 1, and places 3 and 4 give
  // entries 2 and 3. The player's own place would give a bot's entry, so callers check IsBot
  // first.
  return place < settings.PlayerRaceIndex ? place : place - 1;
}

// The stored record of that bot, or none where the record holds too few.
template <class Runtime>
auto BotRecord(Runtime& runtime, int entry) -> decltype(&runtime.ParticipantDatas[0]) {
  // The pointer leads into the runtime's own vector, so a write through it changes the stored
  // record.
  return entry >= 0 && entry < static_cast<int>(runtime.ParticipantDatas.size())
             ? &runtime.ParticipantDatas[entry]
             : nullptr;
}

// Each participant's look from `palette`, by place in the field; none for the player or an empty palette.
// A bot keeps its drawn look unless someone before it in the field wears it already, or the player does
// (`worn`); then it takes the next look nobody wears, while there is one. Chosen here rather than when
// the race is drawn, so that no stored record changes.
template <class T>
std::vector<const T*> DistinctLooks(const std::vector<T>& palette, int WordRaceParticipantData::* stored,
                                    const WordRaceRuntime& runtime, const WordRaceSettings& settings,
                                    const std::vector<WordRaceParticipantTrackState>& participants,
                                    const T* worn = nullptr) {
  std::vector<const T*> looks(participants.size(), nullptr);
  std::vector<const T*> taken;
  if (worn) taken.push_back(worn);
  const auto isTaken = [&](const T& look) {
    return std::ranges::any_of(taken, [&](const T* other) { return *other == look; });
  };
  for (size_t p = 0; p < participants.size(); ++p) {
    // An empty palette must be skipped here, as the offset below needs a drawn look that points
    // into it.
    if (!participants[p].IsBot || palette.empty()) continue;
    const int entry = BotEntry(static_cast<int>(p), settings);
    const WordRaceParticipantData* looksOf = BotRecord(runtime, entry);
    const T* drawn = LookOf(palette, looksOf ? &(looksOf->*stored) : nullptr, entry);
    const size_t start = static_cast<size_t>(drawn - palette.data());
    const T* look = drawn;
    for (size_t step = 0; step < palette.size(); ++step) {
      // The search starts at the bot's own look, so a free one is kept at once. With four
      // different looks, the player wearing 1 and bots drawn 1, 1 and 2, the bots get 2, 3 and 0,
      // the last by wrapping round.
      const T& candidate = palette[(start + step) % palette.size()];
      if (!isTaken(candidate)) {
        look = &candidate;
        break;
      }
    }
    looks[p] = look;
    taken.push_back(look);
  }
  return looks;
}

}  // namespace

void WordRaceBalloonUIComponent::SetInfo(BalloonSkinType skin, int trackId, int racePosition) {
  if (_skeleton) {
    _skeleton->SetSkin(std::string(NameOf(skin)));
    // Out of step with its neighbours.
    _skeleton->SetAnimation("Balloon_Sway", true);
    _skeleton->SetTime(static_cast<float>(trackId) * 0.3f);
  }
  _numberText->SetText(std::to_string(racePosition));
}

void AvatarUIComponent::SetInfo(Sprite avatar, Sprite frame, const std::string& nickname) {
  _image->SetSprite(std::move(avatar));
  _frame->SetSprite(std::move(frame));
  _name->SetText(nickname);
}

void AvatarUIComponent::SetName(const LocalizedString& name) { _name->SetString(name); }

// Fills in the balloons and avatars at once, then returns a task for the climb, which moves one
// balloon after another. The last viewed heights in `runtime` are already overwritten by then, and
// the caller has to save them.
Task<> WordRaceTrackUIComponent::SetInfo(WordRaceRuntime& runtime, const WordRaceSettings& settings,
                                         WordRaceTrackStateData state, CancellationToken token) {
  auto& participants = state.ParticipantTrackStates;
  std::vector<int> order(participants.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts places and not participants, because the place also picks the balloon, avatar and look.
  // Times 5, 2, 5 give the order 1, 0, 2: equal times stay in field order.
  std::ranges::stable_sort(order, [&](int a, int b) {
    return participants[a].PositionAcquireTime < participants[b].PositionAcquireTime;
  });
  // Stops a climb still under way, so that two sequences never move the same balloons.
  _climb.Kill();
  _climb = Sequence(Ref(this));
  _climb.AppendInterval(0.5f);
  const auto& looks = settings.BotVisualSettings;
  const std::vector<const BalloonSkinType*> skins =
      DistinctLooks(looks.Balloon, &WordRaceParticipantData::BalloonId, runtime, settings, participants,
                    &settings.PlayerBalloonSkinName);
  const std::vector<const Sprite*> pictures =
      DistinctLooks(looks.Avatar, &WordRaceParticipantData::AvatarId, runtime, settings, participants);
  const std::vector<const std::string*> names =
      DistinctLooks(looks.Nickname, &WordRaceParticipantData::NicknameId, runtime, settings, participants);
  for (const int p : order) {
    const WordRaceParticipantTrackState& participant = participants[p];
    const Ref<WordRaceBalloonUIComponent> balloon =
        p < static_cast<int>(_balloons.size()) ? _balloons[p] : nullptr;
    const Ref<AvatarUIComponent> avatar = p < static_cast<int>(_avatars.size()) ? _avatars[p] : nullptr;
    // A place without a balloon is passed over whole: its avatar is not filled in and its last
    // viewed height stays.
    if (!balloon) continue;
    Node& node = balloon->GetNode();
    float from = settings.MinYPosition;
    if (!participant.IsBot) {
      from = runtime.PlayerLastViewedYPosition;
      if (avatar) {
        avatar->SetInfo(settings.PlayerAvatar, settings.PlayerAvatarFrame, "");
        avatar->SetName(LiveOpsText("word_race_you"));
      }
      // The sound enters the sequence just before the player's own climb, so it plays when that
      // turn comes, and not at all when the player has not risen since the last view.
      if (from < participant.YPosition) {
        _climb.AppendCallback([this] {
          if (_audioService) _audioService->PlaySoundOneShot(AudioId::WordRaceBalloonMove);
        });
      }
      runtime.PlayerLastViewedYPosition = participant.YPosition;
    } else {
      WordRaceParticipantData* looksOf = BotRecord(runtime, BotEntry(p, settings));
      const Sprite* picture = pictures[p];
      const std::string* name = names[p];
      if (avatar) avatar->SetInfo(picture ? *picture : Sprite(), settings.BotAvatarFrame, name ? *name : "");
      if (looksOf) {
        from = looksOf->LastViewedYPosition;
        looksOf->LastViewedYPosition = participant.YPosition;
      }
    }
    from = std::clamp(from, settings.MinYPosition, settings.MaxYPosition);
    // The player's entry in `skins` is null, which is how the player gets their own skin here.
    balloon->SetInfo(skins[p] ? *skins[p] : settings.PlayerBalloonSkinName, p, participant.RacePosition);
    node.SetAnchoredPosition({node.AnchoredPosition().x, from});
    // From 100 to 400 at speed 150 gives a duration of 2. A target at or below the start gives 0,
    // and a speed under 1 counts as 1, which rules out a division by zero.
    const float duration =
        std::max(0.f, (participant.YPosition - from) / std::max(1.f, settings.AnimationSpeed));
    _climb.Append(Tweens::AnchorPosY(node, participant.YPosition, duration).SetEase(Ease::Linear));
  }
  // Not a coroutine: the record and settings are read only before the climb starts.
  return _climb.AsTask(std::move(token));
}

void LoopVerticalMover::Update() {
  // A slow drift, moved on the ticks the idle sways share so that the frames between draw nothing;
  // on every third one, which is still smooth at its pace.
  _pending += Time::DeltaTime();
  if (!Stage::IsSlowMotionTick(Time::Now(), _tick, 3)) return;
  const Stage::SlowMotion slow;
  // Uses up the time of the skipped frames as well, so fewer steps cover the same distance: 0.2
  // seconds at speed 40 makes a step of 8.
  const float step = _speed * std::exchange(_pending, 0.f);
  const float bottom = _startY - _moveDistance;
  for (const auto& item : _items) {
    if (!item) continue;
    Vec2 position = item->AnchoredPosition();
    position.y -= step;
    // With a start of 380 and a distance of 760, an item that reaches -380 goes back to 380.
    if (position.y <= bottom) position.y = _startY;
    item->SetAnchoredPosition(position);
  }
}

void WordRaceView::Construct(Ref<ISystemService> systemService, Ref<IResourcesService> resourcesService,
                             Ref<IAudioService> audioService, Ref<IHapticService> hapticService,
                             Ref<IGameGenericService> gameGenericService) {
  _systemService = std::move(systemService);
  _resourcesService = std::move(resourcesService);
  _audioService = std::move(audioService);
  _hapticService = std::move(hapticService);
  _gameGenericService = std::move(gameGenericService);
}

WordRace& WordRaceView::Race() const { return DerivedModel().As<WordRace>(); }

Task<> WordRaceView::OnOpenAsync(CancellationToken token) {
  _disposables += _controls.closeButton->OnClick().Subscribe([this] { DerivedModel().Close(); });
  _disposables += _controls.backgroundCloseButton->OnClick().Subscribe([this] { DerivedModel().Close(); });
  _disposables += _controls.startButton->OnClick().Subscribe([this] { OpenRaceView(); });
  _disposables += _controls.medal->OnClick().Subscribe([this] { ShowRewardsBubble(); });
  _disposables += _controls.claimRewardButton->OnClick().Subscribe([this] { OnClaimRewardPressed(); });
  if (_systemService) {
    _disposables += _controls.countdownTimerView->Initialize(
        [race = Ref(&Race())] { return race ? race->GetRemainingTime() : TimeSpan::zero(); },
        *_systemService);
  }
  try {
    // Bound to the life of the view and not to `token`. The base class opens only after this has
    // ended, climb included, and not at all when it is cancelled.
    co_await InitRaceView(DestroyToken());
  } catch (const OperationCancelled&) {
    co_return;
  }
  co_await LiveOpsView::OnOpenAsync(std::move(token));
}

Task<> WordRaceView::OnCloseAsync(CancellationToken token) {
  co_await LiveOpsView::OnCloseAsync(std::move(token));
}

void WordRaceView::SetCloseInteractable(bool interactable) {
  _controls.closeButton->SetInteractable(interactable);
  _controls.backgroundCloseButton->SetInteractable(interactable);
}

void WordRaceView::OpenRaceView() {
  // Seen from prestige before the race has started: there is no race to join yet.
  if (Race().Runtime().State == State::NotStarted) return;
  _lostLast = false;
  Race().StartStage();
  // StartStage has to come first, since the set-up reads the race's state to choose the page.
  // Nothing waits for this task.
  InitRaceView(DestroyToken()).Forget();
}

// Shows the page that fits RaceState and settles a race that is over. RaceState is that of the
// single race and State that of the event around it, so a race may still need settling when State
// is already Finished.
Task<> WordRaceView::InitRaceView(CancellationToken token) {
  WordRace& race = Race();
  WordRaceRuntime& runtime = race.Runtime();
  const bool racing = runtime.RaceState != State::NotStarted;
  _controls.raceView->SetActive(racing);
  _controls.descriptionView->SetActive(!racing);
  _controls.backgroundCloseButton->GetNode().SetActive(racing);
  _controls.lostLabel->SetActive(false);
  // Turned on at each pass, because settling a finished race turns it off.
  SetCloseInteractable(true);
  // During a race this is the current track, otherwise the one to come: Inner 2 gives 2 or 3, and
  // Inner -1 gives 0 either way.
  _shownTrack = racing ? std::max(0, runtime.Inner) : std::max(0, runtime.Inner + 1);

  if (runtime.RaceState == State::NotStarted) {
    // The word on a lost race stays until the player starts the next one.
    _controls.lostNote->SetActive(_lostLast);
    _controls.startButton->GetNode().SetActive(runtime.State != State::NotStarted);
    _controls.descriptionText1->SetString(
        LiveOpsText("word_race_description_1", {std::to_string(race.NextTrack().Levels)}));
    co_return;
  }
  const WordRaceTrackData& track = race.CurrentTrack();
  _controls.descriptionText2->SetString(
      LiveOpsText("word_race_description_2", {std::to_string(track.Levels)}));
  const WordRaceTrackProcessor& processor = race.Processor();
  WordRaceTrackStateData state = processor.GetTrackCurrentState();

  if (runtime.RaceState == State::Active) {
    co_await _controls.trackUIComponent->SetInfo(runtime, race.Settings(), state, token);
    // Stores the heights SetInfo has just written, so that the next opening does not replay this
    // climb.
    race.Save();
    UpdateMedal(state);
    co_return;
  }

  SetCloseInteractable(false);
  const std::optional<WordRaceParticipantTrackState> winner =
      GetWinner(track, state, runtime, race.Settings().PlayerRaceIndex);
  // Shows the field as it stood when the winner arrived; otherwise balloons could show progress
  // made after the end.
  if (winner) state = processor.GetTrackStateAtTime(winner->PositionAcquireTime);
  co_await _controls.trackUIComponent->SetInfo(runtime, race.Settings(), state, token);
  race.Save();
  UpdateMedal(state);
  if (winner && !winner->IsBot) {
    // The box is paid, and the race recorded as won, only once the gift popup has granted it.
    _controls.raceEndContainer->SetActive(true);
    if (_audioService) _audioService->PlaySoundOneShot(AudioId::WordRaceCongrats);
    co_return;
  }
  // Reset before the pause, so that the loss counts even when the view is destroyed during it.
  race.ResetRace();
  _lostLast = true;
  _controls.lostLabel->SetActive(true);
  co_await Delay(2, token);
  if (race.Runtime().State == State::Finished) {
    DerivedModel().Close();
    race.FinishLiveOps();
    co_return;
  }
  co_await InitRaceView(std::move(token));
}

// Moves the medal sideways to the leader's balloon at its own height, and hides it when there is
// no leader or no balloon for that track.
void WordRaceView::UpdateMedal(const WordRaceTrackStateData& state) {
  const std::optional<WordRaceParticipantTrackState> leader = GetLeader(state);
  const auto& balloons = _controls.trackUIComponent->Balloons();
  Node& medal = _controls.medal->GetNode();
  if (!leader || leader->TrackNumber >= static_cast<int>(balloons.size()) || !balloons[leader->TrackNumber]) {
    medal.SetActive(false);
    return;
  }
  medal.SetActive(true);
  const Node& balloon = balloons[leader->TrackNumber]->GetNode();
  medal.SetPosition({balloon.Position().x, medal.Position().y});
}

void WordRaceView::ShowRewardsBubble() {
  if (_hapticService) _hapticService->PlayHaptic(HapticType::LightImpact);
  // A copy for the callback, which therefore does not reach into the view. Without a wallet it
  // gives an empty sprite.
  const Ref<IResourcesService> wallet = _resourcesService;
  _controls.rewardBubble->Show(
      _controls.medal->GetNode(), Race().Settings().GetNextTrackData(_shownTrack).Rewards,
      [wallet](const LiveOpsReward& reward) { return wallet ? wallet->GetRewardSprite(reward) : Sprite(); });
}

// _claiming stays set while ShowRewards waits for the box, so a second press cannot open another.
void WordRaceView::OnClaimRewardPressed() {
  if (_claiming) return;
  _claiming = true;
  ShowRewards(DestroyToken()).Forget();
}

Task<> WordRaceView::ShowRewards(CancellationToken token) {
  const Ref<WordRace> race(&Race());
  _controls.raceEndContainer->SetActive(false);
  const std::vector<LiveOpsReward> rewards = race->CurrentTrack().Rewards;
  // Recorded in the commit of the box's grant, even when the view has gone meanwhile: a quit between
  // the two would pay it again.
  const auto won = std::make_shared<bool>(false);
  // Holds its own references to the race and the flag, so it can still run after this coroutine
  // has ended.
  const auto win = [race, won] {
    *won = true;
    if (race) race->WinRace();
  };
  if (_gameGenericService) {
    try {
      co_await _gameGenericService->OpenBoxReward(rewards, BoxColor::Green, race->Name(),
                                                  ResourceAcquireType::Free, win);
    } catch (const OperationCancelled&) {
      // Cancelling is passed on, while other errors are only logged. If the grant went through
      // before the error, `won` is already true and the win stands.
      throw;
    } catch (const std::exception& error) {
      Log::Error("[LiveOps] {}: the box could not be opened: {}", race->Name(), error.what());
    }
  } else {
    win();
  }
  // The wait may have outlived the race or the view; the members below are touched only when
  // neither is gone.
  if (!race || token.IsCancellationRequested()) co_return;
  _claiming = false;
  if (!*won) {
    // Nothing was paid: the claim stays on offer.
    _controls.raceEndContainer->SetActive(true);
    co_return;
  }
  if (race->Runtime().State == State::Finished) {
    // The window closed during the race: no further race may start.
    DerivedModel().Close();
    race->FinishLiveOps();
    co_return;
  }
  co_await InitRaceView(std::move(token));
}

}  // namespace Lexora::LiveOps

namespace Lexora::LiveOps {
namespace {

constexpr Vec2 TrackSize{860, 900};

// The middle of a column, measured from the centre of the track. With 5 columns each is 172 wide:
// column 0 lies at -344, column 2 at 0 and column 4 at 344. A count of 0 is taken as 1.
float ColumnX(int index, int count) {
  const float step = TrackSize.x / static_cast<float>(std::max(1, count));
  return -TrackSize.x / 2 + step * (static_cast<float>(index) + 0.5f);
}

// The x set here is final, as SetInfo and the climb change only the height.
Ref<WordRaceBalloonUIComponent> Balloon(Node& track, int index, int count) {
  Ref<Text> number;
  const Widget balloon = Box({170, 230}, Widget("Rig").With<RigPlayer>("balloon").At(Anchor::Center, {0, 0}),
                             Label(Fixed("0"), TextStyle::Badge, &number).At(Anchor::Center, {0, 40}))
                             .Named("Balloon" + std::to_string(index));
  balloon.Into(track);
  balloon.GetNode().SetAnchoredPosition({ColumnX(index, count), 0});
  return balloon.Add<WordRaceBalloonUIComponent>(number, balloon.GetNode().GetInChildren<RigPlayer>());
}

// The width of 172, with no gap in the row, equals the column step for five participants, so the
// avatars then keep the spacing of the balloons.
Ref<AvatarUIComponent> Avatar(Node& row) {
  Ref<Image> image, frame;
  Ref<Text> name;
  const Widget avatar =
      Column({.gap = 4},
             Box({112, 112}, Picture(Sprite(), Vec2(96), &image), Picture(Sprite(), Vec2(112), &frame)),
             Label(Fixed(""), TextStyle::Caption, &name).MaxSize({168, 50}))
          .Width(172);
  avatar.Into(row);
  return avatar.Add<AvatarUIComponent>(image, frame, name);
}

}  // namespace

// Balloons and avatars are made in the same order, one of each per participant, so an index names
// the same place in both lists.
Ref<WordRaceView> BuildWordRaceView(Node& parent, int participants) {
  WordRaceView::Controls c;
  const Widget timer = CountdownPill({320, 64}, &c.countdownTimerView);

  const Widget description =
      Column(
          {.gap = Space::M}, Picture("word_race/hero", {620, 420}),
          Label(LiveOpsText("word_race_lost"), TextStyle::Heading)
              .MaxSize({Metrics::PopupContentWidth, 120})
              .Named("LostNote")
              .Hidden()
              .Bind(&c.lostNote),
          Label(Fixed(""), TextStyle::Body, &c.descriptionText1).MaxSize({Metrics::PopupContentWidth, 200}),
          Button("Start", LiveOpsText("word_race_start"), ButtonStyle::Primary, &c.startButton))
          .Named("Description")
          .Bind(&c.descriptionView);

  std::vector<Ref<Node>> clouds;
  const Widget sky = Box(TrackSize).Plate("RaceSky").Named("Track");
  // Heights 380, 190, 0 and -190 split the 760 that the mover covers into four equal gaps, so the
  // clouds stay spread out as they wrap.
  for (int i = 0; i < 4; ++i) {
    const Widget cloud =
        Picture("word_race/cloud", {220, 120}).At(Anchor::Center, {i % 2 ? 250.f : -240.f, 380.f - 190 * i});
    cloud.Into(sky.GetNode());
    clouds.push_back(Ref<Node>(&cloud.GetNode()));
  }
  // They drift within the sky, clear of the text above it.
  sky.GetNode().Add<LoopVerticalMover>(clouds, 380, 760, 40);
  sky.Holding(Picture("word_race/finish", {TrackSize.x, 60}).At(Anchor::Top, {0, -60}));
  std::vector<Ref<WordRaceBalloonUIComponent>> balloons;
  for (int i = 0; i < participants; ++i) balloons.push_back(Balloon(sky.GetNode(), i, participants));
  sky.Holding(Pressable(Picture("word_race/medal", Vec2(96)), "Medal", &c.medal).At(Anchor::Top, {0, -36}));

  const Widget avatars = Row({.gap = 0}).Named("Avatars");
  std::vector<Ref<AvatarUIComponent>> avatarParts;
  for (int i = 0; i < participants; ++i) avatarParts.push_back(Avatar(avatars.GetNode()));
  // Sits on the sky but also fills in the avatars, which stand in a row of their own.
  c.trackUIComponent = sky.Add<WordRaceTrackUIComponent>(balloons, avatarParts);

  // Below the track only once the race is over, so that a running race leaves no empty band.
  const Widget end =
      Box({Metrics::ButtonSize.x, Metrics::ButtonSize.y},
          Button("Claim", LiveOpsText("word_race_claim"), ButtonStyle::Primary, &c.claimRewardButton))
          .Hidden()
          .Bind(&c.raceEndContainer);
  // Unlike the note on the description page, this label belongs to the race page and shows during
  // the pause after a loss.
  const Widget lost = Label(LiveOpsText("word_race_lost"), TextStyle::Heading)
                          .MaxSize({TrackSize.x, Metrics::ButtonSize.y})
                          .Hidden()
                          .Bind(&c.lostLabel);
  const Widget race =
      Column({.gap = Space::S},
             Label(Fixed(""), TextStyle::Body, &c.descriptionText2).MaxSize({TrackSize.x, 120}), sky, avatars,
             end, lost)
          .Named("Race")
          .Hidden()
          .Bind(&c.raceView);
  const Widget root = Popup(parent, {.title = LiveOpsText("word_race_title"), .close = &c.closeButton}, timer,
                            description, race);
  // Apart from the dim, which stays while the description hides this.
  Widget("Outside")
      .Stretch()
      .Blocking()
      .With<ButtonControl>()
      .Bind(&c.backgroundCloseButton)
      .Into(root.GetNode());
  // Made after the popup's content and stretched over all of it, so it is moved down the order;
  // left last, it would lie over the buttons and take their presses.
  c.backgroundCloseButton->GetNode().SetSiblingIndex(1);
  c.rewardBubble = BuildRewardBubble(root.GetNode());
  // The medal sits under the race's description: its bubble opens below it.
  c.rewardBubble->KeepClear(c.descriptionText2->GetNode());
  c.rewardBubble->KeepClear(timer.GetNode());
  return root.Add<WordRaceView>(c);
}

}  // namespace Lexora::LiveOps
