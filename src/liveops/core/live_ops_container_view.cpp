/*
 * Builds the home strip and drives the live-op work that belongs to it. Opening subscribes to the
 * UI service and to each live-op, then queues one update pass. Expiry signals and views that open
 * later put their own items into the same queue, so popups take their turn behind them. Closing
 * cancels the token that the pass watches and drops what is still queued.
 */
#include "liveops/core/live_ops_container_view.h"

#include "debug/api/menu_debug_view_model.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "framework/progress/progress_keys.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_settings.h"
#include "liveops/api/offer_button.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

// Beside the book, under the top bar: the strip's columns on the canvas, far enough in for the
// countdowns under the icons.
constexpr float SideX = 160;
// The centre of the top slot, measured up from the canvas's bottom edge. A step of 182 against a
// slot height of 170 leaves 12 between neighbours.
constexpr float TopSlotY = 1625;
constexpr float SlotStep = 182;
constexpr Vec2 SlotSize{150, 170};
constexpr Vec2 SpecialSize{640, 68};
constexpr Vec2 SpecialAt{540, 400};

// Slot 0 is the top one and each next one sits a step lower: 1625, 1443, 1261. The right column
// mirrors the left by counting SideX back from the canvas's width.
PriorityPlacement Side(Node& root, std::vector<std::string> names, int slots, bool left) {
  std::vector<Ref<Node>> placements;
  for (int i = 0; i < slots; ++i) {
    const float x = left ? SideX : CanvasSize.x - SideX;
    placements.push_back(Widget(fmt::format("{}Slot{}", left ? "Left" : "Right", i))
                             .Size(SlotSize)
                             .At(Anchor::BottomLeft, {x, TopSlotY - SlotStep * i})
                             .Into(root)
                             .GetNode());
  }
  return PriorityPlacement(std::move(placements), std::move(names));
}

}  // namespace

Ref<LiveOpsContainerView> BuildLiveOpsContainer(Node& parent, const LiveOpsLayoutSettings& layout) {
  const Widget root = Screen(parent, Layer::Views);
  // A negative setting counts as no slots, which also keeps the blocker's height from going below
  // zero.
  const int slots = std::max(0, layout.SlotsPerSide);
  const float columnHeight = SlotStep * static_cast<float>(slots);
  // The blocker hangs from the top edge of slot 0. With 4 slots the height is 728 and the centre
  // 1625 + 85 - 364 = 1346, so it reaches from 1710 down to 982, just past the last slot's lower
  // edge at 994.
  const float columnCentre = TopSlotY + SlotSize.y / 2 - columnHeight / 2;
  // Catches taps on the strip only, so that Play stays at hand during a pass.
  const Widget blocker = Widget("LiveOpsBlocker").Stretch().Hidden();
  for (const float x : {SideX, CanvasSize.x - SideX}) {
    blocker.Holding(
        Widget().Size({SlotSize.x, columnHeight}).At(Anchor::BottomLeft, {x, columnCentre}).Blocking());
  }
  LiveOpsIconLayout::Controls parts{
      .specialPlacement = Widget("SpecialSlot")
                              .Size(SpecialSize)
                              .At(Anchor::BottomLeft, SpecialAt)
                              .Into(root.GetNode())
                              .GetNode(),
      .specialPlacementName = layout.SpecialPlacement,
      .left = Side(root.GetNode(), layout.Left, slots, true),
      .right = Side(root.GetNode(), layout.Right, slots, false),
      .staging = Widget("Staging").Hidden().Into(root.GetNode()).GetNode(),
  };
  blocker.Into(root.GetNode());
  LiveOpsContainerView::Controls controls{.layout = root.Add<LiveOpsIconLayout>(std::move(parts)),
                                          .blocker = blocker.GetNode(),
                                          .offerButton = &BuildOfferButton};
  return root.Add<LiveOpsContainerView>(std::move(controls));
}

// The returned task does not wait for the pass, which is only queued here. The live-ops are
// subscribed from the list as it stands now; one that joins the service later is not heard.
Task<> LiveOpsContainerView::OnOpenAsync(CancellationToken) {
  LiveOpsContainerViewModel& model = DerivedModel();
  _disposables += model.UIService->OnBeforeOpenView().Subscribe(
      [this](const Ref<IUIViewModel>& viewModel) { OnBeforeOpenView(viewModel); });
  for (const auto& liveOps : model.LiveOpsService->LiveOps()) {
    _disposables += liveOps->OnStateUpdate().Subscribe(
        [this](const Ref<ILiveOps>& expired) { OnLiveOpsExpired(expired); });
    _disposables += liveOps->OnFinished().Subscribe(
        [this](const Ref<ILiveOps>& finished) { OnLiveOpsFinished(finished); });
  }
  // The button is built in the hidden staging node, then injected and initialized, and only after
  // that handed to the layout.
  if (_controls.offerButton) {
    if (const Ref<OfferButton> button = _controls.offerButton(_controls.layout->Staging())) {
      button->GetNode().InjectTree(model.DiContainer());
      _disposables += button->Initialize(&model.Ads(), &model.Iap(), model.OfferService, &model.Haptic());
      _controls.layout->AddOfferButton(Ref<Node>(&button->GetNode()));
    }
  }
  _queue.Enqueue([this] { return UpdateRun(); });
  return {};
}

