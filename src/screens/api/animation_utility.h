#pragma once

#include <optional>
#include <string>

#include "screens/api/i_animation_service.h"

namespace Corvane {
class IAudioService;
class IHapticService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class IResourcesService;
struct ProjectResourcesSettings;

namespace AnimationUtility {

struct Context {
  Ref<IAnimationService> Animation;
  Ref<IResourcesService> Resources;
  Ref<IAudioService> Audio;
  Ref<IHapticService> Haptic;
  Ref<IUIService> UI;
};

struct CoinFlight {
  // Without this, the caller has put the coins in the wallet already.
  bool addResource = false;
  // Announces a grant that the caller made without a reason.
  bool addVirtual = false;
  // What analytics hear of the grant.
  std::string reason;
  ResourceAcquireType acquireType = ResourceAcquireType::Free;
  // Seconds that the sequence runs on after the last coin.
  float endInterval = 0;
  // Counts up coin by coin, instead of holding the old balance until the last one.
  bool updateCounterImmediately = false;
};

// Flies coins to the top bar's counter. Empty when nothing was shown, and then nothing was added.
std::optional<Sequence> PlayFlyingCoins(const Context& ctx, const ProjectResourcesSettings& settings,
                                        int amount, Vec2 startPos, const CoinFlight& flight = {});

// The coins of the level reward.
int GetPendingCoinsReward(const ProjectResourcesSettings& settings);

}  // namespace AnimationUtility
}  // namespace Lexora
