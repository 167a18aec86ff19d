#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace Engine {
namespace {

constexpr std::string_view Schema = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr std::string_view Header{"SQLite format 3\0", 16};

// A failure that comes without the system's reason, at a commit, is told by the folder's state.
SaveProblem ProblemOfFolder(const std::string& folder) {
  if (access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    return SaveProblem::NoPermission;
  struct statvfs room{};
  if (statvfs(folder.c_str(), &room) == 0 && room.f_bavail == 0) return SaveProblem::DiskFull;
  return SaveProblem::Failed;
}

SaveProblem ProblemOf(int result, int systemError, const std::string& folder) {
  switch (result & 0xff) {
    case SQLITE_FULL:
      return SaveProblem::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return SaveProblem::NoPermission;
    // Our statements are fixed, so these come from a file that is not as we wrote it.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
      return SaveProblem::Damaged;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      if (systemError == ENOSPC || systemError == EDQUOT) return SaveProblem::DiskFull;
      if (systemError == EACCES || systemError == EPERM || systemError == EROFS)
        return SaveProblem::NoPermission;
      return (result & 0xff) == SQLITE_CANTOPEN ? SaveProblem::NoPermission : ProblemOfFolder(folder);
    default:
      return SaveProblem::Failed;
  }
}

struct Closer {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

std::string TextIn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// One open file. Every failure throws PreferenceWriteError, with what the player is to be told.
class Connection {
 public:
  Connection(const std::string& name, int flags, std::string folder) : _folder(std::move(folder)) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    _database.reset(database);
    Check(opened);
    sqlite3_extended_result_codes(database, 1);
  }

  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    sqlite3* database = _database.get();
    throw PreferenceWriteError(
        ProblemOf(result, database ? sqlite3_system_errno(database) : 0, _folder),
        fmt::format("preferences.db: {}", database ? sqlite3_errmsg(database) : sqlite3_errstr(result)));
  }

  void Execute(const std::string& sql) {
    Check(sqlite3_exec(_database.get(), sql.c_str(), nullptr, nullptr, nullptr));
  }

  Statement Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return Statement(statement);
  }

  // Runs `work` in one write transaction.
  template <class F>
  void Transaction(F work) {
    try {
      Execute("BEGIN IMMEDIATE");
      work();
      Execute("COMMIT");
    } catch (...) {
      sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  std::string _folder;
  std::unique_ptr<sqlite3, Closer> _database;
};

// What a file holds, and why it fails its check (empty when it passes).
struct Inspection {
  PreferenceMap values;
  std::string damage;

  void Fail(std::string reason) {
    if (damage.empty()) damage = std::move(reason);
  }
};

// Damage is noted and reading goes on; a failure to read at all throws.
Inspection Inspect(Connection& db) {
  Inspection found;
  const auto noting = [&](const auto& step) {
    try {
      step();
    } catch (const PreferenceWriteError& error) {
      if (error.problem != SaveProblem::Damaged) throw;
      found.Fail(error.what());
    }
  };
  noting([&] {
    const Statement check = db.Prepare("PRAGMA quick_check(1)");
    if (db.Check(sqlite3_step(check.get())) == SQLITE_ROW && TextIn(check.get(), 0) != "ok")
      found.Fail("the file is damaged: " + Excerpt(TextIn(check.get(), 0)));
  });
  bool hasTable = false;
  noting([&] {
    const Statement schema = db.Prepare("SELECT type, name, sql FROM sqlite_schema");
    while (db.Check(sqlite3_step(schema.get())) == SQLITE_ROW) {
      const std::string type = TextIn(schema.get(), 0), name = TextIn(schema.get(), 1);
      hasTable |= type == "table" && name == "preferences";
      if (name != "preferences" || TextIn(schema.get(), 2) != Schema)
        found.Fail(fmt::format("it holds another {} {}", type, Excerpt(name, 60)));
    }
  });
  if (!hasTable) return found;
  noting([&] {
    const Statement rows = db.Prepare("SELECT key, value FROM preferences");
    sqlite3_stmt* row = rows.get();
    while (db.Check(sqlite3_step(row)) == SQLITE_ROW) {
      if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        found.Fail("a key is not a text");
        continue;
      }
      const std::string key = TextIn(row, 0);
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
          // Out of range it keeps its digits, which read as unreadable rather than as a wrong number.
          const int64_t number = sqlite3_column_int64(row, 1);
          const bool fits =
              number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
          found.values.insert_or_assign(key,
                                        fits ? PreferenceValue(static_cast<int>(number)) : TextIn(row, 1));
          break;
        }
        case SQLITE_FLOAT: {
          const double number = sqlite3_column_double(row, 1);
          const bool fits = std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
          found.values.insert_or_assign(
              key, fits ? PreferenceValue(static_cast<float>(number)) : fmt::format("{}", number));
          break;
        }
        case SQLITE_TEXT:
          found.values.insert_or_assign(key, TextIn(row, 1));
          break;
        default:
          found.Fail(fmt::format("{} holds neither a number nor a text", Excerpt(key, 60)));
      }
    }
  });
  return found;
}

