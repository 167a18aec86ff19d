/*
 * Shows gained resources as flights or float-ups and credits the wallet along the way.
 * AnimationServiceOf holds the services and settings, resolves targets and decides what each
 * landing pays, while Flights owns the pools and the motion. Construct must come before
 * OnInitializeAsync, which subscribes to the resource service and creates _flights; pooled
 * animations need both to have run. A subclass fills in the float-up template and the two virtual
 * hooks, as AnimationService does for ResourceType.
 */
#pragma once

#include <memory>

#include "engine/ui/text.h"
#include "kit/audio/i_audio_service.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/i_resources_service.h"
#include "screens/flights/flights.h"

namespace Lexora {

struct AnimationSettings {
  float ScatterRadius = 200;
  float ScatterRandomness = 50;
  Vec2 IconSize{96};

  // The strings are the JSON keys, so renaming one breaks existing settings data. The initialisers
  // above are the values before binding.
  void Bind(JsonFields& field) {
    field("ScatterRadius", ScatterRadius);
    field("ScatterRandomness", ScatterRandomness);
    field("IconSize", IconSize);
  }
};

template <class T>
class AnimationServiceOf : public Initializable, public virtual IAnimationServiceOf<T> {
 public:
  AnimationServiceOf(AnimationSettings settings, Template<Image> flyingResourceTemplate)
      : _settings(settings), _flyingResourceTemplate(std::move(flyingResourceTemplate)) {}

  void Construct(Ref<IUIService> uiService, Ref<IResourcesServiceOf<T>> resourceService,
                 Ref<IAudioService> audioService) {
    _uiService = std::move(uiService);
    _resourcesService = std::move(resourceService);
    _audioService = std::move(audioService);
  }

  // Looks up the HUD anchor of the resource on each call and hands over to the overload below,
  // which also copes with an anchor that is not found.
  Sequence CollectResource(T resourceType, int amount, Vec2 start, bool shouldAddResource,
                           std::string reason = {}) override {
    return CollectResource(resourceType, amount, start,
                           _uiService->ShibariContext().Find(HudAnchorOf(resourceType)), shouldAddResource,
                           std::move(reason));
  }

  // Pays in parts as the icons land, or all at once when there is no target to fly to. An amount
  // of zero or less pays nothing and returns an empty sequence.
  Sequence CollectResource(T resourceType, int amount, Vec2 start, Ref<Node> target, bool shouldAddResource,
                           std::string reason = {}) override {
    if (amount <= 0) return Sequence(this);
    // The copies of this lambda in the icon callbacks and in OnKill share one `owed` through the
    // pointer, so together they never pay more than the amount. A plain int would give each copy
    // its own debt. With shouldAddResource false it starts at 0 and the wallet is left alone.
    const auto credit = [wallet = _resourcesService, resourceType, reason,
                         owed = std::make_shared<int>(shouldAddResource ? amount : 0)](int part) {
      part = std::min(part, *owed);
      *owed -= part;
      if (part > 0 && wallet) wallet->Add(resourceType, part, reason);
    };
    if (!target) {
      credit(amount);
      return Sequence(this);
    }
    // At most 40 icons fly, and the first one carries the remainder. For 100 that is 40 icons:
    // number 1 pays 2 + 20 = 22 and the other 39 pay 2 each, 78, which makes 100.
    const int count = std::min(amount, Flights::MaxResourceAmount);
    const Sequence flight =
        _flights->FlyIcons(count, start, *target, {_settings.ScatterRadius, _settings.ScatterRandomness},
                           _resourcesService->GetFlyingSprite(resourceType), _settings.IconSize,
                           [=](int number) { credit(amount / count + (number == 1 ? amount % count : 0)); });
    // Pays what has not landed when the flight is cut short. If 26 of 100 were paid, credit(100)
    // is trimmed to 74; once everything has landed it is trimmed to 0.
    flight.OnKill([=] { credit(amount); });
    return flight;
  }

