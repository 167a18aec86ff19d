#pragma once

#include "kit/widget.h"
#include "kit/widgets/touch_widgets.h"
#include "utility/async/task_utility.h"

namespace Lexora {

class ExtraSaleModule;

// The strip of sale pages. It turns through them once by itself, unless the player touches it.
class ExtraSaleSubView : public Component {
 public:
  ExtraSaleSubView(Ref<Pager> scrollSnap, Ref<TouchTracker> touchTracker)
      : _scrollSnap(std::move(scrollSnap)), _touchTracker(std::move(touchTracker)) {}

  // Hides the strip when there are no pages. Disposing the result stops the turning.
  Subscription Initialize(const ExtraSaleModule& module);

 private:
  Task<> AutoScroll(float delay, CancellationToken token);
  void Stop();

  Ref<Pager> _scrollSnap;
  Ref<TouchTracker> _touchTracker;
  CancellableTask _scrolling;
  Subscription _touch;
};

Kit::Widget BuildExtraSale(Ref<ExtraSaleSubView>* out);

}  // namespace Lexora
