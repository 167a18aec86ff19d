/*
 * Builds the searches, the bulk close and the wait for closing on the few operations an
 * implementation supplies. The header's templates hand in type tests as plain function pointers,
 * so these bodies need not be templates.
 */
#include "kit/views/i_ui_service.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"

namespace Corvane {

Ref<UIView> IUIService::TryGetView(const IUIViewModel& model) const {
  for (const Ref<UIView>& view : OpenViews()) {
    // Compares identity: another model of the same type does not match.
    if (view->Model().get() == &model) return view;
  }
  return {};
}

Ref<IUIViewModel> IUIService::FindModel(TypeTest test) const {
  for (const Ref<UIView>& view : OpenViews()) {
    if (test(*view->Model())) return view->Model();
  }
  return {};
}

void IUIService::SetViewsCanvasesInteractionState(bool state) const {
  for (const Ref<UIView>& view : OpenViews()) {
    // Views that cannot fade are skipped and keep their state.
    if (const auto fading = view.As<IFadeAbleView>()) fading->GetCanvasGroup().SetInteractable(state);
  }
}

void IUIService::LogNotOpen(const std::type_info& type) {
  Log::Info("No opened view with model of type {}", FullTypeName(type));
}

Task<> IUIService::UntilClosed(Task<> opening, std::shared_ptr<IUIViewModel> viewModel,
                               CancellationToken token) {
  const CompletionSource<> closed;
  // Subscribed before the opening is awaited, so a close during it is not missed.
  const Subscription subscription = OnAfterCloseView().Subscribe([&](const Ref<IUIViewModel>& model) {
    if (model.Get() == viewModel.get()) closed.TrySetResult();
  });
  co_await opening;
  // If the open was declined or the view has closed already, there is nothing to wait for.
  if (TryGetView(*viewModel)) co_await WithCancellation(closed.GetTask(), token);
}

Task<> IUIService::CloseAllBut(TypeTest keep, CancellationToken token, bool tryUseFade) {
  std::vector<Task<>> closing;
  for (const Ref<UIView>& view : OpenViews()) {
    // The list is a copy, so closes begun here do not disturb the loop. All are started before any
    // is awaited.
    if (view && !keep(*view->Model())) closing.push_back(CloseViewAsync(view->Model(), token, tryUseFade));
  }
  return WhenAll(std::move(closing));
}

}  // namespace Corvane
