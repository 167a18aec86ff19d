#pragma once

#include <string>
#include <vector>

#include "engine/assets/string_tables.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "utility/namespaces.h"

namespace Lexora::LiveOps {

// An entry of the "LiveOps" table.
inline LocalizedString LiveOpsText(std::string key, std::vector<std::string> arguments = {}) {
  return {.table = "LiveOps", .key = std::move(key), .arguments = std::move(arguments)};
}

inline constexpr Vec2 RewardChipSize{170, 200};

// A reward's picture on a card with "x{0}" under it; a large one for the boxes of an offer.
void BuildRewardChip(Node& parent, Sprite sprite, int amount, bool large = false);

}  // namespace Lexora::LiveOps
