#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "kit/widget.h"

namespace Lexora {

// The pointing hand. Each gesture shows it and repeats until the next one, or until it is hidden.
class TutorialHand : public Component {
 public:
  explicit TutorialHand(Ref<Image> image) : _image(std::move(image)) {}

  Image& GetImage() const { return *_image; }

  // In the anchored positions of its siblings.
  void PlayDrag(Vec2 from, Vec2 to);
  void PlayTap();
  // Comes down on its place and lifts off again.
  void PlayPoke();
  void Hide() { GetNode().SetActive(false); }

 protected:
  void OnDisable() override { _gesture.Kill(); }

 private:
  Sequence BeginGesture(float scale, float alpha);

  Ref<Image> _image;
  Sequence _gesture;
};

// It points at its own position.
Kit::Widget Hand(Ref<TutorialHand>* out);
// Hidden, and drawn above the level's HUD.
Ref<TutorialHand> BuildBoardHand(Node& parent);

}  // namespace Lexora
