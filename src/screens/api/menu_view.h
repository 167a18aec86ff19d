/*
 * Declares the entry to the home screen, split between a view that carries the templates of the
 * HUD, the bottom bar and the start page, and a model that takes them in OpenHome together with a
 * cancellation token.
 */
#pragma once

#include <optional>

#include "kit/views/i_ui_service.h"
#include "kit/views/scene_loading_view.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

class IOfferService;
namespace LiveOps {
class ILiveOpsService;
}

struct HomeTemplates {
  ViewTemplate commonHudUIView;
  ViewTemplate bottomBarUIView;
  ViewTemplate startView;
};

class MenuUIViewModel : public IUIViewModel {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IOfferService> offerService,
                 Ref<IProgressService> progressService,
                 std::optional<Ref<LiveOps::ILiveOpsService>> liveOpsService);

  // Takes the templates by value, so the running task does not depend on the caller's copy staying
  // alive.
  Task<> OpenHome(HomeTemplates templates, CancellationToken token);

 private:
  Task<> ShowPendingOffer(CancellationToken token);

  Ref<IUIService> _uiService;
  Ref<IOfferService> _offerService;
  Ref<IProgressService> _progressService;
  // Construct receives this service as an optional, so the handle can be empty and has to be
  // tested before use.
  Ref<LiveOps::ILiveOpsService> _liveOpsService;
};

// Shows nothing itself: it opens the views that make up the home screen.
class MenuUIView : public UIViewOf<MenuUIViewModel> {
 public:
  explicit MenuUIView(HomeTemplates templates) : _templates(std::move(templates)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;

 private:
  HomeTemplates _templates;
};

// A loading screen without a bar.
class LoadingUIView : public SceneLoadingUIView {};

Ref<MenuUIView> BuildMenu(Node& parent);

}  // namespace Lexora
