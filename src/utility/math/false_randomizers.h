#pragma once

#include <optional>
#include <vector>

// Weighted pickers that draw without replacement: in each cycle an index comes up exactly as often
// as its weight. A draw throws when no weight is positive.
namespace Corvane {

class FalseRandomizerInt {
 public:
  // `currentChances` resumes a cycle from what CurrentChances gave.
  explicit FalseRandomizerInt(std::vector<int> chances,
                              std::optional<std::vector<int>> currentChances = std::nullopt)
      : _chances(std::move(chances)), _currentChances(currentChances.value_or(_chances)) {}

  // The draws left per index.
  const std::vector<int>& CurrentChances() const { return _currentChances; }
  int GetNextRandomIndex();
  // -1 when no weight is positive.
  static int GetRandomIndex(const std::vector<int>& probabilities, int total);

 private:
  std::vector<int> _chances;
  std::vector<int> _currentChances;
};

class FalseRandomizerIntSimple {
 public:
  explicit FalseRandomizerIntSimple(std::vector<int> chances) : _chances(std::move(chances)) {
    FillIndices();
  }

  int GetNextRandomIndex();
  void FillIndices();

 private:
  std::vector<int> _chances;
  std::vector<int> _indices;
};

}  // namespace Corvane
