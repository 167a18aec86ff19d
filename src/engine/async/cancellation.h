#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/reactive/subscription.h"

namespace Engine {

// How a cancelled task ends. Never logged.
class OperationCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was cancelled"; }
};

// A default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  // Calls back on cancellation; at once when that has already happened.
  Subscription Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  struct State;
  std::shared_ptr<State> _state;
};

// Cancels when told to, when a linked token does, and when it is destroyed or assigned over:
// `_source = {};` cancels the old work and is ready for new.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
  ~CancellationTokenSource() { Cancel(); }

  CancellationToken Token() const { return _token; }
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  void Cancel();

 private:
  CancellationToken _token;
};

}  // namespace Engine
