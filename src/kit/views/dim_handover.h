#pragma once

#include "engine/reactive/subscription.h"
#include "engine/scene/node.h"
#include "utility/namespaces.h"

namespace Corvane {

// Carries a popup's dim from a card that closes to a dimmed view that opens after it, so that the screen
// below does not flash between two cards in a row. Only a dim that hands on (Kit::ScreenDim) waits for
// a view to follow: it stays while its card fades out and one fade longer, letting the pointer through
// once its view is gone.
class DimHandover {
 public:
  explicit DimHandover(float fadeDuration) : _fadeDuration(fadeDuration) {}

  // Before a faded close. Disposing the result lets the kept dim fade out, unless a view took it over.
  Subscription Keep(Node& root);
  // Before a faded open. A dim still kept goes, and the view's own starts at its strength, outside the
  // fading root until the result is disposed.
  Subscription TakeOver(Node& root);

 private:
  float _fadeDuration;
  // The dim kept for a view to follow, in its shade.
  Ref<Node> _kept;
};

}  // namespace Corvane
