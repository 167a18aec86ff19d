#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "player_data/api/cloud_save_restore_view_model.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/wallet/resources_settings.h"

namespace Corvane {

// The buttons of the question; a game adds what it compares.
class CloudSaveRestoreUIViewBase : public FadingView<CloudSaveRestoreUIViewModel> {
 public:
  struct Buttons {
    Ref<ButtonControl> accept, decline, cancel;
  };
  explicit CloudSaveRestoreUIViewBase(Buttons buttons) : _buttons(std::move(buttons)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
  virtual void OnFinallyOpenAsync() {}

 private:
  Buttons _buttons;
};

// A template may leave either out.
struct CloudSaveLines {
  Ref<Text> level, coins;
};

struct CloudSaveRestoreControls {
  CloudSaveRestoreUIViewBase::Buttons buttons;
  CloudSaveLines local, cloud;
};

// Shows this device's level and coins beside the cloud's.
class CloudSaveRestoreUIView : public ViewWith<CloudSaveRestoreUIViewBase, CloudSaveRestoreControls> {
 public:
  static constexpr auto CloudSaveLevelKey = "cloud_save_level";
  static constexpr auto CloudSaveCoinsKey = "cloud_save_coins";

  explicit CloudSaveRestoreUIView(const Controls& controls) : ViewWith(controls, controls.buttons) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Lexora::IResourcesService> wallet, Ref<Lexora::ResourcesSettings> resources) {
    _wallet = std::move(wallet);
    _resources = std::move(resources);
  }

  std::string LocalLevelValue() const;
  std::string LocalCoinsValue() const;
  std::string CloudLevelValue() const;
  std::string CloudCoinsValue() const;

 protected:
  void OnFinallyOpenAsync() override;

 private:
  // What the wallet shows: a device that never stored its coins holds the initial amount.
  int LocalCoins() const;

  // Shows the restored balances at once.
  Ref<Lexora::IResourcesService> _wallet;
  Ref<Lexora::ResourcesSettings> _resources;
};

Ref<CloudSaveRestoreUIView> BuildCloudSaveRestorePopup(Node& parent);

}  // namespace Corvane