std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02x}", c);
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

class SqliteStorage : public IPreferenceStorage {
 public:
  explicit SqliteStorage(std::string path) : _path(std::move(path)) {
    Inspection found = Read();
    _loaded = std::move(found.values);
    _foundDamage = !found.damage.empty();
    if (_foundDamage) {
      Log::Error("The preferences file is unreadable ({}); {} values could still be read", found.damage,
                 _loaded.size());
      _loaded.insert_or_assign(DamageMarkKey, 1);
      _startAnew = true;
    }
    try {
      Prepare(_loaded);
    } catch (const PreferenceWriteError& error) {
      _startProblem = error.problem;
      Log::Error("Cannot save preferences: {}", error.what());
    }
  }

  // Read anew while the file is open, so that another reader sees what the game has written.
  PreferenceMap Load() override { return _db ? Inspect(*_db).values : _loaded; }
  SaveProblem StartProblem() const override { return _startProblem; }
  bool TakeSetAside() override { return std::exchange(_setAside, false); }
  bool FoundDamage() const override { return _foundDamage; }

  void Commit(const std::set<std::string>& keys, const PreferenceMap& values) override {
    if (!_db && Prepare(values)) return;
    try {
      _db->Transaction([&] {
        for (const std::string& key : keys) {
          const auto found = values.find(key);
          found == values.end() ? Delete(key) : Write(key, found->second);
        }
      });
    } catch (const PreferenceWriteError& error) {
      if (error.problem != SaveProblem::Damaged) throw;
      // It broke while the game ran: what is in memory goes into a new file.
      Log::Error("The preferences file became unreadable ({}); everything is written anew", error.what());
      _startAnew = true;
      Close();
      Prepare(values);
    }
  }

  void Checkpoint() override {
    if (!_db) return;
    // A failure leaves the changes in the log, which the next open reads.
    try {
      _db->Execute("PRAGMA wal_checkpoint(FULL)");
    } catch (const PreferenceWriteError& error) {
      Log::Warning("The preferences are not checkpointed: {}", error.what());
    }
  }

  void KeepCopy() override {
    if (_db) {
      try {
        const Statement copy = _db->Prepare("VACUUM INTO ?1");
        const std::string aside = AsideName();
        sqlite3_bind_text(copy.get(), 1, aside.c_str(), -1, SQLITE_TRANSIENT);
        _db->Check(sqlite3_step(copy.get()));
        _setAside = true;
        return Log::Error("A copy of the preferences file was kept as {}", aside);
      } catch (const PreferenceWriteError&) {
      }
    }
    // The whole file is moved aside before anything is written.
    _startAnew = true;
    Close();
  }

