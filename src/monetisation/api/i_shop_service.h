#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"

namespace Lexora {

struct ShopOfferData;
struct ShopSettings;

enum class ShopPlacement { Menu, Core, Coin, Shop };
ENUM_NAMES(ShopPlacement, Menu, Core, Coin, Shop)

// "Core_Coin".
inline std::string ShopPlacementText(ShopPlacement place, const std::string& detail) {
  return NameOf(place) + "_" + detail;
}

struct ShopOptions {
  // In place of the settings button.
  bool hasCloseButton = false;
  // Leaves room for the bottom bar.
  bool hasBottomOffset = false;
  std::function<void()> onSettingsPressed;
};

// The bundle of the day, which lasts 24 hours from its stamp. Null when none is configured.
struct ActiveShopOffer {
  const ShopOfferData* Data = nullptr;
  DateTime TimeStamp = MinDateTime;

  bool operator==(const ActiveShopOffer&) const = default;
};

class IShopService : public virtual IService {
 public:
  // With the placement.
  virtual const Observable<std::string>& OnShopShown() const = 0;
  virtual const Observable<>& OnShopChanged() const = 0;
  virtual const ReactiveProperty<bool>& AreFreeItemsAvailable() const = 0;
  virtual const ReactiveProperty<ActiveShopOffer>& ActiveOffer() const = 0;
  virtual const Lexora::ShopSettings& ShopSettings() const = 0;

  virtual void ShowShop(const std::string& placement, ShopOptions options) = 0;

  // Records that the free or ad-paid item was claimed now.
  virtual void SetTimeStamp(const std::string& key) = 0;
  // The time since midnight (UTC), when the item was claimed today.
  virtual std::optional<TimeSpan> HasTimeStampToday(const std::string& key) const = 0;

  // Makes every daily item claimable again.
  virtual void ResetTimers() = 0;
  // Ends the bundle's day in 20 seconds.
  virtual void RewindTimers() = 0;
};

}  // namespace Lexora
