#include <gmock/gmock.h>

#include "engine/assets/string_tables.h"
#include "engine/render/rasterizer.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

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

// Every word that the German home and board show is in the syllable table the build made, so that the
// German patterns, seconds to read, stay unread.
TEST_F(LanguageDataTest, AGermanHomeAndBoardBreakTheirWordsWithoutThePatterns) {
  Prefs().SetString("Locale", "German");
  // Its "Trojanisches Pferd" needs two lines on a tile.
  OpenLevel(59);
  // Drawn as a player sees it.
  game->Shot(DataPath("board.png"));
  const Syllables& breaks = Rasterizer::Get().WordBreaks();
  EXPECT_THAT(breaks.Tables(), Contains("de"));
  EXPECT_THAT(breaks.Languages(), Not(Contains("de")));
}

}  // namespace
}  // namespace Lexora
