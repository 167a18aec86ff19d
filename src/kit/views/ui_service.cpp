#include "kit/views/ui_service.h"

#include "engine/assets/string_tables.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_services.h"
#include "kit/mirroring.h"
#include "kit/style.h"

namespace Corvane {
namespace {

bool Fades(UIView& view, bool tryUseFade) { return tryUseFade && dynamic_cast<IFadeAbleView*>(&view); }

}  // namespace

void UIService::Construct(Ref<Container> diContainer, Ref<ISceneContextsService> sceneContextsService) {
  _projectContainer = diContainer;
  _sceneContextsService = sceneContextsService;
}

Task<> UIService::OnInitializeAsync(CancellationToken) {
  _canvas = _canvasTemplate(Stage::Get().Root());
  _customCanvasRoot = Stage::Get().CreatePersistentRoot("CustomCanvasRoot");
  _disposables += _sceneContextsService->OnSceneContextInstalled().Subscribe(
      [this](const std::string& id, const Ref<SceneContext>& context) {
        if (id == "Core" || id == "Menu" || id == "Meta") _coreDiContainer = context->GetContainer();
      });
  // Views follow a change of language on their next layout; this makes them follow in the same frame.
  _disposables += Engine::StringTables::Get().OnChanged().Subscribe([this] {
    for (const Ref<UIView>& view : OpenViews()) Kit::ReadInInterfaceDirection(view->GetNode());
  });
  return {};
}

std::vector<Ref<UIView>> UIService::OpenViews() const {
  std::vector<Ref<UIView>> alive = _views;
  std::erase_if(alive, [](const Ref<UIView>& view) { return !view; });
  return alive;
}

// Built detached, so that its components are created with the whole tree in place.
Ref<UIView> UIService::Instantiate(const ViewTemplate& viewTemplate) const {
  const auto workbench = std::make_shared<Node>();
  const Ref<UIView> view = viewTemplate(*workbench);
  Node& root = view->GetNode();
  // Before the view's own code runs, so that what it reads of its tree is already the mirrored one.
  Kit::ReadInInterfaceDirection(root);
  root.SetParent(root.Get<Canvas>() ? *_customCanvasRoot : *_canvas, false);
  return view;
}

Task<> UIService::Open(ViewTemplate viewTemplate, std::shared_ptr<IUIViewModel> viewModel,
                       TypeTest isSameType, CancellationToken token, OpenOptions options) {
  if (!viewTemplate) co_return Log::Error("Trying to open null view");
  if (TryGetView(*viewModel)) co_return Log::Info("View already opened");
  if (FindModel(isSameType)) co_return;

  _beforeOpen.OnNext(viewModel);
  if (options.asPopup && _currentPopupModel) {
    CloseViewAsync(_currentPopupModel, token, false).Forget();
    _currentPopupModel = nullptr;
  }

  const Ref<UIView> view = Instantiate(viewTemplate);
  view->SetModel(viewModel);
  _views.push_back(view);

  Container& container = _coreDiContainer ? *_coreDiContainer : *_projectContainer;
  // Every view's tree and model are injected, so that no control goes without its sound and haptics.
  view->GetNode().InjectTree(container);
  viewModel->Inject(container);

  Task<> opening = view->OpenAsync(token);
  // After the view's own code has chosen its layer.
  PlaceAbovePopups(*view);
  Subscription dimTakenOver =
      Fades(*view, options.tryUseFade) ? _dims.TakeOver(view->GetNode()) : Subscription();
  co_await TryExecuteWithFadeAsync(std::move(opening), view, true, token, options.tryUseFade);
  dimTakenOver.Dispose();
  if (options.asPopup) {
    _popupOpened.OnNext(viewModel);
    if (TryGetView(*viewModel)) _currentPopupModel = viewModel;
  }
  _afterOpen.OnNext(viewModel);
}

namespace {

// Popups, tutorials and the prompts over them, but not the loading screen and what stands above it.
Ref<Canvas> PopupCanvas(const UIView& view) {
  const Ref<Canvas> canvas = view.GetNode().Get<Canvas>();
  const bool popup =
      canvas && canvas->SortingOrder() >= Kit::Layer::Popup && canvas->SortingOrder() < Kit::Layer::Loading;
  return popup ? canvas : Ref<Canvas>();
}

}  // namespace

// A popup that code opens while the player has one of a higher layer up (a tutorial arriving over
// the language list) would stand under that one's shade, out of reach. It goes on top instead.
void UIService::PlaceAbovePopups(UIView& view) const {
  const Ref<Canvas> own = PopupCanvas(view);
  if (!own) return;
  // One of the same order already stands below it, as the later of two draws on top.
  int highest = own->SortingOrder();
  for (const Ref<UIView>& other : OpenViews()) {
    if (other.Get() == &view) continue;
    if (const Ref<Canvas> canvas = PopupCanvas(*other)) highest = std::max(highest, canvas->SortingOrder());
  }
  const int lift = std::min(highest + 1, Kit::Layer::Loading - 1) - own->SortingOrder();
  if (highest == own->SortingOrder() || lift <= 0) return;
  // Its inner layers keep their places above its root.
  for (const Ref<Canvas>& canvas : view.GetNode().GetAllInChildren<Canvas>())
    canvas->SetSortingOrder(canvas->SortingOrder() + lift);
}

Task<> UIService::CloseViewAsync(Ref<IUIViewModel> viewModel, CancellationToken token, bool tryUseFade) {
  const Ref<UIView> view = viewModel ? TryGetView(*viewModel) : nullptr;
  if (!view) co_return;
  const std::shared_ptr<IUIViewModel> model = view->Model();

  _beforeClose.OnNext(model);
  Subscription dimKept = Fades(*view, tryUseFade) ? _dims.Keep(view->GetNode()) : Subscription();
  co_await TryExecuteWithFadeAsync(view->CloseAsync(token), view, false, token, tryUseFade);
  // Another close of the same view may have finished first.
  if (!view || TryGetView(*model) != view) co_return;

  if (_currentPopupModel == viewModel) {
    _popupClosed.OnNext(model);
    _currentPopupModel = nullptr;
  }
  std::erase(_views, view);
  try {
    // Hidden now, so that its anchors are free for a view that opens in this very frame.
    view->GetNode().SetActive(false);
    view->GetNode().Destroy();
    if (const auto disposable = viewModel.As<IDisposable>()) disposable->Dispose();
  } catch (const std::exception& error) {
    Log::Error("Error destroying view {}", error.what());
  }
  // Before anyone hears of the close, so that a view opened then takes the dim over.
  dimKept.Dispose();
  _afterClose.OnNext(model);
}

Task<> UIService::TryExecuteWithFadeAsync(Task<> task, Ref<UIView> view, bool fadeIn, CancellationToken token,
                                          bool tryUseFade) const {
  const Ref<IFadeAbleView> fading = view.As<IFadeAbleView>();
  if (!tryUseFade || !fading) return task;
  CanvasGroup& group = fading->GetCanvasGroup();
  // A close takes over from a fade-in that is still running.
  Tweens::Kill(group);
  if (fadeIn) group.SetAlpha(0);
  Tweens::Fade(group, fadeIn ? 1 : 0, _settings.FadeDuration).SetEase(_settings.FadeEase);
  return WhenAll({Delay(_settings.FadeDuration, token), task});
}

}  // namespace Corvane
