/*
 * Takes the short name and the leading number out of a level's asset name.
 */
#include "framework/level/level_settings.h"

#include "utility/text/string_extensions.h"

namespace Corvane {
namespace {
constexpr std::string_view Suffix = "_Level";
}

std::string LevelSettings::GetLevelShortName() const {
  return _assetName.ends_with(Suffix) ? RemoveLastOccurence(_assetName, Suffix) : _assetName;
}

int LevelSettings::GetLevelName() const {
  if (!_assetName.ends_with(Suffix)) return -1;
  // The suffix itself has an underscore, so find succeeds: "12_Forest_Level" gives 12,
  // "Forest_Level" gives -1.
  return TryParseInt(_assetName.substr(0, _assetName.find('_'))).value_or(-1);
}

}  // namespace Corvane
