/*
 * Keeps the table of scene builders and swaps the open scene. A requested key waits in _pendingKey
 * until ApplyPendingActivation opens it and settles the task that ActivateAsync handed out. Open
 * tears the old scene down, then builds, injects and attaches the new one, in that order.
 */
#include "engine/scene/scenes.h"

#include "engine/async/waits.h"
#include "engine/platform/display.h"
#include "engine/scene/stage.h"

namespace Engine {

void Scenes::Register(std::string key, SceneBuilder builder) {
  _builders.emplace_back(std::move(key), std::move(builder));
}

int Scenes::IndexOf(const std::string& key) const {
  const auto found = std::ranges::find_if(_builders, [&](const auto& entry) { return entry.first == key; });
  return found == _builders.end() ? -1 : static_cast<int>(found - _builders.begin());
}

const SceneBuilder& Scenes::BuilderOf(const std::string& key) const {
  const int index = IndexOf(key);
  return index >= 0 ? _builders[index].second : throw std::invalid_argument("Unknown scene " + key);
}

Task<> Scenes::LoadAsync(std::string key, std::function<void(float)> onProgress, CancellationToken token) {
  // Called only for its throw: an unknown key fails before the wait.
  BuilderOf(key);
  co_await NextFrame(token);
  if (onProgress) onProgress(0.9f);
}

Task<> Scenes::ActivateAsync(const std::string& key) {
  _pendingKey = key;
  return _activated.GetTask();
}

void Scenes::ApplyPendingActivation() {
  if (!_pendingKey) return;
  // Key and source are both taken before the scene is built, so a request made while it builds
  // gets a fresh source and waits for the next call.
  const std::string key = *std::exchange(_pendingKey, std::nullopt);
  const CompletionSource<> activated = std::exchange(_activated, {});
  try {
    Open(key);
    activated.TrySetResult();
  } catch (...) {
    activated.TrySetException(std::current_exception());
  }
}

void Scenes::Open(const std::string& key) {
  // Looked up before Unload: an unknown key throws and leaves the open scene as it was.
  const SceneBuilder& build = BuilderOf(key);
  const bool replaces = static_cast<bool>(_root);
  Unload();
  // The scene that went leaves holes all over the heap, which the allocator would otherwise keep. The
  // first scene has nothing to give back, and what start-up touched it is about to run again.
  if (replaces) ReleaseFreeMemory();
  _activeKey = key;
  _container = std::make_shared<Container>(_project);

  const auto root = std::make_shared<Node>(key);
  _root = root;
  root->Stretch();
  build(*root, *root->Add<SceneContext>(*_container));
  root->InjectTree(*_container);
  Stage::Get().Root().Attach(root).SetAsFirstSibling();
}

void Scenes::Unload() {
  // Nodes go first, while the container that their components were injected from is still there.
  if (_root) _root->DestroyImmediate();
  if (_container) std::exchange(_container, nullptr)->Dispose();
}

}  // namespace Engine
