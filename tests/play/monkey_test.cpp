#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace Lexora {
namespace {

// To look into a failure: lexora-monkey --seed N --actions 1000 --trace
class MonkeyTest : public testing::TestWithParam<int> {};

// Half the installs have the debug panels, whose log covers every screen while it is open.
TEST_P(MonkeyTest, BreaksNothing) { Monkey(GetParam(), false, true).Run(1000); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 13), testing::PrintToStringParamName());

}  // namespace
}  // namespace Lexora
