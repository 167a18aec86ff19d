#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>

#include "engine/async/task.h"
#include "engine/reactive/subject.h"
#include "utility/namespaces.h"

namespace Corvane {

// On a reactive property that matches already, these call back or finish at once.
inline namespace StreamUtilities {

template <class T, class Predicate, class Callback>
Subscription OnceWhen(const Observable<T>& stream, Predicate predicate, Callback callback) {
  return stream.Where(std::move(predicate)).Take(1).Subscribe(std::move(callback));
}

// Fails when the stream completes without a match.
template <class T, class Predicate>
Task<T> WaitWhen(const Observable<T>& stream, Predicate predicate, CancellationToken token = {}) {
  const CompletionSource<T> match;
  const auto subscriptions = std::make_shared<DisposableBag>();
  *subscriptions += token.Register([match] { match.TrySetCancelled(); });
  *subscriptions += stream.Where(std::move(predicate))
                        .Subscribe([match](const T& value) { match.TrySetResult(value); },
                                   [match] {
                                     match.TrySetException(std::make_exception_ptr(
                                         std::runtime_error("The stream completed without a match")));
                                   });
  // The frame owns the subscriptions, so that they also end when the game quits mid-wait.
  return [](Task<T> task, std::shared_ptr<DisposableBag>) -> Task<T> { co_return co_await task; }(
                                                              match.GetTask(), subscriptions);
}

Subscription OnceTrue(const Observable<bool>& stream, std::function<void()> callback);
Task<> WaitTrue(const Observable<bool>& stream, CancellationToken token = {});

// Every subscriber runs `method`, and gets one value and completion when it calls back.
Observable<> ConvertToStream(std::function<void(std::function<void()>)> method);

}  // namespace StreamUtilities

namespace StreamProviderInitializer {
// Has whatever a subscriber throws logged.
void Initialize();
}  // namespace StreamProviderInitializer

}  // namespace Corvane
