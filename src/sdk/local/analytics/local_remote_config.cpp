#include "sdk/local/analytics/local_remote_config.h"

#include "engine/async/waits.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"

namespace Sdk {
namespace {

// A JSON string is passed as it stands, any other value as its JSON text.
RemoteValues ReadServerFile() {
  const std::string text = Files::Read(Application::DataPath("remote_config.json")).value_or("{}");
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
