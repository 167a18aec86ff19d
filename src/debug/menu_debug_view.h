#pragma once

#include <string>
#include <vector>

#include "debug/api/menu_debug_view_model.h"
#include "debug/debug_pages.h"
#include "engine/ui/controls.h"

namespace Corvane {
class CustomButton;
}  // namespace Corvane

namespace Lexora {

struct DebugPage {
  Ref<ButtonControl> Button;
  Ref<BaseDebugPage> Page;
  // Marks the open tab.
  Ref<CustomButton> Skin;
};

// The home screen's debug panel: a tab at the edge, and pages of cheats behind it.
class MenuDebugUIView : public UIViewOf<MenuDebugUIViewModel> {
 public:
  struct Controls {
    Ref<ButtonControl> openButton;
    Ref<ButtonControl> closeButton;
    Ref<Node> contentContainer;
    std::vector<DebugPage> pages;
    Ref<ButtonControl> runLiveOpsAnimButton;
  };
  explicit MenuDebugUIView(Controls controls) : _controls(std::move(controls)) {}

  void OnPageChange(int index);
  void OpenPage(int index) { OnPageChange(index); }
  void ToggleVisibility();
  bool IsContentShown() const;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  Task<> OnCloseAsync(CancellationToken) override;

 private:
  void OnOpenDebug();
  void OnCloseDebug();
  void OnRunClick();

  Controls _controls;
};

struct MenuDebugTemplates {
  ViewTemplate prestigePopup;
  ViewTemplate cloudSaveRestorePopup;
  DebugPanelSettings settings;
};

Ref<MenuDebugUIView> BuildMenuDebugPanel(Node& parent, const MenuDebugTemplates& templates);

}  // namespace Lexora
