#include <gmock/gmock.h>

#include "engine/assets/string_tables.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

using testing::ElementsAre;

class LanguageDataTest : public BoardTest {
 protected:
  ICustomLocalizationService& Languages() const { return Get<ICustomLocalizationService>(); }
  LocaleModel Named(const std::string& name) const {
    return *std::ranges::find(Languages().GetAvailableLocales(), name, &LocaleModel::ShortName);
  }
  static std::vector<std::string> Held() { return StringTables::Get().HeldLocales(); }
  bool ShowsSoon(const std::string& text) {
    return game->WaitUntil([&] { return Shows(text); }, 1);
  }
};

// Only the languages on show are held: the others' texts are read from the files when they are picked.
TEST_F(LanguageDataTest, APickedLanguageBringsItsWordsAndTheOneLeftGoes) {
  SaveBoard(4, Level4::Deal);
  OpenLevel(4);
  EXPECT_THAT(Held(), ElementsAre("en"));
  EXPECT_TRUE(Shows("Eye"));

  Languages().SetSelectedLocale(Named("German"));
  EXPECT_THAT(Held(), ElementsAre("en", "de"));
  EXPECT_TRUE(ShowsSoon("Auge") && ShowsSoon("Fußball") && !Shows("Eye"));

  Languages().SetOverrideLocale(Named("Russian"));
  Languages().SetOverrideEnabled(true);
  EXPECT_THAT(Held(), ElementsAre("en", "de", "ru"));
  EXPECT_TRUE(ShowsSoon("Глаз"));
  // The interface stays in German.
  EXPECT_EQ(StringTables::Get().Find("UI", "play"), "Spielen");

  Languages().SetOverrideLocale(LocaleModel::None());
  Languages().SetSelectedLocale(Named("Spanish"));
  EXPECT_THAT(Held(), ElementsAre("en", "es"));
  EXPECT_TRUE(ShowsSoon("Ojo") && !Shows("Auge"));
  EXPECT_EQ(StringTables::Get().Find("12_Level", "Walnut"), "Nuez");

  // A text that a language lacks falls back to English, also after that language is read again.
  StringTables::Get().SetEntry("4_Level", "Carrot", "de", "Möhre");
  StringTables::Get().SetEntry("4_Level", "Turnip", "de", "Rübe");
  Languages().SetSelectedLocale(Named("German"));
  EXPECT_EQ(StringTables::Get().Find("4_Level", "Carrot"), "Möhre");
  EXPECT_EQ(StringTables::Get().Find("4_Level", "Turnip"), "Rübe");
  Languages().SetSelectedLocale(Named("Persian"));
  EXPECT_THAT(Held(), ElementsAre("en", "fa"));
  EXPECT_EQ(StringTables::Get().Find("4_Level", "Carrot"), "هویج");
  EXPECT_EQ(StringTables::Get().Find("4_Level", "Turnip"), std::nullopt);
}

// Read with the rest at start-up, so that the second language costs no second reading.
TEST_F(LanguageDataTest, AStoredSecondLanguageIsHeldFromTheStart) {
  Prefs().SetString("Locale", "Russian");
  Prefs().SetString("LanguageOverride", "German");
  SaveBoard(4, Level4::Deal);
  OpenLevel(4);
  EXPECT_THAT(Held(), ElementsAre("en", "de", "ru"));
  EXPECT_TRUE(Shows("Глаз"));
  Languages().SetOverrideEnabled(true);
  EXPECT_TRUE(ShowsSoon("Auge"));
}

}  // namespace
}  // namespace Lexora
