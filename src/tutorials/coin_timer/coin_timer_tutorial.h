#pragma once

#include <vector>

#include "kit/views/ui_view.h"
#include "tutorials/coin_timer/coin_timer_view.h"
#include "tutorials/first_play_demos.h"
#include "tutorials/tutorial_view.h"

namespace Lexora {

// The card's demos loop for as long as it is left open: posed on the shared slow ticks, they cost about
// what the home screen's idle motions do.
inline constexpr int DemoPosedEvery = 1;

// A swap completes a row, and a coin timer pops up on another word.
class CoinTimerTutorial1 : public Tutorial1 {
 public:
  CoinTimerTutorial1(Words words, Controls controls, Ref<CoinTimerView> coinTimerView,
                     std::vector<size_t> mergedIndices = {0, 1, 2, 3});

 protected:
  void Reset() const override;
  void Drop() const override;
  int PosedEvery() const override { return DemoPosedEvery; }

 private:
  Ref<CoinTimerView> _coinTimerView;
};

struct CoinTimerTutorial2Controls {
  Ref<TutorialHand> hand;
  Sprite draggableColor;
  Ref<CoinTimerView> coinTimerView;
  // The badge's own pieces, which break.
  CoinTimerView::Controls coin;
  // Also the number of swaps played.
  int initialMoves = 3;
  // For each swap, the tile moved and the one it changes places with.
  std::vector<size_t> swapFromIndices;
  std::vector<size_t> swapToIndices;
};

// Every swap counts the badge down, and when no move is left its coin breaks.
class CoinTimerTutorial2 : public ViewWith<LoopingTutorial, CoinTimerTutorial2Controls> {
 public:
  CoinTimerTutorial2(Words words, Controls controls);

 protected:
  void BuildRound(const Sequence& round) override;
  int PosedEvery() const override { return DemoPosedEvery; }

 private:
  Node& Board() const;
  void Reset() const;
  void BadgeOnTop() const;
  // `places` are where the tiles stand by then.
  void AppendSwap(const Sequence& round, int move, std::vector<Vec2>& places) const;

  Vec2 _coinOriginalPos;
  Vec2 _leftHalfOriginalPos;
  Vec2 _rightHalfOriginalPos;
};

// Two pages: how a coin timer comes, and how it is lost.
Ref<TutorialUIView> BuildCoinTimerTutorial(Node& parent);

}  // namespace Lexora
