#pragma once

#include "engine/tween/tween.h"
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

 private:
  void Play();

  Sequence _animation;
};

// A swap completes a row.
class Tutorial1 : public LoopingTutorial {
 public:
  struct Parts {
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
  Tutorial1(Words words, Parts parts) : LoopingTutorial(std::move(words)), _parts(std::move(parts)) {}

 protected:
  void BuildRound(const Sequence& round) override;
  virtual void Reset() const;
  // When the dragged tile has landed and the row turns into its panel.
  virtual void Drop() const;

 private:
  void ShowGlow(bool isShown) const;

  Parts _parts;
};

// The row of the first four tiles becomes one tile, which completes the row of the last four.
class Tutorial2 : public LoopingTutorial {
 public:
  struct Parts {
    std::string newCategoryName;
    // The column into which the row gathers.
    size_t targetIndex = 0;
    Sprite categoryColor;
    Sprite newCategoryColor;
    Ref<CategoryPanel> newCategoryPanel;
  };
  Tutorial2(Words words, Parts parts) : LoopingTutorial(std::move(words)), _parts(std::move(parts)) {}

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

  Parts _parts;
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
