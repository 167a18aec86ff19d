#pragma once

#include "kit/widget.h"

// Ready-made movement for templates. Each starts when its node is shown.
namespace Kit {

// Springs up from a smaller scale.
class PopIn : public Component {
 public:
  explicit PopIn(float from = 0.85f, float delay = 0) : _from(from), _delay(delay) {}

 protected:
  void OnEnable() override;

 private:
  float _from;
  float _delay;
};

// Comes up from nearly clear; after a delay, from clear.
class FadeIn : public Component {
 public:
  static constexpr float Seconds = 0.2f;

  explicit FadeIn(float delay = 0) : _delay(delay) {}

 protected:
  void OnEnable() override;

 private:
  float _delay;
};

// A sunburst that turns for a few seconds and comes to rest.
Widget Rays(float size);
// One burst of paper, thrown upwards.
Widget Confetti();
// Stars flying outwards: `burst` of them when shown, and more on Emit.
Widget Sparkles(int burst, float speed);

}  // namespace Kit
