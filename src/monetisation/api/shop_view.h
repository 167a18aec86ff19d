#pragma once

#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"
#include "monetisation/api/i_shop_service.h"

namespace Corvane {
class IUIService;
}

namespace Lexora {

// Keeps the coin counter above the shop for as long as it is open.
class ShopUIViewModel : public IUIViewModel, public IDisposable {
 public:
  explicit ShopUIViewModel(ShopOptions options) : _options(std::move(options)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer, Ref<IUIService> uiService, Ref<IShopService> shopService);
  void Dispose() override { _raisedBar.Dispose(); }

  const ShopOptions& Options() const { return _options; }
  const Lexora::ShopSettings& ShopSettings() const { return _shopService->ShopSettings(); }
  Container& DiContainer() const { return *_diContainer; }

  // Raised by the close button only.
  const Observable<>& OnClose() const { return _onClose; }
  void OnClosePressed();
  void OnSettingsPressed() const;

 private:
  ShopOptions _options;
  Ref<Container> _diContainer;
  Ref<IUIService> _uiService;
  Ref<IShopService> _shopService;
  Subject<> _onClose;
  Subscription _raisedBar;
};

struct ShopControls {
  Ref<ButtonControl> closeButton;
  Ref<ButtonControl> settingsButton;
  // The sections scroll in the window, which ends at the top of the counter.
  Ref<Node> content;
  Ref<Node> window;
  Ref<Node> counter;
};

class ShopUIView : public ViewWith<UIViewOf<ShopUIViewModel>, ShopControls> {
 public:
  using ViewWith::ViewWith;

 protected:
  Task<> OnOpenAsync(CancellationToken) override;
};

Ref<ShopUIView> BuildShop(Node& parent);

}  // namespace Lexora
