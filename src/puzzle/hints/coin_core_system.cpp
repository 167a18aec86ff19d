/*
 * Keeps the coins that lie on words of the board and pays them out when their category is matched
 * or completed. Owners register a token, may attach a view to it later, and hear through its
 * callback when it is collected. Collect takes a category's tokens off the shared list, and
 * PayInOneFlight then tells the owners and sends the sum to the wallet, by flying icons or
 * directly. The start and the completion of a level both empty the list without paying.
 */
#include "puzzle/hints/coin_core_system.h"

#include "engine/platform/preferences.h"
#include "kit/audio/i_audio_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"
#include "puzzle/api/i_game_generic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"

namespace Lexora {

void CoinCoreSystem::Construct(Ref<IWordGridCoreSystem> wordGrid,
                               Ref<ILevelExecutionCoreSystem> levelExecution,
                               Ref<IAnimationService> animation, Ref<IResourcesService> wallet,
                               Ref<IAudioService> audio, Ref<IHapticService> haptics, Ref<IUIService> ui,
                               Ref<IGameGenericService> game) {
  _wordGrid = wordGrid;
  _levelExecution = levelExecution;
  _game = game;
  // Bundled in this order to fit the context that the flying coins animation takes.
  _services = {animation, wallet, audio, haptics, ui};
}

Task<> CoinCoreSystem::OnInitializeAsync(CancellationToken) {
  // The extra parameters are ignored, so one handler fits both streams. If both report the same
  // category, the second finds no tokens left and pays nothing.
  const auto collect = [this](const std::string& category, const auto&...) { Collect(category); };
  const auto reset = [this] { _coins.clear(); };
  _disposables += _wordGrid->OnCategoryMatched().Subscribe(collect);
  _disposables += _wordGrid->OnCategoryCompletedStream().Subscribe(collect);
  _disposables += _levelExecution->OnLevelStartedStream().Subscribe(reset);
  _disposables += _levelExecution->OnLevelCompletedStream().Subscribe(reset);
  return {};
}

bool CoinCoreSystem::IsWordOccupied(const std::string& wordId) const {
  return std::ranges::find(_coins, wordId, &CoinToken::WordId) != _coins.end();
}

// The token is shared between the list and the caller, who can still read it after it has been
// collected or dropped. Nothing here stops a second coin on the same word; IsWordOccupied is there
// to ask first.
std::shared_ptr<CoinToken> CoinCoreSystem::RegisterCoin(std::string wordId, std::string categoryId,
                                                        int coinAmount, bool providesHintPriority,
                                                        CoinToken::Callback onCollected) {
  return _coins.emplace_back(
      std::make_shared<CoinToken>(CoinToken{.WordId = std::move(wordId),
                                            .CategoryId = std::move(categoryId),
                                            .CoinAmount = coinAmount,
                                            .ProvidesHintPriority = providesHintPriority,
                                            .OnCollected = std::move(onCollected)}));
}

void CoinCoreSystem::SetCoinView(const std::shared_ptr<CoinToken>& token, Ref<Node> viewTransform) {
  // A null token is ignored, and the start sound is not played either.
  if (!token) return;
  token->ViewTransform = std::move(viewTransform);
  _services.Audio->PlaySoundOneShot(AudioId::CoinTimerStart);
}

const CoinToken* CoinCoreSystem::PriorityCoin() const {
  // The first flagged token in order of registration wins.
  const auto coin = std::ranges::find(_coins, true, &CoinToken::ProvidesHintPriority);
  return coin == _coins.end() ? nullptr : coin->get();
}

void CoinCoreSystem::Collect(const std::string& category) {
  // What the coins' owners store of them goes in one commit with the coins themselves.
  const Preferences::Batch batch;
  // A filtered copy is walked rather than the list itself, because Unregister erases from the list
  // inside the loop.
  Tokens collected = _coins;
  std::erase_if(collected, [&](const auto& token) { return token->CategoryId != category; });
  if (collected.empty()) return;
  for (const auto& token : collected) {
    // Tokens are marked and removed before any callback runs, so a callback that leads back here
    // cannot have them paid twice.
    token->IsCollected = true;
    Unregister(token);
  }
  _services.Audio->PlaySoundOneShot(AudioId::CoinTimerCollect);
  // Coins of 5 and 7 fly as two sums when flights are separate, and as one sum of 12 otherwise.
  if (!_separateCoinFlights) return PayInOneFlight(collected);
  for (const auto& token : collected) PayInOneFlight({token});
}

void CoinCoreSystem::PayInOneFlight(const Tokens& tokens) {
  // The first token sets the position for the whole group, so the list must not be empty; Collect
  // makes sure of that.
  const Vec2 position = CollectPosition(*tokens.front());
  int amount = 0;
  for (const auto& token : tokens) {
    // Owners are told even if the coin is worth nothing. With amounts 5 and 0 both callbacks run
    // and 5 is paid.
    if (token->OnCollected) token->OnCollected({token->CategoryId, position});
    // A sum past the integer range stops at the limit instead of wrapping round to a negative
    // amount.
    amount = SaturatingAdd(amount, token->CoinAmount);
  }
  if (amount <= 0) return;
  const ProjectResourcesSettings& settings = *_game->GameplaySettings().ProjectResourcesSettings;
  // Board coins are paid without a reason, so the wallet announces nothing of them.
  if (AnimationUtility::PlayFlyingCoins(_services, settings, amount, position, {.addResource = true})) return;
  // Paid now rather than as the icons land, in the same commit as their owners' records.
  _services.Resources->Add(ResourceType::Coins, amount);
  _services.Animation->CollectResource(ResourceType::Coins, amount, position, false);
}

// The coin's own bubble, or the middle of its word's row.
Vec2 CoinCoreSystem::CollectPosition(const CoinToken& token) const {
  const Ref<DraggableWidget> tile = _wordGrid->GetDraggableWidget(token.WordId);
  // With separate flights a coin that has a view starts from that view. In the other cases a tile
  // still on the board gives its row, and with 4 columns the tile at column 2 counts as the
  // middle. If that place is empty, the view is used after all, or the origin if there is none.
  if (tile && !(_separateCoinFlights && token.ViewTransform)) {
    const TileGrid& grid = _wordGrid->Grid();
    if (const auto middle = grid[{tile->GridIndices().row, grid.Columns() / 2}])
      return middle->GetNode().Position();
  }
  return token.ViewTransform ? token.ViewTransform->Position() : Vec2();
}

}  // namespace Lexora
