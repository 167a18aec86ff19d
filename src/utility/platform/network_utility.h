#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "utility/namespaces.h"

// The device's own connection, whatever the offline-play rule says.
namespace Corvane::NetworkUtility {

// Gets each ping's milliseconds; may be empty.
using PingCallback = std::function<void(int)>;

bool HasConnection();
Task<> WaitNetworkAsync(CancellationToken token);
// Pings until the host answers.
Task<> WaitNetworkAsyncReliable(PingCallback syncResult = {}, std::string pingServer = "example.com");
// Milliseconds; not above 0 for a failed ping.
Task<float> WaitPing(std::string pingServer, PingCallback syncResult = {});

}  // namespace Corvane::NetworkUtility
