/*
 * Shared parts of the shop's elements: granting and showing rewards, filling the reward cells, a
 * day-long countdown and the services an element needs. Granting and showing are separate steps,
 * as Grant changes the wallet while Show touches just the virtual amount and plays the animation.
 */
#include "monetisation/shop/base_shop_element.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "kit/mirroring.h"
#include "kit/views/i_ui_service.h"
#include "kit/widgets/countdown_timer_view.h"
#include "monetisation/api/i_ads_service.h"
#include "player_data/api/i_resources_service.h"
#include "utility/time/time_extensions.h"
#include "utility/time/timers.h"

namespace Lexora {

std::string AmountText(int amount) { return Kit::AmountText(amount); }

void RewardPresenter::Grant(ProductReward reward, const std::string& reason,
                            ResourceAcquireType acquireType) const {
  Wallet().Add(reward.Resource, reward.Amount, reason, acquireType);
}

Sequence RewardPresenter::Show(ProductReward reward, Vec2 start) const {
  const auto [resource, amount] = reward;
  if (resource == ResourceType::Coins) {
    const auto flight =
        AnimationUtility::PlayFlyingCoins(_context, *_economy, amount, start, {.addVirtual = true});
    // A coin flight was asked to add the virtual amount itself, so returning here avoids adding it
    // twice. Without a flight, coins go on like any other resource.
    if (flight) return *flight;
  }
  Wallet().AddVirtual(resource, amount);
  // The reward flies to its place in the HUD if that anchor is on screen, and otherwise floats up
  // where it started.
  return UI().ShibariContext().Find(HudAnchorOf(resource))
             ? _context.Animation->CollectResource(resource, amount, start, false)
             : _context.Animation->FloatUpResource(resource, amount, nullptr, start, false);
}

void ShopChoiceData::Fill(const std::vector<ProductReward>& rewards, const IResourcesService& wallet) const {
  for (size_t i = 0; i < Resources.size(); ++i) {
    // Switches the icon's parent, so the whole cell disappears when there are fewer rewards than
    // cells. Rewards beyond the last cell are not displayed.
    Resources[i].Icon->GetNode().Parent()->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    Resources[i].Icon->SetSprite(wallet.GetFlyingSprite(rewards[i].Resource));
    Resources[i].Amount->SetText(AmountText(rewards[i].Amount));
  }
}

void ShopChoiceData::ShowBought(const std::vector<ProductReward>& rewards,
                                const RewardPresenter& presenter) const {
  // The cells stand so close that what floats up from them has to take turns.
  constexpr float TurnSeconds = 0.6f;
  float turns = 0;
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Rewards that have no cell of their own start from the button.
    const Node& source = i < Resources.size() ? Resources[i].Icon->GetNode() : Button->GetNode();
    const Sequence shown = presenter.Show(rewards[i], source.Position());
    // Coins take no turn: for hints, coins and lenses the hints start at 0 s and the lenses at 0.6
    // s, while the coins are not delayed.
    if (rewards[i].Resource != ResourceType::Coins) shown.SetDelay(TurnSeconds * turns++);
  }
}

void DayCountdown::Start(Controls controls, TimeSpan elapsed, std::function<void()> onDone) {
  constexpr float DaySeconds = 86400;
  // Lets Start be called again: the previous timer's callbacks are dropped before a new timer is
  // made.
  _subscriptions.Dispose();
  // At least a second is left, or the timer would end before anyone listens.
  _timer = TaskTimer::Create(DaySeconds, 1, std::clamp(RoundedSeconds(elapsed), 0.f, DaySeconds - 1));
  // The controls are captured by copy, and the text is checked on each tick in case it is gone.
  _subscriptions += _timer->OnTimeLeft().Subscribe([controls](float left) {
    if (!controls.text) return;
    // The cap of 86399 seconds makes a full day read as 23:59:59 instead of rolling over to 24
    // hours. With 23 hours elapsed, 3600 seconds are left and the progress is about 0.04.
    controls.text->SetText(CountdownFormatUtility::Format(FromSeconds(std::min(left, DaySeconds - 1))));
    if (controls.progress) controls.progress->SetValue(left / DaySeconds);
  });
  _subscriptions += _timer->OnTimerDone().Subscribe(std::move(onDone));
}

void BaseShopElement::Construct(Ref<IIapService> iapService, Ref<IShopService> shopService,
                                Ref<IAdsService> adsService, Ref<IAnimationService> animationService,
                                Ref<IResourcesService> resourcesService, Ref<IAudioService> audioService,
                                Ref<IHapticService> hapticService, Ref<IUIService> uiService,
                                std::shared_ptr<ProjectResourcesSettings> economy) {
  // The presenter gets its own copies of the service references, so it can grant and show rewards
  // without the element.
  _rewards = RewardPresenter({animationService, resourcesService, audioService, hapticService, uiService},
                             std::move(economy));
  _iapService = std::move(iapService);
  _shopService = std::move(shopService);
  _adsService = std::move(adsService);
}

// Needs both a rewarded ad that can be shown and a connection.
bool BaseShopElement::CanWatchAd() const { return _adsService->CanShowRewarded() && Application::IsOnline(); }

}  // namespace Lexora
