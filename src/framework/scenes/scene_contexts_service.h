/*
 * Records each installed scene context under its id and announces it on two subjects, the plain
 * one first.
 */
#pragma once

#include <map>
#include <optional>

#include "framework/scenes/scene_services.h"

namespace Corvane {

class SceneContextsService : public Initializable, public ISceneContextsService {
 public:
  const Installed& OnSceneContextInstalled() const override { return _installed; }
  const Installed& OnSceneContextInstalledStream() const override { return *_installedStream; }

  void AddInstalledSceneContext(const std::string& id, SceneContext& context) override {
    // Stored before either event is raised. An id that is already present gets the new context and
    // is announced again.
    _sceneContexts[id] = context;
    _installed.OnNext(id, context);
    _installedStream->OnNext(id, context);
  }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override {
    _sceneContexts.clear();
    // Builds a fresh subject in place of the old one, so a subscription made before this point
    // hears nothing from the new one.
    _installedStream.emplace();
    return {};
  }
  void OnRelease() override { _sceneContexts.clear(); }

 private:
  using Event = Subject<std::string, Ref<SceneContext>>;

  std::map<std::string, Ref<SceneContext>> _sceneContexts;
  Event _installed;
  // Filled from construction, so the accessor may dereference it even before initialisation.
  std::optional<Event> _installedStream{std::in_place};
};

}  // namespace Corvane
