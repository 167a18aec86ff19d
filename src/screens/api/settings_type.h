#pragma once

namespace Lexora {

// Where the settings popup is opened from.
enum class SettingsType { Menu, Game };

// The language of the interface, or the second language of the words.
enum class LocaleType { Yours, Foreign };

}  // namespace Lexora
