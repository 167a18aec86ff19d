#pragma once

#include <string>

#include "utility/namespaces.h"

namespace Lexora {

// A level module that keeps words of the board for a goal of its own. No coin goes on them.
class IBookmarkedWords {
 public:
  virtual ~IBookmarkedWords() = default;
  virtual bool IsBookmarked(const std::string& id) const = 0;
};

}  // namespace Lexora
