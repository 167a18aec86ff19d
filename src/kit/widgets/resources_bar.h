#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "utility/namespaces.h"

namespace Corvane {
class IUIService;

struct ResourceBarData {
  Ref<ButtonControl> Button;
  Ref<Node> PlusElement;
};

// The top bar's counters, under the anchor "Resources". While more calls have raised it than
// lowered it, it is drawn above the popups and takes no taps.
class ResourcesBar : public Component {
 public:
  static constexpr const char* AnchorName = "Resources";

  ResourcesBar(Ref<Canvas> canvas, std::vector<ResourceBarData> data, bool changePlusVisibilityOnMove = true)
      : _canvas(std::move(canvas)),
        _data(std::move(data)),
        _changePlusVisibilityOnMove(changePlusVisibilityOnMove) {}

  // Raises the open top bar's, if there is one, until the result is disposed.
  static Subscription Raise(const IUIService& ui);
  void MoveFront() { Move(1); }
  void MoveBack() { Move(-1); }

 private:
  void Move(int step);

  Ref<Canvas> _canvas;
  std::vector<ResourceBarData> _data;
  bool _changePlusVisibilityOnMove;
  int _counter = 0;
};

}  // namespace Corvane
