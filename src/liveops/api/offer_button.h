#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"
#include "utility/namespaces.h"

namespace Corvane {
class IAdsService;
class IHapticService;
class IIapService;
}  // namespace Corvane

namespace Lexora {
class IOfferService;
}

namespace Lexora::LiveOps {

struct OfferButtonControls {
  Ref<ButtonControl> iapButton;
  // Optional.
  Ref<ButtonControl> offerButton;
};

// The offer's button on the home strip and the level's top bar: the starter offer while ads run,
// the mystery offer once they are removed.
class OfferButton : public ViewWith<Component, OfferButtonControls>, public IDisposable {
 public:
  using ViewWith::ViewWith;

  // The button's subscriptions end with the result.
  Subscription Initialize(Ref<IAdsService> adsService, Ref<IIapService> iapService,
                          Ref<IOfferService> offerService, Ref<IHapticService> hapticService);
  void Refresh();
  void Dispose() override { _disposables.Dispose(); }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  void OnIapPressed();
  void OnOfferPressed();

  Ref<IAdsService> _adsService;
  Ref<IIapService> _iapService;
  Ref<IOfferService> _offerService;
  Ref<IHapticService> _hapticService;
  DisposableBag _disposables;
};

// The button with its two faces, for a strip or a bar.
Ref<OfferButton> BuildOfferButton(Node& parent);

}  // namespace Lexora::LiveOps
