/*
 * Builds the definitions of four events, Word Quest, Preboosts, Word Pass and Word Race, and the
 * execution module behind Word Quest's float-ups and bookmark. Each maker obtains a data object
 * and fills its template slots with functions, so views are built only when a template is called
 * with a parent node. Three makers get their data from MakeRemoteLiveOps, while Word Race
 * constructs its own from settings it loads. The debug builders follow one order: make the common
 * block, add rows, then attach an extension that receives the controls.
 */
#include "app/installers.h"
#include "app/live_ops_makers.h"
#include "events/preboosts/preboosts.h"
#include "events/preboosts/preboosts_play_button_view.h"
#include "events/preboosts/preboosts_start_view.h"
#include "events/preboosts/preboosts_tutorials.h"
#include "events/word_pass/event_icons.h"
#include "events/word_pass/event_widgets.h"
#include "events/word_pass/word_pass.h"
#include "events/word_pass/word_pass_claim_view.h"
#include "events/word_pass/word_pass_tutorial.h"
#include "events/word_pass/word_pass_view.h"
#include "events/word_quest/word_quest.h"
#include "events/word_quest/word_quest_core_module.h"
#include "events/word_quest/word_quest_views.h"
#include "events/word_race/word_race.h"
#include "events/word_race/word_race_view.h"
#include "kit/kit.h"
#include "liveops/core/live_ops_debug_component.h"
#include "liveops/core/live_ops_icons.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {
namespace {

using namespace LiveOps;
using namespace Kit;

Ref<LiveOpsDebugComponent> BuildPreboostsDebug(Node& parent) {
  const Ref<LiveOpsDebugComponent> block = BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
  PreboostsDebugExtension::Controls c;
  Column({.gap = Space::XS}, DebugSwitch("ForceEnabled", &c.forceEnabled),
         DebugSwitch("ForcePlay", &c.forcePlayEnabled), DebugField("PreHint", &c.preHint),
         DebugField("PreLens", &c.preLens), DebugField("PreCoin", &c.preCoin))
      .Into(block->GetNode());
  // The rows above fill the struct through the pointers they were given, so the extension comes
  // after them; added earlier it would be handed references that nothing has set yet.
  block->GetNode().Add<PreboostsDebugExtension>(c);
  return block;
}

Ref<LiveOpsDebugComponent> BuildWordPassDebug(Node& parent) {
  const Ref<LiveOpsDebugComponent> block = BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
  Ref<ButtonControl> claim;
  Ref<Text> claimLabel;
  Ref<Toggle> paid;
  // One stepper fills two references, its button and its label, and the switch fills the third,
  // before the extension takes all three.
  AddDebugRows(*block, Column({.gap = Space::XS}, DebugStepper("ClaimState", &claim, &claimLabel),
                              DebugSwitch("Paid", &paid)));
  block->GetNode().Add<WordPassDebugExtension>(claim, claimLabel, paid);
  return block;
}

Ref<LiveOpsDebugComponent> BuildWordRaceDebug(Node& parent) {
  // A single constant goes to both the block and the extension, so the two read times in the same
  // unit. The other debug blocks in this file count in days.
  constexpr LiveOpsTimeUnit Unit = LiveOpsTimeUnit::Minutes;
  const Ref<LiveOpsDebugComponent> block = BuildLiveOpsDebugComponent(parent, Unit);
  Ref<ButtonControl> state;
  Ref<Text> stateLabel;
  Ref<TextInput> startedAt;
  AddDebugRows(*block, Column({.gap = Space::XS}, DebugStepper("RaceState", &state, &stateLabel),
                              DebugField("RaceStartedAt", &startedAt)));
  block->GetNode().Add<WordRaceDebugExtension>(state, stateLabel, startedAt, Unit);
  return block;
}

}  // namespace

// The float-up's picture.
constexpr Vec2 FloatUpIcon{64, 64};

// FloatUpIcon gives both the size of the picture and the floatUpIcon field, so the module's figure
// and the drawn picture cannot drift apart.
std::shared_ptr<IExecutionModule> MakeWordQuestModule() {
  WordQuestCoreModule::Templates templates{
      .floatUp =
          [](Node& parent) {
            Ref<Image> icon;
            Ref<Text> amount;
            // The picture starts with an empty sprite and the label with an empty text. Building
            // the row sets both references, which the item component then takes, so the content
            // can be filled in for each float-up.
            const Widget item = Row({.gap = 4}, Picture(Sprite(), FloatUpIcon, &icon),
                                    Label(Fixed(""), TextStyle::Banner, &amount).FontSize(44))
                                    .Named("QuestFloatUp")
                                    .OnLayer(Layer::AboveBars)
                                    .Into(parent);
            return item.Add<WordQuestFloatUpItem>(icon, amount);
          },
      .floatUpIcon = FloatUpIcon,
      .bookmark = &BuildWordQuestBookmark,
      .bookmarkOffset = {24, -22},
      .collectOffset = {0, 20}};
  return std::make_shared<WordQuestCoreModule>(std::move(templates));
}

