/*
 * Maps asset keys to paths below the current AssetRoot, then reads, lists or parses what lies
 * there. Everything but FindRoot goes through PathOf, so an AssetRoot must be current first;
 * FindRoot works from the running executable's location alone.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"

namespace Engine::Assets {

namespace fs = std::filesystem;

std::string PathOf(const std::string& key) { return AssetRoot::Get().path + "/" + key; }

std::string FindRoot(const std::string& program) {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return fs::exists(folder / "assets") ? folder / "assets"
                                       : folder.parent_path() / "share" / program / "assets";
}

bool Exists(const std::string& key) { return Files::Exists(PathOf(key)); }

std::string Read(const std::string& key) {
  std::optional<std::string> content = Files::Read(PathOf(key));
  if (!content) throw AssetError(key, "cannot be read from " + AssetRoot::Get().path);
  return std::move(*content);
}

std::vector<std::string> List(const std::string& folder) {
  if (!Exists(folder)) throw AssetError(folder, "is missing from " + AssetRoot::Get().path);
  std::vector<std::string> keys;
  // Length of the root with its slash, cut from each path to leave a key: for the root /opt/assets
  // it is 12, and /opt/assets/strings/a.json becomes strings/a.json.
  const size_t prefix = PathOf("").size();
  for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder))) {
    if (entry.is_regular_file()) keys.push_back(entry.path().string().substr(prefix));
  }
  std::ranges::sort(keys);
  return keys;
}

void ReadDocument(const std::string& key, const std::function<void(const Json&)>& read) {
  try {
    read(JsonDocument::Parse(Read(key)).Root());
  } catch (const AssetError&) {
    // Names its asset already; wrapping it again below would prefix the message twice.
    throw;
  } catch (const std::exception& error) {
    throw AssetError(key, error.what());
  }
}

}  // namespace Engine::Assets
