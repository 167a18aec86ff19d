#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "utility/namespaces.h"

namespace Lexora {

using Strings = std::vector<std::string>;

// A bare engine on virtual time, with the game's assets but none of its services.
// An error that the test does not take with TakeErrors fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  void TearDown() override;

  void Step(int frames = 1);
  void Wait(double seconds);
  static Strings TakeErrors() { return Logger::Get().TakeErrors(); }

  Runtime runtime;
};

}  // namespace Lexora
