/*
 * Runs a purchase for a popup and closes the popup when it succeeds. Construct has to come before
 * any other call.
 */
#include "monetisation/purchases/iap_popup_view_model.h"

#include "engine/core/log.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_iap_service.h"

namespace Corvane {

void IapPopupViewModel::Construct(Ref<IUIService> uiService, Ref<IIapService> iapService) {
  _uiService = std::move(uiService);
  _iapService = std::move(iapService);
}

void IapPopupViewModel::StartPurchase(const std::string& key) {
  // Drops the listeners of an earlier attempt, so that a retry does not make Close run twice.
  Unsubscribe();
  _disposables += _iapService->OnPurchaseSuccess().Subscribe([this] { Close(); });
  _disposables += _iapService->OnPurchaseFailed().Subscribe([this](const PurchaseFailArgs& failure) {
    // After a failure the popup stays open, and a later success from elsewhere no longer closes
    // it.
    Unsubscribe();
    Log::Info("OnPurchaseFailed but nothing to do, id: {} reason: {}", failure.IapId, NameOf(failure.Reason));
  });
  _iapService->BuyProduct(key, std::nullopt);
}

void IapPopupViewModel::Close() {
  // A view that does not fade drops its model at once.
  const auto self = shared_from_this();
  _uiService->CloseViewAsync(this).Forget();
  _onViewClosed.OnNext();
}

std::string IapPopupViewModel::GetPrice(const std::string& key) const { return _iapService->GetPrice(key); }

}  // namespace Corvane
