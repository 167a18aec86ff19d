#pragma once

#include <string>
#include <vector>

#include "engine/ui/rig_player.h"
#include "monetisation/shop/base_shop_element.h"

namespace Corvane {
class BlickAnimation;
}

namespace Lexora {

inline constexpr Vec2 ExtraSalePageSize{960, 440};

struct ResourcesPack {
  Ref<BaseShopElement> ShopElement;
  Ref<Image> Label;
};

// A page of coin packs. It hides itself when none of them is for sale.
class PacksElement : public Component {
 public:
  explicit PacksElement(std::vector<ResourcesPack> packs) : _packs(std::move(packs)) {}
  // Both go by slot. A slot without a product is hidden.
  void Initialize(const std::vector<const ProductData*>& products, const std::vector<Sprite>& labels);

 private:
  std::vector<ResourcesPack> _packs;
};

// Makes a bundle's picture hop with every glint on its button.
class BundleAnimation : public Component {
 public:
  BundleAnimation(Ref<RigPlayer> skeleton, Ref<BlickAnimation> blickAnimation, std::string idleName,
                  std::string activeName)
      : _skeleton(std::move(skeleton)),
        _blickAnimation(std::move(blickAnimation)),
        _idleName(std::move(idleName)),
        _activeName(std::move(activeName)) {}

  void PlayAnimation();
  // For authoring: what is playing becomes the idle animation, and the one listed before it the active one.
  void GetAnimationNames();

 protected:
  void OnStart() override;

 private:
  Ref<RigPlayer> _skeleton;
  Ref<BlickAnimation> _blickAnimation;
  std::string _idleName;
  std::string _activeName;
};

Ref<Node> BuildPacksPage(Node& parent);
Ref<Node> BuildBundlePage(Node& parent);

}  // namespace Lexora
