/*
 * A source and its tokens share one State, which holds the flag, the callbacks and the links to
 * parent tokens. Cancelling sets the flag, drops the links and completes the callback list.
 */
#include "engine/async/cancellation.h"

#include "engine/reactive/subscriber_list.h"

namespace Engine {

struct CancellationToken::State {
  bool cancelled = false;
  std::shared_ptr<SubscriberList> callbacks = std::make_shared<SubscriberList>();
  DisposableBag links;

  void Cancel() {
    // The flag is set before callbacks run, so a Cancel from within one returns here.
    if (std::exchange(cancelled, true)) return;
    links.Dispose();
    callbacks->Complete();
  }
};

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCancelled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
  return _state ? _state->callbacks->Add({}, std::move(callback)) : Subscription();
}

CancellationTokenSource::CancellationTokenSource() {
  _token._state = std::make_shared<CancellationToken::State>();
}

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationTokenSource source;
  for (const CancellationToken& token : tokens) {
    // Weak, so that a long-lived parent token does not keep this state alive.
    source._token._state->links += token.Register([weak = std::weak_ptr(source._token._state)] {
      if (const auto state = weak.lock()) state->Cancel();
    });
  }
  return source;
}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
  // Takes the old state and cancels it on leaving the function, when the new token is already in
  // place for callbacks to see.
  CancellationTokenSource previous(std::move(*this));
  _token = std::move(other._token);
  return *this;
}

void CancellationTokenSource::Cancel() {
  // The local copy keeps the state alive should a callback destroy this source. A moved-from
  // source has none.
  if (const auto state = _token._state) state->Cancel();
}

}  // namespace Engine
