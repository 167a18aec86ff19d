#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/inject/container.h"
#include "engine/scene/component.h"
#include "kit/views/ui_view.h"
#include "liveops/api/live_ops_runtime.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora::LiveOps {

class ILiveOps;
class LiveOpsIcon;
class ILiveOpsDebugBlock;

using LiveOpsIconTemplate = Template<LiveOpsIcon>;
using LiveOpsDebugTemplate = Template<ILiveOpsDebugBlock>;

// A start condition of a live-op.
class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual bool Evaluate() const = 0;
};

// Holds from that level index (the level progress) on.
class LevelIndexCondition : public ICondition {
 public:
  LevelIndexCondition(int minStartLevelIndex, Ref<IProgressService> progressService)
      : _minStartLevelIndex(minStartLevelIndex), _progressService(std::move(progressService)) {}
  bool Evaluate() const override;

 private:
  int _minStartLevelIndex;
  Ref<IProgressService> _progressService;
};

// What one live-op is: its name, its start level, its art and views, and how its runs end.
class LiveOpsData {
 public:
  virtual ~LiveOpsData() = default;

  int MinStartLevelIndex = 0;
  // All optional but the view.
  LiveOpsIconTemplate IconTemplate;
  ViewTemplate LiveOpsTemplate;
  ViewTemplate TutorialTemplate;
  LiveOpsDebugTemplate DebugComponent;
  LiveOpsIconTemplate AnnounceIconTemplate;
  LiveOpsIconTemplate LockedIconTemplate;

  virtual bool HasAnnounceIcon() const { return false; }
  virtual bool HasLockedIcon() const { return static_cast<bool>(LockedIconTemplate); }
  // The key of its record, its remote entry, its analytics, its tutorial and its icon's place.
  virtual std::string Name() const = 0;
  // Throws when the stored record cannot be read.
  virtual std::shared_ptr<ILiveOps> Create(Container& container) = 0;
  // Why Create would refuse the stored record `text`: the same parse and check. None for one it reads.
  virtual std::optional<std::string> RecordFault(const std::string& text, DateTime now) const {
    return LiveOpsRecordFault<LiveOpsRuntime>(text, now);
  }
  // UTC. MinDateTime for a record that never ran, MaxDateTime for a live-op without end.
  virtual DateTime GetEndTime(const LiveOpsRuntime& runtime) const = 0;
  // Rewrites what versions before 1.00.00 stored for this live-op outside its record.
  virtual void MigrateLegacyRecord(IProgressService&) {}
};

}  // namespace Lexora::LiveOps
