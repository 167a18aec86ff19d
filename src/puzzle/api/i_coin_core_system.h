#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "framework/core_systems/core_system.h"

namespace Lexora {

struct CoinCollectedInfo {
  std::string CategoryId;
  Vec2 CollectWorldPosition{};
};

// A coin on a word, paid when the word's category matches.
struct CoinToken {
  using Callback = std::function<void(const CoinCollectedInfo&)>;

  std::string WordId;
  std::string CategoryId;
  int CoinAmount = 0;
  bool ProvidesHintPriority = false;
  // The bubble, which the coin's owner draws.
  Ref<Node> ViewTransform;
  bool IsCollected = false;
  Callback OnCollected;
};

// Coins that are still on the board when a level starts or ends are dropped unpaid.
class ICoinCoreSystem : public virtual ICoreSystem {
 public:
  virtual bool IsWordOccupied(const std::string& wordId) const = 0;
  virtual std::shared_ptr<CoinToken> RegisterCoin(std::string wordId, std::string categoryId, int coinAmount,
                                                  bool providesHintPriority,
                                                  CoinToken::Callback onCollected) = 0;
  virtual void SetCoinView(const std::shared_ptr<CoinToken>& token, Ref<Node> viewTransform) = 0;
  virtual void Unregister(const std::shared_ptr<CoinToken>& token) = 0;
};

}  // namespace Lexora
