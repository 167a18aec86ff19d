#pragma once

#include <string>

#include "engine/reactive/subject.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class IIapService;
class IUIService;

// Base of the purchase popups' models. A purchase that one starts closes it on success.
class IapPopupViewModel : public IUIViewModel, public IDisposable {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IIapService> iapService);

  IUIService& UiService() const { return *_uiService; }
  IIapService& IapService() const { return *_iapService; }
  // Raised by Close, as the view starts to fade.
  const Observable<>& OnViewClosed() const { return _onViewClosed; }

  void StartPurchase(const std::string& key);
  void Close();
  std::string GetPrice(const std::string& key) const;
  void Unsubscribe() { _disposables.Dispose(); }
  void Dispose() override { Unsubscribe(); }

 private:
  Subject<> _onViewClosed;
  Ref<IUIService> _uiService;
  Ref<IIapService> _iapService;
  DisposableBag _disposables;
};

}  // namespace Corvane
