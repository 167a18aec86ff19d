/*
 * Compares the resident file-backed memory of the process before and after ReleaseFreeMemory, then
 * uses code, constants, relocated pointers and a changed variable to show that they still work.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/display.h"

namespace Engine {
namespace {

long ResidentFileKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The label is 8 characters long; stol skips the blanks after it and stops at the unit.
    if (line.starts_with("RssFile:")) return std::stol(line.substr(8));
  }
  // Without the line both readings are -1, and the test fails, as -1 is not less than -1.
  return -1;
}

struct Shape {
  virtual ~Shape() = default;
  virtual int Corners() const = 0;
};
struct Square : Shape {
  int Corners() const override { return 4; }
};

int Twice(int value) { return 2 * value; }
int Thrice(int value) { return 3 * value; }
// Pointers that the loader relocates and then makes read-only: the pages that must not go back to the file.
int (*const Multipliers[])(int) = {Twice, Thrice};
const char* const Words[] = {"alpha", "beta"};
int counter = 0;

TEST(ReleaseFreeMemory, LetsGoOfCodeAndConstantsButKeepsWhatTheLoaderWrote) {
  const std::unique_ptr<Shape> shape = std::make_unique<Square>();
  // Written before the release, so that the final 42 proves the change was kept.
  counter = 41;
  const long before = ResidentFileKiB();

  ReleaseFreeMemory();

  EXPECT_LT(ResidentFileKiB(), before);
  EXPECT_EQ(shape->Corners(), 4);
  EXPECT_EQ(Multipliers[0](5) + Multipliers[1](5), 25);
  EXPECT_STREQ(Words[1], "beta");
  EXPECT_EQ(std::strlen(Words[0]), 5u);
  EXPECT_EQ(++counter, 42);
  EXPECT_EQ(std::to_string(counter), "42");
}

}  // namespace
}  // namespace Engine
