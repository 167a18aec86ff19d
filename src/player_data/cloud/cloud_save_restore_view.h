#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/progress/stored_values.h"
#include "player_data/api/cloud_save_restore_view_model.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/cloud/lost_progress.h"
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

// A line of one side, shown only where the sides differ.
struct CloudSaveLine {
  Ref<Node> row;
  Ref<Text> text;
};

// A template may leave any out.
struct CloudSaveLines {
  Ref<Text> level, coins;
  CloudSaveLine cycle, hints, lenses, pass, events;
};

struct CloudSaveRestoreControls {
  CloudSaveRestoreUIViewBase::Buttons buttons;
  CloudSaveLines local, cloud;
};

// Shows this device's progress beside the cloud's: the level and coins always, and whatever else differs
// (the cycle, hints, lenses, the records of the pass and of the other live-ops), so that the two sides
// never look alike.
class CloudSaveRestoreUIView : public ViewWith<CloudSaveRestoreUIViewBase, CloudSaveRestoreControls> {
 public:
  static constexpr auto CloudSaveLevelKey = "cloud_save_level";
  static constexpr auto CloudSaveCoinsKey = "cloud_save_coins";
  // The labels that the live-ops' records carry in their rules.
  static constexpr auto PassLabel = "cloud_save_pass";
  static constexpr auto EventsLabel = "cloud_save_events";

  explicit CloudSaveRestoreUIView(const Controls& controls) : ViewWith(controls, controls.buttons) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Lexora::IResourcesService> wallet, Ref<Lexora::ResourcesSettings> resources,
                 Ref<StoredValues> rules) {
    _wallet = std::move(wallet);
    _resources = std::move(resources);
    _rules = std::move(rules);
  }

  SaveSide LocalSide() const;
  SaveSide CloudSide() const;

 protected:
  void OnFinallyOpenAsync() override;

 private:
  // A balance never stored is the wallet's initial amount.
  int InitialAmount(const std::string& key) const;

  // Shows the restored balances at once.
  Ref<Lexora::IResourcesService> _wallet;
  Ref<Lexora::ResourcesSettings> _resources;
  Ref<StoredValues> _rules;
};

Ref<CloudSaveRestoreUIView> BuildCloudSaveRestorePopup(Node& parent);

}  // namespace Corvane
