#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/art_primer.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "kit/widgets/decorations.h"
#include "puzzle/api/i_input_core_system.h"
#include "tutorials/coin_timer/coin_timer_settings.h"

namespace Lexora {

struct CoinTimerControls {
  // Scaled and shaken.
  Ref<Node> transform;
  // These two may be missing.
  Ref<Text> counterText;
  Ref<ButtonControl> tapButton;
  Ref<BlickAnimation> blickAnimation;
  Ref<Node> coinVisual;
  // Hidden until the coin breaks.
  Ref<Image> leftHalf;
  Ref<Image> rightHalf;
};

// The coin on a word with the moves that are left. It carries the board's raycast marker, so a
// tap on it never picks up the tile below.
class CoinTimerView : public ViewWith<Component, CoinTimerControls>, public IInterceptRaycaster {
 public:
  using ViewWith::ViewWith;

  const Observable<>& Tapped() const { return _tapped; }

  void SetMovesLeft(int moves);
  // Each of these ends the one before.
  void PlaySpawnAnimation();
  void PlayTickAnimation();
  // Then the badge destroys itself.
  void PlayDestroyAnimation(std::function<void()> onComplete = {});

 protected:
  void OnCreate() override;
  void OnDestroy() override { _spawnTween.Kill(); }

 private:
  Sequence BeginTween();

  Subject<> _tapped;
  Sequence _spawnTween;
};

// The coin shakes, cracks and its halves drop away: 0.73 s from the sequence's current end.
void AppendCoinBreak(const Sequence& sequence, Node& shaken, Node& coinVisual, Image& leftHalf,
                     Image& rightHalf);

// Readies the art of a tier's coin, whole and split, before it comes.
std::vector<ArtPrimer::Hold> ReadyCoinTimerArt(CoinTimerTier tier);

// Badges sit on a tile's upper right corner; the bubble stands above a badge.
Ref<CoinTimerView> BuildBronzeCoinTimer(Node& parent);
Ref<CoinTimerView> BuildSilverCoinTimer(Node& parent);
Ref<CoinTimerView> BuildGoldCoinTimer(Node& parent);
Ref<Node> BuildCoinTimerBubble(Node& parent);
// A badge as it stands in a tile, on the tile's own layer, with its parts for a demo to drive.
Kit::Widget CoinTimerBadge(CoinTimerTier tier, Ref<CoinTimerView>* out,
                           CoinTimerView::Controls* parts = nullptr);

}  // namespace Lexora
