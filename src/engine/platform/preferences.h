#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/enum_names.h"

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue>;

// Why the preferences cannot be written, as the player is told it.
enum class SaveProblem { None, DiskFull, NoPermission, Damaged, Failed };
ENUM_NAMES(SaveProblem, None, DiskFull, NoPermission, Damaged, Failed)

class PreferenceWriteError : public std::runtime_error {
 public:
  PreferenceWriteError(SaveProblem problem, const std::string& reason)
      : std::runtime_error(reason), problem(problem) {}

  SaveProblem problem;
};

// Where preferences are kept.
class IPreferenceStorage {
 public:
  virtual ~IPreferenceStorage() = default;
  // What could be read when the storage was opened.
  virtual PreferenceMap Load() = 0;
  // Stores `keys` as they are in `values` (absent: deleted), all or none. Throws PreferenceWriteError.
  // After a new file was started, everything in `values` is written.
  virtual void Commit(const std::set<std::string>& keys, const PreferenceMap& values) = 0;
  virtual void Checkpoint() = 0;
  // Keeps the stored file as it is, before a value that could not be read is written over. When no
  // copy can be made now, the whole file is set aside at the next commit that works.
  virtual void KeepCopy() {}
  // Why it could not be written when it was opened.
  virtual SaveProblem StartProblem() const { return SaveProblem::None; }
  // True once after a file that failed its check, or a copy of one, was set aside.
  virtual bool TakeSetAside() { return false; }
  // The file failed its check when it was opened, so that what it held may be lost.
  virtual bool FoundDamage() const { return false; }
};

// Stored in the file made from what a damaged one still held, in the same commit, so that a kill
// before anyone has heard of the damage does not make the loss look like a fresh start.
inline constexpr auto DamageMarkKey = "PreferencesDamagedKey";

// A file that fails its check (damaged, of another schema, or holding values of no known kind) is
// moved aside, which is logged as an error, and what it still held goes into a new file, with
// DamageMarkKey. A folder that cannot be written leaves the values in memory until it can.
std::unique_ptr<IPreferenceStorage> OpenPreferenceStorage(const std::string& path);

// What the player should hear about their saved progress.
enum class SaveNotice {
  // A damaged file was set aside; what it still held was kept.
  SetAside,
  // A damaged file could not be set aside, for the reason that comes with it: what it still held is in
  // memory, and nothing is saved until it can be, when SetAside follows.
  NotSetAside,
  // Nothing can be saved for now; the reason comes with it.
  CannotSave,
  // Saving works again after CannotSave.
  SavingAgain,
};

// The key-value store, read from memory. A numeric text reads as its number and a number as its text;
// any other value of another kind is logged as unreadable and reads as the fallback.
class Preferences : public Current<Preferences> {
 public:
  // Without storage, nothing outlives the run.
  explicit Preferences(std::unique_ptr<IPreferenceStorage> storage);

  bool HasKey(const std::string& key) const { return _values.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, std::string fallback = {}) const;
  const PreferenceMap& All() const { return _values; }
  // Whether damage may have taken the value of `key`: the file failed its check when it opened (in this
  // run, or in one that ended before ForgetDamage), or the value could not be read when it was asked for.
  bool MayHaveLost(const std::string& key) const { return _foundDamage || _unreadable.contains(key); }
  // Once whatever cares has stored what it made of the damage: the next run opens a sound file.
  void ForgetDamage();

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void Set(const std::string& key, PreferenceValue value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Commits what has changed, so that it survives a kill. A failure is logged once, and the changes
  // stay pending until a later flush succeeds.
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
  bool InBatch() const { return _batchDepth > 0; }

  // Why nothing is being saved; None while saving works.
  SaveProblem Problem() const { return _problem; }
  // Hears what the player should be told: at once what happened before, then as it happens.
  void OnNotice(std::function<void(SaveNotice, SaveProblem)> listener);

  void SetBeforeCommit(std::function<void()> hook) { _beforeCommit = std::move(hook); }

 private:
  template <class T>
  T Read(const std::string& key, T fallback) const;
  void Unreadable(const std::string& key, const PreferenceValue& value, const char* kind) const;
  void Notify(SaveNotice notice, SaveProblem problem) const;

  std::unique_ptr<IPreferenceStorage> _storage;
  PreferenceMap _values;
  std::set<std::string> _pending;
  std::function<void()> _beforeCommit;
  int _batchDepth = 0;
  SaveProblem _problem = SaveProblem::None;
  bool _foundDamage = false;
  mutable std::set<std::string> _unreadable;
  mutable std::function<void(SaveNotice, SaveProblem)> _listener;
  mutable std::vector<std::pair<SaveNotice, SaveProblem>> _unheard;
};

}  // namespace Engine
