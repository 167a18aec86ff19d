/*
 * Declares the scene loader with its loading screen and timings. A caller may open the screen
 * ahead of a load or leave that to the load. The view model, the progress reached at opening and
 * the pending close carry over from one call to the next.
 */
#pragma once

#include <memory>

#include "engine/core/json.h"
#include "framework/scenes/scene_services.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class IUIService;
class SceneLoadingUIViewModel;

struct SceneLoadingSettings {
  // Seconds the bar takes for its whole length.
  float AnimationDurationPerFullProgress = 2;
  // Share of the bar, from 0 to 1, that CreateLoadingScreen fills before a load reports anything.
  float InitialProgress = 0.3f;
  // A shorter load gets a closing run of the bar.
  float MinDisplayTime = 1.5f;
  float InitialProgressTime = 0.5f;

  void Bind(JsonFields& field) {
    field("AnimationDurationPerFullProgress", AnimationDurationPerFullProgress);
    field("InitialProgress", InitialProgress);
    field("MinDisplayTime", MinDisplayTime);
    field("InitialProgressTime", InitialProgressTime);
  }
};

class SceneManagementService : public Initializable, public ISceneManagementService {
 public:
  SceneManagementService(ViewTemplate sceneLoadingUITemplate, SceneLoadingSettings settings)
      : _sceneLoadingUITemplate(std::move(sceneLoadingUITemplate)), _settings(settings) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService) { _uiService = std::move(uiService); }

  Task<> CreateLoadingScreen(CancellationToken token, bool isLoadingVisible) override;
  Task<> CloseLoadingScreen(CancellationToken token) override;
  Task<> LoadSceneAsync(SceneName sceneName, CancellationToken token, bool manualLoadingClose,
                        bool isLoadingVisible) override;

 private:
  Task<> OpenLoadingScreen(float progress, float duration, bool isLoadingVisible, CancellationToken token);
  Task<> ActivateAsync(SceneName sceneName, bool manualLoadingClose);
  void ShowProgress(float progress, float duration) const;

  ViewTemplate _sceneLoadingUITemplate;
  SceneLoadingSettings _settings;
  Ref<IUIService> _uiService;
  // Null from the start of a close until the next open.
  std::shared_ptr<SceneLoadingUIViewModel> _sceneLoadingUIViewModel;
  // Where the bar stood after the last open; a load reads it as the start of its own share.
  float _initialProgressDone = 0;
  // The latest close, possibly still fading. The next open waits for it, so a default task has to
  // count as done.
  Task<> _pendingClose;
  // Covers the load but not the activation that follows it.
  bool _isLoading = false;
};

}  // namespace Corvane
