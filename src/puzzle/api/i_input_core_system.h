#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/scene/node.h"
#include "framework/core_systems/core_system.h"

namespace Lexora {

enum class InputMode { DragObjects };

// The primary pointer as the board sees it. Positions are on the canvas.
class IInputCoreSystem : public virtual ICoreSystem {
 public:
  virtual ReactiveProperty<InputMode>& InputModeProperty() = 0;
  // While true, the real pointer raises no event and sets no flag.
  virtual ReactiveProperty<bool>& BlockModeProperty() = 0;
  virtual const Observable<Vec2>& OnScreenInputStart() const = 0;
  virtual const Observable<Vec2>& OnScreenInputEnd() const = 0;

  virtual Vec2 InputPosition() const = 0;
  virtual bool IsInputStart() const = 0;
  virtual bool IsInputEnd() const = 0;
  virtual bool IsInputHold() const = 0;
  // Whether the pointer in charge, real or simulated, is down. A block does not hide this.
  virtual bool IsPointerDown() const = 0;

  // While simulated, the real pointer is ignored; otherwise StartInput and EndInput are.
  virtual bool IsSimulated() const = 0;
  virtual void SetIsSimulated(bool isSimulated) = 0;
  virtual Vec2 SimulatedPosition() const = 0;
  virtual void SetSimulatedPosition(Vec2 position) = 0;
  virtual void StartInput(Vec2 position, bool withPress) = 0;
  virtual void EndInput(Vec2 position) = 0;
};

// On a component: a board raycast that hits its node comes back empty.
class IInterceptRaycaster {
 public:
  virtual ~IInterceptRaycaster() = default;
};

inline const std::string DraggableTag = "Draggable";
inline const std::string DroppableTag = "Droppable";

// What lies under the pointer on the level's canvas, front first.
class IRaycastUICoreSystem : public virtual ICoreSystem {
 public:
  using Hits = std::vector<Ref<Node>>;

  // With the default tag; cast at most once a frame.
  virtual Hits RaycastHitUI() = 0;
  virtual Hits RaycastHitTaggedUI(const std::string& tag) const = 0;
};

}  // namespace Lexora
