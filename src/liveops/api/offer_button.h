#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"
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

// The offer's button on the home strip and the level's top bar: the starter offer while ads run,
// the mystery offer once they are removed.
class OfferButton : public Component, public IDisposable {
 public:
  struct Parts {
    Ref<ButtonControl> iapButton;
    // Optional.
    Ref<ButtonControl> offerButton;
  };
  explicit OfferButton(Parts parts) : _parts(std::move(parts)) {}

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

  Parts _parts;
  Ref<IAdsService> _adsService;
  Ref<IIapService> _iapService;
  Ref<IOfferService> _offerService;
  Ref<IHapticService> _hapticService;
  DisposableBag _disposables;
};

// The button with its two faces, for a strip or a bar.
Ref<OfferButton> BuildOfferButton(Node& parent);

}  // namespace Lexora::LiveOps
