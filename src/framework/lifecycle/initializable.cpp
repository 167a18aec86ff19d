/*
 * Runs the life of one item and brings up batches of them. Each start makes a new lifetime source,
 * and an item counts as initialised only if that source is still live once its own work ends. A
 * batch is injected first, then started in two stages, and stops with an exception if it is
 * abandoned meanwhile.
 */
#include "framework/lifecycle/initializable.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace Corvane {

Task<> Initializable::InitializeAsync(CancellationToken token) {
  _cancellationTokenSource = CancellationTokenSource::Linked({Application::ExitToken()});
  // Taken before the wait, because a Release during it drops the source. This token then reads as
  // cancelled, and the throw below keeps a released item from being marked initialised.
  const CancellationToken life = _cancellationTokenSource->Token();
  co_await OnInitializeAsync(token);
  life.ThrowIfCancellationRequested();
  _initialized = true;
}

void Initializable::Release() {
  // Runs first, while the lifetime token and the disposables are still usable.
  Log::Guard([this] { OnRelease(); });
  _disposables.Dispose();
  _cancellationTokenSource.reset();
  _initialized = false;
}

CancellationToken Initializable::LifetimeCancellationToken() const {
  // A temporary source cancels its token as it goes.
  return _cancellationTokenSource ? _cancellationTokenSource->Token() : CancellationTokenSource().Token();
}

namespace InitializableUtility {

Task<> InitializeAsync(Items items, Ref<Container> injectionContainer, CancellationToken token,
                       CancellationToken abandon) {
  std::erase_if(items, [](const auto& item) { return item->Initialized(); });
  for (const auto& item : items) item->Inject(*injectionContainer);

  Items ordered, concurrent;
  // Orders 2, -1, 0 run as 0, then 2, then -1. Equal orders keep their place in the list.
  for (const auto& item : items) (item->Order() >= 0 ? ordered : concurrent).push_back(item);
  std::ranges::stable_sort(ordered, {}, &IInitializable::Order);

  for (const auto& item : ordered) {
    co_await item->InitializeAsync(token);
    abandon.ThrowIfCancellationRequested();
  }
  std::vector<Task<>> running;
  for (const auto& item : concurrent) running.push_back(item->InitializeAsync(token));
  co_await WhenAll(std::move(running));
  abandon.ThrowIfCancellationRequested();
}

Task<> WaitUntilAllInitializedAsync(Items items, CancellationToken token) {
  return WaitUntil(
      [items = std::move(items)] { return std::ranges::all_of(items, &IInitializable::Initialized); },
      std::move(token));
}

}  // namespace InitializableUtility
}  // namespace Corvane
