#pragma once

#include <optional>
#include <vector>

#include "utility/collections/list_extensions.h"

namespace Corvane {

// A shuffle bag: deals every element once per cycle, from the back of the bag.
template <class T>
class BoxRandomizer {
 public:
  // `currentElements` resumes a cycle from what CurrentElements gave.
  explicit BoxRandomizer(std::vector<T> elements,
                         std::optional<std::vector<T>> currentElements = std::nullopt,
                         bool withShuffle = true)
      : _elements(std::move(elements)), _withShuffle(withShuffle) {
    if (currentElements) {
      _currentElements = std::move(*currentElements);
    } else {
      FillElements();
    }
  }

  const std::vector<T>& CurrentElements() const { return _currentElements; }

  // Throws when there are no elements.
  T GetRandomElement() {
    if (_currentElements.empty()) FillElements();
    return ListExtensions::Pop(_currentElements);
  }
  // It is dealt last in this cycle.
  void ReturnToPool(T element) { _currentElements.insert(_currentElements.begin(), std::move(element)); }

 private:
  void FillElements() {
    _currentElements = _elements;
    if (_withShuffle) ListExtensions::Shuffle(_currentElements);
  }

  std::vector<T> _elements;
  std::vector<T> _currentElements;
  bool _withShuffle;
};

}  // namespace Corvane
