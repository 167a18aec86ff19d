/*
 * Feeds configuration documents to the game, from a file or from the simulated remote service, and
 * checks which settings they replace. Documents are set up before the start, which applies them;
 * results are read from the shared settings, the coin balance, the stored configuration name and
 * the settings serialized again. The recorded errors tell how many documents were refused. Two
 * cases need no start: one drives the serializers directly, the other the plain configuration
 * classes.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "player_data/api/i_firebase_service.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/remote/remote_configuration.h"
#include "player_data/remote/serialization_service.h"
#include "player_data/wallet/wallet_serializables.h"
#include "support/game_test.h"

namespace Lexora {
namespace {

// Mixes a type given by name with the unknown number 42, which must neither raise an error nor
// keep the 777 coins from arriving. The amount also serves as the mark that this document was
// applied.
constexpr auto RichStart =
    R"({"Resources":[{"ResourceType":"Coins","InitialAmount":777},{"ResourceType":42}]})";

class RemoteSettingsTest : public GameTest {
 protected:
  // Returns a reference taken from a temporary shared pointer, so it is good only as long as the
  // container keeps the object. It can be used before the start, to note authored values.
  ProjectResourcesSettings& Economy() const {
    return *game->Services().ResolveShared<ProjectResourcesSettings>();
  }
  int Coins() const { return Get<IResourcesService>().GetAmount(ResourceType::Coins); }
};

TEST_F(RemoteSettingsTest, TheFileOverwritesTokenByToken) {
  // One token is text holding broken JSON, the other a nested object. The first is refused with
  // one error and leaves its settings alone, and the second still applies.
  Files::Write(
      DataPath("remote_config.json"),
      fmt::format(R"({{"ConfigName":"b","ProjectResources":"{{broken","ResourcesSettings":{}}})", RichStart));
  const int authoredPrice = Economy().CoinsForLens;
  Start();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Economy().CoinsForLens, authoredPrice);
  EXPECT_EQ(Coins(), 777);
  EXPECT_EQ(Prefs().GetString("RemoteConfigNameKey"), "b");
}

TEST_F(RemoteSettingsTest, AbsentKeysTakeTheModelsDefaultsAndUnknownRewardsAreDropped) {
  // Only the hint price is given, so the rest comes from the model: the lens price becomes 100 and
  // the gift list empty, even where the authored settings differ. Unknown resource 9 is dropped
  // with one error while its neighbour stays, and null rewards become an empty list.
  SetRemote({{"ProjectResources", R"({"CoinsForHint":60,"LevelRewardsSettings":[
      {"Rewards":[{"Resource":9,"Amount":1},{"Resource":1,"Amount":7}]},{"Rewards":null}]})"}});
  Start();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(
      Get<ISerializationService>().GetSerializedConfig("ProjectResources"),
      R"({"LevelRewardCoeff":5,"GiftRewardCoeff":2,"CoinsForHint":60,"CoinsForLens":100,"LevelsToGiftReward":5,)"
      R"("LevelRewardsSettings":[{"Rewards":[{"Resource":1,"Amount":7}]},{"Rewards":[]}],"GiftRewardsSettings":[]})");
  EXPECT_TRUE(Economy().GiftRewards().empty());
}

TEST_F(RemoteSettingsTest, ADocumentThatDoesNotFitChangesNothing) {
  ProjectResourcesSettingsSerializable economy(game->Services().ResolveShared<ProjectResourcesSettings>());
  ResourcesSettingsSerializable resources(Economy().Settings);
  // Several documents put a valid part before the bad one, such as a hint price of 1 ahead of a
  // null list. Applying fields while still reading would leave that 1 behind, so a document has to
  // be read whole first.
  const std::pair<IRemoteSerializable*, const char*> cases[] = {
      {&economy, "null"},
      {&economy, R"({"CoinsForHint":1,"GiftRewardsSettings":null})"},
      {&economy, R"({"CoinsForHint":1,"LevelRewardsSettings":[null]})"},
      {&resources, "{}"},
      {&resources, R"({"Resources":[{"ResourceType":1,"InitialAmount":1},null]})"},
      {&resources, R"({"Resources":[{"ResourceType":1,"InitialAmount":1},{"ResourceType":"Gems"}]})"},
  };
  for (const auto& [twin, document] : cases) {
    const std::string before = twin->SerializeJson();
    EXPECT_THROW(twin->DeserializeJson(JsonDocument::Parse(document).Root()), JsonError) << document;
    EXPECT_EQ(twin->SerializeJson(), before) << document;
  }
}

TEST_F(RemoteSettingsTest, StartUpGoesOnWithTheAuthoredValuesWhenTheSdkFails) {
  const std::pair<const char*, const char*> failures[] = {{"app_analytics", "fail"},
                                                          {"remote_config", "fail"},
                                                          {"remote_config", "fail_activate"},
                                                          {"remote_config", "silent"}};
  // Set once and offered in each round, so the missing 777 is due to the failure and not to an
  // absent document.
  SetRemote({{"ConfigName", "b"}, {"ResourcesSettings", RichStart}});
  for (const auto& [sdk, mode] : failures) {
    SCOPED_TRACE(mode);
    SetMode(sdk, mode);
    Start();
    EXPECT_FALSE(TakeErrors().empty());
    // Holds for the analytics failure too: without it the remote values are not applied either.
    EXPECT_NE(Coins(), 777);
    EXPECT_EQ(Prefs().GetString("RemoteConfigNameKey"), "default");

    // Discards the calls made during the start, so that the next check sees the one event alone.
    TakeCalls("app_analytics");
    Get<IFirebaseService>().LogEvent("ad", 0.5);
    // Events stop only when analytics itself failed; trouble with the remote configuration does
    // not silence them.
    EXPECT_EQ(TakeCalls("app_analytics").empty(), std::string(sdk) == "app_analytics");
    Quit();
  }
}

TEST(RemoteConfigurationTest, OnlyTheEditorsRefusesTextOfAnotherKind) {
  // The live class never refuses text: a word gives 0, and 4294967301, which is 2^32 + 5, wraps to
  // 5. Only a missing key gives no value.
  const RemoteConfiguration live({{"word", "abc"}, {"wide", "4294967301"}});
  EXPECT_EQ(live.TryGetInt("word"), 0);
  EXPECT_EQ(live.TryGetInt("wide"), 5);
  EXPECT_EQ(live.TryGetInt("absent"), std::nullopt);

  // The repeated key keeps its last text, "abc", which is no number and so gives nothing; had the
  // first won, the result would be 1.
  const EditorRemoteConfiguration editor({{"word", "1"}, {"word", "abc"}, {"flag", "True"}, {"", "1"}});
  EXPECT_EQ(editor.TryGetInt("word"), std::nullopt);
  EXPECT_EQ(editor.TryGetBool("flag"), true);
  EXPECT_EQ(editor.TryGetString(""), std::nullopt);
}

TEST_F(RemoteSettingsTest, EveryTokenReadsWhatItWritesAndIsLeftAloneByNull) {
  const auto readBack = [&] {
    std::map<std::string, std::string> documents;
    for (const char* token :
         {"AdsAnalyticsSettings", "AdsSettings", "ConsentSettings", "CustomSignals", "ExtraSaleSettings",
          "GameplaySettings", "IapSettings", "IapShowSettings", "LanguagesSettings", "LevelPatch",
          "LevelSequence", "LevelSortTable", "OfferSettings", "PatchSettings", "ProjectResources",
          "RateMeSettings", "ResourcesSettings", "Segmentation", "SystemSettings"}) {
      documents[token] = Get<ISerializationService>().GetSerializedConfig(token);
    }
    return documents;
  };
  Start();
  // What the game writes with no remote values set is the yardstick for both rounds below.
  const auto authored = readBack();
  auto nulls = authored;
  for (auto& [token, document] : nulls) document = "null";

  // For the player patches, null is the empty list.
  for (const auto& [remote, refusals] : {std::pair(authored, size_t{0}), {nulls, nulls.size() - 1}}) {
    Quit();
    SetRemote(remote);
    Start();
    // The authored documents must pass without complaint, while nulls give 18 errors for the 19
    // tokens.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(refusals));
    for (const auto& [token, document] : readBack()) EXPECT_EQ(document, authored.at(token)) << token;
  }
}

}  // namespace
}  // namespace Lexora
