#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/current.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"

namespace Engine {

// On a scene's root: the scene's own container, a child of the project's.
class SceneContext : public Component {
 public:
  explicit SceneContext(Container& container) : _container(container) {}
  Container& GetContainer() const { return *_container; }

 private:
  Ref<Container> _container;
};

// Fills a scene's container and its still detached root. Components are injected, then created.
using SceneBuilder = std::function<void(Node& root, SceneContext& context)>;

// One scene is open at a time.
class Scenes : public Current<Scenes> {
 public:
  explicit Scenes(Container& project) : _project(project) {}

  // Build indices follow the order of registration.
  void Register(std::string key, SceneBuilder builder);

  // Readies a scene without opening it. Progress is reported once per frame and stops at 0.9,
  // the rest being the activation. Fails for an unknown key.
  Task<> LoadAsync(std::string key, std::function<void(float)> onProgress, CancellationToken token);
  // Replaces the open scene at the end of the frame.
  Task<> ActivateAsync(const std::string& key);

  const std::string& ActiveKey() const { return _activeKey; }
  int ActiveIndex() const { return IndexOf(_activeKey); }
  Ref<Node> ActiveRoot() const { return _root; }
  Ref<Container> ActiveContainer() const { return _container; }

  // The runtime's side.
  void Open(const std::string& key);
  void ApplyPendingActivation();
  void Unload();

 private:
  int IndexOf(const std::string& key) const;
  const SceneBuilder& BuilderOf(const std::string& key) const;

  Ref<Container> _project;
  std::vector<std::pair<std::string, SceneBuilder>> _builders;
  std::string _activeKey;
  Ref<Node> _root;
  std::shared_ptr<Container> _container;
  std::optional<std::string> _pendingKey;
  CompletionSource<> _activated;
};

}  // namespace Engine
