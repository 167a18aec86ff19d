/*
 * Ties one scene's settings to their JSON fields and lists the scene keys.
 */
#pragma once

#include "engine/core/json.h"
#include "framework/scenes/scene_services.h"

namespace Corvane {

struct SceneSettings {
  // The type is qualified because the member bears the same name.
  Corvane::SceneName SceneName{};
  bool IsBannerEnabled = false;

  void Bind(JsonFields& field) {
    field("SceneName", SceneName);
    field("IsBannerEnabled", IsBannerEnabled);
  }
};

// The keys the scenes are registered under.
namespace SceneKeys {

inline constexpr const char* ENTRY = "Entry";
inline constexpr const char* MENU = "Menu";
inline constexpr const char* CORE = "Core";
inline constexpr int TOTAL_SCENES = 3;

// Wraps round after the last scene: active index 1 gives 2, and 2 gives 3 % 3 = 0.
inline int nextSceneIndex() { return (Engine::Scenes::Get().ActiveIndex() + 1) % TOTAL_SCENES; }

}  // namespace SceneKeys

}  // namespace Corvane
