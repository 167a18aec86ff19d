/*
 * Drives the home screen, its popups, reward boxes and the level end as a player would, by tapping
 * named buttons and reading the texts on show. Most tests first write saved values through
 * Prefs(), then call Start(), since the state to be tested is the one the game finds as it starts.
 * Where a choice has to outlive the session, the game is ended and either started again or its
 * saved values are read. Calls to the platform are recorded, and TakeCalls hands over those made
 * since it was last asked.
 */
#include "engine/ui/art_primer.h"
#include "engine/ui/rig_player.h"
#include "framework/progress/progress_keys.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "kit/views/settings_view.h"
#include "monetisation/api/i_offer_service.h"
#include "monetisation/api/offer_keys.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "player_data/api/project_resources_settings.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "screens/api/common_hud_view_model.h"
#include "support/home_test.h"

namespace Lexora {
namespace {

class ScreensTest : public HomeTest {
 protected:
  bool IsRewardPending() const { return HasPendingLevelComplete(Get<IProgressService>()); }
  Task<> OpenBox(std::vector<LiveOpsReward> rewards, BoxColor color = BoxColor::Green) const {
    return Get<IGameGenericService>().OpenBoxReward(std::move(rewards), color, "Test",
                                                    ResourceAcquireType::Free);
  }
  // Taps its way from home to the level's end screen. An ASSERT that fails here leaves only this
  // helper, and the test that called it carries on.
  void PlayAndWin() {
    Tap("Play");
    ASSERT_TRUE(WaitForView("CoreHudUIView"));
    game->Wait(3);
    game->PlayToWin();
    ASSERT_TRUE(WaitForView("LevelEndUIView"));
  }
};

TEST_F(ScreensTest, TheLoadingScreenIsUpFromTheFirstFrame) {
  game->Start();
  EXPECT_EQ(game->Views(), Strings{"SliderSceneLoadingUIView"});
}

TEST_F(ScreensTest, TheLevelRewardFliesIntoTheCounterAtHome) {
  Prefs().SetInt("PendingLevelComplete", 5);
  Start();
  EXPECT_EQ(TextOf("LevelNumber"), "7");
  // The wallet has 100 from the start, and the counter holds back the reward of 20 until the icons
  // have landed: 100 - 20 = 80.
  EXPECT_EQ(TextOf("CoinCount"), "80");
  game->Wait(4);
  EXPECT_EQ(TextOf("CoinCount"), "100");
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), 100);
  EXPECT_FALSE(IsRewardPending());
  EXPECT_FALSE(Get<IUIService>().TryGetModel<CommonHudUIViewModel>()->IsCoinsDisplayFrozen());
}

// Its large pictures (the sunburst above all) are rasterised from the last step on, so that the frames
// of its entrance only draw them.
TEST_F(ScreensTest, TheLevelEndsPicturesAreReadyWhenItOpens) {
  Start();
  Tap("Play");
  ASSERT_TRUE(WaitForView("CoreHudUIView"));
  game->Wait(3);
  const BoardState board = game->Board();
  // The longest queue seen in any frame, and the queue as it stood in the last frame before the
  // end screen opened.
  size_t mostWaiting = 0, waitingBeforeOpen = 0;
  game->SetFrameRunner([&](const std::function<void()>& step) {
    step();
    mostWaiting = std::max(mostWaiting, ArtPrimer::Get().Waiting());
    // Painted as a window would, and with the time to spare that a quick machine has in each frame: a
    // call with nothing to draw rasterises one picture ahead.
    game->GetRuntime().PaintChanges({Vec2(540, 960)});
    game->GetRuntime().PaintChanges({Vec2(540, 960)});
    // Its confetti asks for its own picture as it opens.
    if (!IsOpen("LevelEndUIView")) waitingBeforeOpen = ArtPrimer::Get().Waiting();
  });
  // Stops one step short of the end, so the last step is played with the runner above watching
  // every frame.
  game->PlayToStep(board.stepsTotal - 1);
  game->PlayToWin();
  ASSERT_TRUE(WaitForView("LevelEndUIView"));
  // Shows that pictures were queued at all. Without it, the zero below would also hold if nothing
  // had ever been asked for.
  EXPECT_GE(mostWaiting, 3u) << "the sunburst, the laurel and the trophy";
  EXPECT_EQ(waitingBeforeOpen, 0u);
}

