/*
 * Starts the game on a copy of its assets in which one settings file has an extra entry, and
 * expects the start to fail with an error that names both the file and the entry. The copy is made
 * of links, except for what has to differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"

namespace Lexora {
namespace {

namespace fs = std::filesystem;

// The game's assets but for a live_ops.json that names a live-op nobody makes.
TEST(InstallLiveOpsTest, AnEntryWithoutAMakerStopsTheStart) {
  const TempFolder assets, data;
  const fs::path real = Game::DefaultOptions().assetsDir, root = assets.Path();
  for (const auto& entry : fs::directory_iterator(real)) {
    if (entry.path().filename() != "settings")
      fs::create_symlink(entry.path(), root / entry.path().filename());
  }
  // A real folder, since a link would lead the write below into the game's own settings.
  fs::create_directory(root / "settings");
  for (const auto& entry : fs::directory_iterator(real / "settings")) {
    // Left out for the same reason: the changed file must be a new one, not a link to the
    // original.
    if (entry.path().filename() != "live_ops.json")
      fs::create_symlink(entry.path(), root / "settings" / entry.path().filename());
  }
  Json settings = Json::parse(Files::Read(real / "settings/live_ops.json").value());
  settings["LiveOps"].push_back({{"Name", "Lottery"}, {"MinStartLevelIndex", 3}});
  Files::Write(root / "settings/live_ops.json", settings.dump());

  DriverOptions options{.dataDir = data.Path(), .assetsDir = assets.Path()};
  // The driver is built inside the lambda because its constructor is what should throw.
  EXPECT_THAT([&] { Driver game(options); },
              testing::ThrowsMessage<AssetError>(
                  testing::AllOf(testing::HasSubstr("live_ops.json"), testing::HasSubstr("\"Lottery\""))));
}

}  // namespace
}  // namespace Lexora
