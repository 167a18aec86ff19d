#pragma once

#include "framework/core_systems/core_system.h"

namespace Lexora {

// Something that plays between the board's appearance and the player's first move.
class ILevelIntroBlock : public virtual Object {
 public:
  // Blocks play in ascending order.
  virtual int Order() const = 0;
  virtual bool UnblockInputDuringPlay() const = 0;
  // Asked just before the block's turn.
  virtual bool CanPlay() = 0;
  virtual Task<> PlayAsync(CancellationToken token) = 0;
};

class ILevelIntroCoreSystem : public virtual ICoreSystem {
 public:
  virtual void Register(Ref<ILevelIntroBlock> block) = 0;
  virtual void Unregister(Ref<ILevelIntroBlock> block) = 0;
};

}  // namespace Lexora