TEST_F(ScreensTest, PlayBeforeTheRewardHasFlownLeavesItPending) {
  Prefs().SetInt("PendingLevelComplete", 5);
  Start();
  // Tapped before any time has passed at home, so the reward is still on its way when the level
  // opens. The marker has to stay, or the flight would be lost.
  game->Tap("Play");
  game->Wait(3);
  EXPECT_TRUE(IsOpen("CoreHudUIView"));
  EXPECT_TRUE(IsRewardPending());
}

TEST_F(ScreensTest, WithoutALevelRewardTheMarkerIsJustCleared) {
  Prefs().SetInt("PendingLevelComplete", 5);
  // With no reward to fly there is nothing to hold back, so the counter reads the full 100 and not
  // 80, yet the marker must still go.
  Get<ProjectResourcesSettings>().LevelRewardsSettings.clear();
  Start();
  game->Wait(1);
  EXPECT_FALSE(IsRewardPending());
  EXPECT_EQ(TextOf("CoinCount"), "100");
}

TEST_F(ScreensTest, TheCounterNeverGoesBelowZeroAndIsRedrawnOnRelease) {
  Prefs().SetInt("PendingLevelComplete", 5);
  Prefs().SetInt("Resource_Coins", 5);
  Start();
  // A balance of 5 less the held reward of 20 would be -15, which is shown as 0. Releasing the
  // display has to redraw it at once from the wallet.
  EXPECT_EQ(TextOf("CoinCount"), "0");
  Get<IUIService>().TryGetModel<CommonHudUIViewModel>()->ReleaseCoinsDisplay();
  EXPECT_EQ(TextOf("CoinCount"), "5");
}

TEST_F(ScreensTest, AfterTheLastLevelOnlyPrestigeLeadsOn) {
  // One finished cycle with no level completed since is how the progress reads after the last
  // level.
  Prefs().SetInt("CompletedLevelCount", 0);
  Prefs().SetInt("CyclesCompleted", 1);
  Start();
  EXPECT_FALSE(game->FindTappable("Play"));
  // The popup behind Info only explains: it has no Accept, and Ok leaves prestige off. The one
  // behind Prestige is where it can be accepted.
  Tap("Info");
  EXPECT_FALSE(game->FindTappable("Accept"));
  Tap("Ok");
  EXPECT_FALSE(GetIsPrestige(Get<IProgressService>()));

  Tap("Prestige");
  Tap("Accept");
  EXPECT_TRUE(WaitForView("CoreHudUIView"));
  // The restart proves that the choice was saved and not just held in memory.
  Quit();
  Start();
  EXPECT_TRUE(Shows("Prestige mode"));
  EXPECT_TRUE(game->FindTappable("Play"));
}

TEST_F(ScreensTest, TheCoinButtonWorksAgainAfterANextLevelInPlace) {
  // Makes Continue go on to the next level without a stop at home, so the coin button that was out
  // of reach on the end screen has to come back within the level.
  Get<GameplaySettings>().SkipMenuRedirectOnLevelComplete = {6, 7, 8};
  Start();
  PlayAndWin();
  EXPECT_TRUE(Shows("Level 7 complete!"));
  EXPECT_FALSE(game->FindTappable("Coins"));
  Tap("Continue");
  ASSERT_TRUE(WaitForView("LevelEndUIView", false));
  game->Wait(3);
  EXPECT_TRUE(IsOpen("CoreHudUIView"));
  EXPECT_TRUE(game->FindTappable("Coins"));
  EXPECT_EQ(TextOf("CoinCount"), std::to_string(Wallet().GetAmount(ResourceType::Coins)));
}

TEST_F(ScreensTest, BoxesOpenOneAfterAnotherAndGrantOnce) {
  Start();
  Wallet().Set(ResourceType::Hints, 0);
  // All three are asked for at once and have to queue. The first carries a reward of amount 0,
  // which gets no "x0" label, the second a colour made from a bare number, and the third nothing
  // at all.
  const Task<> first = OpenBox({{RewardType::Coin, 50}, {RewardType::Lens, 0}});
  const Task<> second = OpenBox({{RewardType::Hint, 2}}, BoxColor(42));
  const Task<> empty = OpenBox({});
  game->Wait(2);
  EXPECT_TRUE(Shows("x50"));
  EXPECT_FALSE(Shows("x0") || Shows("x2"));

  // Each Accept closes one box and completes its task, so the second is still open after the first
  // tap.
  Tap("Accept");
  EXPECT_TRUE(first.IsDone());
  EXPECT_FALSE(second.IsDone());
  Tap("Accept");
  Tap("Accept");
  EXPECT_TRUE(second.IsDone() && empty.IsDone());
  // The starting 100 plus 50, credited a single time.
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Coins), 150);
  EXPECT_EQ(Wallet().GetAmount(ResourceType::Hints), 2);
}

