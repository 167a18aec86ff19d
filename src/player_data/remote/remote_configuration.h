#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "utility/namespaces.h"

namespace Corvane {

class IRemoteConfiguration {
 public:
  virtual ~IRemoteConfiguration() = default;
  virtual std::optional<float> TryGetFloat(const std::string& key) const = 0;
  virtual std::optional<std::string> TryGetString(const std::string& key) const = 0;
  virtual std::optional<bool> TryGetBool(const std::string& key) const = 0;
  virtual std::optional<int> TryGetInt(const std::string& key) const = 0;

  std::string GetString(const std::string& key, const std::string& defaultValue) const {
    return TryGetString(key).value_or(defaultValue);
  }
  int GetInt(const std::string& key, int defaultValue) const { return TryGetInt(key).value_or(defaultValue); }
};

// The values the SDK activated. A key that exists always answers: with zero when it is of another kind.
class RemoteConfiguration : public IRemoteConfiguration {
 public:
  explicit RemoteConfiguration(std::map<std::string, std::string> allValues)
      : _allValues(std::move(allValues)) {}

  std::optional<float> TryGetFloat(const std::string& key) const override;
  std::optional<std::string> TryGetString(const std::string& key) const override;
  std::optional<bool> TryGetBool(const std::string& key) const override;
  std::optional<int> TryGetInt(const std::string& key) const override;

 private:
  std::map<std::string, std::string> _allValues;
};

class EmptyRemoteConfiguration : public RemoteConfiguration {
 public:
  EmptyRemoteConfiguration() : RemoteConfiguration({}) {}
};

struct EditorRemoteConfigEntry {
  std::string Key;
  std::string Value;
};

// For running without the SDK. A text that does not parse as the kind asked for answers nothing.
class EditorRemoteConfiguration : public RemoteConfiguration {
 public:
  explicit EditorRemoteConfiguration(const std::vector<EditorRemoteConfigEntry>& entries);

  std::optional<float> TryGetFloat(const std::string& key) const override;
  std::optional<bool> TryGetBool(const std::string& key) const override;
  std::optional<int> TryGetInt(const std::string& key) const override;
};

}  // namespace Corvane