std::shared_ptr<LiveOpsData> MakeWordQuest(Composition& app) {
  auto data = MakeRemoteLiveOps<WordQuestData, WordQuestSettings, WordQuestSerializable>(app, "word_quest");
  data->IconTemplate = &BuildWordQuestIcon;
  data->LiveOpsTemplate = &BuildWordQuestPopup;
  // The slot is called with a parent alone, so the lambda supplies the unit.
  data->DebugComponent = [](Node& parent) {
    return BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
  };
  return data;
}

std::shared_ptr<LiveOpsData> MakePreboosts(Composition& app) {
  auto data = MakeRemoteLiveOps<PreboostsData, PreboostsSettings, PreboostsSerializable>(app, "preboosts");
  // A reference to the pointer inside data, so the templates set below land in the settings object
  // that the live-op itself uses.
  const std::shared_ptr<PreboostsSettings>& settings = data->Settings;
  settings->PreCoinViewTemplate = &BuildPreCoinView;
  settings->StartViewTemplate = &BuildPreboostsStartView;
  settings->PlayButtonPanels = {&BuildPreboostsPlayButtonPanel};
  // Emptied, so this live-op offers no view through the common slot; its start view, coin view and
  // play-button panel hang on the settings above.
  data->LiveOpsTemplate = {};
  // Captures the name and not data: the lambda is stored inside data, and holding the shared
  // pointer there would make the object keep itself alive.
  data->TutorialTemplate = [name = data->Name()](Node& parent) -> Ref<UIView> {
    // The pages below use indexes 0, 1 and 2, so the builder must return at least three screens,
    // in the order of the three texts.
    const std::vector<Widget> screens = BuildPreboostsTutorialScreens();
    return BuildTutorialPopup(
        parent, LiveOpsText("preboosts_tutorial_title"), name,
        {{screens[0], LiveOpsText("preboosts_tutorial_1"), Ui("next")},
         {screens[1], LiveOpsText("preboosts_tutorial_2"), Ui("next")},
         {screens[2], LiveOpsText("preboosts_tutorial_3"), LiveOpsText("preboosts_tutorial_done")}});
  };
  data->DebugComponent = &BuildPreboostsDebug;
  return data;
}

std::shared_ptr<LiveOpsData> MakeWordPass(Composition& app) {
  auto data = MakeRemoteLiveOps<WordPassData, WordPassSettings, WordPassSerializable>(app, "word_pass");
  data->IconTemplate = &BuildWordPassIcon;
  // A plain icon: the pass's own would write its count over the "Level N" caption.
  data->LockedIconTemplate = LockedIcon({data->Name(), "word_pass/icon", LiveOpsText("word_pass_icon")});
  data->DebugComponent = &BuildWordPassDebug;
  data->LiveOpsTemplate = &BuildWordPassView;
  data->ClaimView = &BuildWordPassClaimPopup;
  data->TutorialTemplate = [name = data->Name()](Node& parent) -> Ref<UIView> {
    // Pages follow the list of screens, so adding a screen needs no change here. Each one first
    // gets the "next" button.
    std::vector<TutorialPage> pages;
    for (const WordPassTutorialScreen& screen : BuildWordPassTutorialScreens(TutorialScreenSize)) {
      pages.push_back({screen.screen, LiveOpsText(screen.descriptionKey), Kit::Ui("next")});
    }
    // Rewrites the last button after the loop: three screens end up with next, next, ok. There
    // must be at least one screen, since back() on an empty vector is undefined.
    pages.back().buttonText = Kit::Ui("ok");
    return BuildTutorialPopup(parent, LiveOpsText("word_pass_title"), name, pages);
  };
  return data;
}

std::shared_ptr<LiveOpsData> MakeWordRace(Composition& app) {
  // The settings are loaded directly and no serializable type is named, unlike in the three makers
  // above.
  const auto settings = app.Settings<WordRaceSettings>("word_race");
  auto data = std::make_shared<WordRaceData>(settings);
  data->IconTemplate = &BuildWordRaceIcon;
  data->LockedIconTemplate = LockedIcon({data->Name(), "word_race/icon", LiveOpsText("word_race_icon")});
  data->DebugComponent = &BuildWordRaceDebug;
  // One place more than there are bots, so 4 bots give 5 participants. The sum is taken when the
  // maker runs; a later change to the bot count does not reach the view.
  data->LiveOpsTemplate = [participants = settings->BotCount() + 1](Node& parent) -> Ref<UIView> {
    return BuildWordRaceView(parent, participants);
  };
  return data;
}

}  // namespace Lexora
