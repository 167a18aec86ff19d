#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/reactive/subject.h"
#include "framework/lifecycle/initializable.h"
#include "monetisation/api/offer_settings.h"

namespace Lexora {

// Where an offer is asked for. The service takes a member's name.
enum class Placement { Button, FreeCoins, Gift, LevelComplete, Debug };
ENUM_NAMES(Placement, Button, FreeCoins, Gift, LevelComplete, Debug)

// One offer popup is open at a time: a request made meanwhile shows and stores nothing.
class IOfferService : public virtual IService {
 public:
  // The type, whether a search chose it, and the placement.
  using ShownEvent = Observable<OfferType, bool, std::string>;
  virtual const ShownEvent& OnOfferShown() const = 0;
  virtual const Observable<OfferType>& OnOfferClosed() const = 0;
  virtual OfferSettings& Settings() const = 0;

  // Empty when no condition handler is a T.
  template <class T>
  Ref<T> GetHandler() const {
    for (const auto& [conditionType, handler] : Handlers()) {
      if (const Ref<T> match = handler.template As<T>()) return match;
    }
    return {};
  }

  // Shows the placement's first offer whose conditions pass; true once its popup has closed.
  virtual Task<bool> ShowOffer(std::string placement) = 0;
  // Without conditions, and not counted by them.
  virtual Task<> ShowOffer(OfferType type, Rarity rarity, std::string placement) = 0;
  // Throws for a type that is not configured.
  virtual std::pair<ViewTemplate, OfferRuntimeData> GetOffer(OfferType type, Rarity rarity) const = 0;

 protected:
  using HandlerTable = SerializableDictionary<std::type_index, Ref<IHandler>>;
  virtual const HandlerTable& Handlers() const = 0;
};

}  // namespace Lexora
