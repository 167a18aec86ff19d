#pragma once

#include <map>
#include <string>

#include "engine/async/task.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"

namespace Sdk {

enum class FetchStatus { Success, Failure, Pending };
ENUM_NAMES(FetchStatus, Success, Failure, Pending)

using RemoteValues = std::map<std::string, std::string>;

class IRemoteConfig : public virtual Engine::Object {
 public:
  // Asks the server unless the last fetch is younger than `cacheExpiration`.
  virtual Engine::Task<> FetchAsync(Engine::TimeSpan cacheExpiration) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  // Makes the fetched values the active ones. True when that changed any.
  virtual Engine::Task<bool> ActivateAsync() = 0;
  virtual RemoteValues AllValues() const = 0;
};

}  // namespace Sdk
