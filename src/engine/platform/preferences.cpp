#include "engine/platform/preferences.h"

#include "engine/core/log.h"

namespace Engine {

Preferences::Preferences(std::unique_ptr<IPreferenceStorage> storage) : _storage(std::move(storage)) {
  if (_storage) _values = _storage->Load();
}

template <class T>
T Preferences::Read(const std::string& key, T fallback) const {
  const auto found = _values.find(key);
  const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Read(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const { return Read(key, fallback); }
std::string Preferences::GetString(const std::string& key, std::string fallback) const {
  return Read(key, std::move(fallback));
}

void Preferences::Set(const std::string& key, PreferenceValue value) {
  if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
  _values.insert_or_assign(key, std::move(value));
  _pending.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
  if (HasKey(key)) _values.erase(*_pending.insert(key).first);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : _values) _pending.insert(key);
  _values.clear();
}

void Preferences::Flush() {
  if (InBatch() || _pending.empty()) return;
  if (_beforeCommit) _beforeCommit();
  try {
    if (_storage) _storage->Commit(_pending, _values);
    _pending.clear();
  } catch (const std::exception& error) {
    Log::Error("Cannot save preferences: {}", error.what());
  }
}

bool Preferences::Checkpoint() {
  Flush();
  if (_storage) Log::Guard([&] { _storage->Checkpoint(); });
  return _pending.empty();
}

Preferences::Batch::~Batch() {
  --Get()._batchDepth;
  Get().Flush();
}

}  // namespace Engine
