#pragma once

#include <optional>
#include <vector>

#include "kit/views/i_ui_service.h"
#include "screens/bars/bottom_bar_button.h"

namespace Lexora {

enum class MainMenuSection { Home, Shop };

class BottomBarUIViewModel : public IUIViewModel, public IDisposable {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IShopService> shopService);
  void Dispose() override { _shopWatch.Dispose(); }

  // The section, and whether to animate the change.
  const Observable<MainMenuSection, bool>& OnSectionChanged() const { return _sectionChanged; }
  // False when the section is showing already.
  Task<bool> SwitchToAsync(MainMenuSection section, CancellationToken token = {});

  void SetSettingsView(ViewTemplate view) { _settingsUIView = std::move(view); }
  void OpenSettingsPopup();

 private:
  void Select(MainMenuSection section);

  Subject<MainMenuSection, bool> _sectionChanged;
  Ref<IUIService> _uiService;
  Ref<IShopService> _shopService;
  Subscription _shopWatch;
  std::optional<MainMenuSection> _currentSection;
  ViewTemplate _settingsUIView;
};

// The home screen's tabs, floating above the banner's strip.
class BottomBarUIView : public UIViewOf<BottomBarUIViewModel> {
 public:
  struct TabBinding {
    MainMenuSection Section;
    Ref<BottomBarButton> Button;
    // While this tab is selected the bar is drawn above the section that it opened.
    bool BringToFront = false;
  };
  BottomBarUIView(std::vector<TabBinding> buttons, Ref<Canvas> frontCanvas, ViewTemplate settingsUIView);

  void OnSectionPressed(MainMenuSection section) { OnSectionPressedAsync(section).Forget(); }
  Task<bool> OnSectionPressedAsync(MainMenuSection section) { return DerivedModel().SwitchToAsync(section); }
  void ApplySelection(MainMenuSection section, bool animate);

 protected:
  Task<> OnOpenAsync(CancellationToken token) override;

 private:
  std::vector<TabBinding> _buttons;
  Ref<Canvas> _frontCanvas;
  ViewTemplate _settingsUIView;
};

Ref<BottomBarUIView> BuildBottomBar(Node& parent);

}  // namespace Lexora
