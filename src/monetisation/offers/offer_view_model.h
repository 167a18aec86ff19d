/*
 * Adds one offer's data and a placement string to the purchase logic of the popup base. The
 * placement stays as constructed, while SetOfferData overwrites in place the data that references
 * from OfferData point at.
 */
#pragma once

#include <string>

#include "monetisation/api/offer_settings.h"
#include "monetisation/purchases/iap_popup_view_model.h"

namespace Lexora {

class OfferViewModel : public IapPopupViewModel {
 public:
  OfferViewModel(OfferRuntimeData offerData, std::string placement)
      : _placement(std::move(placement)), _offerData(std::move(offerData)) {}

  const std::string& Placement() const { return _placement; }
  const OfferRuntimeData& OfferData() const { return _offerData; }
  void SetOfferData(OfferRuntimeData data) { _offerData = std::move(data); }

 private:
  std::string _placement;
  OfferRuntimeData _offerData;
};

}  // namespace Lexora
