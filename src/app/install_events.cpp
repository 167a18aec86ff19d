#include "app/installers.h"
#include "events/preboosts/preboosts.h"
#include "events/preboosts/preboosts_play_button_view.h"
#include "events/preboosts/preboosts_start_view.h"
#include "events/preboosts/preboosts_tutorials.h"
#include "events/word_quest/word_quest.h"
#include "events/word_quest/word_quest_core_module.h"
#include "events/word_quest/word_quest_views.h"
#include "kit/kit.h"
#include "liveops/core/live_ops_debug_component.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {
namespace {

using namespace LiveOps;
using namespace Kit;

LocalizedString LiveOpsText(std::string key) { return {.table = "LiveOps", .key = std::move(key)}; }

Ref<LiveOpsDebugComponent> BuildPreboostsDebug(Node& parent) {
  const Ref<LiveOpsDebugComponent> block = BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
  PreboostsDebugExtension::Controls c;
  const auto field = [](const char* name, Ref<TextInput>* out) {
    Ref<Text> label;
    // The text needs a node above the plate, and the field a target for the tap.
    const Widget input = Box({360, 60}, Label(Fixed(""), TextStyle::Body, &label).Stretch({12, 4, 12, 4}))
                             .Plate("Card")
                             .Blocking()
                             .Named(name);
    *out = input.Add<TextInput>(label);
    return Row({.gap = Space::S}, Label(Fixed(name), TextStyle::Caption).Size({220, 60}), input);
  };
  const auto toggle = [](const char* name, Ref<Toggle>* out) {
    return Row({.gap = Space::S}, Label(Fixed(name), TextStyle::Caption).Size({220, 60}), Switch(name, out));
  };
  Column({.gap = Space::XS}, toggle("ForceEnabled", &c.forceEnabled),
         toggle("ForcePlay", &c.forcePlayEnabled), field("PreHint", &c.preHint), field("PreLens", &c.preLens),
         field("PreCoin", &c.preCoin))
      .Into(block->GetNode());
  block->GetNode().Add<PreboostsDebugExtension>(c);
  return block;
}

}  // namespace

std::shared_ptr<IExecutionModule> MakeWordQuestModule() {
  WordQuestCoreModule::Templates templates{
      .floatUp =
          [](Node& parent) {
            Ref<Image> icon;
            Ref<Text> amount;
            const Widget item = Row({.gap = 4}, Picture(Sprite(), Vec2(64), &icon),
                                    Label(Fixed(""), TextStyle::Banner, &amount).FontSize(44))
                                    .Named("QuestFloatUp")
                                    .OnLayer(Layer::AboveBars)
                                    .Into(parent);
            return item.Add<WordQuestFloatUpItem>(icon, amount);
          },
      .bookmark = &BuildWordQuestBookmark,
      .bookmarkOffset = {24, -22},
      .collectOffset = {0, 20}};
  return std::make_shared<WordQuestCoreModule>(std::move(templates));
}

std::shared_ptr<LiveOpsData> MakeWordQuest(Composition& app) {
  const auto settings = app.Settings<WordQuestSettings>("word_quest");
  app.List<IRemoteSerializable>().push_back(std::make_shared<WordQuestSerializable>(settings));
  auto data = std::make_shared<WordQuestData>(settings);
  data->IconTemplate = &BuildWordQuestIcon;
  data->LiveOpsTemplate = &BuildWordQuestPopup;
  data->DebugComponent = [](Node& parent) {
    return BuildLiveOpsDebugComponent(parent, LiveOpsTimeUnit::Days);
  };
  return data;
}

std::shared_ptr<LiveOpsData> MakePreboosts(Composition& app) {
  const auto settings = app.Settings<PreboostsSettings>("preboosts");
  app.List<IRemoteSerializable>().push_back(std::make_shared<PreboostsSerializable>(settings));
  settings->PreCoinViewTemplate = &BuildPreCoinView;
  settings->StartViewTemplate = &BuildPreboostsStartView;
  settings->PlayButtonPanels = {&BuildPreboostsPlayButtonPanel};
  auto data = std::make_shared<PreboostsData>(settings);
  data->LiveOpsTemplate = {};
  data->TutorialTemplate = [](Node& parent) -> Ref<UIView> {
    const std::vector<Widget> screens = BuildPreboostsTutorialScreens();
    return BuildTutorialPopup(
        parent, LiveOpsText("preboosts_tutorial_title"), "Preboosts",
        {{screens[0], LiveOpsText("preboosts_tutorial_1"), Ui("next")},
         {screens[1], LiveOpsText("preboosts_tutorial_2"), Ui("next")},
         {screens[2], LiveOpsText("preboosts_tutorial_3"), LiveOpsText("preboosts_tutorial_done")}});
  };
  data->DebugComponent = &BuildPreboostsDebug;
  return data;
}

}  // namespace Lexora
