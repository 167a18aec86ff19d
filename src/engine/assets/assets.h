#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/json.h"

namespace Engine {

class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& key, const std::string& reason)
      : std::runtime_error("Asset " + key + ": " + reason) {}
};

struct AssetRoot : Current<AssetRoot> {
  explicit AssetRoot(std::string folder) : path(std::move(folder)) {}
  std::string path;
};

// A key is a path below the asset folder: "settings/start.json". Failures throw AssetError.
namespace Assets {

// The asset folder beside the program, or that of the installation the program belongs to.
std::string FindRoot(const std::string& program);

bool Exists(const std::string& key);
// The file's path, for what is read a piece at a time.
std::string PathOf(const std::string& key);
std::string Read(const std::string& key);
// The keys of the files below a folder, sorted.
std::vector<std::string> List(const std::string& folder);
// Whatever `read` throws is reported with the asset's name.
void ReadDocument(const std::string& key, const std::function<void(const Json&)>& read);

template <class T>
T Load(const std::string& key) {
  T value{};
  ReadDocument(key, [&](const Json& json) { ReadJson(json, value); });
  return value;
}

// LoadSettings<AdsSettings>("ads") reads settings/ads.json.
template <class T>
std::shared_ptr<T> LoadSettings(const std::string& name) {
  auto settings = std::make_shared<T>();
  ReadDocument("settings/" + name + ".json", [&](const Json& json) { ReadJson(json, *settings); });
  return settings;
}

}  // namespace Assets
}  // namespace Engine
