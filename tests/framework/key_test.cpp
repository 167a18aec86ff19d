#include "framework/progress/key.h"

#include <memory>

#include "support/engine_test.h"

namespace Lexora {
namespace {

struct Stage {
  int Value = 0;
  std::string Name;

  void Bind(JsonFields& field) {
    field("Value", Value);
    field("Name", Name);
  }
};

class KeyTest : public EngineTest {
 protected:
  static Preferences& Prefs() { return Preferences::Get(); }

  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  const Key<int> level{"Level", -1};
  const Key<bool> flag{"Flag"};
  const Key<std::string> locale{"Locale", "en"};
  const Key<Stage> stage{"Stage", {1, "first"}};
};

// Saves from older versions and the cloud copy hold these forms, so a key must read and write them as they
// are.
TEST_F(KeyTest, ReadsAndWritesTheFormsThatSavesAlreadyHold) {
  Prefs().SetInt("Level", 7);
  Prefs().SetInt("Flag", 1);
  Prefs().SetString("Locale", "de");
  Prefs().SetString("Stage", R"({"Value":3,"Name":"third"})");
  EXPECT_EQ(level.Get(*progress), 7);
  EXPECT_TRUE(flag.Get(*progress));
  EXPECT_EQ(locale.Get(*progress), "de");
  EXPECT_EQ(stage.Get(*progress).Name, "third");

  locale.Set(*progress, "fa");
  stage.Set(*progress, {4, "fourth"});
  EXPECT_EQ(Prefs().GetString("Locale"), "fa");  // As it is, not as a JSON text.
  EXPECT_EQ(stage.Find(*progress)->Value, 4);
}

TEST_F(KeyTest, AbsentClearedAndUnreadableReadAsTheFallbackAndFindTellsNothingApartFromThem) {
  EXPECT_EQ(level.Get(*progress), -1);
  EXPECT_EQ(locale.Find(*progress), std::nullopt);
  EXPECT_EQ(stage.Find(*progress), std::nullopt);

  level.Set(*progress, 3);
  locale.Set(*progress, "de");
  stage.Set(*progress, {2, "second"});
  level.Clear(*progress);
  locale.Clear(*progress);
  stage.Clear(*progress);
  EXPECT_FALSE(Prefs().HasKey("Level") || Prefs().HasKey("Locale") || Prefs().HasKey("Stage"));
  EXPECT_EQ(level.Get(*progress), -1);
  EXPECT_EQ(locale.Get(*progress), "en");
  EXPECT_EQ(stage.Get(*progress).Name, "first");

  for (const char* text : {"", "null", "{broken"}) {
    progress->SetString("Stage", text);
    EXPECT_EQ(stage.Get(*progress).Name, "first") << text;
    EXPECT_EQ(stage.Find(*progress), std::nullopt) << text;
  }
  EXPECT_EQ(TakeErrors().size(), 2u);  // Each read of the broken text is logged.
}

// A fallback that only the caller knows (a setting's current value) gives way once anything is stored.
TEST_F(KeyTest, TheCallersFallbackHoldsOnlyUntilAValueIsStored) {
  EXPECT_TRUE(flag.Get(*progress, true));
  EXPECT_EQ(flag.Find(*progress), std::nullopt);
  EXPECT_EQ(locale.Get(*progress, "ru"), "ru");
  flag.Set(*progress, false);
  locale.Set(*progress, "de");
  EXPECT_FALSE(flag.Get(*progress, true));
  EXPECT_EQ(flag.Find(*progress), false);
  EXPECT_EQ(locale.Get(*progress, "ru"), "de");
}

}  // namespace
}  // namespace Lexora