TEST_F(ScreensTest, SettingsOpenQuietlyAndTakeEffectAtOnce) {
  Start();
  // Empties the record, so that the next look at it covers the tap on Settings alone: one light
  // impact, and none from the switches taking up their stored positions.
  TakeCalls("haptics");
  Tap("Settings");
  EXPECT_EQ(TakeCalls("haptics"), Strings{R"(Play {"type":"LightImpact"})"});
  EXPECT_FALSE(game->FindTappable("Restart"));
  for (const char* name : {"Music", "Theme", "Haptics"}) Tap(name);
  TakeCalls("haptics");
  Tap("Close");
  // Haptics were switched off above, so even the tap on Close must be silent.
  EXPECT_EQ(TakeCalls("haptics"), Strings());

  // Ends the game with Kill, not Quit, so the values below must have been written when the
  // switches were tapped.
  Kill();
  // The fallback of 1 is the opposite of what is expected, so a key that was never written fails
  // the check. The same goes for the haptics key.
  EXPECT_LT(Prefs().GetFloat("MusicSettingsKey", 1), 0.001);
  EXPECT_EQ(Prefs().GetInt("VisualThemeName"), 2);
  EXPECT_EQ(Prefs().GetInt("HapticSettingsKey", 1), 0);
}

TEST_F(ScreensTest, AHardLevelsPlayWordsStayOnTheButtonsFaceWithRoomForDescenders) {
  Prefs().SetInt("CompletedLevelCount", 14);
  QuietLiveOps();
  Start();
  game->Wait(2);
  ILocalizationService& localization = Get<ILocalizationService>();
  for (const LocaleModel& locale : localization.GetAvailableLocales()) {
    localization.SetSelectedLocale(locale);
    game->Step();
    Ref<Text> words;
    Ref<ButtonControl> play;
    // Finds the words by the button they sit in, because their own text changes with the language.
    // Inactive texts are passed over.
    for (const Ref<Text>& text : Stage::Get().Root().GetAllInChildren<Text>()) {
      const Ref<ButtonControl> button = text->GetNode().GetInParent<ButtonControl>();
      if (button && button->GetNode().Name() == "Play" && text->GetNode().ActiveInHierarchy()) {
        words = text;
        play = button;
      }
    }
    ASSERT_TRUE(words);
    // Also confirms that level 15, the one after 14 completed, is a hard one. With the ordinary
    // words the measurements would prove nothing.
    EXPECT_EQ(words->GetText(), StringTables::Get().Find("UI", "hard_level"));
    const Rect button = play->GetNode().WorldRect();
    // The lip runs along the button's lower edge and is not part of the face. Heights grow upwards
    // here, so it is added to min.y.
    const Rect face{{button.min.x, button.min.y + Kit::Metrics::ButtonLip}, button.max};
    const Affine& toWorld = words->GetNode().ToWorld();
    const Rect local = words->Block();
    // The text's box is measured in its own space and has to be brought into the world's before it
    // can be compared with the button. At a size of 40, for example, it must then start at least
    // 10 above the face's lower edge.
    const Rect block{toWorld.Apply(local.min), toWorld.Apply(local.max)};
    // The lowest line's descenders reach about a quarter of the size below its box.
    EXPECT_GE(block.min.y - face.min.y, words->Metrics().fontSize / 4) << locale.ShortName;
    EXPECT_LE(block.max.y, face.max.y) << locale.ShortName;
  }
}

