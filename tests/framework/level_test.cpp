/*
 * Builds level settings from asset names and checks the short name and number taken from each,
 * then stores a typed value in a level view and reads it back by key with a matching, an absent
 * and a wrong type.
 */
#include "framework/level/level_settings.h"
#include "framework/level/level_view.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

TEST(LevelBasesTest, NamesComeFromTheAssetName) {
  // One "_Level" ending is cut, and its case counts: "7_Level_Level" keeps "7_Level", while
  // "12_level" stays whole and gets -1 despite its digits. So does 99999999999, which is too large
  // for a 32-bit int.
  const std::tuple<const char*, const char*, int> cases[] = {{"12_Level", "12", 12},
                                                             {"007_Forest_Level", "007_Forest", 7},
                                                             {"7_Level_Level", "7_Level", 7},
                                                             {"12_level", "12_level", -1},
                                                             {"Forest_Level", "Forest", -1},
                                                             {" +3 _Level", " +3 ", 3},
                                                             {"99999999999_Level", "99999999999", -1},
                                                             {"_Level", "", -1}};
  for (const auto& [asset, shortName, number] : cases) {
    const Corvane::LevelSettings level(asset);
    EXPECT_EQ(level.GetLevelShortName(), shortName);
    EXPECT_EQ(level.GetLevelName(), number) << asset;
  }
}

TEST(LevelBasesTest, AReferenceOfAnotherTypeThrowsAndAnAbsentOneIsEmpty) {
  Corvane::LevelView view;
  view.LevelData["Rows"] = std::make_shared<IntReference>(6);
  EXPECT_EQ(view.GetLevelReference<int>("Rows"), 6);
  EXPECT_EQ(view.TryGetLevelReference<int>("Columns"), std::nullopt);
  EXPECT_THROW(view.GetLevelReference<bool>("Rows"), std::bad_cast);
}

}  // namespace
}  // namespace Lexora
