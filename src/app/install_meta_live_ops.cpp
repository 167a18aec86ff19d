/*
 * Makes the definitions of Piggy Bank and Win Streak. Each maker obtains its data from
 * MakeRemoteLiveOps, then fills the slots for icon, popup, tutorial and debug block with functions
 * that build a view once they are given a parent. The lambdas capture nothing, since the names
 * they need are static members of the data types.
 */
#include "app/live_ops_makers.h"
#include "kit/kit.h"
#include "liveops/core/live_ops_debug_component.h"
#include "liveops/core/live_ops_icons.h"
#include "liveops/piggy_bank/piggy_bank.h"
#include "liveops/piggy_bank/piggy_bank_views.h"
#include "liveops/win_streak/win_streak.h"
#include "liveops/win_streak/win_streak_views.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {

using namespace LiveOps;

std::shared_ptr<LiveOpsData> MakePiggyBank(Composition& app) {
  auto data = MakeRemoteLiveOps<PiggyBankData, PiggyBankSettings, PiggyBankSerializable>(app, "piggy_bank");
  // The popup template needs the settings themselves, so they are asked for under the same key
  // that the data was made with.
  const auto settings = app.Settings<PiggyBankSettings>("piggy_bank");
  data->IconTemplate = &BuildPiggyBankIcon;
  data->LockedIconTemplate =
      LockedIcon({PiggyBankData::LiveOpsName, "live_ops/piggy", Kit::Ui("piggy_bank_icon")});
  data->LiveOpsTemplate = PiggyBankPopupTemplate(settings);
  // The flag picks the picture for each page: false goes with the text on filling the bank, true
  // with the text on breaking it.
  data->TutorialTemplate = [](Node& parent) -> Ref<UIView> {
    return BuildTutorialPopup(
        parent, Kit::Ui("piggy_bank_title"), PiggyBankData::LiveOpsName,
        {{PiggyBankTutorialScreen(false), Kit::Ui("piggy_bank_tutorial_fill"), Kit::Ui("next")},
         {PiggyBankTutorialScreen(true), Kit::Ui("piggy_bank_tutorial_break"), Kit::Ui("ok")}});
  };
  data->DebugComponent = [](Node& parent) {
    const Ref<LiveOpsDebugComponent> block = BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
    Ref<Toggle> purchased;
    Ref<Text> coins;
    DebugSwitch("PiggyBankBought", &purchased).Into(block->GetNode());
    // The label starts empty; its reference goes to the extension together with the toggle, so
    // both must be built before the extension is added.
    Kit::Label(Kit::Fixed(""), Kit::TextStyle::Body, &coins).Into(block->GetNode());
    block->GetNode().Add<PiggyBankDebugExtension>(purchased, coins);
    return block;
  };
  return data;
}

std::shared_ptr<LiveOpsData> MakeWinStreak(Composition& app) {
  auto data = MakeRemoteLiveOps<WinStreakData, WinStreakSettings, WinStreakSerializable>(app, "win_streak");
  data->IconTemplate = &BuildWinStreakIcon;
  // Fills the announce slot, which Piggy Bank leaves alone; the locked icon in turn is set only
  // there.
  data->AnnounceIconTemplate = &BuildWinStreakAnnounceIcon;
  data->LiveOpsTemplate = &BuildWinStreakStartPopup;
  data->TutorialTemplate = [](Node& parent) -> Ref<UIView> {
    return BuildTutorialPopup(
        parent, Kit::Ui("win_streak_title"), WinStreakData::LiveOpsName,
        {{WinStreakTutorialScreen(false), Kit::Ui("win_streak_tutorial_win"), Kit::Ui("next")},
         {WinStreakTutorialScreen(true), Kit::Ui("win_streak_tutorial_chest"), Kit::Ui("ok")}});
  };
  // The block counts in minutes, where Piggy Bank's counts in days.
  data->DebugComponent = [](Node& parent) -> Ref<LiveOpsDebugComponent> {
    return BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Minutes);
  };
  return data;
}

}  // namespace Lexora
