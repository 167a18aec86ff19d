#pragma once

#include <optional>
#include <string>

#include "liveops/api/i_live_ops.h"

namespace Lexora::LiveOps {

// A live-op's own controls in its block of the debug page, on the block's node.
class ILiveOpsDebugExtension : public IDisposable {
 public:
  virtual void Initialize(Ref<ILiveOps> liveOps) = 0;
  // Copies the live-op's own state into the controls.
  virtual void Read(ILiveOps& liveOps) = 0;
  // Writes the controls back, before the block saves.
  virtual void Apply(ILiveOps& liveOps) = 0;
};

// One live-op's block on the debug page: its record, shown and overwritten.
class ILiveOpsDebugBlock : public virtual Object, public IDisposable {
 public:
  virtual void Initialize(Ref<ILiveOps> liveOps) = 0;
  // Shows the record as it stands now.
  virtual void Read() = 0;
};

// The dates of the debug blocks: the day alone for live-ops counted in days.
std::string FormatDebugTime(DateTime time, LiveOpsTimeUnit unit);
// "2025-03-01" or "2025-03-01 12:00:00"; text without a zone is UTC.
std::optional<DateTime> ParseDebugTime(std::string text);

}  // namespace Lexora::LiveOps
