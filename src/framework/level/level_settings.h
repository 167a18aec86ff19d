#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {

// A level is known by its asset's name: "12_Level", "12_Forest_Level".
class LevelSettings {
 public:
  explicit LevelSettings(std::string assetName = {}) : _assetName(std::move(assetName)) {}
  virtual ~LevelSettings() = default;

  const std::string& FullName() const { return _assetName; }
  void SetFullName(std::string assetName) { _assetName = std::move(assetName); }
  const std::string& GetLevelFullName() const { return _assetName; }
  // Without the suffix: "12_Forest".
  std::string GetLevelShortName() const;
  // The leading number, or -1.
  int GetLevelName() const;

  void Bind(JsonFields& field) {
    field("LevelViewTemplate", LevelViewTemplate);
    field("CustomName", CustomName);
    field("IndexName", IndexName);
  }

  // The key of the view's template.
  std::string LevelViewTemplate;
  std::string CustomName;
  int IndexName = 0;

 private:
  std::string _assetName;
};

class LevelsTable {
 public:
  std::vector<std::shared_ptr<LevelSettings>>& Levels() { return _levels; }

  // Null where a level is no T.
  template <class T>
  std::vector<std::shared_ptr<T>> As() const {
    std::vector<std::shared_ptr<T>> levels;
    for (const auto& level : _levels) levels.push_back(std::dynamic_pointer_cast<T>(level));
    return levels;
  }

 private:
  std::vector<std::shared_ptr<LevelSettings>> _levels;
};

}  // namespace Corvane
