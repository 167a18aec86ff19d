/*
 * Carries the level's title, progress and panel state to the view. Title and progress are exposed
 * as reactive properties, while the panel's states are switched by name through a priority
 * switcher. The constructor takes only the settings type; Construct brings in the services and so
 * has to run before they are used.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/enum_names.h"
#include "kit/views/ui_view.h"
#include "screens/api/priority_state_switcher.h"
#include "screens/api/settings_type.h"

namespace Corvane {
class IHapticService;
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class IDragWidgetCoreSystem;
class IGameGenericService;
class IHintCoreSystem;
class ILevelExecutionCoreSystem;
class IUICoreSystem;
class IWordGridCoreSystem;
class LevelExecutionData;

// What the panel above the board shows. By priority: AdBreak, Category, Lens, Default.
enum class UpperPanelState { Default, Category, Lens, AdBreak };
// NameOf turns these enumerators into the switcher's keys, so renaming one changes its key.
ENUM_NAMES(UpperPanelState, Default, Category, Lens, AdBreak)

// Lives as long as the level scene, and follows every level that starts in it.
class CoreHudUIViewModel : public IUIViewModel, public IDisposable {
 public:
  explicit CoreHudUIViewModel(SettingsType settingsType) : _settingsType(settingsType) {}

  INJECT_CONSTRUCT
  void Construct(Ref<ILevelExecutionCoreSystem> levelExecution, Ref<IUIService> ui,
                 Ref<IHintCoreSystem> hints, Ref<IWordGridCoreSystem> wordGrid,
                 Ref<IDragWidgetCoreSystem> drag, Ref<IUICoreSystem> levelUi, Ref<IProgressService> progress,
                 Ref<IHapticService> haptics, Ref<IGameGenericService> game);

  // Each state is switched separately: with Category and AdBreak both on, AdBreak ranks first, and
  // switching it off leaves Category on.
  void SetUpperPanelState(UpperPanelState state, bool enable) {
    PriorityStateSwitcher.ActivateState(NameOf(state), enable);
  }
  void OnBackPressed();
  void OnSettingsPressed(ViewTemplate popupUiView);
  void Dispose() override;

  ReactiveProperty<std::string> LevelText;
  ReactiveProperty<std::string> ProgressText;
  ReactiveProperty<float> ProgressValue;
  // The type is qualified because the member has the same name, which would otherwise change
  // meaning inside the class.
  Lexora::PriorityStateSwitcher PriorityStateSwitcher;

  Ref<IHintCoreSystem> HintCoreSystem;
  Ref<IUIService> UiService;
  Ref<ILevelExecutionCoreSystem> LevelExecutionCoreSystem;
  Ref<IWordGridCoreSystem> WordGridCoreSystem;
  Ref<IDragWidgetCoreSystem> DragWidgetCoreSystem;
  Ref<IUICoreSystem> UICoreSystem;
  Ref<IHapticService> HapticService;
  Ref<IGameGenericService> GameService;

 private:
  void OnChangeExecutionData(LevelExecutionData& level);
  void RefreshTitle();

  SettingsType _settingsType;
  std::string _titleWord;
  // Held outside the bag, so it can be replaced without ending the subscriptions there.
  Subscription _stepsWatch;
  DisposableBag _disposables;
};

}  // namespace Lexora
