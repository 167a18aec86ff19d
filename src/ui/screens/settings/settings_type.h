#pragma once

namespace Lexora {

// Where the settings popup is opened from.
enum class SettingsType { Menu, Game };

}  // namespace Lexora
