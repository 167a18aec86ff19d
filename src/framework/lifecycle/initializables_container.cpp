/*
 * Takes a group of items from first start to quit. InitializeAsync finds the event and tick
 * containers, subscribes to quit, brings the items up and then registers their ticks. Release
 * cancels a pass still under way, then unregisters and releases the items. The ticks container is
 * shared through the injection container, so another group may have started it already.
 */
#include "framework/lifecycle/initializables_container.h"

#include "engine/core/log.h"
#include "framework/lifecycle/engine_callbacks.h"
#include "framework/lifecycle/ticks_container.h"
#include "sdk/crash_reporter.h"

namespace Corvane {

InitializablesGroup::~InitializablesGroup() {
  for (const auto& item : _released) item->MarkDestroyed();
}

void InitializablesGroup::Add(std::shared_ptr<IInitializable> item) {
  if (std::ranges::find(_runtimeList, item) == _runtimeList.end()) _runtimeList.push_back(std::move(item));
}

// Logs and throws when T is not bound, so the bindings must be in place before InitializeAsync.
template <class T>
Ref<T> InitializablesGroup::Require(const char* name) const {
  if (const Ref<T> found = _injectionContainer->TryResolve<T>()) return found;
  const std::string message =
      fmt::format("Error resolving {}, bind it before initializing {}", name, _itemTypeName);
  Log::Error("{}", message);
  throw std::logic_error(message);
}

Task<> InitializablesGroup::InitializeAsync(CancellationToken token) {
  if (_initialized) {
    Log::Info("Container of {} already initialized", _itemTypeName);
    co_return;
  }
  const auto events = Require<IGameEventsContainer>("IGameEventsContainer");
  _ticksContainer = Require<ITicksContainer>("ITicksContainer");
  if (!_ticksContainer->Initialized() &&
      !TicksContainerExtensions::Initialize(*_ticksContainer, *_injectionContainer)) {
    throw std::logic_error("Cannot initialize " + _itemTypeName + " without a tick manager");
  }
  // Subscribed before the wait, so that a quit in the middle of initialisation releases the group
  // too.
  _quitHandler = events->OnApplicationQuitEvent().Subscribe([this] { Release(); });

  // Throws if Release ran meanwhile, so the lines below do not register ticks for released items.
  co_await InitializableUtility::InitializeAsync(_runtimeList, _injectionContainer, token, _pass.Token());
  for (const auto& item : _runtimeList) _ticksContainer->TryAddTicks(*item);
  _initialized = true;
}

void InitializablesGroup::Release() {
  _pass = {};
  if (_ticksContainer) {
    // The list is emptied before the walk, so a release that calls back into the group cannot
    // disturb the loop.
    for (const auto& item : std::exchange(_runtimeList, {})) {
      _released.push_back(item);
      // Ticks stop before the item is released, so it is not ticked half torn down.
      _ticksContainer->TryRemoveTicks(*item);
      Log::Guard([&] { item->Release(); });
    }
    _ticksContainer->TryRelease();
  } else {
    Sdk::ReportNonFatal("[MANUAL] TicksContainer");
  }
  _quitHandler.Dispose();
  _initialized = false;
}

}  // namespace Corvane
