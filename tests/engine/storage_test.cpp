/*
 * Runs the preference store against real files in a temporary folder, and checks the JSON and ISO
 * date parsers on input at their limits. The storage tests share one route: WriteVeteran leaves a
 * closed file, a test spoils it or makes the disk fail, Open loads it while notices gather in
 * heard, and Stored reads the path through a second storage to see what reached the disk. Notices
 * and errors add up over the cases of a loop, so each case clears the first and takes the second
 * before the next begins.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/faulty_disk.h"

namespace Lexora {
namespace {

using Heard = std::vector<std::pair<SaveNotice, SaveProblem>>;

// Members are initialised in the order they are declared: path is built from folder and must stay
// below it.
class StorageTest : public testing::Test {
 protected:
  // Goes through a storage of its own, so it shows what was committed and not what an open
  // Preferences still holds in memory.
  PreferenceMap Stored() const { return OpenPreferenceStorage(path)->Load(); }

  // What a player who has won ten levels leaves behind: a closed file of two pages.
  void WriteVeteran() const {
    Preferences preferences(OpenPreferenceStorage(path));
    for (const auto& [key, value] : veteran) preferences.Set(key, value);
    preferences.Flush();
  }

  // Opens the store as the game does, listening for what it would tell the player.
  std::unique_ptr<Preferences> Open() {
    auto preferences = std::make_unique<Preferences>(OpenPreferenceStorage(path));
    // The listener captures the fixture, so a store from Open must not outlive the test.
    preferences->OnNotice(
        [this](SaveNotice notice, SaveProblem problem) { heard.emplace_back(notice, problem); });
    return preferences;
  }

  Logger logger{LogLevel::Exception};
  TempFolder folder;
  std::string path = folder.Path() + "/preferences.db";
  // Holds a whole number, a text and a fraction, so each kind of value makes the trip through the
  // file.
  const PreferenceMap veteran = {{"CompletedLevelCount", 10},
                                 {"TutorialProgress", 9},
                                 {"Locale", std::string("English")},
                                 {"MusicSettingsKey", 0.5f}};
  Heard heard;
};

// Passes everything to the real storage until the flag is set, then fails each commit before the
// file is touched.
class FullDisk : public IPreferenceStorage {
 public:
  // The flag is held by reference, so a test can still flip it after the storage has been moved
  // into Preferences. The bool must outlive the storage.
  FullDisk(std::unique_ptr<IPreferenceStorage> inner, const bool& full)
      : _inner(std::move(inner)), _full(full) {}
  PreferenceMap Load() override { return _inner->Load(); }
  void Commit(const std::set<std::string>& keys, const PreferenceMap& values) override {
    _full ? throw std::runtime_error("disk full") : _inner->Commit(keys, values);
  }
  // Does not throw, so when Preferences::Checkpoint returns false over this storage, the cause is
  // the refused Commit.
  void Checkpoint() override {}

 private:
  std::unique_ptr<IPreferenceStorage> _inner;
  const bool& _full;
};

TEST_F(StorageTest, ABatchIsCommittedAsOne) {
  // The text holds a quote and a zero byte. Its length of 4 is given because a constructor without
  // it would stop at the zero and keep two characters.
  const PreferenceMap values = {{"int", -3}, {"float", 0.25f}, {"text", std::string("a'\0b", 4)}};
  Preferences preferences(OpenPreferenceStorage(path));
  {
    // While the batch lives, even an explicit Flush leaves the file empty; the values arrive
    // together when the scope ends.
    const Preferences::Batch batch;
    for (const auto& [key, value] : values) preferences.Set(key, value);
    preferences.Flush();
    EXPECT_TRUE(Stored().empty());
  }
  EXPECT_EQ(Stored(), values);
  // A text that is no number yields the caller's default.
  EXPECT_EQ(preferences.GetInt("text", 9), 9);
}

TEST_F(StorageTest, AFailedWriteIsKeptForTheNextFlush) {
  bool full = true;
  Preferences preferences(std::make_unique<FullDisk>(OpenPreferenceStorage(path), full));
  preferences.SetInt("coins", 5);
  EXPECT_FALSE(preferences.Checkpoint());
  EXPECT_EQ(logger.TakeErrors().size(), 1u);
  EXPECT_EQ(preferences.GetInt("coins"), 5);
  full = false;
  // Nothing is set again after the failure, so the 5 can only come from what the store kept
  // pending.
  preferences.Flush();
  EXPECT_EQ(Stored(), (PreferenceMap{{"coins", 5}}));
}

TEST_F(StorageTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
  for (const char* garbage : {"first garbage", "second garbage"}) {
    // The second round writes over the new file that the first round left at the path, so there
    // are two unreadable files to keep.
    Files::Write(path, garbage);
    EXPECT_EQ(Stored(), (PreferenceMap{{DamageMarkKey, 1}}));
  }
  // Each is told as unreadable and as kept.
  EXPECT_EQ(logger.TakeErrors().size(), 4u);
  EXPECT_EQ(Files::Read(path + ".unreadable"), "first garbage");
  // The first copy holds the plain name, so the next one is numbered, starting at 2.
  EXPECT_EQ(Files::Read(path + ".unreadable2"), "second garbage");
}

TEST_F(StorageTest, AFileThatFailsItsCheckIsSetAsideAndWhatCanBeReadIsCarriedOver) {
  PreferenceMap withoutLevel = veteran;
  withoutLevel.erase("CompletedLevelCount");
  // Both helpers copy the text into the function they return, because that function runs long
  // after the parameter is gone.
  const auto sql = [](std::string text) { return [text](const std::string& file) { RunSql(file, text); }; };
  const auto replaced = [](std::string text) {
    return [text](const std::string& file) {
      // The old file has to go first, or CREATE TABLE would meet the preferences table that is
      // already there.
      Files::Remove(file);
      RunSql(file, text);
    };
  };
  // Each case spoils the veteran's file in one way and lists what must survive. Where a key stands
  // twice, as 9 and then 10, the later row wins. A trigger blocks writing but not reading, so
  // every value is carried; a blob or NULL costs its own row alone.
  const struct {
    const char* name;
    std::function<void(const std::string&)> spoil;
    PreferenceMap carried;
  } cases[] = {
      {"cut after the header", [](const std::string& file) { std::filesystem::resize_file(file, 4097); }, {}},
      {"cut inside the table", [](const std::string& file) { std::filesystem::resize_file(file, 6000); }, {}},
      {"one byte", [](const std::string& file) { Files::Write(file, "x"); }, {}},
      {"no bytes", [](const std::string& file) { std::filesystem::resize_file(file, 0); }, {}},
      {"another program's file", replaced("CREATE TABLE t(a); INSERT INTO t VALUES(1)"), {}},
      {"no primary key",
       replaced("CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES"
                "('CompletedLevelCount', 9), ('CompletedLevelCount', 10), ('TutorialProgress', 9)"),
       {{"CompletedLevelCount", 10}, {"TutorialProgress", 9}}},
      {"whole-number keys",
       replaced(
           "CREATE TABLE preferences(key INTEGER PRIMARY KEY, value); INSERT INTO preferences VALUES(1, 2)"),
       {}},
      {"a trigger that refuses writes",
       sql("CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END"),
       veteran},
      {"bytes for a value", sql("UPDATE preferences SET value = x'00ff' WHERE key = 'CompletedLevelCount'"),
       withoutLevel},
      {"no value", sql("UPDATE preferences SET value = NULL WHERE key = 'CompletedLevelCount'"),
       withoutLevel},
  };
  for (const auto& [name, spoil, carried] : cases) {
    SCOPED_TRACE(name);
    // Clears the copies of the previous case. With one left behind, the next would get a numbered
    // name and the comparison below would read the old one.
    for (const char* suffix : {"", ".unreadable", ".unreadable-wal"}) Files::Remove(path + suffix);
    WriteVeteran();
    spoil(path);
    // Taken before the store opens, to prove that the file set aside is the spoiled one byte for
    // byte.
    const std::optional<std::string> spoiled = Files::Read(path);
    heard.clear();
    // The new file tells of the damage from its first commit on, until it is forgotten.
    PreferenceMap marked = carried;
    marked.emplace(DamageMarkKey, 1);
    {
      // The scope closes the store before the file is read again.
      const auto preferences = Open();
      EXPECT_EQ(preferences->All(), marked);
      // Damage is reported as a notice, not as a saving problem, because the new file can be
      // written.
      EXPECT_EQ(preferences->Problem(), SaveProblem::None);
      EXPECT_EQ(heard, (Heard{{SaveNotice::SetAside, SaveProblem::None}}));
      EXPECT_EQ(logger.TakeErrors().size(), 2u);
    }
    EXPECT_EQ(Files::Read(path + ".unreadable"), spoiled);
    EXPECT_EQ(Stored(), marked);
    {
      const auto preferences = Open();
      // The mark is read back from the file, so the doubt outlasts a restart. It holds for this
      // key even in the cases that carried its value over.
      EXPECT_TRUE(preferences->MayHaveLost("TutorialProgress"));
      preferences->ForgetDamage();
    }
    // Forgetting removes the mark and leaves the carried values alone.
    EXPECT_EQ(Stored(), carried);
    EXPECT_FALSE(Open()->MayHaveLost("TutorialProgress"));
    EXPECT_EQ(logger.TakeErrors(), Strings());
  }
}

TEST_F(StorageTest, AValueOfTheWrongKindIsReadAsItsNumberOrLoggedAndKept) {
  // The first field is an SQL literal, so the quotes decide between text and number; an empty
  // second field means that no int can be read. 3.7 is not whole, '10 coins' must not pass as 10,
  // and 4294967296 is 2 to the 32nd, which would become 0 if cut to 32 bits.
  const struct {
    const char* stored;
    std::optional<int> read;
  } cases[] = {{"'10'", 10},       {"10.0", 10},  {"'-3'", -3},       {"3.7", {}}, {"'lots'", {}},
               {"'10 coins'", {}}, {"1e300", {}}, {"4294967296", {}}, {"''", {}}};
  for (const auto& [stored, read] : cases) {
    SCOPED_TRACE(stored);
    for (const char* suffix : {"", ".unreadable"}) Files::Remove(path + suffix);
    WriteVeteran();
    RunSql(path, fmt::format("UPDATE preferences SET value = {} WHERE key = 'CompletedLevelCount'", stored));
    heard.clear();
    const auto preferences = Open();
    // Remembered before SetInt replaces it, for the comparison with the copy that was kept.
    const PreferenceValue original = preferences->All().at("CompletedLevelCount");
    EXPECT_EQ(preferences->GetInt("CompletedLevelCount", -1), read.value_or(-1));
    // The second read must give the same answer without logging again: the count below stays at
    // two for both reads.
    EXPECT_EQ(preferences->GetInt("CompletedLevelCount", -1), read.value_or(-1));
    EXPECT_EQ(logger.TakeErrors().size(), read ? 0u : 2u);
    if (read) continue;
    // The file as it was is kept before the game writes over the value.
    EXPECT_EQ(heard, (Heard{{SaveNotice::SetAside, SaveProblem::None}}));
    preferences->SetInt("CompletedLevelCount", 1);
    preferences->Flush();
    EXPECT_EQ(OpenPreferenceStorage(path + ".unreadable")->Load().at("CompletedLevelCount"), original);
  }

  Files::Remove(path);
  WriteVeteran();
  // The other conversions: text to float, whole number to text and whole number to float.
  RunSql(path, "UPDATE preferences SET value = '0.25' WHERE key = 'MusicSettingsKey'");
  const auto preferences = Open();
  EXPECT_EQ(preferences->GetFloat("MusicSettingsKey"), 0.25f);
  EXPECT_EQ(preferences->GetString("CompletedLevelCount"), "10");
  EXPECT_EQ(preferences->GetFloat("TutorialProgress"), 9.f);
}

TEST_F(StorageTest, WhileNothingCanBeWrittenTheValuesWaitInMemoryAndThePlayerIsToldOnce) {
  const struct {
    const char* name;
    // A pointer to member, so one loop body can switch whichever fault the case names.
    bool FaultyDisk::* fault;
    bool fromTheStart;
    SaveProblem problem;
  } cases[] = {
      {"a full disk at the start", &FaultyDisk::full, true, SaveProblem::DiskFull},
      {"a full disk during play", &FaultyDisk::full, false, SaveProblem::DiskFull},
      {"a read-only folder", &FaultyDisk::readOnly, true, SaveProblem::NoPermission},
  };
  for (const auto& [name, fault, fromTheStart, problem] : cases) {
    SCOPED_TRACE(name);
    Files::Remove(path);
    WriteVeteran();
    heard.clear();
    {
      // Declared before the store and so destroyed after it: the fault switches exist for as long
      // as the store runs.
      FaultyDisk disk;
      // Either way the file can still be read, so the store opens with all its values.
      disk.*fault = fromTheStart;
      const auto preferences = Open();
      EXPECT_EQ(preferences->All(), veteran);
      disk.*fault = true;
      // Fifty failed flushes, for levels 11 to 60, must lead to one notice and one logged error.
      for (int level = 11; level <= 60; ++level) {
        preferences->SetInt("CompletedLevelCount", level);
        preferences->Flush();
      }
      // A deletion has to wait in memory just as a new value does.
      preferences->DeleteKey("Locale");
      EXPECT_FALSE(preferences->Checkpoint());
      EXPECT_EQ(preferences->Problem(), problem);
      EXPECT_EQ(heard, (Heard{{SaveNotice::CannotSave, problem}}));
      EXPECT_EQ(logger.TakeErrors().size(), 1u);

      disk.*fault = false;
      preferences->SetInt("TutorialProgress", 10);
      // The first write that succeeds brings along everything that waited: level 60, the deleted
      // Locale and the new tutorial step.
      EXPECT_TRUE(preferences->Checkpoint());
      EXPECT_EQ(heard,
                (Heard{{SaveNotice::CannotSave, problem}, {SaveNotice::SavingAgain, SaveProblem::None}}));
    }
    PreferenceMap saved = veteran;
    saved.erase("Locale");
    saved["CompletedLevelCount"] = 60;
    saved["TutorialProgress"] = 10;
    EXPECT_EQ(Stored(), saved);
    // A disk that refuses writes is no sign of a damaged file, so nothing may be set aside.
    EXPECT_FALSE(Files::Exists(path + ".unreadable"));
  }
}

TEST_F(StorageTest, AFileSpoiledDuringPlayIsSetAsideAndEverythingWrittenAnew) {
  WriteVeteran();
  const auto preferences = Open();
  // Runs beside the open store, so the file turns bad after its values were loaded.
  RunSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END");
  preferences->SetInt("CompletedLevelCount", 11);
  preferences->Flush();
  EXPECT_EQ(heard, (Heard{{SaveNotice::SetAside, SaveProblem::None}}));
  EXPECT_EQ(preferences->Problem(), SaveProblem::None);
  EXPECT_EQ(logger.TakeErrors().size(), 2u);
  // No damage mark is expected here: memory held every value, so the new file is complete.
  PreferenceMap saved = veteran;
  saved["CompletedLevelCount"] = 11;
  EXPECT_EQ(Stored(), saved);
  EXPECT_TRUE(Files::Exists(path + ".unreadable"));
}

TEST_F(StorageTest, ADataFolderHasOneUserAtATime) {
  {
    const DataFolder first(folder.Path());
    // The claim holds within one process too, and ends with the scope of the first object.
    EXPECT_THROW(DataFolder second(folder.Path()), std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder again(folder.Path()));
}

// Bind names each field once for both reading and writing. The order of its calls is the order of
// the written text, and a field that the text lacks keeps its default.
struct Sample {
  int Count = 1;
  float Share = 0.1f;
  std::vector<int> Items;

  void Bind(JsonFields& field) {
    field("Count", Count);
    field("Share", Share);
    field("Items", Items);
  }
};

TEST(JsonTest, RefusesWhatDoesNotFit) {
  // 2.0 counts as a whole number and is written as 2, while 0.1f comes out as 0.1 without the
  // digits of its binary value.
  EXPECT_EQ(ToJsonText(FromJsonText<Sample>(R"({"Items":[2.0]})")), R"({"Count":1,"Share":0.1,"Items":[2]})");
  // 3000000000 is above the largest 32-bit int, 2147483647, and 1e300 is beyond a float. The run
  // of open brackets must end in an error and not exhaust the stack.
  for (const std::string& text :
       Strings{"", "null", "[]", R"({"Count":3000000000})", R"({"Count":1.5})", R"({"Share":1e300})",
               R"({"Items":[null]})", std::string(100'000, '[')}) {
    EXPECT_THROW(FromJsonText<Sample>(text), JsonError) << text.substr(0, 30);
  }
}

// Long lists and objects are read and written in proportion to their size: at the square of it,
// these would take hours.
TEST(JsonTest, LongDocumentsKeepTheirOrderAndTheLastOfARepeatedName) {
  for (const int members : {3, 40}) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format("\"k{}\": {}, ", i, i);
    text += R"("k1": "again", "k0": [1]})";
    const JsonDocument document = JsonDocument::Parse(text);
    const Json& root = document.Root();
    // The repeated k1 and k0 replace the earlier values and add no members; k0 also keeps its
    // place at the front.
    ASSERT_EQ(root.size(), static_cast<size_t>(members));
    EXPECT_EQ(root.begin().key(), "k0");
    EXPECT_EQ(root["k0"], Json::array({1}));
    EXPECT_EQ(root["k1"], "again");
  }

  std::map<std::string, int> keys;
  for (int i = 0; i < 100'000; ++i) keys.emplace(fmt::format("key{}", i), i);
  const std::string written = ToJsonText(keys);
  EXPECT_EQ((FromJsonText<std::map<std::string, int>>(written)), keys);

  std::string list = "[";
  for (int i = 0; i < 100'000; ++i) list += R"({"FromLevel": 3, "Seconds": 60},)";
  // Overwrites the comma after the last item, which JSON does not allow.
  list.back() = ']';
  EXPECT_EQ(JsonDocument::Parse(list).Root().size(), 100'000u);
}

TEST(ClockTest, ParsesOnlyRealDates) {
  for (const DateTime time : {MinDateTime, MaxDateTime}) EXPECT_EQ(ParseIso(FormatIso(time)), time);
  // 12:30 at two and a half hours ahead of UTC is 10:00 UTC.
  EXPECT_EQ(ParseIso("2030-01-01T12:30:00+02:30"), ParseIso("2030-01-01T10:00:00Z"));
  for (const char* text : {"", "2030-02-30T10:00:00Z", "0000-01-01T00:00:00Z", "2030-01-01T10:00:00Zx"}) {
    EXPECT_FALSE(ParseIso(text)) << text;
  }
}

}  // namespace
}  // namespace Lexora
