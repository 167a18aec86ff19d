#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "engine/inject/container.h"
#include "utility/namespaces.h"

namespace Corvane {

// The life of a service or core system: constructed, injected, initialised, released.
class IInitializable : public virtual Object {
 public:
  virtual bool Initialized() const = 0;
  // From 0 up: initialised alone, in this order. Negative: together, after those.
  virtual int Order() const = 0;
  virtual void SetOrder(int order) = 0;
  virtual Task<> InitializeAsync(CancellationToken token) = 0;
  virtual void Release() = 0;
};

// Marks what lives from start-up to quit. Service interfaces derive from it virtually.
class IService : public virtual IInitializable {};

class Initializable : public virtual IInitializable {
 public:
  bool Initialized() const final { return _initialized; }
  int Order() const override { return _order; }
  void SetOrder(int order) final { _order = order; }
  Task<> InitializeAsync(CancellationToken token) final;
  void Release() final;

 protected:
  // The token is the caller's and may be cancelled long before the release.
  virtual Task<> OnInitializeAsync(CancellationToken) { return {}; }
  // Also called on an item that was never injected or initialised.
  virtual void OnRelease() {}

  // Cancelled at release and at exit, and so outside the item's life.
  CancellationToken LifetimeCancellationToken() const;

  // Disposed after OnRelease.
  DisposableBag _disposables;

 private:
  std::optional<CancellationTokenSource> _cancellationTokenSource;
  bool _initialized = false;
  int _order = -1;
};

namespace InitializableUtility {

using Items = std::vector<std::shared_ptr<IInitializable>>;

// Injects every item, initialises the ordered ones one by one, then the rest together.
// Once `abandon` is cancelled no further item starts.
Task<> InitializeAsync(Items items, Ref<Container> injectionContainer, CancellationToken token,
                       CancellationToken abandon = {});
Task<> WaitUntilAllInitializedAsync(Items items, CancellationToken token);

}  // namespace InitializableUtility
}  // namespace Corvane
