/*
 * Wires the tabs of the menu debug panel to the view model and services behind them. A page's
 * Initialize stores the model through the base class, subscribes its controls and returns the page
 * itself, which the caller later disposes to end those subscriptions. What a page shows but cannot
 * observe is read again in OnOpenDebug, so the panel calls that each time its content opens. The
 * push panel is separate: it gets its services through Construct and takes no part in Initialize.
 */
#include "debug/debug_pages.h"

#include "debug/api/menu_debug_view_model.h"
#include "debug/debug_widgets.h"
#include "engine/async/waits.h"
#include "engine/platform/device.h"
#include "framework/system/game_start_settings.h"
#include "liveops/api/i_live_ops_service.h"
#include "monetisation/api/i_shop_service.h"
#include "platform_services/api/i_push_notifications_service.h"
#include "utility/text/string_extensions.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr float TestDelaySeconds = 15;

// Outlives the panel, and holds nothing of it.
Task<> ResetShopTimersLater(Ref<IShopService> shopService) {
  // The coroutine's own reference keeps the service for the 15 seconds of the wait, and the wait
  // is tied to the application's exit rather than to the panel.
  co_await Delay(TestDelaySeconds, Application::ExitToken());
  if (shopService) shopService->ResetTimers();
}

}  // namespace

// Overrides call this first, because DerivedModel() dereferences the pointer stored here and the
// handlers and refreshes of a page depend on it.
Ref<IDisposable> BaseDebugPage::Initialize(MenuDebugUIViewModel& model) {
  _model = &model;
  return this;
}

Ref<IDisposable> RegularMenuDebugPage::Initialize(MenuDebugUIViewModel& model) {
  BaseDebugPage::Initialize(model);
  const Controls& c = _controls;
  // The stored state goes in before SkipAds is subscribed below, so showing it does not run that
  // handler.
  DebugWidgets::SetSwitch(*c.skipAds, model.StartSettings().SkipInters);

  // A missing button is skipped, while the controls used without this helper have to exist. The
  // subscription goes into the page's bag and ends with Dispose.
  const auto bind = [this](const Ref<ButtonControl>& button, std::function<void()> action) {
    if (button) _disposables += button->OnClick().Subscribe(std::move(action));
  };
  bind(c.startLevelButton, [this, &model] {
    // The field counts from 1.
    if (const std::optional<int> number = TryParseInt(_controls.levelInputField->GetText()))
      model.StartLevel(*number - 1);
  });
  bind(c.addHints, [&model] { model.AddHints(); });
  _disposables += c.skipAds->OnValueChanged().Subscribe([&model](bool isOn) { model.SkipAds(isOn); });
  bind(c.disableAds, [&model] { model.DisableAds(); });
  bind(c.offerStarter, [&model] { model.ShowOffer(OfferType::Starter); });
  bind(c.offerExclusive, [&model] { model.ShowOffer(OfferType::Exclusive); });
  bind(c.offerRestock, [&model] { model.ShowOffer(OfferType::Restock); });
  bind(c.offerMystery, [&model] { model.ShowOffer(OfferType::Mystery); });
  bind(c.offerDaily, [&model] { model.ShowOffer(OfferType::Daily); });
  bind(c.setCampaignButton, [this, &model] { model.SetCampaignName(_controls.campaignInput->GetText()); });
  bind(c.openPrestige, [this, &model] { model.OpenPrestige(_controls.prestigePopupUIView); });
  bind(c.deleteCloudSave, [&model] { model.DeleteCloudSave(); });
  bind(c.showCloudSaveRestore,
       [this, &model] { model.ShowCloudSaveRestore(_controls.cloudSaveRestoreUIView); });
  bind(c.openBoxReward, [&model] { model.OpenBoxReward(); });
  // The model copies its own string and not the label's text, so a second tap still copies the ids
  // while the label reads "Copied!".
  bind(c.copyPlayerInfo, [this, &model] {
    model.CopyPlayerInfoToClipboard();
    if (_controls.playerInfo) _controls.playerInfo->SetText("Copied!");
  });

  _disposables += model.CampaignName().Subscribe([this](const std::string& name) {
    _controls.campaignName->SetText("Campaign: " + (name.empty() ? std::string("none") : name));
  });
  if (c.playerInfo) {
    // Ids to read out and copy keep their Latin digits.
    _controls.playerInfo->SetLanguage("en");
    _disposables += model.PlayerInfo().Subscribe(
        [this](const std::string& info) { _controls.playerInfo->SetText(info); });
  }
  // The signals are plain values with no change event, so they are read once here and again at
  // each OnOpenDebug.
  OnOpenMenu();
  return this;
}

void RegularMenuDebugPage::OnOpenMenu() { _controls.signals->SetText(DerivedModel().SignalsText()); }

void PushNotificationDebugPanel::Construct(Ref<IPushNotificationsService> pushNotificationsService,
                                           Ref<IShopService> shopService) {
  _pushNotificationsService = pushNotificationsService;
  _shopService = shopService;
  Own(_controls.sendPushIn15Sec->OnClick().Subscribe([this] {
    // The due time is counted from the tap, in local time.
    _pushNotificationsService->SendNotification("Test title", "Test body",
                                                Clock::LocalNow() + FromSeconds(TestDelaySeconds));
  }));
  Own(_controls.resetFreeItemsIn15Sec->OnClick().Subscribe(
      [this] { ResetShopTimersLater(_shopService).Forget(); }));
}

Ref<IDisposable> LiveOpsMenuDebugPage::Initialize(MenuDebugUIViewModel& model) {
  BaseDebugPage::Initialize(model);
  // The service's list drives the loop, so a configured name with no matching live-op simply
  // yields no block.
  for (const auto& liveOps : model.LiveOpsService().LiveOps()) {
    if (std::ranges::find(_liveOps, liveOps->Name()) == _liveOps.end()) continue;
    // Only a live-op with a block of its own can be shown.
    const LiveOps::LiveOpsDebugTemplate& block = liveOps->Data().DebugComponent;
    if (!block) continue;
    const Widget holder = Column({.padding = Insets::All(DebugWidgets::SectionPadding)})
                              .Width(DebugWidgets::SectionWidth)
                              .Plate("Inset")
                              .Into(*_container);
    const Ref<LiveOps::ILiveOpsDebugBlock> component = block(holder.GetNode());
    component->Initialize(Ref<LiveOps::ILiveOps>(liveOps));
    // Kept so that OnOpenDebug can refresh the block and Dispose can release it.
    _components.push_back(component);
  }
  OnOpenDebug();
  return this;
}

void LiveOpsMenuDebugPage::OnOpenDebug() {
  for (const auto& component : _components) {
    if (component) component->Read();
  }
}

// The blocks go before the page's own subscriptions, and clearing the list leaves a repeated call
// no block to dispose twice.
void LiveOpsMenuDebugPage::Dispose() {
  for (const auto& component : _components) {
    if (component) component->Dispose();
  }
  _components.clear();
  BaseDebugPage::Dispose();
}

}  // namespace Lexora
