#pragma once

#include <string>
#include <vector>

#include "engine/assets/string_tables.h"
#include "utility/namespaces.h"

namespace Lexora::LiveOps {

// An entry of the "LiveOps" table.
inline LocalizedString LiveOpsText(std::string key, std::vector<std::string> arguments = {}) {
  return {.table = "LiveOps", .key = std::move(key), .arguments = std::move(arguments)};
}

}  // namespace Lexora::LiveOps
