#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "monetisation/api/shop_settings.h"
#include "screens/api/animation_utility.h"

namespace Corvane {
class IAdsService;
class IIapService;
class TaskTimer;
}  // namespace Corvane

namespace Lexora {

class IShopService;

// "x3".
std::string AmountText(int amount);

// Puts rewards in the wallet and shows them. It needs no view, so a grant can outlive one.
class RewardPresenter {
 public:
  RewardPresenter() = default;
  RewardPresenter(AnimationUtility::Context context, std::shared_ptr<ProjectResourcesSettings> economy)
      : _context(std::move(context)), _economy(std::move(economy)) {}

  IResourcesService& Wallet() const { return *_context.Resources; }
  IUIService& UI() const { return *_context.UI; }

  void Grant(ProductReward reward, const std::string& reason, ResourceAcquireType acquireType) const;
  // For a reward that the wallet has already: it flies to its counter, or floats up when it has none.
  Sequence Show(ProductReward reward, Vec2 start) const;

 private:
  AnimationUtility::Context _context;
  std::shared_ptr<ProjectResourcesSettings> _economy;
};

// One reward cell. The icon's parent is the cell.
struct VisualRewardData {
  Ref<Image> Icon;
  Ref<Text> Amount;
};

// One purchase slot of a bundle or an offer.
struct ShopChoiceData {
  Ref<ButtonControl> Button;
  Ref<Text> Price;
  std::vector<VisualRewardData> Resources;

  // Draws as many rewards as there are cells, and hides the spare cells.
  void Fill(const std::vector<ProductReward>& rewards, const IResourcesService& wallet) const;
  // Each from its cell; those without one start at the button.
  void ShowBought(const std::vector<ProductReward>& rewards, const RewardPresenter& presenter) const;
};

// Shows what is left of a day, second by second.
class DayCountdown {
 public:
  struct Controls {
    Ref<Text> text;
    // Optional.
    Ref<Slider> progress;
  };
  void Start(Controls controls, TimeSpan elapsed, std::function<void()> onDone);

 private:
  std::shared_ptr<TaskTimer> _timer;
  DisposableBag _subscriptions;
};

// One tile of the shop. Inject it, then give it its record; one with nothing to sell hides itself.
class BaseShopElement : public Component {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IIapService> iapService, Ref<IShopService> shopService, Ref<IAdsService> adsService,
                 Ref<IAnimationService> animationService, Ref<IResourcesService> resourcesService,
                 Ref<IAudioService> audioService, Ref<IHapticService> hapticService,
                 Ref<IUIService> uiService, std::shared_ptr<ProjectResourcesSettings> economy);

  virtual void Initialize(const ProductData&) {}
  virtual void Initialize(const ShopOfferData&) {}

  // Asks its holder to remove it.
  const Observable<Ref<BaseShopElement>>& OnShouldDestroy() const { return _onShouldDestroy; }
  float Height() const { return GetNode().Size().y; }

 protected:
  void Hide() const { GetNode().SetActive(false); }
  void AskToBeRemoved() { _onShouldDestroy.OnNext(this); }
  bool CanWatchAd() const;

  Ref<IIapService> _iapService;
  Ref<IShopService> _shopService;
  Ref<IAdsService> _adsService;
  RewardPresenter _rewards;

 private:
  Subject<Ref<BaseShopElement>> _onShouldDestroy;
};

}  // namespace Lexora