TEST_F(ScreensTest, TheSettingsLabelsShareTheLargestSizeThatFitsEachInEveryLanguage) {
  Start();
  Tap("Settings");
  // The style's own size is the upper limit: labels may shrink from it but never grow past it.
  const float full = Kit::LookOf(Kit::TextStyle::Body).format.size;
  ILocalizationService& localization = Get<ILocalizationService>();
  for (const LocaleModel& locale : localization.GetAvailableLocales()) {
    localization.SetSelectedLocale(locale);
    game->Wait(0.2);
    std::map<std::string, float> sizes;
    float tightest = full;
    for (const Ref<Text>& label : Stage::Get().Root().GetAllInChildren<Text>()) {
      if (label->GetNode().Tag() != Kit::SettingLabelTag || !label->GetNode().ActiveInHierarchy()) continue;
      // Keyed by the words, so two labels that read the same would count as one and miss the seven
      // expected below.
      sizes[label->GetText()] = label->Metrics().fontSize;
      // Asks each label what it could take by itself. If six fit at 30 and one only at 24, all
      // seven must stand at 24.
      tightest = std::min(tightest, label->SizeToFit(full));
    }
    ASSERT_EQ(sizes.size(), 7u) << locale.ShortName;
    for (const auto& [text, size] : sizes)
      EXPECT_NEAR(size, tightest, 0.01f) << locale.ShortName << ": " << text;
    EXPECT_EQ(ClippedTexts(), Strings()) << locale.ShortName;
  }
}

// The debug panel's autoplay can end a level under its settings popup.
TEST_F(ScreensTest, ALevelsSettingsLeftOpenPastItsLevelOnlyClose) {
  // Each button gets a game of its own, since either tap closes the popup.
  for (const char* button : {"Restart", "Quit"}) {
    SCOPED_TRACE(button);
    Start();
    Tap("Play");
    ASSERT_TRUE(WaitForView("CoreHudUIView"));
    Tap("Settings");
    // Ends the level beneath the open popup, whose buttons then have no level left to restart or
    // quit.
    Get<ILevelExecutionCoreSystem>().ExitLevel(LevelEndReason::Quit);
    ASSERT_TRUE(WaitForView("CoreHudUIView", false));
    Tap(button);
    EXPECT_TRUE(WaitForView("SettingsPopupUIView", false));
    EXPECT_EQ(game->TakeFaults(), Strings());
    Quit();
  }
}

TEST_F(ScreensTest, TakingTheSecondLanguageAsOnesOwnSwapsTheTwo) {
  Start();
  Tap("Settings");
  // English is the player's own language at this point, so it is not offered as the second one.
  // German is chosen as second, then as the player's own, which must hand English the place it
  // leaves.
  Tap("ForeignLanguage");
  EXPECT_FALSE(game->FindTappable("English"));
  Tap("German");
  Tap("Language");
  Tap("German");
  EXPECT_TRUE(Shows("Einstellungen") && Shows("Spielen"));
  EXPECT_EQ(Get<ICustomLocalizationService>().OverrideLocale().Value()->ShortName, "English");

  // The id is copied as it reads; the word that confirms it is the player's.
  Tap("CopyPlayerInfo");
  const Strings copied = TakeCalls("clipboard");
  ASSERT_EQ(copied.size(), 1);
  EXPECT_NE(copied[0].find("DeviceId: "), std::string::npos);
  EXPECT_TRUE(Shows("Kopiert!"));
}

TEST_F(ScreensTest, APersianPlayerReadsEveryViewFromTheRightAndBackAfterSwitching) {
  Prefs().SetString("Locale", "Persian");
  Start();
  // Reads the position anew at each call, as the layout turns during the test. The call to value()
  // throws if no such button can be tapped.
  const auto x = [&](const std::string& name) { return game->FindTappable(name).value().Center().x; };
  const float middle = options.size.x / 2;
  EXPECT_LT(x("Settings"), middle);
  Tap("Settings");
  EXPECT_LT(x("Sounds"), middle) << "the switches stand at the far end, on the left";

  // Changes the string table while the popup is open: the view on screen has to turn round at
  // once, and home must have turned too when the popup closes.
  StringTables::Get().Select("en");
  game->Wait(0.1);
  EXPECT_GT(x("Sounds"), middle);
  Tap("Close");
  game->Wait(1);
  EXPECT_GT(x("Settings"), middle);
}

