/*
 * Runs the bare engine on the driver's virtual clock, in frames of fixed length, so that a test's
 * timing does not depend on the machine.
 */
#include "support/engine_test.h"

#include "app/game.h"
#include "drive/driver.h"

namespace Lexora {
namespace {

RuntimeOptions TestOptions() {
  RuntimeOptions options = Game::DefaultOptions();
  options.virtualClock = DriverOptions().clock;
  options.echoLevel = LogLevel::Exception;
  return options;
}

}  // namespace

EngineTest::EngineTest() : runtime(TestOptions()) {}

void EngineTest::TearDown() { EXPECT_EQ(TakeErrors(), Strings()); }

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime.Step(Driver::FrameSeconds);
}

// Sixty frames make a second: 0.5 becomes 30.
void EngineTest::Wait(double seconds) { Step(Saturate(std::round(seconds * 60))); }

}  // namespace Lexora
