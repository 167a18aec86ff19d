#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/scenes/scene_services.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class IUIService;

class ICustomCursorService : public virtual IService {};

struct CustomCursorSettings {
  // The scene contexts that bring the cursor. With none, the game draws no cursor of its own.
  std::vector<std::string> Contexts{"Menu", "Core"};

  void Bind(JsonFields& field) { field("Contexts", Contexts); }
};

// Opens the cursor view once, with the first of its scenes, and leaves it open until release.
class CustomCursorService : public Initializable, public ICustomCursorService {
 public:
  CustomCursorService(ViewTemplate uiView, std::shared_ptr<CustomCursorSettings> settings)
      : _uiView(std::move(uiView)), _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<ISceneContextsService> sceneContextsService);

 protected:
  void OnRelease() override;

 private:
  void OnSceneContextInstalled(const std::string& id, const SceneContext& context);

  ViewTemplate _uiView;
  std::shared_ptr<CustomCursorSettings> _settings;
  Ref<IUIService> _uiService;
  bool _hasOpened = false;
};

}  // namespace Corvane
