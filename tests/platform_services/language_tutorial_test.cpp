/*
 * Walks through the offer of a second language as a player would: accepting it, refusing it, and
 * leaving the level beneath it. OpenOffer stores a tutorial step and then starts a level, where
 * the offer has to open. Progress is checked in two ways, by the step kept under
 * "LanguageTutorialKey" and by the events sent, which Events cuts down to their language part and
 * removes from the record.
 */
#include <gmock/gmock.h>

#include "framework/progress/progress_service.h"
#include "framework/scenes/scene_services.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "support/board_test.h"

namespace Lexora {
namespace {

using testing::ElementsAre;

class LanguageTutorialTest : public BoardTest {
 protected:
  // For a player whose tutorial stands at this step.
  void OpenOffer(int level, int storedStep) {
    OpenLevel(4);
    // Written after one level is open and before the next starts, as the offer is decided when a
    // level starts.
    Get<IProgressService>().SetInt("LanguageTutorialKey", storedStep);
    ASSERT_TRUE(IsOfferedOn(level));
  }
  bool IsOfferedOn(int level) {
    // Asking really starts the level, whose index counts from 0. A "no" takes the full two seconds
    // of waiting.
    Get<ILevelExecutionCoreSystem>().StartLevel(level - 1);
    return game->WaitUntil([&] { return IsOpen("LanguageUIView"); }, 2);
  }

  // The value of each event's "Language" parameter.
  Strings Events() {
    const std::string parameter = R"("Language":)";
    Strings events;
    for (const std::string& call : TakeCalls("product_analytics")) {
      if (const size_t at = call.find(parameter); at != call.npos) {
        // Cuts off the last two characters, the braces that close the parameters and the call, so
        // "Language" must be the last parameter. A rest of {"State":"On"}}} gives {"State":"On"}.
        events.push_back(call.substr(at + parameter.size(), call.size() - at - parameter.size() - 2));
      }
    }
    return events;
  }
};

TEST_F(LanguageTutorialTest, LeadsToASecondLanguageThatTheLevelCanSwitchTo) {
  OpenOffer(6, -2);
  Tap("Next");
  game->Wait(1);
  // No way on until a language has been picked.
  EXPECT_FALSE(game->FindTappable("Next"));
  Tap("ForeignLanguage");
  Tap("German");
  Tap("Next");
  EXPECT_TRUE(Shows("Owl"));
  // The offer shows the word changing between the languages as a demonstration; the check below
  // confirms that the real switch is still off.
  EXPECT_TRUE(game->WaitUntil([&] { return Shows("Eule"); }));
  EXPECT_FALSE(Get<ICustomLocalizationService>().OverrideEnabled().Value());
  Tap("Continue");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(Prefs().GetInt("LanguageTutorialKey"), 3);

  EXPECT_TRUE(Shows("Hammer") && !Shows("Säge"));
  Tap("LanguageSwitch");
  EXPECT_TRUE(Shows("Säge"));
  EXPECT_THAT(Events(),
              ElementsAre(R"({"Locale":"English"})", R"({"Override":"None"})",
                          R"({"Tutorial_6":{"Step_1":"start"}})", R"({"Tutorial_6":{"Step_2":"start"}})",
                          R"({"Override":"German"})", R"({"Tutorial_6":{"Step_3":"start"}})",
                          R"({"Tutorial_6":{"Step_3":"complete"}})", R"({"State":"On"})"));
  // Level 15 would repeat an unfinished offer, as the next case shows, but this one was completed.
  EXPECT_FALSE(IsOfferedOn(15));
}

TEST_F(LanguageTutorialTest, ARefusalDuringTheFadeFreesTheBoardAndResumesOnALaterLevel) {
  OpenOffer(6, 0);
  // Short enough that the offer is still fading in when it is refused.
  game->Wait(0.2);
  game->Tap("Close");
  ASSERT_TRUE(game->WaitForBoard());
  EXPECT_EQ(Events().back(), R"({"Tutorial_6":{"Step_1":"quit"}})");
  EXPECT_FALSE(game->FindTappable("LanguageSwitch"));

  EXPECT_FALSE(IsOfferedOn(6));
  EXPECT_FALSE(IsOfferedOn(7));
  EXPECT_TRUE(IsOfferedOn(15));
  // Events emptied the record above, so this covers three level starts, and only the last sent
  // something. The tutorial goes on with step 2 under the new level's number.
  EXPECT_THAT(Events(), ElementsAre(R"({"Tutorial_15":{"Step_2":"start"}})"));
}

// The debug panel can leave the level under the offer, and the level's systems go with it: the offer
// is still answered, on the level it was made on.
TEST_F(LanguageTutorialTest, AnOfferLeftOpenByTheLevelIsStillAnswered) {
  OpenOffer(6, -2);
  Get<ISceneManagementService>().LoadSceneAsync(SceneName::Menu, {}, false, true).Forget();
  ASSERT_TRUE(game->WaitUntil([&] { return IsOpen("StartMenuUIView"); }, 5));
  ASSERT_TRUE(IsOpen("LanguageUIView"));
  // Clears earlier errors, so that the check after the tap sees only what the answer itself
  // caused.
  TakeErrors();
  Tap("Next");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_EQ(Events().back(), R"({"Tutorial_6":{"Step_2":"start"}})");
}

TEST_F(LanguageTutorialTest, ShowingAStoredSwitchIsNotUsingIt) {
  // The language and the flag are both stored before the start, so the level opens with German
  // words already showing.
  Prefs().SetString("LanguageOverride", "German");
  Prefs().SetInt("OverrideEnabled", 1);
  OpenLevel(4);
  EXPECT_TRUE(game->FindTappable("LanguageSwitch"));
  EXPECT_TRUE(Shows("Nase"));
  // As the fixture stored it; using the switch would store one more.
  EXPECT_EQ(Prefs().GetInt("LanguageTutorialKey"), 3);
}

}  // namespace
}  // namespace Lexora
