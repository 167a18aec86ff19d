#pragma once

#include <utility>
#include <vector>

#include "engine/ui/graphic.h"
#include "kit/widget.h"

namespace Kit {

// Marks a popup's card, with its ribbon and close button.
inline constexpr auto CardTag = "PopupCard";

// On the root of a screen that opens over popups: while it shows, the cards and title ribbons of the
// screens below are put away, so that none reads through its shade or stands out behind its own card.
class PutsAwayBelow : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::pair<Ref<CanvasGroup>, float>> _putAway;
};

// On a popup's dim. One that hands on outlives its card's close for a view that follows, which takes it
// over (Corvane::DimHandover); any dimmed view can take one over.
class ScreenDim : public Component {
 public:
  explicit ScreenDim(bool handsOn) : _handsOn(handsOn) {}
  bool HandsOn() const { return _handsOn; }

 private:
  bool _handsOn;
};

}  // namespace Kit
