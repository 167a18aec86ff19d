#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "liveops/api/i_live_ops_debug_extension.h"

namespace Corvane {
class IPushNotificationsService;
}

namespace Lexora {

class IShopService;
class MenuDebugUIViewModel;

// One tab of the menu debug panel. Initialised each time the panel opens, disposed when it closes.
class BaseDebugPage : public Component, public IDisposable {
 public:
  // Returns the page itself.
  virtual Ref<IDisposable> Initialize(MenuDebugUIViewModel& model);
  void Dispose() override { _disposables.Dispose(); }
  // The panel's content has been shown, or hidden again.
  virtual void OnOpenDebug() {}
  virtual void OnCloseDebug() {}

 protected:
  MenuDebugUIViewModel& DerivedModel() const { return *_model; }

  DisposableBag _disposables;

 private:
  Ref<MenuDebugUIViewModel> _model;
};

struct RegularMenuDebugPageControls {
  Ref<ButtonControl> startLevelButton;
  Ref<TextInput> levelInputField;
  Ref<ButtonControl> addHints;
  Ref<Toggle> skipAds;
  Ref<ButtonControl> disableAds;
  Ref<ButtonControl> openPrestige;
  Ref<ButtonControl> offerStarter, offerExclusive, offerRestock, offerMystery, offerDaily;
  Ref<TextInput> campaignInput;
  Ref<ButtonControl> setCampaignButton;
  Ref<Text> campaignName;
  Ref<Text> signals;
  Ref<ButtonControl> deleteCloudSave;
  ViewTemplate prestigePopupUIView;
  Ref<ButtonControl> showCloudSaveRestore;
  Ref<Text> playerInfo;
  Ref<ButtonControl> copyPlayerInfo;
  ViewTemplate cloudSaveRestoreUIView;
  Ref<ButtonControl> openBoxReward;
};

class RegularMenuDebugPage : public ViewWith<BaseDebugPage, RegularMenuDebugPageControls> {
 public:
  using ViewWith::ViewWith;

  Ref<IDisposable> Initialize(MenuDebugUIViewModel& model) override;
  void OnOpenDebug() override { OnOpenMenu(); }

 private:
  void OnOpenMenu();
};

struct PushNotificationDebugPanelControls {
  Ref<ButtonControl> sendPushIn15Sec;
  Ref<ButtonControl> resetFreeItemsIn15Sec;
};

// Sends a test notification, and makes the shop's free items come back, a little later.
class PushNotificationDebugPanel : public ViewWith<Component, PushNotificationDebugPanelControls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IPushNotificationsService> pushNotificationsService, Ref<IShopService> shopService);

 private:
  Ref<IPushNotificationsService> _pushNotificationsService;
  Ref<IShopService> _shopService;
};

// The blocks of the named live-ops, in the order the service holds them.
class LiveOpsMenuDebugPage : public BaseDebugPage {
 public:
  LiveOpsMenuDebugPage(std::vector<std::string> liveOps, Ref<Node> container)
      : _liveOps(std::move(liveOps)), _container(std::move(container)) {}

  Ref<IDisposable> Initialize(MenuDebugUIViewModel& model) override;
  // The blocks show the records as they are now.
  void OnOpenDebug() override;
  void Dispose() override;

 private:
  std::vector<std::string> _liveOps;
  Ref<Node> _container;
  std::vector<Ref<LiveOps::ILiveOpsDebugBlock>> _components;
};

// Which live-ops the live-ops page lists.
struct DebugPanelSettings {
  std::vector<std::string> LiveOps;

  void Bind(JsonFields& field) { field("LiveOps", LiveOps); }
};

}  // namespace Lexora
