/*
 * Declares the system that holds the board's coins and, through the same list, tells the hint
 * system which word deserves help first. Registered tokens stay in the list until they are
 * collected, unregistered or cleared with the level. The priority getters work out their answer
 * from the list at each call, so they cannot fall behind it.
 */
#pragma once

#include <vector>

#include "puzzle/api/i_coin_core_system.h"
#include "puzzle/api/i_hint_core_system.h"
#include "screens/api/animation_utility.h"

namespace Lexora {

class IGameGenericService;
class ILevelExecutionCoreSystem;
class IWordGridCoreSystem;

class CoinCoreSystem : public Initializable, public ICoinCoreSystem, public IHintCategoryProvider {
 public:
  // Without separate flights, the coins of one category fly as one sum.
  explicit CoinCoreSystem(bool separateCoinFlights = true) : _separateCoinFlights(separateCoinFlights) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IWordGridCoreSystem> wordGrid, Ref<ILevelExecutionCoreSystem> levelExecution,
                 Ref<IAnimationService> animation, Ref<IResourcesService> wallet, Ref<IAudioService> audio,
                 Ref<IHapticService> haptics, Ref<IUIService> ui, Ref<IGameGenericService> game);

  bool IsWordOccupied(const std::string& wordId) const override;
  // The returned token is also the handle for SetCoinView and Unregister.
  std::shared_ptr<CoinToken> RegisterCoin(std::string wordId, std::string categoryId, int coinAmount,
                                          bool providesHintPriority,
                                          CoinToken::Callback onCollected) override;
  void SetCoinView(const std::shared_ptr<CoinToken>& token, Ref<Node> viewTransform) override;
  // Compares pointers, not contents, so a token that has already gone is no error. Nothing is paid
  // and the owner is not called.
  void Unregister(const std::shared_ptr<CoinToken>& token) override { std::erase(_coins, token); }

  bool HasPriorityCategory() const override { return PriorityCoin() != nullptr; }
  // Without a priority coin the text is empty, so callers ask HasPriorityCategory first.
  std::string PriorityCategoryId() const override { return PriorityCoin() ? PriorityCoin()->CategoryId : ""; }
  std::string PriorityWordId() const override { return PriorityCoin() ? PriorityCoin()->WordId : ""; }

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  // Drops the tokens without collecting them; owners that still hold one keep it alive.
  void OnRelease() override { _coins.clear(); }

 private:
  using Tokens = std::vector<std::shared_ptr<CoinToken>>;

  const CoinToken* PriorityCoin() const;
  void Collect(const std::string& category);
  void PayInOneFlight(const Tokens& tokens);
  Vec2 CollectPosition(const CoinToken& token) const;

  bool _separateCoinFlights;
  Ref<IWordGridCoreSystem> _wordGrid;
  Ref<ILevelExecutionCoreSystem> _levelExecution;
  Ref<IGameGenericService> _game;
  // Filled in Construct; the sounds, the payment and the coin flights go through it.
  AnimationUtility::Context _services;
  // Kept in order of registration, which decides between several coins that ask for priority.
  Tokens _coins;
};

}  // namespace Lexora
