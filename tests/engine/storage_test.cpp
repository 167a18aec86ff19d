#include "drive/driver.h"
#include "engine/core/files.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

class StorageTest : public testing::Test {
 protected:
  PreferenceMap Stored() const { return OpenPreferenceStorage(path)->Load(); }

  Logger logger{LogLevel::Exception};
  TempFolder folder;
  std::string path = folder.Path() + "/preferences.db";
};

class FullDisk : public IPreferenceStorage {
 public:
  FullDisk(std::unique_ptr<IPreferenceStorage> inner, const bool& full)
      : _inner(std::move(inner)), _full(full) {}
  PreferenceMap Load() override { return _inner->Load(); }
  void Commit(const std::set<std::string>& keys, const PreferenceMap& values) override {
    _full ? throw std::runtime_error("disk full") : _inner->Commit(keys, values);
  }
  void Checkpoint() override {}

 private:
  std::unique_ptr<IPreferenceStorage> _inner;
  const bool& _full;
};

TEST_F(StorageTest, ABatchIsCommittedAsOne) {
  const PreferenceMap values = {{"int", -3}, {"float", 0.25f}, {"text", std::string("a'\0b", 4)}};
  Preferences preferences(OpenPreferenceStorage(path));
  {
    const Preferences::Batch batch;
    for (const auto& [key, value] : values) preferences.Set(key, value);
    preferences.Flush();
    EXPECT_TRUE(Stored().empty());
  }
  EXPECT_EQ(Stored(), values);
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
  preferences.Flush();
  EXPECT_EQ(Stored(), (PreferenceMap{{"coins", 5}}));
}

TEST_F(StorageTest, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
  for (const char* garbage : {"first garbage", "second garbage"}) {
    Files::Write(path, garbage);
    EXPECT_TRUE(Stored().empty());
  }
  EXPECT_EQ(logger.TakeErrors().size(), 2u);
  EXPECT_EQ(Files::Read(path + ".unreadable"), "first garbage");
  EXPECT_EQ(Files::Read(path + ".unreadable2"), "second garbage");
}

TEST_F(StorageTest, ADataFolderHasOneUserAtATime) {
  {
    const DataFolder first(folder.Path());
    EXPECT_THROW(DataFolder second(folder.Path()), std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder again(folder.Path()));
}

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
  EXPECT_EQ(ToJsonText(FromJsonText<Sample>(R"({"Items":[2.0]})")), R"({"Count":1,"Share":0.1,"Items":[2]})");
  for (const std::string& text :
       Strings{"", "null", "[]", R"({"Count":3000000000})", R"({"Count":1.5})", R"({"Share":1e300})",
               R"({"Items":[null]})", std::string(100'000, '[')}) {
    EXPECT_THROW(FromJsonText<Sample>(text), JsonError) << text.substr(0, 30);
  }
}

TEST(ClockTest, ParsesOnlyRealDates) {
  for (const DateTime time : {MinDateTime, MaxDateTime}) EXPECT_EQ(ParseIso(FormatIso(time)), time);
  EXPECT_EQ(ParseIso("2030-01-01T12:30:00+02:30"), ParseIso("2030-01-01T10:00:00Z"));
  for (const char* text : {"", "2030-02-30T10:00:00Z", "0000-01-01T00:00:00Z", "2030-01-01T10:00:00Zx"}) {
    EXPECT_FALSE(ParseIso(text)) << text;
  }
}

}  // namespace
}  // namespace Lexora
