#include "sdk/local/analytics/local_remote_config.h"

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace Sdk {
namespace {

// A server's limit for all the values together.
constexpr uintmax_t MostServerFileBytes = 1 << 20;

// A JSON string is passed as it stands, any other value as its JSON text. A file too large to be
// served is as if the server held nothing.
RemoteValues ReadServerFile() {
  const std::string path = Application::DataPath("remote_config.json");
  if (const auto size = Files::Size(path); size > MostServerFileBytes) {
    Log::Error("remote_config.json is ignored: {} bytes is more than a server sends", *size);
    return {};
  }
  const std::string text = Files::Read(path).value_or("{}");
  RemoteValues values;
  for (const auto& [token, value] : FromJsonText<std::map<std::string, JsonDocument>>(text)) {
    values[token] = JsonTree::IsString(value.Root()) ? FromJson<std::string>(value.Root()) : value.Text();
  }
  return values;
}

}  // namespace

Task<> LocalRemoteConfig::FetchAsync(TimeSpan cacheExpiration) {
  Record("Fetch", Args()("cacheExpiration", TotalSeconds(cacheExpiration)));
  _status = FetchStatus::Pending;
  return Answer([this] {
    _status = FetchStatus::Failure;
    if (Mode() == "fail" || !Application::IsOnline())
      throw std::runtime_error("The server cannot be reached");
    _fetched = ReadServerFile();
    _status = FetchStatus::Success;
  });
}

Task<bool> LocalRemoteConfig::ActivateAsync() {
  Record("Activate");
  co_await NextFrame();
  if (Mode() == "fail_activate") throw std::runtime_error("The fetched values cannot be activated");
  co_return std::exchange(_active, _fetched) != _fetched;
}

}  // namespace Sdk
