/*
 * Turns the entries of the live-ops settings into definitions and registers the service that runs
 * them. For each entry InstallLiveOps finds a maker by name, lets it build the definition, checks
 * that both names agree, then lists the definition and adds a storage rule for its record. An
 * unknown or mismatched name ends the install with an AssetError. The daily reward's maker is
 * defined here as well, next to the table that maps names to makers.
 */
#include <functional>
#include <map>

#include "app/installers.h"
#include "app/live_ops_makers.h"
#include "engine/assets/assets.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "liveops/core/live_ops_container_view.h"
#include "liveops/core/live_ops_debug_component.h"
#include "liveops/core/live_ops_icons.h"
#include "liveops/core/live_ops_service.h"
#include "liveops/daily_reward/daily_reward.h"
#include "liveops/daily_reward/daily_reward_view.h"
#include "player_data/cloud/cloud_save_restore_view.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {
namespace {

using namespace LiveOps;
using Maker = std::function<std::shared_ptr<LiveOpsData>(Composition&)>;

// Fixes the table, so callers name only the key.
LocalizedString LiveOpsText(std::string key) { return {.table = "LiveOps", .key = std::move(key)}; }

std::shared_ptr<LiveOpsData> MakeDailyReward(Composition& app) {
  auto data =
      MakeRemoteLiveOps<DailyRewardData, DailyRewardSettings, DailyRewardSerializable>(app, "daily_reward");
  // The template lives inside data, so it takes a copy of the name; a captured data pointer would
  // form an ownership cycle.
  data->IconTemplate = [name = data->Name()](Node& parent) {
    return BuildBaseIcon(parent, {name, "live_ops/calendar", LiveOpsText("daily_rewards_icon")});
  };
  data->LiveOpsTemplate = &BuildDailyRewardPopup;
  data->DebugComponent = [](Node& parent) {
    const Ref<LiveOpsDebugComponent> block = BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
    Ref<ButtonControl> replay;
    DebugButton("ReplayDay", "Open the view again", Kit::ButtonStyle::Secondary, {400, 80}, &replay)
        .Into(block->GetNode());
    // The button's reference is set by the build step above, so the extension has to follow it.
    block->GetNode().Add<DailyRewardDebugExtension>(replay);
    return block;
  };
  return data;
}

// The live-ops that exist, by the name their authored entry gives.
const std::map<std::string, Maker>& Makers() {
  // Built on the first call and reused afterwards. A new live-op needs a line here, and its key
  // must equal both the entry's name and the name the definition reports, or the install throws.
  static const std::map<std::string, Maker> makers = {
      {"DailyReward", &MakeDailyReward}, {"PiggyBank", &MakePiggyBank}, {"WinStreak", &MakeWinStreak},
      {"WordPass", &MakeWordPass},       {"WordRace", &MakeWordRace},   {"Preboosts", &MakePreboosts},
      {"WordQuest", &MakeWordQuest}};
  return makers;
}

}  // namespace

void InstallLiveOps(Composition& app) {
  const auto settings = app.Settings<LiveOpsSettings>("live_ops");
  // Takes the layout out of the settings now, so the function stored in them does not hold a
  // pointer back to them.
  settings->ContainerTemplate = [layout = settings->Layout](Node& parent) -> Ref<UIView> {
    return BuildLiveOpsContainer(parent, layout);
  };
  // The UI service and the view come from the caller at each call; the postfix and the skippable
  // flag travel in the view model.
  settings->OpenTutorial = [](IUIService& ui, ViewTemplate view, std::string postfix, bool isSkippable) {
    return ui.OpenViewAwaitable(std::move(view),
                                std::make_shared<TutorialUIViewModel>(std::move(postfix), isSkippable));
  };
  for (const LiveOpsEntry& entry : settings->Entries) {
    const auto maker = Makers().find(entry.Name);
    if (maker == Makers().end())
      throw AssetError("settings/live_ops.json",
                       "names the live-op \"" + entry.Name + "\", which has no maker");
    // The maker has to run before the name check, because only the finished definition can tell
    // its name.
    const std::shared_ptr<LiveOpsData> data = maker->second(app);
    // Its record, analytics, grants and remote token go by the definition's name.
    if (data->Name() != entry.Name)
      throw AssetError("settings/live_ops.json", "names the live-op \"" + entry.Name +
                                                     "\", whose maker makes \"" + data->Name() + "\"");
    // The start level comes from the entry, overwriting what the maker may have set.
    data->MinStartLevelIndex = entry.MinStartLevelIndex;
    // Definitions keep the order of the entries. The rule added next shares ownership of this
    // definition and reads the clock at each check, not at install. Only "WordPass" gets the pass
    // label; the others share the events label.
    settings->LiveOps.push_back(data);
    // The record holds what a player earned or bought: damage to it is asked back from the cloud.
    app.Stored().Add(GetLiveOpsKey(data->Name()),
                     StoredValueRule::Record(
                         [data](const std::string& text) { return data->RecordFault(text, Clock::UtcNow()); },
                         entry.Name == "WordPass" ? CloudSaveRestoreUIView::PassLabel
                                                  : CloudSaveRestoreUIView::EventsLabel));
  }
  // Comes after the loop, so both the serializable and the service receive settings whose list of
  // live-ops is complete.
  app.List<IRemoteSerializable>().push_back(std::make_shared<LiveOpsSerializable>(settings));
  app.services.Add<ILiveOpsService>(ServiceSlot::LiveOps, std::make_shared<LiveOpsService>(settings));
}

}  // namespace Lexora
