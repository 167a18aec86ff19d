#pragma once

#include "framework/lifecycle/initializable.h"

namespace Corvane {

class INetworkService : public virtual IService {
 public:
  // Also true, offline, for a player who may play without a connection.
  virtual bool HasConnection() const = 0;
  // Has no time limit. With `withUI` the no-connection popup covers the wait.
  virtual Task<> WaitNetworkAsync(CancellationToken token, bool withUI) = 0;
};

}  // namespace Corvane
