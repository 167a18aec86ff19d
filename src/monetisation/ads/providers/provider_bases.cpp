/*
 * Runs the load, show and reload cycle of full-screen ads, driven by the SDK events that Listen
 * connects.
 */
#include "monetisation/ads/providers/provider_bases.h"

namespace Corvane {
namespace {
// 64 seconds.
constexpr int LongestBackOffPower = 6;
}  // namespace

bool FullScreenProvider::HasAd(bool doRequest) {
  // Read before Load, so the call that starts a request still answers false.
  const bool ready = IsReady();
  if (!ready && doRequest) Load();
  return ready;
}

void FullScreenProvider::Show(const std::string& placement) {
  // Set before Display: a failure reported at once then ends in OnEnded, which clears it.
  _isShowing.SetValue(true);
  Display(placement);
}

void FullScreenProvider::Dispose() {
  // Unsubscribes before cancelling, so no late failure can schedule another retry.
  FullScreenAdBase::Dispose();
  _retryDisposable.Cancel();
}

void FullScreenProvider::OnLoaded() {
  _retryAttempt = 0;
  _retryDisposable.Cancel();
  _isLoaded.SetValue(true);
}

void FullScreenProvider::OnLoadFailed() {
  _isLoaded.SetValue(false);
  // Failures in a row wait 2, 4, 8, 16, 32, then 64 seconds each time; a load resets the count.
  _retryAttempt = std::min(_retryAttempt + 1, LongestBackOffPower);
  _retryDisposable = TaskUtility::Delay(static_cast<float>(1 << _retryAttempt), [this] { Load(); });
}

void FullScreenProvider::OnEnded() {
  _isLoaded.SetValue(false);
  _isShowing.SetValue(false);
  // Sent once both flags are down and before the next load. Rewarded ads signal from their own
  // event instead.
  if (_format == AdFormat::Interstitial) _onReward.OnNext();
  Load();
}

void OnScreenProvider::Dispose() {
  AdBase::Dispose();
  _isLoaded.SetValue(false);
}

}  // namespace Corvane