 private:
  Inspection Read() {
    const std::string fresh = _path + ".new";
    std::error_code ignored;
    // A kill between the two renames of a fresh start. One before its first page leaves nothing to keep.
    if (!Files::Exists(_path) && Files::Exists(fresh)) {
      if (Files::Size(fresh).value_or(0) > 0) {
        std::filesystem::rename(fresh, _path, ignored);
      } else {
        std::filesystem::remove(fresh, ignored);
      }
    }
    if (!Files::Exists(_path)) return {};
    // The game never leaves a file without its first page, so an empty one has lost what it held.
    if (Files::Size(_path).value_or(0) == 0) return {.damage = "it is empty"};
    std::string start(Header.size(), '\0');
    std::ifstream(_path, std::ios::binary).read(start.data(), std::ssize(start));
    if (start != Header) return {.damage = "it is not a preferences file"};
    try {
      _db.emplace(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Folder());
      return Inspect(*_db);
    } catch (const PreferenceWriteError&) {
      Close();
    }
    // A folder that cannot be written may still be read.
    for (const bool immutable : {false, true}) {
      try {
        Connection db(immutable ? ImmutableUri(_path) : _path,
                      SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), Folder());
        return Inspect(db);
      } catch (const PreferenceWriteError&) {
      }
    }
    return {.damage = "it cannot be read"};
  }

  // Makes the file ready for writing. Before a fresh start it writes `values` into a new file, and
  // only then moves the old one aside: a kill or a full disk leaves the old in place. True then.
  bool Prepare(const PreferenceMap& values) {
    try {
      const bool fresh = std::exchange(_startAnew, false);
      if (fresh) StartAnew(values);
      // A first file is made beside and moved in once it has its first page, so that it is never empty.
      if (!_db && !Files::Exists(_path)) CreateBeside();
      if (!_db) _db.emplace(_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Folder());
      Initialise(*_db);
      _write = _db->Prepare("REPLACE INTO preferences VALUES(?1, ?2)");
      _delete = _db->Prepare("DELETE FROM preferences WHERE key = ?1");
      return fresh;
    } catch (...) {
      Close();
      throw;
    }
  }

  static void Initialise(Connection& db) {
    db.Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    db.Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}",
                           Schema.substr(std::string_view("CREATE TABLE ").size())));
  }

  // A complete file beside the real one, holding these values, for a rename to move in. Its path.
  std::string WriteBeside(const PreferenceMap& values) {
    const std::string fresh = _path + ".new";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(fresh + suffix);
    Connection db(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Folder());
    Initialise(db);
    const Statement write = db.Prepare("REPLACE INTO preferences VALUES(?1, ?2)");
    db.Transaction([&] {
      for (const auto& [key, value] : values) Bind(write.get(), key, value, db);
    });
    return fresh;
  }

  void CreateBeside() {
    try {
      std::filesystem::rename(WriteBeside({}), _path);
    } catch (const std::filesystem::filesystem_error& error) {
      throw PreferenceWriteError(ProblemOf(SQLITE_IOERR, error.code().value(), Folder()), error.what());
    }
  }

  void StartAnew(const PreferenceMap& values) {
    Close();
    try {
      const std::string fresh = WriteBeside(values);
      const std::string aside = AsideName();
      for (const char* suffix : {"", "-wal", "-shm"}) {
        if (Files::Exists(_path + suffix)) std::filesystem::rename(_path + suffix, aside + suffix);
      }
      std::filesystem::rename(fresh, _path);
      Log::Error("The unreadable preferences file was kept as {}", aside);
      _setAside = true;
    } catch (const std::filesystem::filesystem_error& error) {
      _startAnew = true;
      throw PreferenceWriteError(ProblemOf(SQLITE_IOERR, error.code().value(), Folder()), error.what());
    } catch (...) {
      _startAnew = true;
      throw;
    }
  }

  std::string Folder() const {
    const std::string folder = std::filesystem::path(_path).parent_path().string();
    return folder.empty() ? "." : folder;
  }

  std::string AsideName() const {
    std::string aside = _path + ".unreadable";
    for (int n = 2; Files::Exists(aside); ++n) aside = fmt::format("{}.unreadable{}", _path, n);
    return aside;
  }

  static void Bind(sqlite3_stmt* statement, const std::string& key, const PreferenceValue& value,
                   const Connection& db) {
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::visit(
        [&](const auto& held) {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, int>) {
            sqlite3_bind_int(statement, 2, held);
          } else if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_double(statement, 2, held);
          } else {
            sqlite3_bind_text64(statement, 2, held.data(), held.size(), SQLITE_STATIC, SQLITE_UTF8);
          }
        },
        value);
    sqlite3_step(statement);
    db.Check(sqlite3_reset(statement));
  }

  void Write(const std::string& key, const PreferenceValue& value) { Bind(_write.get(), key, value, *_db); }

  void Delete(const std::string& key) {
    sqlite3_bind_text64(_delete.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_step(_delete.get());
    _db->Check(sqlite3_reset(_delete.get()));
  }

  void Close() {
    _write.reset();
    _delete.reset();
    _db.reset();
  }

  std::string _path;
  PreferenceMap _loaded;
  std::optional<Connection> _db;
  Statement _write;
  Statement _delete;
  SaveProblem _startProblem = SaveProblem::None;
  // The file fails its check, or holds a value that could not be read: it is kept aside, not written over.
  bool _startAnew = false;
  bool _setAside = false;
  bool _foundDamage = false;
};

}  // namespace

std::unique_ptr<IPreferenceStorage> OpenPreferenceStorage(const std::string& path) {
  return std::make_unique<SqliteStorage>(path);
}

}  // namespace Engine
