/*
 * Pairs a popup's view model with its view. The view model gets its services through Construct,
 * and the view holds the controls and the resource type that BuildResourcesPopup is given.
 * Construct has to run before the settings or module getters are used, because both dereference
 * members that start out empty.
 */
#pragma once

#include <memory>

#include "engine/ui/controls.h"
#include "kit/views/ui_view.h"
#include "player_data/api/resource_type.h"
#include "screens/api/popup_view_model.h"

namespace Corvane {
class IGenericService;
}

namespace Lexora {

class ChoiceShopElement;
class ExtraSaleModule;
class ExtraSaleSubView;
struct ProjectResourcesSettings;

// Keeps the coin counter above the popup for as long as it lives.
class ResourcesUIViewModel : public PopupViewModel, public IDisposable {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService,
                 std::shared_ptr<Lexora::ProjectResourcesSettings> resourcesSettings,
                 Ref<IGenericService> genericService, Ref<IHapticService> hapticService);

  const Lexora::ProjectResourcesSettings& ProjectResourcesSettings() const { return *_resourcesSettings; }
  const Lexora::ExtraSaleModule& ExtraSaleModule() const { return *_extraSaleModule; }
  // The type is ignored, so a grant of a resource other than the one on sale closes the popup too.
  void OnResourceAdded(ResourceType) { OnClosePressed(); }
  void Dispose() override { _raisedBar.Dispose(); }

 private:
  std::shared_ptr<Lexora::ProjectResourcesSettings> _resourcesSettings;
  Ref<Lexora::ExtraSaleModule> _extraSaleModule;
  // Assigned outside the constructor, so until then Dispose acts on an empty subscription.
  Subscription _raisedBar;
};

struct ResourcesControls {
  Ref<ButtonControl> closeButton;
  Ref<ChoiceShopElement> shopElement;
  Ref<ExtraSaleSubView> extraSaleSubView;
};

// Sells hints or lenses for coins or an ad, with the extra sale below. Any grant closes it.
class ResourcesUIView : public ViewWith<FadingView<ResourcesUIViewModel>, ResourcesControls> {
 public:
  ResourcesUIView(ResourceType resourceType, Controls controls)
      : ViewWith(std::move(controls)), _resourceType(resourceType) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  // Fixed when the view is built; one popup serves one resource type.
  ResourceType _resourceType;
};

Ref<ResourcesUIView> BuildResourcesPopup(Node& parent, ResourceType resourceType);

}  // namespace Lexora
