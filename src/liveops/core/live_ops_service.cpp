/*
 * Creates the live-ops from the settings and runs the update pass over them. A pass prepares them
 * all, sorts them by state, places their icons, plays the visual updates of the active ones and
 * then takes popups one live-op at a time. After its waits it checks whether it was cancelled or
 * its layout has gone, and stops there if so.
 */
#include "liveops/core/live_ops_service.h"

#include "engine/async/waits.h"
#include "liveops/api/live_ops_icon_layout.h"

namespace Lexora::LiveOps {

Task<> LiveOpsService::OnInitializeAsync(CancellationToken) {
  _liveOps.clear();
  for (const auto& data : _settings->LiveOps) _liveOps.push_back(data->Create(*_diContainer));
  return {};
}

void LiveOpsService::OnRelease() {
  // The list is emptied before the first Dispose, so nothing reached from there finds a
  // half-disposed list.
  for (const auto& liveOps : std::exchange(_liveOps, {})) liveOps->Dispose();
}

Task<> LiveOpsService::UpdateLiveOps(Ref<LiveOpsIconLayout> layout, bool debug, bool forceVisualDelay,
                                     CancellationToken token, std::function<Task<>()> beforePopups) {
  // Held for the whole pass: a live-op released meanwhile must not vanish under it.
  const std::vector<std::shared_ptr<ILiveOps>> all = _liveOps;
  // Noted at the start, so that a pass begun without a layout is not mistaken for one whose layout
  // has gone.
  const bool hasLayout = static_cast<bool>(layout);
  // Once the home screen has gone, the rest of the pass waits for the next one.
  const auto gone = [&] { return token.IsCancellationRequested() || (hasLayout && !layout); };
  const auto place = [&](const Ref<LiveOpsIcon>& icon) {
    if (icon && layout) layout->Add(icon);
  };

  // All are prepared before the sorting, which reads their state.
  for (const auto& liveOps : all) liveOps->UpdatePrepare(debug);

  std::vector<std::shared_ptr<ILiveOps>> active, announced, inactive;
  for (const auto& liveOps : all) {
    const LiveOpsRuntime& runtime = liveOps->Runtime();
    if (runtime.State != State::NotStarted) {
      active.push_back(liveOps);
    } else if (liveOps->Data().HasAnnounceIcon() && runtime.HasStarted() &&
               liveOps->GetRemainingTime() > TimeSpan::zero()) {
      announced.push_back(liveOps);
    } else {
      inactive.push_back(liveOps);
    }
  }

  if (layout) {
    for (const auto& liveOps : active) place(liveOps->CreateIcon(layout->Staging()));
    for (const auto& liveOps : announced) place(liveOps->CreateAnnounceIcon(layout->Staging()));
    for (const auto& liveOps : inactive) {
      if (liveOps->Data().HasLockedIcon() && liveOps->IsLocked())
        place(liveOps->CreateLockedIcon(layout->Staging()));
    }
  }

  bool pending = forceVisualDelay;
  for (const auto& liveOps : active) pending = pending || liveOps->ShouldUpdateVisual();
  co_await Delay(pending ? _settings->UpdateDelaySeconds : _settings->RegularUpdateDelaySeconds);
  if (gone()) co_return;

  auto staggered = active.begin();
  // The first live-op of the settings, if active, finishes its visual alone. With A, B and C
  // active, A ends first, then B is called, and C one interval after B. Without A, the others are
  // just staggered.
  if (!all.empty() && !active.empty() && active.front() == all.front()) {
    co_await active.front()->UpdateVisual(ResourceEmitter, debug);
    if (gone()) co_return;
    ++staggered;
  }
  std::vector<Task<>> visuals;
  for (auto it = staggered; it != active.end(); ++it) {
    if (it != staggered) {
      co_await Delay(_settings->UpdateVisualIntervalSeconds);
      // Leaves the loop only, so that the visuals collected so far are still awaited below.
      if (gone()) break;
    }
    visuals.push_back((*it)->UpdateVisual(ResourceEmitter, debug));
  }
  co_await WhenAll(std::move(visuals));
  if (gone()) co_return;

  for (const auto& liveOps : active) {
    if (beforePopups) co_await beforePopups();
    if (gone()) co_return;
    co_await liveOps->UpdatePopups();
    if (gone()) co_return;
  }
  // Inactive ones follow the active ones; announced ones take no part in either loop.
  for (const auto& liveOps : inactive) {
    if (beforePopups) co_await beforePopups();
    if (gone()) co_return;
    co_await liveOps->UpdatePopups();
    if (gone()) co_return;
    // A live-op that has left NotStarted by the end of its popups had no active icon placed above,
    // so it gets one here.
    if (layout && liveOps->Runtime().State != State::NotStarted)
      place(liveOps->CreateIcon(layout->Staging()));
  }
}

}  // namespace Lexora::LiveOps
