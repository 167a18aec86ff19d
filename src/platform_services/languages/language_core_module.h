#pragma once

#include "framework/core_systems/core_system.h"

namespace Lexora {

// The second language's place among a level's modules. Tiles follow the language by themselves.
class LanguageCoreModule : public IExecutionModule {
 public:
  void Initialize() override {}
  void Release() override {}
};

}  // namespace Lexora
