/*
 * Both pickers refill on the draw after a cycle ends. One counts down the weights that remain, and
 * the other takes entries from a list holding each index once per unit of weight.
 */
#include "utility/math/false_randomizers.h"

#include <numeric>

#include "engine/core/math.h"
#include "utility/collections/list_extensions.h"

namespace Corvane {

int FalseRandomizerInt::GetNextRandomIndex() {
  const auto total = [this] {
    return std::accumulate(_currentChances.begin(), _currentChances.end(), 0, SaturatingAdd);
  };
  if (total() == 0) _currentChances = _chances;
  const int index = GetRandomIndex(_currentChances, total());
  // With no positive weight the index is -1, and at() throws.
  --_currentChances.at(index);
  return index;
}

int FalseRandomizerInt::GetRandomIndex(const std::vector<int>& probabilities, int total) {
  int64_t draw = Random::Range(0, total);
  int lastPossible = -1;
  for (int i = 0; i < std::ssize(probabilities); ++i) {
    // With weights 2, 0, 1, draws 0 and 1 give index 0 and draw 2 gives index 2.
    if ((draw -= probabilities[i]) < 0) return i;
    if (probabilities[i] > 0) lastPossible = i;
  }
  // Reached when `total` exceeds the sum of the weights.
  return lastPossible;
}

int FalseRandomizerIntSimple::GetNextRandomIndex() {
  if (_indices.empty()) FillIndices();
  return ListExtensions::PopAt(_indices, Random::Range(0, static_cast<int>(_indices.size())));
}

void FalseRandomizerIntSimple::FillIndices() {
  _indices.clear();
  ListExtensions::ForEachIndexed(
      _chances, [this](int weight, int i) { ListExtensions::AddRange(_indices, weight, i); });
}

}  // namespace Corvane
