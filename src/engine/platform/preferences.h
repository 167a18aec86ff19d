#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/core/current.h"

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue>;

// Where preferences are kept. Every operation throws on failure.
class IPreferenceStorage {
 public:
  virtual ~IPreferenceStorage() = default;
  virtual PreferenceMap Load() = 0;
  // Stores `keys` as they are in `values` (absent: deleted), all or none.
  virtual void Commit(const std::set<std::string>& keys, const PreferenceMap& values) = 0;
  virtual void Checkpoint() = 0;

  bool replacesUnreadableFile = false;
};

// An unreadable file is moved aside, which is logged as an error.
std::unique_ptr<IPreferenceStorage> OpenPreferenceStorage(const std::string& path);

// The key-value store, read from memory. A value of another kind reads as the default.
class Preferences : public Current<Preferences> {
 public:
  // Without storage, nothing outlives the run.
  explicit Preferences(std::unique_ptr<IPreferenceStorage> storage);

  bool HasKey(const std::string& key) const { return _values.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, std::string fallback = {}) const;
  const PreferenceMap& All() const { return _values; }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Set(const std::string& key, PreferenceValue value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Commits what has changed, so that it survives a kill. A failure is logged and the changes stay pending.
  void Flush();
  // Flushes and makes it survive a power cut too. False while changes are still pending.
  bool Checkpoint();

  // While a batch lives, flushes wait: its writes are committed as one. Never hold it across a wait.
  class Batch {
   public:
    Batch() { ++Get()._batchDepth; }
    Batch(const Batch&) = delete;
    ~Batch();
  };
  // True when this run began empty because the stored file was unreadable.
  bool WasReset() const { return _storage && _storage->replacesUnreadableFile; }
  bool InBatch() const { return _batchDepth > 0; }

  void SetBeforeCommit(std::function<void()> hook) { _beforeCommit = std::move(hook); }

 private:
  template <class T>
  T Read(const std::string& key, T fallback) const;

  std::unique_ptr<IPreferenceStorage> _storage;
  PreferenceMap _values;
  std::set<std::string> _pending;
  std::function<void()> _beforeCommit;
  int _batchDepth = 0;
};

}  // namespace Engine