// Cancelling comes first, so that a pass already running stops at its next check; clearing then
// drops the items behind it.
Task<> LiveOpsContainerView::OnCloseAsync(CancellationToken) {
  _open.Cancel();
  _queue.Clear();
  return {};
}

Task<> LiveOpsContainerView::UpdateRun() {
  const Ref<LiveOpsContainerView> self(this);
  const CancellationToken token = _open.Token();
  co_await DerivedModel().OfferShownTask;
  // The strip may have closed or gone while the offer was up, so the model is not touched before
  // this check.
  if (!self || token.IsCancellationRequested()) co_return;
  LiveOpsContainerViewModel& model = DerivedModel();
  _controls.blocker->SetActive(true);
  // A reference of its own, so that the blocker can be hidden after the pass without going through
  // this view, which may be gone by then.
  const Ref<Node> blocker = _controls.blocker;
  std::exception_ptr failure;
  try {
    // A pending level completion makes the pass take its visual-update delay even if no live-op
    // asks for it. The callback runs before each live-op's popups.
    co_await model.LiveOpsService->UpdateLiveOps(
        _controls.layout, false, HasPendingLevelComplete(*model.ProgressService), token,
        [self, token]() -> Task<> { return self ? self->UntilUncovered(token) : Task<>(); });
  } catch (...) {
    // Kept and rethrown below, so that the blocker is hidden after a failed pass too and the taps
    // on the strip come back.
    failure = std::current_exception();
  }
  if (blocker) blocker->SetActive(false);
  if (failure) std::rethrow_exception(failure);
}

Task<> LiveOpsContainerView::UntilUncovered(CancellationToken token) {
  const Ref<LiveOpsContainerView> self(this);
  // The view's own end also ends the wait, since nothing would uncover it any more.
  co_await WaitUntil([self] { return !self || !self->IsCovered(); }, token);
}

// Looks only at the views after the strip in the open list. A strip followed by the debug panel is
// not covered; with a shop after the panel it is. A strip missing from the list counts as
// uncovered.
bool LiveOpsContainerView::IsCovered() const {
  const std::vector<Ref<UIView>> views = DerivedModel().UIService->OpenViews();
  const auto strip =
      std::ranges::find_if(views, [this](const Ref<UIView>& view) { return view.Get() == this; });
  if (strip == views.end()) return false;
  return std::any_of(std::next(strip), views.end(), [](const Ref<UIView>& view) {
    return view && view->Model() && !std::dynamic_pointer_cast<MenuDebugUIViewModel>(view->Model());
  });
}

void LiveOpsContainerView::EnqueuePopups(const Ref<ILiveOps>& liveOps) {
  // The insert fails while an item of this name is still waiting, so ten signals during a long
  // pass leave one item in the queue.
  if (!liveOps || !_waiting.insert(liveOps->Name()).second) return;
  _queue.Enqueue([self = Ref(this), liveOps]() -> Task<> {
    if (!self || !liveOps) return {};
    // Taken out before the popups run, so that a signal arriving during them can queue one more
    // round.
    self->_waiting.erase(liveOps->Name());
    return liveOps->UpdatePopups();
  });
}

void LiveOpsContainerView::OnLiveOpsExpired(const Ref<ILiveOps>& liveOps) {
  // The state is read when the signal arrives, not when the queued item gets its turn.
  if (liveOps && liveOps->Runtime().State == State::Active) EnqueuePopups(liveOps);
}

// A finished live-op gets its announce icon at once rather than at the next pass, provided its
// data has one and time remains.
void LiveOpsContainerView::OnLiveOpsFinished(const Ref<ILiveOps>& liveOps) {
  if (!liveOps || !liveOps->Data().HasAnnounceIcon() || liveOps->GetRemainingTime() <= TimeSpan::zero())
    return;
  if (const Ref<LiveOpsIcon> icon = liveOps->CreateAnnounceIcon(_controls.layout->Staging()))
    _controls.layout->Add(icon);
}

void LiveOpsContainerView::OnBeforeOpenView(const Ref<IUIViewModel>& viewModel) {
  // The debug panel stays open on home for as long as home does: waiting for it would hold every popup.
  if (!viewModel || viewModel.As<MenuDebugUIViewModel>()) return;
  const CompletionSource<> closed;
  // This item ends only when the view closes, which holds back everything queued after it. Items
  // queued earlier still go first.
  _queue.Enqueue([closed] { return closed.GetTask(); });
  // In the bag, so that a view closing after the strip has gone finds nobody listening.
  auto subscription = std::make_shared<Subscription>();
  *subscription = DerivedModel().UIService->OnAfterCloseView().Subscribe(
      [this, closed, subscription, model = viewModel.Get()](const Ref<IUIViewModel>& closedModel) {
        // The raw pointer serves only to compare identity and is not dereferenced.
        if (closedModel.Get() != model) return;
        closed.TrySetResult();
        // Each closing view that was waited for asks for another round of these popups; several
        // closings before that round starts share one item.
        if (const Ref<ILiveOps> preboosts = DerivedModel().LiveOpsService->GetLiveOps("Preboosts")) {
          EnqueuePopups(preboosts);
        }
        // Disposed after the last use of the captures, so one handler answers one closing.
        subscription->Dispose();
      });
  _disposables += Subscription([subscription] { subscription->Dispose(); });
}

}  // namespace Lexora::LiveOps
