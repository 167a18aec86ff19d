#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "events/preboosts/preboosts_effects.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "tutorials/api/tutorial_base.h"

namespace Lexora {

struct PreboostsTutorial1Controls {
  std::vector<Ref<Image>> items;
  Ref<Node> buttonRoot;
  Ref<Node> flySpawnPoint;
  Template<Image> flyIconTemplate;
  Template<HitFlash> hitFlashTemplate;
};

// Pre-boosts fly into the counters of a mock play button, as they do on the start page.
class PreboostsTutorial1 : public ViewWith<Component, PreboostsTutorial1Controls> {
 public:
  using ViewWith::ViewWith;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> Loop(CancellationToken token);
  Task<> Fly(Ref<Image> flying, Ref<Image> item, CancellationToken token);
  void Hit(Image& item);
  void HideItems();

  Vec2 _buttonBasePosition{};
  bool _buttonBaseCached = false;
  Sequence _buttonHitSequence;
  CancellationTokenSource _cancellationTokenSource;
};

// A pre-hint colours two demo tiles at a level's start.
class PreboostsTutorial2 : public TutorialBase {
 public:
  PreboostsTutorial2(Words words, Ref<Image> flash)
      : TutorialBase(std::move(words)), _flash(std::move(flash)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { _cancellationTokenSource.Cancel(); }

 private:
  Task<> Loop(CancellationToken token);

  Ref<Image> _flash;
  Sprite _hintColor, _originalColor;
  std::vector<Vec2> _baseScales;
  CancellationTokenSource _cancellationTokenSource;
};

// Items drop into place one after another.
class PreboostsTutorial3 : public Component {
 public:
  explicit PreboostsTutorial3(std::vector<Ref<CanvasGroup>> items) : _items(std::move(items)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task<> Loop(CancellationToken token);
  void Drop();

  std::vector<Ref<CanvasGroup>> _items;
  std::vector<Vec2> _basePositions;
  Sequence _animation;
  CancellationTokenSource _cancellationTokenSource;
};

// The three screens of the pre-boosts tutorial, in page order.
std::vector<Kit::Widget> BuildPreboostsTutorialScreens();

}  // namespace Lexora
