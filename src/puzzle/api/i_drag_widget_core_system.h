#pragma once

#include "engine/reactive/subject.h"
#include "framework/core_systems/core_system.h"

namespace Lexora {

class DraggableWidget;

// Lets the player swap two tiles by dragging one onto the other.
class IDragWidgetCoreSystem : public virtual ICoreSystem {
 public:
  using TileEvent = Observable<Ref<DraggableWidget>>;

  virtual const TileEvent& OnWidgetDragStarted() const = 0;
  // After any swap has been announced.
  virtual const TileEvent& OnWidgetDragStopped() const = 0;
  // One of two swapped tiles has reached its new place.
  virtual const TileEvent& OnWidgetAnimated() const = 0;
  // The dragged tile and its target, before they move.
  virtual const Observable<Ref<DraggableWidget>, Ref<DraggableWidget>>& OnWidgetsSwapped() const = 0;

  // A swap without motion, and so without a match check.
  virtual void ChangeInstant(DraggableWidget& draggable, DraggableWidget& target) = 0;
};

}  // namespace Lexora
