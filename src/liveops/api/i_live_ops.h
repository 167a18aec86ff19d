#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/clock.h"
#include "engine/reactive/subject.h"
#include "liveops/api/live_ops_data.h"

namespace Engine {
class Node;
}

namespace Lexora::LiveOps {

// What the rest of the game knows of a live-op. Every state change is the live-op's own; the
// service drives it through UpdatePrepare, UpdateVisual and UpdatePopups.
class ILiveOps : public virtual Object, public IDisposable {
 public:
  virtual const LiveOpsData& Data() const = 0;
  virtual LiveOpsRuntime& Runtime() const = 0;
  virtual std::string Name() const = 0;

  // The record changed; its views refresh.
  virtual const Observable<>& OnDataChanged() const = 0;
  virtual const Observable<Ref<ILiveOps>>& OnStarted() const = 0;
  virtual const Observable<Ref<ILiveOps>>& OnStage() const = 0;
  virtual const Observable<Ref<ILiveOps>>& OnFinished() const = 0;
  // Once a second while it is active and expired, or while it asks for an update.
  virtual const Observable<Ref<ILiveOps>>& OnStateUpdate() const = 0;

  virtual bool IsLocked() const = 0;
  // Made under `parent`; empty without a template.
  virtual Ref<LiveOpsIcon> CreateIcon(Node& parent) = 0;
  virtual Ref<LiveOpsIcon> CreateAnnounceIcon(Node& parent) = 0;
  virtual Ref<LiveOpsIcon> CreateLockedIcon(Node& parent) = 0;
  // Both end when the view has closed, and at once when the UI service declines to open it.
  virtual Task<> OpenView() = 0;
  virtual Task<> OpenTutorial(bool isSkippable) = 0;

  // Never negative.
  virtual TimeSpan GetRemainingTime() const = 0;
  virtual DateTime EndTime() const = 0;
  // Moves the run so that it ends then, keeping its length. Does not save.
  virtual void SetEndTime(DateTime endTime) = 0;
  virtual void Save() = 0;

  virtual void UpdatePrepare(bool debug) = 0;
  virtual bool ShouldUpdateVisual() const = 0;
  virtual Task<> UpdateVisual(Ref<Node> from, bool debug) = 0;
  virtual Task<> UpdatePopups() = 0;
};

}  // namespace Lexora::LiveOps
