/*
 * Declares the debug panel's view, the controls it works with and the function that builds it from
 * templates and settings. The builder fills the control structs, and the view reaches its pages by
 * their index in them.
 */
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

// One tab button with the page it opens. Button and Page must be set, while Skin may be null.
struct DebugPage {
  Ref<ButtonControl> Button;
  Ref<BaseDebugPage> Page;
  // Marks the open tab.
  Ref<CustomButton> Skin;
};

struct MenuDebugControls {
  Ref<ButtonControl> openButton;
  Ref<ButtonControl> closeButton;
  // Its active flag is the panel's open state.
  Ref<Node> contentContainer;
  // In tab order: the position here is the index OnPageChange takes, and page 0 is shown first.
  std::vector<DebugPage> pages;
  Ref<ButtonControl> runLiveOpsAnimButton;
};

// The home screen's debug panel: a tab at the edge, and pages of cheats behind it.
class MenuDebugUIView : public ViewWith<UIViewOf<MenuDebugUIViewModel>, MenuDebugControls> {
 public:
  using ViewWith::ViewWith;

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
};

// What the builder cannot make itself: the popups that the player page opens and the live-op names
// to list.
struct MenuDebugTemplates {
  ViewTemplate prestigePopup;
  ViewTemplate cloudSaveRestorePopup;
  DebugPanelSettings settings;
};

Ref<MenuDebugUIView> BuildMenuDebugPanel(Node& parent, const MenuDebugTemplates& templates);

}  // namespace Lexora
