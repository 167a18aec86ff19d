#pragma once

#include <string>

#include "monetisation/api/iap_handler.h"

namespace Lexora::LiveOps {

class ILiveOpsService;

// The item of an offer that buys the piggy bank's coins.
struct PiggyBankProduct : IIapProduct {
  std::string Id = "piggy_bank";

  std::string ProductId() const override { return Id; }
  void Bind(JsonFields& field) override { field("ProductId", Id); }
};

// Hands a bought or restored bank to the live-op, which pays it only once.
class PiggyBankIapHandler : public BaseIapHandler<PiggyBankProduct> {
 public:
  void Initialize(Container& container) override;
  Task<> Handle(const PiggyBankProduct& product, PurchasePlacement placement) override;

 private:
  Ref<ILiveOpsService> _liveOpsService;
};

}  // namespace Lexora::LiveOps
