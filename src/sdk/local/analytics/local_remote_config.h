#pragma once

#include "sdk/local/stand_in.h"
#include "sdk/remote_config.h"

namespace Sdk {

// Its server is remote_config.json in the data folder. "fail" and "silent" are about the fetch.
class LocalRemoteConfig : public StandIn, public IRemoteConfig {
 public:
  LocalRemoteConfig() : StandIn("remote_config", {"ok", "fail", "fail_activate", "silent"}) {}

  Task<> FetchAsync(TimeSpan cacheExpiration) override;
  FetchStatus LastFetchStatus() const override { return _status; }
  Task<bool> ActivateAsync() override;
  RemoteValues AllValues() const override { return _active; }

 private:
  FetchStatus _status = FetchStatus::Pending;
  RemoteValues _fetched;
  RemoteValues _active;
};

}  // namespace Sdk
