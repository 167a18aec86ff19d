/*
 * Serves typed reads from a map in memory and writes changes back in commits. Setters and
 * deletions change the map and note the key as pending; Flush hands the pending keys to the
 * storage and forgets them only once the commit has worked. Reads convert between numbers and
 * text, and remember the keys whose values would not convert. Notices about damage and failed
 * saving go to one listener, or wait in a queue until there is one.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

// A whole text only, so that "10 coins" stays unreadable.
std::optional<double> NumberIn(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use, so "10 coins" leaves stop short of end.
  // It also accepts "inf" and "nan", hence the finite check.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<int> WholeNumber(double number) {
  if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
  // Checked before the cast, which is undefined for a value outside int, such as 3000000000.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

std::optional<int> AsInt(const PreferenceValue& value) {
  // Read has already returned a stored int, so only a float or a string gets here.
  if (const auto* number = std::get_if<float>(&value)) return WholeNumber(*number);
  const auto number = NumberIn(std::get<std::string>(value));
  return number ? WholeNumber(*number) : std::nullopt;
}

std::optional<float> AsFloat(const PreferenceValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return static_cast<float>(*number);
  const auto number = NumberIn(std::get<std::string>(value));
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

std::string AsText(const PreferenceValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
          return held;
        } else {
          return fmt::format("{}", held);
        }
      },
      value);
}

}  // namespace

Preferences::Preferences(std::unique_ptr<IPreferenceStorage> storage) : _storage(std::move(storage)) {
  if (!_storage) return;
  _values = _storage->Load();
  _foundDamage = _storage->FoundDamage() || HasKey(DamageMarkKey);
  // The storage reports this only once, so the answer is kept for the choice below.
  const bool setAside = _storage->TakeSetAside();
  if (setAside) Notify(SaveNotice::SetAside, SaveProblem::None);
  _problem = _storage->StartProblem();
  if (_problem == SaveProblem::None) return;
  // Damage that could not be set aside is the more telling half of the news.
  const bool damageKept = _storage->FoundDamage() && !setAside;
  // With a full disk, a damaged file still in place gives NotSetAside and a sound one CannotSave,
  // both with DiskFull.
  Notify(damageKept ? SaveNotice::NotSetAside : SaveNotice::CannotSave, _problem);
}

template <class T>
T Preferences::Read(const std::string& key, T fallback) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if constexpr (std::is_same_v<T, std::string>) {
    return AsText(found->second);
  } else {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, int>) {
      value = AsInt(found->second);
    } else {
      value = AsFloat(found->second);
    }
    if (value) return *value;
    Unreadable(key, found->second, std::is_same_v<T, int> ? "a whole number" : "a number");
    return fallback;
  }
}

void Preferences::Unreadable(const std::string& key, const PreferenceValue& value, const char* kind) const {
  // Each key is reported once, until DeleteAll empties the set.
  if (!_unreadable.insert(key).second) return;
  Log::Error("The stored {} is unreadable as {}: {}", key, kind, Excerpt(AsText(value)));
  // The file keeps what the value was, before the game writes over it.
  if (_unreadable.size() > 1 || !_storage) return;
  Log::Guard([&] { _storage->KeepCopy(); });
  // Without a copy now, the file goes aside whole at the next commit that works, which tells of it.
  if (_storage->TakeSetAside()) {
    Notify(SaveNotice::SetAside, SaveProblem::None);
  } else if (_problem != SaveProblem::None) {
    Notify(SaveNotice::NotSetAside, _problem);
  }
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Read(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) const { return Read(key, fallback); }
std::string Preferences::GetString(const std::string& key, std::string fallback) const {
  return Read(key, std::move(fallback));
}

void Preferences::ForgetDamage() {
  // Only the stored mark goes: MayHaveLost keeps its answer for the rest of this run.
  if (!HasKey(DamageMarkKey)) return;
  DeleteKey(DamageMarkKey);
  Flush();
}

void Preferences::Set(const std::string& key, PreferenceValue value) {
  // An equal value leaves nothing to commit. The kind counts too: int 1 over float 1 is a change.
  if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
  _values.insert_or_assign(key, std::move(value));
  _pending.insert(key);
}

void Preferences::DeleteKey(const std::string& key) {
  // Erases by the pending set's own copy of the key, which stays valid even if `key` refers into
  // the map.
  if (HasKey(key)) _values.erase(*_pending.insert(key).first);
}

void Preferences::DeleteAll() {
  // The keys are noted before the map is cleared, as the commit needs them to know what to delete.
  for (const auto& [key, value] : _values) _pending.insert(key);
  _values.clear();
  // Nothing is left that damage could have taken.
  _foundDamage = false;
  _unreadable.clear();
}

void Preferences::Flush() {
  if (InBatch() || _pending.empty()) return;
  // Values the hook sets join this commit. It must not call Flush itself, which would run the hook
  // again while keys are pending.
  if (_beforeCommit) _beforeCommit();
  if (!_storage) return _pending.clear();

  SaveProblem problem = SaveProblem::None;
  std::string reason;
  try {
    _storage->Commit(_pending, _values);
    // Skipped when Commit throws, so the same keys are tried again at the next flush.
    _pending.clear();
  } catch (const PreferenceWriteError& error) {
    problem = error.problem;
    reason = error.what();
  } catch (const std::exception& error) {
    problem = SaveProblem::Failed;
    reason = error.what();
  }
  if (_storage->TakeSetAside()) Notify(SaveNotice::SetAside, SaveProblem::None);

  // Said once while it lasts: every swap tries again.
  const SaveProblem before = std::exchange(_problem, problem);
  // Only a change between working and failing is told: None to DiskFull is, DiskFull to Failed is
  // not.
  if (problem != SaveProblem::None && before == SaveProblem::None) {
    Log::Error("Cannot save preferences: {}", reason);
    Notify(SaveNotice::CannotSave, problem);
  } else if (problem == SaveProblem::None && before != SaveProblem::None) {
    Log::Info("Preferences are saved again");
    Notify(SaveNotice::SavingAgain, SaveProblem::None);
  }
}

bool Preferences::Checkpoint() {
  Flush();
  if (_storage) Log::Guard([&] { _storage->Checkpoint(); });
  return _pending.empty();
}

void Preferences::OnNotice(std::function<void(SaveNotice, SaveProblem)> listener) {
  _listener = std::move(listener);
  // The queue is emptied before the replay, so a notice that has to wait again joins a fresh list.
  for (const auto& [notice, problem] : std::exchange(_unheard, {})) Notify(notice, problem);
}

void Preferences::Notify(SaveNotice notice, SaveProblem problem) const {
  if (!_listener) {
    _unheard.emplace_back(notice, problem);
    return;
  }
  Log::Guard([&] { _listener(notice, problem); });
}

Preferences::Batch::~Batch() {
  // Lowered first, or Flush would still see a batch and return. With nested batches, only the
  // outermost one commits.
  --Get()._batchDepth;
  Get().Flush();
}

}  // namespace Engine
