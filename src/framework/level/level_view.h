#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core_systems/core_system.h"
#include "framework/level/level_reference.h"
#include "utility/collections/serializable_dictionary.h"

namespace Corvane {

// On the root of a level's template: its named references and its modules.
class LevelView : public Component {
 public:
  using Modules = std::vector<std::shared_ptr<IExecutionModule>>;

  const Modules& LevelModules() const { return _levelModules; }
  void AddLevelModule(std::shared_ptr<IExecutionModule> module) {
    _levelModules.push_back(std::move(module));
  }
  template <class T>
  Ref<T> GetLevelModule() const {
    for (const Ref<IExecutionModule> module : _levelModules) {
      if (const Ref<T> found = module.As<T>()) return found;
    }
    return {};
  }

  // T is the referenced type, such as Ref<Node>. An entry of another type throws.
  template <class T>
  std::optional<T> TryGetLevelReference(const std::string& key) const {
    return LevelData.contains(key) ? std::optional(RequireLevelReference<T>(key)) : std::nullopt;
  }
  template <class T>
  T GetLevelReference(const std::string& key) const {
    return TryGetLevelReference<T>(key).value_or(T{});
  }
  // An absent key throws too.
  template <class T>
  T RequireLevelReference(const std::string& key) const {
    const auto* entry = dynamic_cast<const ILevelReferenceOf<T>*>(LevelData.at(key).get());
    return entry ? entry->Reference() : throw std::bad_cast();
  }

  const std::shared_ptr<Camera>& GetCamera() const { return _camera; }
  void SetCamera(std::shared_ptr<Camera> camera) { _camera = std::move(camera); }

  SerializableReferencesDictionary<std::string, std::shared_ptr<ILevelReference>> LevelData;

 private:
  Modules _levelModules;
  std::shared_ptr<Camera> _camera;
};

}  // namespace Corvane
