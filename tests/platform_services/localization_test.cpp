/*
 * Checks which language the game starts in, when the second language replaces the selected one,
 * and that both outlast a restart or a cloud restore. The fixture asks for the service anew at
 * each call, so one test can span several runs, but its helpers need a running game. Choices are
 * seeded through preferences, the device or remote settings before a start, then read back from
 * the service or from a word.
 */
#include "platform_services/api/override_localized_string.h"
#include "player_data/api/i_cloud_save_service.h"
#include "support/home_test.h"

namespace Lexora {
namespace {

class LocalizationTest : public HomeTest {
 protected:
  ICustomLocalizationService& Languages() const { return Get<ICustomLocalizationService>(); }
  // The name must be that of an available locale, since the search result is dereferenced as it
  // stands.
  LocaleModel Named(const std::string& name) const {
    return *std::ranges::find(Languages().GetAvailableLocales(), name, &LocaleModel::ShortName);
  }
};

TEST_F(LocalizationTest, StartsInTheSavedLanguageElseTheDevicesElseEnglish) {
  const struct {
    std::string saved, device, expected;
  } cases[] = {{"", "Russian", "Russian"},
               {"Persian", "German", "Persian"},
               {"", "Dutch", "English"},
               {"Latin", "German", "English"}};
  for (const auto& [saved, device, expected] : cases) {
    saved.empty() ? Prefs().DeleteKey("Locale") : Prefs().SetString("Locale", saved);
    Device::Get().language = device;
    game->Start();
    EXPECT_EQ(Languages().SelectedLocale().ShortName, expected);
    // The start stores its choice, so a round must set or delete the key again: without the
    // deletion the Dutch device would start in the Persian of the round before.
    EXPECT_EQ(Prefs().GetString("Locale"), expected);
    Quit();
  }
}

TEST_F(LocalizationTest, WordsFollowTheSecondLanguageOnlyWhileItsSwitchIsOn) {
  Start();
  const OverrideLocalizedString word("UI", "play");
  const TutorialLocalizedString preview("UI", "play");
  Languages().SetOverrideLocale(Named("German"));
  EXPECT_EQ(word.GetLocalizedString(), "Play");
  Languages().SetOverrideEnabled(true);
  EXPECT_EQ(word.GetLocalizedString(), "Spielen");
  EXPECT_EQ(preview.GetLocalizedString(), "Play");
  Languages().SetOverrideLocale(LocaleModel::None());
  EXPECT_EQ(word.GetLocalizedString(), "Play");

  // A language chosen after none starts switched off.
  Languages().SetOverrideLocale(Named("Spanish"));
  EXPECT_EQ(word.GetLocalizedString(), "Play");
  Languages().SetOverrideEnabled(true);
  Kill();
  Start();
  EXPECT_EQ(Languages().ActiveLocale().Value().ShortName, "Spanish");
}

TEST_F(LocalizationTest, SwitchedOffRemotelyTheSecondLanguageIsIgnoredButKept) {
  Prefs().SetString("LanguageOverride", "German");
  Prefs().SetInt("OverrideEnabled", 1);
  // Off runs first: the preferences are written once, so German in the second round shows that the
  // first did not erase them.
  for (const bool enabled : {false, true}) {
    SetRemote({{"LanguagesSettings", enabled ? "{}" : R"({"Enabled": false})"}});
    Start();
    EXPECT_EQ(Languages().ActiveLocale().Value().ShortName, enabled ? "German" : "English");
    Quit();
  }
}

TEST_F(LocalizationTest, ACloudRestoreBringsBothLanguagesBackAtOnce) {
  Start();
  Languages().SetSelectedLocale(Named("Spanish"));
  Languages().SetOverrideLocale(Named("German"));
  Languages().SetOverrideEnabled(true);
  Get<ICloudSaveService>().SaveAsync().Forget();
  game->Wait(1);
  Quit();

  // With the local preferences gone, the languages have to come back from the cloud copy.
  Prefs().DeleteAll();
  game->Start();
  Tap("Accept");
  ASSERT_TRUE(WaitForView("MenuUIView"));
  EXPECT_EQ(Languages().SelectedLocale().ShortName, "Spanish");
  EXPECT_EQ(Languages().ActiveLocale().Value().ShortName, "German");
}

TEST_F(LocalizationTest, ARefreshPinsNoWordToTheOldLanguage) {
  Start();
  const OverrideLocalizedString word("UI", "play");
  // The word exists before the refresh, so a text that it cached here would still read Play after
  // the change.
  Languages().RequestLocaleRefresh();
  Languages().SetSelectedLocale(Named("Spanish"));
  EXPECT_EQ(word.GetLocalizedString(), "Jugar");
}

}  // namespace
}  // namespace Lexora
