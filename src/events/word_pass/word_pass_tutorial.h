#pragma once

#include <vector>

#include "engine/inject/container.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/rig_player.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "tutorials/api/tutorial_widgets.h"

namespace Corvane {
class IProgressService;
class IUIService;
}  // namespace Corvane

namespace Lexora::LiveOps {

class ILiveOpsService;

struct WordPassTutorial1Controls {
  Ref<Text> blueBookText;
  Ref<Text> redBookText;
  Ref<Node> panel;
  std::vector<Ref<Node>> panelItems;
};

// Points of a blue and of a red level.
class WordPassTutorial1 : public ViewWith<Component, WordPassTutorial1Controls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<ILiveOpsService> liveOpsService);

 protected:
  void OnEnable() override;
  void OnDisable() override { _panelAnimation.Kill(); }

 private:
  void PlayPanel();

  Ref<ILiveOpsService> _liveOpsService;
  bool _known = false;
  Sequence _panelAnimation;
};

// A bar that fills to 100 with every loop of its animation.
class WordPassTutorial2 : public Component {
 public:
  WordPassTutorial2(Ref<RigPlayer> animation, Ref<Slider> slider, Ref<Text> text)
      : _animation(std::move(animation)), _slider(std::move(slider)), _text(std::move(text)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fill();

  Ref<RigPlayer> _animation;
  Ref<Slider> _slider;
  Ref<Text> _text;
  Tween _progressbarTween;
  DisposableBag _handlers;
};

// A box being claimed.
class WordPassTutorial3 : public Component {
 public:
  WordPassTutorial3(Ref<RigPlayer> animation, Ref<Node> button, Ref<Node> checkmark)
      : _animation(std::move(animation)), _button(std::move(button)), _checkmark(std::move(checkmark)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { _sequence.Kill(); }

 private:
  Ref<RigPlayer> _animation;
  Ref<Node> _button;
  Ref<Node> _checkmark;
  Sequence _sequence;
};

struct WordPassTutorial4Controls {
  Ref<Node> hand;
  Ref<Node> caption;
  Ref<TutorialRectController> tutorialRectController;
};

// Points at line 0 of the real pass underneath: its free reward, then its locked paid one. A step
// whose button is not shown is passed over. It sits on the page's guide, which it moves into the pass,
// while the card and its shade make way for it, so that the pointer closes with the pass.
class WordPassTutorial4 : public ViewWith<Component, WordPassTutorial4Controls> {
 public:
  using ViewWith::ViewWith;

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                 Ref<ILiveOpsService> liveOpsService);

 protected:
  void OnEnable() override;
  void OnDisable() override { _disposables.Dispose(); }
  // Follows the button when the list scrolls.
  void Update() override;

 private:
  Node* PopupRoot() const;
  Ref<ButtonControl> NextButton() const;
  void PointAtFree();
  void PointAtPaid();
  void Finish(bool withThePass = false);
  void PutCardAway(Node& root);
  void Point(const Ref<ButtonControl>& button);

  Ref<IUIService> _uiService;
  Ref<IProgressService> _progressService;
  Ref<ILiveOpsService> _liveOpsService;
  Ref<ButtonControl> _freeButton;
  Ref<ButtonControl> _paidButton;
  Ref<ButtonControl> _target;
  // The tutorial's Next, kept once the pointer has left the card.
  Ref<ButtonControl> _next;
  Subscription _passClosing;
  bool _finished = false;
  DisposableBag _disposables;
};

struct WordPassTutorialScreen {
  Kit::Widget screen;
  std::string descriptionKey;
};
// The four pages, each of `size`.
std::vector<WordPassTutorialScreen> BuildWordPassTutorialScreens(Vec2 size);

}  // namespace Lexora::LiveOps
