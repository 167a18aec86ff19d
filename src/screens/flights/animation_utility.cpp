/*
 * Plays a coin reward flying to the top bar and keeps the coin counter there in step with the
 * landings. PlayFlyingCoins first adds the coins if asked, then creates a CoinCounterShow, which
 * winds the displayed number back by the reward, and passes the show's Land and End to the
 * animation service as callbacks. Those callbacks share ownership of the show, so it lives as long
 * as the flight holds them.
 */
#include "screens/api/animation_utility.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "engine/ui/text.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/project_resources_settings.h"
#include "screens/api/common_hud_view_model.h"

namespace Lexora::AnimationUtility {
namespace {

// Gives null when the anchor is not found, so callers have to check the result before using it.
template <class T>
Ref<T> OnAnchor(const IUIService& ui, const std::string& name) {
  const Ref<Node> node = ui.ShibariContext().Find(name);
  return node ? node->Get<T>() : nullptr;
}

// What the top bar does while the coins of one flight land on it.
class CoinCounterShow {
 public:
  // Reads the balance as the number to end on and starts the display that much lower. With 620
  // coins after a reward of 120, the counter starts at 500. The subtraction is done in 64 bits so
  // that it cannot overflow an int.
  CoinCounterShow(const Context& ctx, Node& target, int amount)
      : _ctx(ctx),
        _target(target),
        _light(OnAnchor<Image>(*ctx.UI, "IcoHudLight")),
        _particles(OnAnchor<ParticleSystem>(*ctx.UI, "CoinsHudParticles")),
        _counter(target.GetInChildren<Text>()),
        _finalDisplay(ctx.Resources->GetAmount(ResourceType::Coins)),
        _shown(int64_t{_finalDisplay} - amount) {
    // The counter may sit beside the anchor instead of under it.
    if (!_counter) _counter = target.Parent()->GetInChildren<Text>();
    Show(_shown);
  }

  // Settles first, so that each landing starts its pulse from scale 1 even if the previous pulse
  // is still running.
  void Land(int coinsToCount) {
    if (_particles) _particles->Emit(5);
    if (_light) _light->SetEnabled(true);
    Settle();
    Tweens::Scale(*_target, 1.1f, 0.1f);
    if (coinsToCount > 0) Show(_shown += coinsToCount);
    _ctx.Haptic->PlayHaptic(HapticType::LightImpact);
  }

  // Reached both from the last landing and from a kill, so only the first call acts. It also
  // undoes the 1.1 scale that the last Land leaves behind.
  void End() {
    if (std::exchange(_ended, true) || !_target) return;
    if (_particles) _particles->Stop();
    if (_light) _light->SetEnabled(false);
    Settle();
    // The balance may have moved meanwhile, but a frozen counter must not give away what is still to fly in.
    const auto hud = _ctx.UI->TryGetModel<CommonHudUIViewModel>();
    Show(hud && hud->IsCoinsDisplayFrozen() ? _finalDisplay : _ctx.Resources->GetAmount(ResourceType::Coins));
  }

 private:
  void Settle() {
    Tweens::Kill(*_target);
    _target->SetScale(1);
  }
  // The running value can be negative: a balance of 50 with a reward of 120 that was not added
  // starts at -70 and shows 0 until the landings make up the difference.
  void Show(int64_t coins) {
    if (_counter) _counter->SetText(std::to_string(std::max<int64_t>(coins, 0)));
  }

  Context _ctx;
  Ref<Node> _target;
  Ref<Image> _light;
  Ref<ParticleSystem> _particles;
  Ref<Text> _counter;
  int _finalDisplay;
  int64_t _shown;
  bool _ended = false;
};

}  // namespace

// Returns nullopt before any side effect when there is nothing to fly, so in that case the coins
// are not added either, and the caller still has to grant them.
std::optional<Sequence> PlayFlyingCoins(const Context& ctx, const ProjectResourcesSettings& settings,
                                        int amount, Vec2 startPos, const CoinFlight& flight) {
  const Ref<Node> target = ctx.UI->ShibariContext().Find(HudAnchorOf(ResourceType::Coins));
  if (amount <= 0 || !target || !settings.FlyingCoinTemplate) return std::nullopt;
  if (flight.addResource) ctx.Resources->Add(ResourceType::Coins, amount, flight.reason, flight.acquireType);
  ctx.Audio->PlaySoundOneShot(AudioId::CoinAppearance);
  ctx.Haptic->PlayHaptic(HapticType::LightImpact);

  // Must come after the Add above, because the show takes the current balance as its final number.
  const auto show = std::make_shared<CoinCounterShow>(ctx, *target, amount);
  // Has to match the number of copies that will fly, since the shares below are divided by it. The
  // service computes the count from the same inputs, and FlyCopies also raises it to at least 1.
  const int icons = std::max(FlyingIconSettings::CalculateIconCount(amount, settings.FlyingIconSettings), 1);
  // Spreads the remainder over the first icons. For 100 coins and 7 icons, the first two count 15
  // and the other five 14, so 30 + 70 = 100. Without immediate counting each landing counts 0, and
  // the number changes only in End.
  const auto land = [show, amount, icons, counting = flight.updateCounterImmediately](int number) {
    show->Land(counting ? amount / icons + (number <= amount % icons ? 1 : 0) : 0);
  };
  const auto end = [show] { show->End(); };
  const Sequence sequence = ctx.Animation->PlayFlyingCoinAnimation(
      amount, startPos, target, settings.FlyingCoinTemplate, settings.FlyingIconSettings, {land, end});
  // A killed flight does not report onAllComplete, so the counter and the light are reset from
  // here.
  sequence.OnKill(end);

  ctx.Audio->PlaySoundOneShot(AudioId::CollectCoins);
  if (flight.addVirtual)
    ctx.Resources->AddVirtual(ResourceType::Coins, amount, flight.reason, flight.acquireType);
  return sequence.AppendInterval(flight.endInterval);
}

// Adds up the positive coin entries of the level rewards, saturating instead of overflowing. Other
// resources are skipped.
int GetPendingCoinsReward(const ProjectResourcesSettings& settings) {
  int coins = 0;
  for (const ProductReward& reward : settings.LevelRewards()) {
    if (reward.Resource == ResourceType::Coins && reward.Amount > 0)
      coins = SaturatingAdd(coins, reward.Amount);
  }
  return coins;
}

}  // namespace Lexora::AnimationUtility
