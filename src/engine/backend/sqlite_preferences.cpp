#include <sqlite3.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/preferences.h"

namespace Engine {
namespace {

class UnreadableFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteStorage : public IPreferenceStorage {
 public:
  explicit SqliteStorage(const std::string& path) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    Check(opened);
    Execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    _write = Prepare("REPLACE INTO preferences VALUES(?1, ?2)");
    _delete = Prepare("DELETE FROM preferences WHERE key = ?1");
  }

  PreferenceMap Load() override {
    PreferenceMap values;
    const Statement statement = Prepare("SELECT key, value FROM preferences");
    sqlite3_stmt* row = statement.get();
    while (Check(sqlite3_step(row)) == SQLITE_ROW) {
      PreferenceValue& value = values[TextIn(row, 0)];
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER:
          value = Saturate(sqlite3_column_int64(row, 1));
          break;
        case SQLITE_FLOAT:
          value = static_cast<float>(sqlite3_column_double(row, 1));
          break;
        default:
          value = TextIn(row, 1);
      }
    }
    return values;
  }

  void Commit(const std::set<std::string>& keys, const PreferenceMap& values) override {
    try {
      Execute("BEGIN IMMEDIATE");
      for (const std::string& key : keys) {
        const auto found = values.find(key);
        sqlite3_stmt* statement = found == values.end() ? _delete.get() : _write.get();
        BindTo(statement, 1, key);
        if (found != values.end()) {
          std::visit([&](const auto& value) { BindTo(statement, 2, value); }, found->second);
        }
        sqlite3_step(statement);
        Check(sqlite3_reset(statement));
      }
      Execute("COMMIT");
    } catch (...) {
      sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  void Checkpoint() override { Execute("PRAGMA wal_checkpoint(FULL)"); }

 private:
  struct Closer {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  static void BindTo(sqlite3_stmt* statement, int at, int value) { sqlite3_bind_int(statement, at, value); }
  static void BindTo(sqlite3_stmt* statement, int at, float value) {
    sqlite3_bind_double(statement, at, value);
  }
  static void BindTo(sqlite3_stmt* statement, int at, const std::string& value) {
    sqlite3_bind_text64(statement, at, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
  }

  static std::string TextIn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
  }

  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const char* reason = sqlite3_errmsg(_database.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
      throw UnreadableFile(reason);
    throw std::runtime_error(fmt::format("preferences.db: {}", reason));
  }

  void Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  std::unique_ptr<sqlite3, Closer> _database;
  Statement _write;
  Statement _delete;
};

std::string MoveAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int n = 2; std::filesystem::exists(aside); ++n) aside = fmt::format("{}.unreadable{}", path, n);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace

std::unique_ptr<IPreferenceStorage> OpenPreferenceStorage(const std::string& path) {
  try {
    auto storage = std::make_unique<SqliteStorage>(path);
    storage->Load();
    return storage;
  } catch (const UnreadableFile& error) {
    Log::Error("The preferences file is unreadable ({}); it was kept as {}", error.what(), MoveAside(path));
    auto storage = std::make_unique<SqliteStorage>(path);
    storage->replacesUnreadableFile = true;
    return storage;
  }
}

}  // namespace Engine