TEST_F(ScreensTest, TheStockSettingsPanelShowsOnlyItsActiveToggles) {
  Start();
  // Only the vibration switch is listed as active, so the panel must leave out Music.
  const auto model =
      std::make_shared<SettingsUIViewModel>(nullptr, std::vector{SettingsToggleCode::Vibration});
  Get<IUIService>().OpenViewAsync(&BuildSettingsPanel, model).Forget();
  game->Wait(1);
  EXPECT_FALSE(game->FindTappable("Music"));
  TakeCalls("haptics");
  // The second tap comes while the handle still moves.
  game->Tap("Haptics");
  // This tap is ignored. The first switches haptics off and the third, after the handle has come
  // to rest, switches them on with a vibration to confirm it. Had the second counted, the third
  // would have ended on off.
  game->Tap("Haptics");
  game->Wait(0.3);
  game->Tap("Haptics");
  EXPECT_EQ(TakeCalls("haptics"),
            (Strings{R"(SetEnabled {"enabled":false})", R"(SetEnabled {"enabled":true})", "Vibrate {}"}));
}

TEST_F(ScreensTest, NoTextIsClippedInAnyLanguage) {
  // Tries every language on whatever is open at the moment. The wait comes first so that entrances
  // have finished before anything is measured.
  const auto check = [&] {
    game->Wait(2);
    ILocalizationService& localization = Get<ILocalizationService>();
    for (const LocaleModel& locale : localization.GetAvailableLocales()) {
      localization.SetSelectedLocale(locale);
      game->Step();
      EXPECT_EQ(ClippedTexts(), Strings()) << locale.ShortName;
    }
  };
  Prefs().SetInt("CompletedLevelCount", 0);
  Prefs().SetInt("CyclesCompleted", 1);
  QuietLiveOps();
  Start();
  // A five-digit amount makes for a wide label. The task is let go because the box is closed by a
  // later tap and nobody waits for its result.
  OpenBox({{RewardType::Coin, 15000}, {RewardType::Offer, 1}}).Forget();
  check();
  // The box's offer follows the gift.
  Tap("Accept");
  check();
  for (const char* name : {"Close", "Settings", "ForeignLanguage"}) Tap(name);
  check();
  for (const char* name : {"Close", "Close", "Prestige"}) Tap(name);
  check();
  Tap("Accept");
  // The game is ended before the new progress is written, so that the next start reads it.
  // Prestige was accepted just above, so this second run covers home and the level end in that
  // mode.
  Quit();
  Prefs().SetInt("PrestigeLevel", 29);
  Prefs().SetInt("CompletedLevelCount", 29);
  Start();
  check();
  PlayAndWin();
  check();
}

TEST_F(ScreensTest, AStoredThemeThatDoesNotExistIsReplaced) {
  Prefs().SetInt("VisualThemeName", 7);
  Start();
  // The replacement is written back as well, so the unknown theme does not return at the next
  // start.
  EXPECT_EQ(Prefs().GetInt("VisualThemeName"), 1);
}

TEST_F(ScreensTest, EveryBoxColourHasAChestOfItsOwn) {
  Start();
  using enum BoxColor;
  for (const BoxColor color : {Green, Blue, Purple, Red, Combo}) {
    const Task<> box = OpenBox({{RewardType::Coin, 1}}, color);
    // The chest's skins go by the names of the colours, and a false result from SetSkin fails the
    // colour in question.
    EXPECT_TRUE(Stage::Get().Root().Find("Chest")->Get<RigPlayer>()->SetSkin(NameOf(color))) << NameOf(color);
    // Boxes open one after another, so this one has to be closed before the next colour can be
    // seen.
    Tap("Accept");
    EXPECT_TRUE(box.IsDone());
  }
}

TEST_F(ScreensTest, AFailingOfferHoldsUpNeitherTheLevelRewardNorAGift) {
  OfferSettings& offers = Get<IOfferService>().Settings();
  // Without conditions no offer is held back, so the broken element is sure to be reached.
  offers.GenericConditions.clear();
  for (auto& [type, offer] : offers.Offers) {
    offer.Conditions.clear();
    offer.Element = [](Node&) -> Ref<UIView> { throw std::runtime_error("Broken offer"); };
  }
  Prefs().SetInt("PendingLevelComplete", 5);
  // Puts an offer in line together with the level's reward, so the failure comes while home still
  // has the reward to deal with.
  SetPendingOffer(Get<IProgressService>(), true);
  Start();
  game->Wait(1);
  EXPECT_FALSE(IsRewardPending());

  const Task<> box = OpenBox({{RewardType::Offer, 1}});
  Tap("Accept");
  EXPECT_TRUE(box.IsDone());
  // One error from the offer pending at the start and one from the offer in the box.
  EXPECT_EQ(TakeErrors().size(), 2);
}

}  // namespace
}  // namespace Lexora
