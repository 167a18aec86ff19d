#pragma once

#include "engine/tween/tween.h"
#include "kit/views/ui_view.h"
#include "puzzle/api/category_panels.h"
#include "tutorials/api/tutorial_base.h"
#include "tutorials/api/tutorial_hand.h"

namespace Lexora {

// A demo that plays over and over while it is shown.
class LoopingTutorial : public TutorialBase {
 public:
  using TutorialBase::TutorialBase;

 protected:
  void OnEnable() override { Play(); }
  void OnDisable() override { _animation.Kill(); }
  // Sets the stage and fills the sequence with one round.
  virtual void BuildRound(const Sequence& round) = 0;
  // Of the shared slow ticks, every how many the round is posed on; 0 in every frame.
  virtual int PosedEvery() const { return 0; }

 private:
  void Play();

  Sequence _animation;
};

struct Tutorial1Controls {
  std::string categoryName;
  size_t fromIndex = 0;
  size_t toIndex = 0;
  Sprite draggableColor;
  Sprite categoryColor;
  Ref<TutorialHand> hand;
  Ref<CategoryPanel> categoryPanel;
  // Shown while the tile is held; may be missing.
  Ref<Node> glow;
  // The tiles of the row that the swap completes.
  std::vector<size_t> coloredTiles{0, 1, 3, 5};
};

// A swap completes a row.
class Tutorial1 : public ViewWith<LoopingTutorial, Tutorial1Controls> {
 public:
  Tutorial1(Words words, Controls controls) : ViewWith(std::move(controls), std::move(words)) {}

 protected:
  void BuildRound(const Sequence& round) override;
  virtual void Reset() const;
  // When the dragged tile has landed and the row turns into its panel.
  virtual void Drop() const;

 private:
  void ShowGlow(bool isShown) const;
};

struct Tutorial2Controls {
  std::string newCategoryName;
  // The column into which the row gathers.
  size_t targetIndex = 0;
  Sprite categoryColor;
  Sprite newCategoryColor;
  Ref<CategoryPanel> newCategoryPanel;
};

// The row of the first four tiles becomes one tile, which completes the row of the last four.
class Tutorial2 : public ViewWith<LoopingTutorial, Tutorial2Controls> {
 public:
  Tutorial2(Words words, Controls controls) : ViewWith(std::move(controls), std::move(words)) {}

  // Shows a word as a picture.
  void SetupIcon(const std::string& id, const Sprite& icon) const;

 protected:
  void BuildRound(const Sequence& round) override;

 private:
  Tiles TopRow() const;
  Tiles NewRow() const;
  void Reset() const;
  void AppendGather(const Sequence& round) const;
  void AppendNewRow(const Sequence& round) const;
};

// Two tiles in the colour of a hint.
class Tutorial3 : public TutorialBase {
 public:
  Tutorial3(Words words, Sprite hintColor, Ref<TutorialHand> hand)
      : TutorialBase(std::move(words)), _hintColor(std::move(hintColor)), _hand(std::move(hand)) {}

  void Prepare() const;

 protected:
  void OnEnable() override { _hand->PlayTap(); }

 private:
  Sprite _hintColor;
  Ref<TutorialHand> _hand;
};

}  // namespace Lexora
