/*
 * Implements what live-ops share: the end time of a run, the tick that signals expiry, start
 * conditions, icon creation and opening views, together with the view model's actions and the
 * lookup by name. A derived live-op loads its record, sets the end time from it and then calls
 * Start, after which each tick may raise OnStateUpdate. Remaining time and expiry both rest on the
 * stored end time, so it must follow the record.
 */
#include "liveops/api/live_ops_base.h"

#include <algorithm>

#include "framework/progress/progress_keys.h"
#include "framework/system/i_system_service.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_icon.h"
#include "liveops/api/live_ops_settings.h"
#include "liveops/api/live_ops_view.h"

namespace Lexora::LiveOps {

DateTime AddClamped(DateTime date, TimeSpan span) {
  // Compares the span with the room left instead of adding first, since the sum itself could
  // overflow.
  if (span > TimeSpan::zero() && span >= MaxDateTime - date) return MaxDateTime;
  if (span < TimeSpan::zero() && span <= MinDateTime - date) return MinDateTime;
  return date + span;
}

DateTime AddClamped(DateTime date, std::chrono::days span) {
  // Longer than the calendar, so that the clamp above still sees it reach an end.
  constexpr auto Longest =
      std::chrono::floor<std::chrono::days>(MaxDateTime - MinDateTime) + std::chrono::days(1);
  // Clamped while still in days, because converting a huge count to the finer TimeSpan could
  // overflow.
  return AddClamped(date, TimeSpan(std::clamp(span, -Longest, Longest)));
}

bool LevelIndexCondition::Evaluate() const {
  return GetLevelProgress(*_progressService) >= _minStartLevelIndex;
}

LiveOpsCore::LiveOpsCore(Container& container)
    : _diContainer(&container),
      _progressService(container.Resolve<IProgressService>()),
      _uiService(container.Resolve<IUIService>()),
      _settings(container.TryResolve<LiveOpsSettings>() ? container.ResolveShared<LiveOpsSettings>()
                                                        : nullptr) {}

void LiveOpsCore::Start() {
  // Without a system service there is no tick, and OnStateUpdate is not raised from here.
  if (const Ref<ISystemService> system = _diContainer->TryResolve<ISystemService>()) {
    _disposables += system->OnTick().Subscribe([this] { OnTick(); });
  }
}

void LiveOpsCore::OnTick() {
  // The signal repeats on each tick while the run stays active and expired, so subscribers must
  // cope with repeats.
  if ((Runtime().State == State::Active && IsExpired()) || CanUpdate())
    _onStateUpdate.OnNext(Ref<ILiveOps>(this));
}

TimeSpan LiveOpsCore::GetRemainingTime() const {
  const DateTime now = Clock::UtcNow();
  return _endTime > now ? _endTime - now : TimeSpan::zero();
}

void LiveOpsCore::SetEndTime(DateTime endTime) {
  LiveOpsRuntime& runtime = Runtime();
  // Uses the old end time to get the length, so it must come before the assignment below. A run
  // from 10:00 to 12:00 moved to end at 15:00 now starts at 13:00.
  runtime.StartedAt = AddClamped(endTime, -(_endTime - runtime.StartedAt));
  _endTime = endTime;
}

void LiveOpsCore::Save() { SaveRecord(); }

std::vector<std::unique_ptr<ICondition>> LiveOpsCore::CreateConditions() {
  std::vector<std::unique_ptr<ICondition>> conditions;
  conditions.push_back(std::make_unique<LevelIndexCondition>(Data().MinStartLevelIndex, _progressService));
  return conditions;
}

bool LiveOpsCore::CanActivate() {
  // Made on first use because CreateConditions is virtual and a derived override would not run
  // from this constructor. The flag also keeps an empty list from being built again; an empty list
  // lets the live-op start.
  if (!_conditionsMade) {
    _conditions = CreateConditions();
    _conditionsMade = true;
  }
  for (const auto& condition : _conditions) {
    if (!condition->Evaluate()) return false;
  }
  return true;
}

Ref<LiveOpsIcon> LiveOpsCore::Instantiate(const LiveOpsIconTemplate& iconTemplate, Node& parent) {
  if (!iconTemplate) return {};
  const Ref<LiveOpsIcon> icon = iconTemplate(parent);
  if (!icon) return {};
  // Injection comes before Initialize, which relies on the injected services.
  icon->GetNode().InjectTree(*_diContainer);
  icon->Initialize(Ref<ILiveOps>(this));
  return icon;
}

Ref<LiveOpsIcon> LiveOpsCore::CreateIcon(Node& parent) {
  const Ref<LiveOpsIcon> icon = Instantiate(Data().IconTemplate, parent);
  // A failed creation keeps the previous icon reference.
  if (icon) _icon = icon;
  return icon;
}

Ref<LiveOpsIcon> LiveOpsCore::CreateAnnounceIcon(Node& parent) {
  return Instantiate(Data().AnnounceIconTemplate, parent);
}

Ref<LiveOpsIcon> LiveOpsCore::CreateLockedIcon(Node& parent) {
  return Instantiate(Data().LockedIconTemplate, parent);
}

Task<> LiveOpsCore::OpenView() {
  if (!Data().LiveOpsTemplate) return {};
  return _uiService->OpenViewAwaitable(Data().LiveOpsTemplate,
                                       std::make_shared<LiveOpsViewModel>(Ref<ILiveOps>(this)));
}

Task<> LiveOpsCore::OpenTutorial(bool isSkippable) {
  // The settings may be null, as the constructor accepts a container without them.
  if (!Data().TutorialTemplate || !_settings || !_settings->OpenTutorial) return {};
  return _settings->OpenTutorial(*_uiService, Data().TutorialTemplate, Name(), isSkippable);
}

void LiveOpsViewModel::Construct(Ref<Container> diContainer, Ref<IUIService> uiService) {
  _diContainer = std::move(diContainer);
  _uiService = std::move(uiService);
}

void LiveOpsViewModel::Close() {
  if (_uiService) _uiService->CloseViewAsync(Ref<IUIViewModel>(this)).Forget();
}

void LiveOpsViewModel::OpenInfo() {
  // Opened from here, the tutorial can be skipped.
  if (_liveOps) _liveOps->OpenTutorial(true).Forget();
}

Ref<ILiveOps> ILiveOpsService::GetLiveOps(const std::string& name) const {
  // The match is exact, and the first live-op in service order wins.
  for (const auto& liveOps : LiveOps()) {
    if (liveOps->Name() == name) return Ref<ILiveOps>(liveOps);
  }
  return {};
}

}  // namespace Lexora::LiveOps
