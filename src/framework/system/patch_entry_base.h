#pragma once

#include <string>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {

// Names the player whom a remote patch is meant for.
struct PatchEntryBase {
  int Version = 0;
  std::string DeviceId;
  std::string Uuid;
  std::string DeviceIdHash;

  void Bind(JsonFields& field) {
    field("Version", Version);
    field("DeviceId", DeviceId);
    field("Uuid", Uuid);
    field("DeviceIdHash", DeviceIdHash);
  }
};

}  // namespace Corvane