  // Leaves the wallet alone. The amount is used directly as the number of icons, which FlyIcons
  // caps at 40, and onComplete runs once per landed icon, not once per flight.
  Sequence CollectVirtualResource(int amount, Vec2 start, Ref<Node> target, Scatter scatter, Vec2 sizeDelta,
                                  Sprite sprite, std::function<void()> onComplete) override {
    if (!target) return Sequence(this);
    return _flights->FlyIcons(amount, start, *target, scatter, sprite, sizeDelta, [onComplete](int) {
      if (onComplete) onComplete();
    });
  }

  Sequence PlayFlyingTemplateAnimation(int count, Vec2 start, Ref<Node> target, float spawnInterval,
                                       Scatter scatter, const Template<Node>& itemTemplate,
                                       FlightCallbacks callbacks) override {
    if (!target || !itemTemplate) return Sequence(this);
    return _flights->FlyCopies(count, start, *target, spawnInterval, scatter, itemTemplate,
                               std::move(callbacks));
  }

  // Unlike CollectResource, this credits the whole amount up front, so killing the sequence does
  // not change what was paid.
  Sequence FloatUpResource(T resourceType, int amount, Ref<Node> target, Vec2 start,
                           bool shouldAddResource) override {
    if (!_floatUpTemplate) return Sequence(this);
    const Sprite sprite = _resourcesService->GetFlyingSprite(resourceType);
    if (shouldAddResource) _resourcesService->Add(resourceType, amount);
    // The lambda may capture locals by reference because FloatUpCopy calls it before returning and
    // does not keep it.
    return _flights->FloatUpCopy(
        _floatUpTemplate, [&](Node& item) { ConfigureFloatUpRenderer(item, sprite, amount); }, target, start);
  }

  Sequence FloatUp(Node& item, Ref<Node> target, Vec2 start) override {
    return Flights::FloatUp(item, target, start);
  }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override {
    // The pools are created here and not in the constructor.
    _flights.emplace(_flyingResourceTemplate);
    _disposables += _resourcesService->OnVirtualAdded().Subscribe([this](T type) { OnVirtualAdded(type); });
    return {};
  }
  void OnRelease() override {
    // Release can come before initialisation, when there are no pools to clear.
    if (_flights) _flights->Clear();
  }
  // Runs on each pooled float-up item before it starts to move. An item can be reused, so an
  // override has to set everything that differs from one use to the next.
  virtual void ConfigureFloatUpRenderer(Node& /*item*/, const Sprite& /*sprite*/, int /*amount*/) {}
  virtual void OnVirtualAdded(T) {}

  Ref<IAudioService> _audioService;
  // Empty until a subclass sets it.
  Template<Node> _floatUpTemplate;

 private:
  AnimationSettings _settings;
  Template<Image> _flyingResourceTemplate;
  Ref<IUIService> _uiService;
  Ref<IResourcesServiceOf<T>> _resourcesService;
  std::optional<Flights> _flights;
};

struct ProjectResourcesSettings;

class FloatUpResourceView : public Component {
 public:
  FloatUpResourceView(Ref<Image> icon, Ref<Text> text) : _icon(std::move(icon)), _text(std::move(text)) {}
  void SetInfo(Sprite sprite, int amount);

 private:
  Ref<Image> _icon;
  Ref<Text> _text;
};

Ref<Image> BuildFlyingIcon(Node& parent);
Ref<Node> BuildFlyingCoin(Node& parent);
Ref<Node> BuildFloatUpResource(Node& parent);

class AnimationService : public AnimationServiceOf<ResourceType>, public IAnimationService {
 public:
  using AnimationServiceOf::AnimationServiceOf;

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IResourcesService> resourceService,
                 Ref<IAudioService> audioService,
                 std::shared_ptr<ProjectResourcesSettings> resourcesSettings);

  Sequence PlayFlyingCoinAnimation(int totalAmount, Vec2 startPos, Ref<Node> hudTarget,
                                   const Template<Node>& coinTemplate, const FlyingIconSettings& settings,
                                   FlightCallbacks callbacks) override;

 protected:
  void ConfigureFloatUpRenderer(Node& item, const Sprite& sprite, int amount) override;
  void OnVirtualAdded(ResourceType type) override;
};

}  // namespace Lexora
