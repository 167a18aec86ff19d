/*
 * Opens and closes views, each identified by its model. Open builds a view under one of two roots,
 * injects it, lifts it above other popups and fades it in; CloseViewAsync finds it by the model,
 * fades it out and destroys it. Both keep _views up to date and publish events around their steps.
 * OnInitializeAsync creates the roots, so it has to run before the first Open.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/tween/ease.h"
#include "kit/views/dim_handover.h"
#include "kit/views/i_ui_service.h"

namespace Corvane {

class ISceneContextsService;

struct UISettings {
  float FadeDuration = 0.5f;
  Ease FadeEase = Ease::OutQuad;

  void Bind(JsonFields& field) {
    field("FadeDuration", FadeDuration);
    field("FadeEase", FadeEase);
  }
};

class UIService : public Initializable, public IUIService {
 public:
  UIService(Template<Node> canvasTemplate, UISettings settings)
      : _canvasTemplate(std::move(canvasTemplate)), _settings(settings), _dims(settings.FadeDuration) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer, Ref<ISceneContextsService> sceneContextsService);

  Task<> CloseViewAsync(Ref<IUIViewModel> viewModel, CancellationToken token = {},
                        bool tryUseFade = true) override;
  std::vector<Ref<UIView>> OpenViews() const override;
  // Set only once a popup's opening has finished, so it is null while the first one fades in.
  Ref<IUIViewModel> CurrentPopup() const override { return _currentPopupModel; }

  const Anchors& ShibariContext() const override { return _shibariContext; }
  void AddToContext(const std::string& name, Node& node) override { _shibariContext.Add(name, node); }
  void RemoveFromContext(const std::string& name) override { _shibariContext.Remove(name); }

  const ModelEvent& OnBeforeOpenView() const override { return _beforeOpen; }
  const ModelEvent& OnOpenPopup() const override { return _popupOpened; }
  const ModelEvent& OnAfterOpenView() const override { return _afterOpen; }
  const ModelEvent& OnBeforeCloseView() const override { return _beforeClose; }
  const ModelEvent& OnClosePopup() const override { return _popupClosed; }
  const ModelEvent& OnAfterCloseView() const override { return _afterClose; }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override { _views.clear(); }
  Task<> Open(ViewTemplate viewTemplate, std::shared_ptr<IUIViewModel> viewModel, TypeTest isSameType,
              CancellationToken token, OpenOptions options) override;

 private:
  Ref<UIView> Instantiate(const ViewTemplate& viewTemplate) const;
  // With both orders in the popup range, a view of 100 opened over one of 120 is lifted by 21 to
  // 121, but at most to one below Layer::Loading.
  void PlaceAbovePopups(UIView& view) const;
  // Without a fade the task is returned as it is, else one that also waits for FadeDuration.
  Task<> TryExecuteWithFadeAsync(Task<> task, Ref<UIView> view, bool fadeIn, CancellationToken token,
                                 bool tryUseFade) const;

  Template<Node> _canvasTemplate;
  UISettings _settings;
  Ref<Node> _canvas;
  Ref<Node> _customCanvasRoot;
  // Can hold references to views already destroyed; OpenViews filters them from its copy.
  std::vector<Ref<UIView>> _views;
  Ref<ISceneContextsService> _sceneContextsService;
  Ref<IUIViewModel> _currentPopupModel;
  Ref<Container> _projectContainer;
  // From the last Core, Menu or Meta scene installed; until there is one, Open uses the project's
  // container.
  Ref<Container> _coreDiContainer;
  Anchors _shibariContext;
  DimHandover _dims;
  // The popup events come between the before and after ones.
  Subject<Ref<IUIViewModel>> _beforeOpen, _popupOpened, _afterOpen, _beforeClose, _popupClosed, _afterClose;
};

}  // namespace Corvane
