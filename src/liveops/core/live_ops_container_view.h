#pragma once

#include <set>
#include <string>

#include "liveops/api/live_ops_container_view_model.h"
#include "liveops/api/live_ops_icon_layout.h"
#include "liveops/api/live_ops_settings.h"
#include "liveops/api/offer_button.h"
#include "utility/async/callback_queue.h"

namespace Lexora::LiveOps {

struct LiveOpsContainerControls {
  Ref<LiveOpsIconLayout> layout;
  // Covers the strip while a pass runs.
  Ref<Node> blocker;
  Template<OfferButton> offerButton;
};

// The home screen's strip. It runs the update pass once the home screen's offer is over, and puts
// every later piece of live-op work in one queue behind whatever view opens on top of it.
class LiveOpsContainerView : public ViewWith<UIViewOf<LiveOpsContainerViewModel>, LiveOpsContainerControls> {
 public:
  using ViewWith::ViewWith;

  const CallbackQueue& Queue() const { return _queue; }

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;

 private:
  Task<> UpdateRun();
  // Until no view but the debug panel stands over home: a popup of the pass waits for what the
  // player opened meanwhile, rather than opening under it or over a popup that it waits for.
  Task<> UntilUncovered(CancellationToken token);
  bool IsCovered() const;
  void OnLiveOpsExpired(const Ref<ILiveOps>& liveOps);
  void OnLiveOpsFinished(const Ref<ILiveOps>& liveOps);
  void OnBeforeOpenView(const Ref<IUIViewModel>& viewModel);
  // One waiting item per live-op: the expiry signal repeats every second.
  void EnqueuePopups(const Ref<ILiveOps>& liveOps);

  CallbackQueue _queue;
  CancellationTokenSource _open;
  std::set<std::string> _waiting;
};

Ref<LiveOpsContainerView> BuildLiveOpsContainer(Node& parent, const LiveOpsLayoutSettings& layout);

}  // namespace Lexora::LiveOps
