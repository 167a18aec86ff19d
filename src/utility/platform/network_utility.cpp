/*
 * Tells whether the device is online and waits for a connection, by watching that flag or by
 * pinging a host.
 */
#include "utility/platform/network_utility.h"

#include "engine/async/waits.h"
#include "engine/platform/device.h"

namespace Corvane::NetworkUtility {

bool HasConnection() { return Application::IsOnline(); }

Task<> WaitNetworkAsync(CancellationToken token) {
  return HasConnection() ? Task<>() : WaitUntil(&HasConnection, std::move(token));
}

Task<> WaitNetworkAsyncReliable(PingCallback syncResult, std::string pingServer) {
  // Starting at 0 forces a first ping; results of -1, 0 and 35 take three rounds.
  for (float milliseconds = 0; milliseconds <= 0;) milliseconds = co_await WaitPing(pingServer, syncResult);
}

Task<float> WaitPing(std::string pingServer, PingCallback syncResult) {
  const Task<int> ping = Application::Ping(pingServer);
  do {
    // Waiting before the first check also spaces out the retries of WaitNetworkAsyncReliable.
    co_await Delay(0.1f);
  } while (!ping.IsDone());
  if (syncResult) syncResult(ping.Result());
  co_return static_cast<float>(ping.Result());
}

}  // namespace Corvane::NetworkUtility
