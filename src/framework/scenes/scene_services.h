#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/reactive/subject.h"
#include "engine/scene/scenes.h"
#include "framework/lifecycle/initializable.h"

namespace Corvane {

// A member's name is the scene's key.
enum class SceneName { Entry, Core, Menu, Meta };
ENUM_NAMES(SceneName, Entry, Core, Menu, Meta)

class ISceneManagementService : public virtual IService {
 public:
  virtual Task<> CreateLoadingScreen(CancellationToken token, bool isLoadingVisible) = 0;
  virtual Task<> CloseLoadingScreen(CancellationToken token) = 0;
  // Ends once the activation has been started. Ignored while another load is short of that point.
  virtual Task<> LoadSceneAsync(SceneName sceneName, CancellationToken token, bool manualLoadingClose,
                                bool isLoadingVisible) = 0;
};

// Tells listeners, inside the scene starter's call, that a scene's container is ready.
class ISceneContextsService : public virtual IService {
 public:
  using Installed = Observable<std::string, Ref<SceneContext>>;

  virtual const Installed& OnSceneContextInstalled() const = 0;
  // Raised after the plain event, and only from the service's initialisation on.
  virtual const Installed& OnSceneContextInstalledStream() const = 0;
  virtual void AddInstalledSceneContext(const std::string& id, SceneContext& context) = 0;
};

}  // namespace Corvane
