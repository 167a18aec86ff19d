/*
 * Starts the game with the consent SDK in various moods and checks that consent always gets
 * resolved, and with which answer. The mode, stored purposes and remote settings go in before the
 * start, because the answer is worked out during start-up.
 */
#include "platform_services/consent/consent_service.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

class ConsentTest : public GameTest {
 protected:
  IConsentService& Consent() const { return Get<IConsentService>(); }
  bool WaitUntilResolved(double seconds = 20) {
    return game->WaitUntil([&] { return Consent().IsResolved().Value(); }, seconds);
  }
};

TEST_F(ConsentTest, StartUpWaitsForTheFormAndPassesTheAnswerOn) {
  SetMode("consent", "required");
  game->Start();
  // Twelve seconds with the form open and unanswered must not resolve anything.
  EXPECT_FALSE(WaitUntilResolved(12));
  TakeCalls("app_analytics");
  Tap("Accept");
  ASSERT_TRUE(WaitUntilResolved());
  EXPECT_EQ(
      TakeCalls("app_analytics").at(0),
      R"(SetConsent {"AdStorage":true,"AnalyticsStorage":true,"AdUserData":true,"AdPersonalization":true})");

  Kill();
  SetMode("consent", "required");
  // Nobody taps a form in this run, so the answer accepted before has to come back from storage.
  Start();
  EXPECT_TRUE(Consent().IsPersonalized().Value() && Consent().IsEurArea().Value());
}

// Stored purposes decide over what the SDK does. A 0 in fifth place does no harm, one in seventh
// place ends personalization, and nine characters are too few even if they are all 1.
TEST_F(ConsentTest, ResolvesWhateverTheSdkDoes) {
  const struct {
    std::string mode, storedPurposes;
    bool personalized, eurArea;
  } cases[] = {
      {"ok", "", true, false},
      {"fail", "", true, false},
      {"silent", "", true, false},
      {"fail_load", "", false, false},
      {"fail_show", "", false, false},
      {"fail", "0000000000", false, true},
      {"required", "1111011111", true, true},
      {"required", "1111110111", false, true},
      {"required", "111111111", false, true},
  };
  for (const auto& [mode, storedPurposes, personalized, eurArea] : cases) {
    SCOPED_TRACE(mode + " " + storedPurposes);
    SetMode("consent", mode);
    // Rows with stored purposes come last in the table, since a row without them clears nothing
    // that an earlier one stored.
    if (!storedPurposes.empty()) {
      Prefs().SetInt("IABTCF_gdprApplies", 1);
      Prefs().SetString("IABTCF_PurposeConsents", storedPurposes);
    }
    game->Start();
    ASSERT_TRUE(WaitUntilResolved());
    EXPECT_EQ(Consent().IsPersonalized().Value(), personalized);
    EXPECT_EQ(Consent().IsEurArea().Value(), eurArea);
    Quit();
  }
}

TEST_F(ConsentTest, CanBeSwitchedOffRemotely) {
  SetRemote({{"ConsentSettings", R"({"EnableUmp":false,"IsForFamily":true})"}});
  SetMode("consent", "required");
  Start();
  EXPECT_EQ(TakeCalls("consent"), Strings());
  EXPECT_TRUE(Consent().IsResolved().Value() && Consent().IsForFamily());
  // A family setting rules out personalized ads even though no form was shown.
  EXPECT_FALSE(Consent().IsPersonalized().Value());
}

}  // namespace
}  // namespace Lexora
