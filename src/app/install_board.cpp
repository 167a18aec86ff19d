/*
 * Loads the settings the board needs and builds the six core systems that run it. InstallBoard
 * asks for the two settings objects by key and drops the results; InstallBoardSystems later
 * resolves the same types from the scene's container, so it relies on InstallBoard having run
 * first.
 */
#include "app/installers.h"
#include "puzzle/api/board_templates.h"
#include "puzzle/board/word_grid_core_system.h"
#include "puzzle/hints/coin_core_system.h"
#include "puzzle/hints/hint_core_system.h"
#include "puzzle/input/drag_widget_core_system.h"
#include "puzzle/input/input_core_system.h"
#include "puzzle/input/raycast_ui_core_system.h"

namespace Lexora {

void InstallBoard(Composition& app) {
  app.Settings<WordGridSettings>("word_grid");
  app.Settings<DragSettings>("drag");
}

void InstallBoardSystems(CoreSystems& systems, Container& scene) {
  systems.Add<IInputCoreSystem>(CoreSlot::Input, std::make_shared<InputCoreSystem>());
  systems.Add<IRaycastUICoreSystem>(CoreSlot::Raycast, std::make_shared<RaycastUICoreSystem>(DraggableTag));
  systems.Add<IWordGridCoreSystem>(
      CoreSlot::WordGrid,
      std::make_shared<WordGridCoreSystem>(scene.ResolveShared<WordGridSettings>(), &BuildTile));
  // Dereferences the drag settings, so the resolve must not give null; the grid system above gets
  // its shared pointer instead.
  systems.Add<IDragWidgetCoreSystem>(
      CoreSlot::Drag, std::make_shared<DragWidgetCoreSystem>(*scene.ResolveShared<DragSettings>()));
  systems.Add<IHintCoreSystem>(CoreSlot::Hint, std::make_shared<HintCoreSystem>());
  systems.Add<ICoinCoreSystem, IHintCategoryProvider>(CoreSlot::Coin, std::make_shared<CoinCoreSystem>());
}

}  // namespace Lexora
