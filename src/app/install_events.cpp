#include "app/installers.h"
#include "events/word_pass/event_icons.h"
#include "events/word_pass/event_widgets.h"
#include "events/word_pass/word_pass.h"
#include "events/word_pass/word_pass_claim_view.h"
#include "events/word_pass/word_pass_tutorial.h"
#include "events/word_pass/word_pass_view.h"
#include "events/word_race/word_race.h"
#include "events/word_race/word_race_view.h"
#include "kit/kit.h"
#include "liveops/core/live_ops_icons.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {

using namespace LiveOps;

std::shared_ptr<LiveOpsData> MakeWordPass(Composition& app) {
  const auto settings = app.Settings<WordPassSettings>("word_pass");
  app.List<IRemoteSerializable>().push_back(std::make_shared<WordPassSerializable>(settings));
  auto data = std::make_shared<WordPassData>(settings);
  data->IconTemplate = &BuildWordPassIcon;
  // A plain icon: the pass's own would write its count over the "Level N" caption.
  data->LockedIconTemplate = [](Node& parent) {
    return BuildLockedIcon(parent, {"WordPass", "word_pass/icon", LiveOpsText("word_pass_title")});
  };
  data->LiveOpsTemplate = &BuildWordPassView;
  data->ClaimView = &BuildWordPassClaimPopup;
  data->TutorialTemplate = [](Node& parent) -> Ref<UIView> {
    std::vector<TutorialPage> pages;
    for (const WordPassTutorialScreen& screen : BuildWordPassTutorialScreens(TutorialScreenSize)) {
      pages.push_back({screen.screen, LiveOpsText(screen.descriptionKey), Kit::Ui("next")});
    }
    pages.back().buttonText = Kit::Ui("ok");
    return BuildTutorialPopup(parent, LiveOpsText("word_pass_title"), "WordPass", pages);
  };
  return data;
}

std::shared_ptr<LiveOpsData> MakeWordRace(Composition& app) {
  const auto settings = app.Settings<WordRaceSettings>("word_race");
  auto data = std::make_shared<WordRaceData>(settings);
  data->IconTemplate = &BuildWordRaceIcon;
  data->LockedIconTemplate = [](Node& parent) {
    return BuildLockedIcon(parent, {"WordRace", "word_race/icon", LiveOpsText("word_race_title")});
  };
  data->LiveOpsTemplate = [participants = settings->BotCount() + 1](Node& parent) -> Ref<UIView> {
    return BuildWordRaceView(parent, participants);
  };
  return data;
}

}  // namespace Lexora
