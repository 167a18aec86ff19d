/*
 * Builds the two pages of the coin timer's tutorial popup and animates them on small demo boards.
 * The first page drags a word into its row and then shows the badge; the second plays a round of
 * swaps that count the badge down until its coin breaks. Each demo collects its tiles, hand and
 * badge parts first and then hands them to the tutorial view. In the second, Reset restores the
 * starting state and BuildRound queues the steps that play from it.
 */
#include "tutorials/coin_timer/coin_timer_tutorial.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/board_templates.h"
#include "puzzle/api/draggable_widget.h"

namespace Lexora {

CoinTimerTutorial1::CoinTimerTutorial1(Words words, Controls controls, Ref<CoinTimerView> coinTimerView,
                                       std::vector<size_t> mergedIndices)
    : Tutorial1(std::move(words),
                [&] {
                  // Runs before the base is constructed, so it may use only the constructor's
                  // parameters, not the members.
                  controls.coloredTiles = std::move(mergedIndices);
                  return std::move(controls);
                }()),
      _coinTimerView(std::move(coinTimerView)) {}

void CoinTimerTutorial1::Reset() const {
  Tutorial1::Reset();
  _coinTimerView->GetNode().SetActive(false);
}

void CoinTimerTutorial1::Drop() const {
  Tutorial1::Drop();
  // Its tile lies over the others, so that nothing hides the coin.
  _coinTimerView->GetNode().Parent()->SetAsLastSibling();
  // The node is active before its animation starts, so the badge is there to be seen.
  _coinTimerView->GetNode().SetActive(true);
  _coinTimerView->PlaySpawnAnimation();
}

// Notes where the coin and its halves stand before any round has moved them; Reset puts them back
// there.
CoinTimerTutorial2::CoinTimerTutorial2(Words words, Controls controls)
    : ViewWith(std::move(controls), std::move(words)),
      _coinOriginalPos(_controls.coin.transform->AnchoredPosition()),
      _leftHalfOriginalPos(_controls.coin.leftHalf->GetNode().AnchoredPosition()),
      _rightHalfOriginalPos(_controls.coin.rightHalf->GetNode().AnchoredPosition()) {}

// The parent of the first tile, so the view needs at least one. The hand returns here after riding
// on a tile.
Node& CoinTimerTutorial2::Board() const { return *_elements.at(0)->GetNode().Parent(); }

void CoinTimerTutorial2::Reset() const {
  Node& hand = _controls.hand->GetNode();
  // A round cut short in mid-drag leaves the hand on a tile, so it's brought back to the board
  // first.
  hand.SetParent(Board(), false);
  hand.SetScale(1.2f);
  _controls.hand->GetImage().SetAlpha(0);
  for (size_t index = 0; index < _elements.size(); ++index) ResetTile(index);

  const CoinTimerView::Controls& coin = _controls.coin;
  _controls.coinTimerView->GetNode().SetActive(false);
  coin.transform->SetAnchoredPosition(_coinOriginalPos);
  coin.coinVisual->SetActive(true);
  for (const auto& [half, place] :
       {std::pair(coin.leftHalf, _leftHalfOriginalPos), std::pair(coin.rightHalf, _rightHalfOriginalPos)}) {
    // A tween still running would overwrite the position and alpha set below, so both the node and
    // the image are stopped first.
    Tweens::Kill(half->GetNode());
    Tweens::Kill(*half);
    half->GetNode().SetActive(false);
    half->GetNode().SetAnchoredPosition(place);
    half->SetAlpha(1);
  }
  _controls.coinTimerView->SetMovesLeft(_controls.initialMoves);
  BadgeOnTop();
}

// The badge's tile lies over the others, so that no passing tile hides the coin.
void CoinTimerTutorial2::BadgeOnTop() const {
  _controls.coinTimerView->GetNode().Parent()->SetAsLastSibling();
}

// Reset acts at once, while the rest is only queued on the sequence and runs as it plays.
void CoinTimerTutorial2::BuildRound(const Sequence& round) {
  Reset();
  round
      .AppendCallback([this] {
        _controls.coinTimerView->GetNode().SetActive(true);
        _controls.coinTimerView->PlaySpawnAnimation();
      })
      .AppendInterval(0.6f);
  // Where each tile will stand when the next swap starts, by tile index. The tiles don't move
  // while the round is being built, so AppendSwap keeps this up to date instead.
  std::vector<Vec2> places;
  for (size_t index = 0; index < _elements.size(); ++index) places.push_back(SlotPosition(index));
  // Stops at the shortest of the three, so neither list is read past its end and the counter
  // doesn't fall below 0: 3 pairs with 2 initial moves give two swaps.
  const int moves = std::min({_controls.initialMoves, static_cast<int>(_controls.swapFromIndices.size()),
                              static_cast<int>(_controls.swapToIndices.size())});
  for (int move = 0; move < moves; ++move) AppendSwap(round, move, places);
  const CoinTimerView::Controls& coin = _controls.coin;
  AppendCoinBreak(round, *coin.transform, *coin.coinVisual, *coin.leftHalf, *coin.rightHalf);
  round.AppendInterval(1.5f);
}

// The indices name tiles, not slots. After a swap of tiles 0 and 6, a swap of 0 and 3 takes tile 0
// from slot 6 to slot 3, and tile 3 to slot 6.
void CoinTimerTutorial2::AppendSwap(const Sequence& round, int move, std::vector<Vec2>& places) const {
  const size_t from = _controls.swapFromIndices.at(move), to = _controls.swapToIndices.at(move);
  DraggableWidget &moved = *_elements.at(from), &other = *_elements.at(to);
  // Both ends are copied before places is updated; after the update they would be reversed.
  const Vec2 movedEnd = places.at(to), otherEnd = places.at(from);
  std::swap(places[from], places[to]);
  moved.GetNode().SetAsLastSibling();
  other.GetNode().SetAsLastSibling();

  Node &hand = _controls.hand->GetNode(), &tile = moved.GetNode();
  Image& handImage = _controls.hand->GetImage();
  // With 3 initial moves the drops show 2, 1 and 0. The callback copies this number, as it runs
  // after the method has returned; hand and tile are references to nodes, which don't end with it.
  const int movesLeft = _controls.initialMoves - move - 1;
  round
      .AppendCallback([this, &hand, &handImage, &tile] {
        hand.SetParent(Board());
        hand.SetPosition(tile.Position());
        hand.SetScale(1.2f);
        handImage.SetAlpha(0);
        // Building the later swaps has since lifted their tiles above this one, so it's lifted
        // again when its own turn comes. The badge's tile then goes over it.
        tile.SetAsLastSibling();
        BadgeOnTop();
      })
      .Join(Tweens::Scale(hand, 0.8f, 1))
      .Join(Tweens::Fade(handImage, 1, 1))
      .Append(Tweens::Scale(tile, 1.2f, 0.1f))
      .AppendCallback([this, &hand, &moved] {
        // As a child of the tile, the hand follows the drag without a tween of its own.
        hand.SetParent(moved.GetNode());
        moved.OnBeginDrag(_controls.draggableColor);
      })
      .Append(Tweens::AnchorPos(tile, movedEnd, 1))
      .Append(Tweens::Scale(tile, 1, 0.1f).OnComplete([this, &hand, &moved, movesLeft] {
        // The hand leaves the tile before it fades, and the counter changes only on the drop, as a
        // swap counts once it's finished.
        hand.SetParent(Board());
        moved.OnEndDrag();
        _controls.coinTimerView->PlayTickAnimation();
        _controls.coinTimerView->SetMovesLeft(movesLeft);
      }))
      .Join(Tweens::Scale(hand, 1.2f, 0.7f))
      .Join(Tweens::Fade(handImage, 0, 0.7f))
      .Join(Tweens::AnchorPos(other.GetNode(), otherEnd, 1))
      .AppendInterval(0.5f);
}

namespace {

using namespace Kit;

Widget Stage(const Widget& board) { return Box(TutorialScreenSize, board).Plate("DemoField"); }

Sprite DragColor() { return VisualThemeService::GetThemeData()->ColorPalette.DragColor; }

// Puts a badge on the corner of one of the board's tiles.
Widget PinBadge(const Widget& board, size_t tile, Ref<CoinTimerView>* view, CoinTimerView::Controls* parts) {
  const Tiles tiles = board.GetNode().GetAllInChildren<DraggableWidget>();
  return CoinTimerBadge(CoinTimerTier::Bronze, view, parts).Into(tiles.at(tile)->GetNode());
}

// The dragged tile waits in the middle row, under the gap that it fills.
Widget RowDemo() {
  std::vector<Vec2> places = DemoRows(4, 3);
  // Plum starts in slot 5 and Tea in slot 2, so the drag completes Apple, Pear, Plum, Cherry.
  std::swap(places[2], places[5]);
  const Widget board = DemoBoard(places);
  Tutorial1::Controls parts{.categoryName = "Fruits",
                            .fromIndex = 2,
                            .toIndex = 5,
                            .draggableColor = DragColor(),
                            .categoryColor = TileColor::FromPalette(1).sprite,
                            .categoryPanel = BuildCategoryPanel(board.GetNode())};
  // Columns count from 0, so 1.5 is the middle of four and centres the panel on the top row.
  parts.categoryPanel->GetNode().SetAnchoredPosition(DemoPlace({1.5f, 0}, {4, 3}));
  board.Holding(Hand(&parts.hand));
  Ref<CoinTimerView> badge;
  PinBadge(board, 11, &badge, nullptr);
  badge->SetMovesLeft(6);

  const Widget stage = Stage(board);
  const TutorialBase::Words words{"Apple", "Pear", "Plum",  "Cherry", "Owl",   "Tea",
                                  "Rose",  "Fox",  "Piano", "Cloud",  "Honey", "Ship"};
  stage.Add<CoinTimerTutorial1>(words, parts, badge)->GrabAndInitialize();
  return stage;
}

Widget CountdownDemo() {
  const Widget board = DemoBoard(DemoRows(4, 3));
  // The swaps leave Venus, Tea, Cloud, Piano in the top row, Ship, Fox, Mars, Honey in the middle
  // and Rose, Owl, Car, Saturn below, so no row is completed.
  CoinTimerTutorial2::Controls parts{
      .draggableColor = DragColor(), .swapFromIndices = {0, 8, 9}, .swapToIndices = {6, 3, 2}};
  board.Holding(Hand(&parts.hand));
  // Tile 7 is in none of the pairs, so the badge stays in place while others move.
  PinBadge(board, 7, &parts.coinTimerView, &parts.coin);

  const Widget stage = Stage(board);
  const TutorialBase::Words words{"Mars",  "Tea",   "Owl",   "Rose",  "Ship", "Fox",
                                  "Venus", "Honey", "Piano", "Cloud", "Car",  "Saturn"};
  stage.Add<CoinTimerTutorial2>(words, parts)->GrabAndInitialize();
  return stage;
}

}  // namespace

Ref<TutorialUIView> BuildCoinTimerTutorial(Node& parent) {
  return BuildTutorialPopup(parent, Ui("coin_timer_title"), "CoinTimer",
                            {{RowDemo(), Ui("coin_timer_tutorial_spawn"), Ui("next")},
                             {CountdownDemo(), Ui("coin_timer_tutorial_moves"), Ui("play")}});
}

}  // namespace Lexora
