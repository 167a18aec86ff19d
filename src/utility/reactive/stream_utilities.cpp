/*
 * Adds shortcuts for bool streams, turns callback methods into streams, and routes exceptions
 * thrown by subscribers to the log.
 */
#include "utility/reactive/stream_utilities.h"

#include "engine/core/log.h"

namespace Corvane {

Subscription StreamUtilities::OnceTrue(const Observable<bool>& stream, std::function<void()> callback) {
  return OnceWhen(stream, std::identity(), std::move(callback));
}

Task<> StreamUtilities::WaitTrue(const Observable<bool>& stream, CancellationToken token) {
  // The inner task is a parameter, so the coroutine frame owns it; a capture would die with the
  // temporary lambda.
  return
      [](Task<bool> match) -> Task<> { co_await match; }(WaitWhen(stream, std::identity(), std::move(token)));
}

Observable<> StreamUtilities::ConvertToStream(std::function<void(std::function<void()>)> method) {
  return Observable<>([method = std::move(method)](auto next, auto onCompleted) {
    const auto done = std::make_shared<Subject<>>();
    // Subscribing comes first because `method` may call back at once, and a Subject does not
    // replay.
    Subscription subscription = done->Subscribe(std::move(next), std::move(onCompleted));
    method([done] {
      done->OnNext();
      done->Dispose();
    });
    return subscription;
  });
}

void StreamProviderInitializer::Initialize() {
  SubscriberList::SetUnhandledExceptionHandler(&Log::Exception);
}

}  // namespace Corvane
