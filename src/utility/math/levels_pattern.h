/*
 * Lists level numbers at regular intervals, with GetLevels choosing the generator for a pattern.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane {

enum class LevelsPattern { Pattern_4_8_11_Plus3, Pattern_Each5, Pattern_Each10 };

// Each gives the numbers of its pattern that are below `totalLevels`.
namespace LevelsPatternExtensions {

inline std::vector<int> GeneratePattern_4_8_11_Plus3(int totalLevels) {
  std::vector<int> levels;
  // Steps by 4 once and by 3 afterwards: a total of 15 gives 4, 8, 11, 14. The 64-bit counter
  // cannot overflow near the largest int.
  for (int64_t level = 4; level < totalLevels; level += level == 4 ? 4 : 3)
    levels.push_back(static_cast<int>(level));
  return levels;
}

inline std::vector<int> GeneratePattern_Each(int totalLevels, int each) {
  // A step of zero or less would never reach the total.
  if (each <= 0) throw std::out_of_range("each");
  std::vector<int> levels;
  // The total itself is left out: 15 in steps of 5 gives 5 and 10.
  for (int64_t level = each; level < totalLevels; level += each) levels.push_back(static_cast<int>(level));
  return levels;
}

inline std::vector<int> GetLevels(LevelsPattern pattern, int totalLevels) {
  switch (pattern) {
    case LevelsPattern::Pattern_4_8_11_Plus3:
      return GeneratePattern_4_8_11_Plus3(totalLevels);
    case LevelsPattern::Pattern_Each5:
      return GeneratePattern_Each(totalLevels, 5);
    case LevelsPattern::Pattern_Each10:
      return GeneratePattern_Each(totalLevels, 10);
  }
  // Reached only by a value cast from outside the enumerators.
  throw std::out_of_range("pattern " + std::to_string(static_cast<int>(pattern)));
}

}  // namespace LevelsPatternExtensions
}  // namespace Corvane
