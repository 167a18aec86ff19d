#pragma once

#include <string>
#include <vector>

namespace Sdk {

struct TextParameter {
  std::string name;
  std::string value;
};

// In the order they are sent.
using TextParameters = std::vector<TextParameter>;

}  // namespace Sdk
