#pragma once

#include <optional>

#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "platform_services/api/localized_strings.h"
#include "utility/time/timers.h"

namespace Corvane {
class IUIService;
}

namespace Lexora {

class CoreHudUIViewModel;
class IAdsCoreSystem;
class IGameGenericService;

// One model serves every break of a level scene.
class AdBreakUIViewModel : public IUIViewModel {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IAdsCoreSystem> adsCoreSystem);

  void OnTimerDone();
  // Takes a running countdown away at once, without an ad.
  void Abort();

  // A break has ended.
  Subject<> AdBreakCommand;

 private:
  void Close(bool fade);

  Ref<IUIService> _uiService;
  Ref<IAdsCoreSystem> _adsCoreSystem;
  Ref<CoreHudUIViewModel> _coreHudViewModel;
  bool _running = false;
};

struct AdBreakControls {
  Ref<Node> panel;
  Ref<Text> text;
};

// The countdown in the HUD's upper panel.
class AdBreakUIView : public ViewWith<FadingView<AdBreakUIViewModel>, AdBreakControls> {
 public:
  static constexpr float Duration = 3;
  static constexpr float Interval = 1;

  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  void ShowTimeLeft(float seconds);

  std::optional<LocalizationStringModel> _textLocalization;
};

Ref<AdBreakUIView> BuildAdBreak(Node& parent);

// "+10 hints": what the removal of ads brings with it.
class AdHintsUIExtraView : public Component {
 public:
  explicit AdHintsUIExtraView(Ref<Text> hintsText) : _hintsText(std::move(hintsText)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IGameGenericService> gameService);
  void Destroy() { _localization.reset(); }

 private:
  void OnDestroy() override { Destroy(); }

  Ref<Text> _hintsText;
  std::optional<LocalizationStringModel> _localization;
};

}  // namespace Lexora
