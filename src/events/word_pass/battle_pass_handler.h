#pragma once

#include <string>

#include "monetisation/api/iap_handler.h"

namespace Lexora::LiveOps {

class ILiveOpsService;

// The word pass's paid track, sold as a consumable so that a restore cannot pay it twice.
class BattlePassProduct : public IIapProduct {
 public:
  std::string Id = "battle_pass";

  std::string ProductId() const override { return Id; }
  void Bind(JsonFields& field) override { field("ProductId", Id); }
};

// Owns the pass for the current season; after the season it pays what was reached and not yet taken.
class BattlePassHandler : public BaseIapHandler<BattlePassProduct> {
 public:
  void Initialize(Container& container) override;
  using BaseIapHandler::Handle;
  Task<> Handle(const BattlePassProduct& product, PurchasePlacement placement) override;

 private:
  Ref<ILiveOpsService> _liveOpsService;
};

}  // namespace Lexora::LiveOps
