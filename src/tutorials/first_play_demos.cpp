/*
 * Plays the demos as rounds on a tween sequence. LoopingTutorial makes a new sequence, lets the
 * demo fill it through BuildRound and starts over when it completes, until the component is
 * disabled. Tutorial1 and Tutorial2 begin each round with their Reset, which undoes whatever the
 * last one left, even if it was cut short. A tile's index in _elements is also the index of its
 * home slot, and both demos rely on that to move tiles about.
 */
#include "tutorials/first_play_demos.h"

#include <algorithm>
#include <numeric>

#include "engine/tween/tweens.h"
#include "puzzle/api/draggable_widget.h"

namespace Lexora {
namespace {

// Tutorial2 takes its top row from the first four elements and its new row from the last four, so
// it needs two full rows for the two not to overlap.
constexpr size_t RowSize = 4;
// Goes both to the tiles that give way and to the panel that replaces them, which keeps the two in
// step.
constexpr float PanelDuration = 0.7f;

// Adds the group when it is missing, so tiles and panels can be faded without a check.
CanvasGroup& GroupOf(const Component& component) { return *component.GetNode().GetOrAdd<CanvasGroup>(); }

void GiveWayToPanel(DraggableWidget& tile, const Sprite& color) {
  tile.SetLocked(true, {color});
  tile.PlayDisappear(0.2f, PanelDuration);
}

}  // namespace

void LoopingTutorial::Play() {
  _animation = Sequence(*this);
  // A round is built afresh instead of repeating the old sequence, because the reset at its start
  // has to run each time.
  BuildRound(_animation);
  if (const int every = PosedEvery(); every > 0) _animation.SetSlow(every);
  _animation.OnComplete([this] { Play(); });
}

void Tutorial1::Reset() const {
  // ResetTile moves its tile to the front, so the order of these calls is the drawing order: the
  // dragged tile comes last and lies over the one it changes places with. Resetting a tile twice
  // does no harm.
  for (const size_t index : _controls.coloredTiles) ResetTile(index);
  ResetTile(_controls.toIndex);
  ResetTile(_controls.fromIndex);
  ShowGlow(false);
  _controls.categoryPanel->GetNode().SetActive(false);

  Node& hand = _controls.hand->GetNode();
  // The last round left the hand under another parent. It must be back beside the tiles before a
  // slot position means the same place for it.
  hand.SetParent(*_elements[0]->GetNode().Parent(), false);
  hand.SetAnchoredPosition(SlotPosition(_controls.fromIndex));
  hand.SetScale(1.2f);
  _controls.hand->GetImage().SetAlpha(0);
}

void Tutorial1::BuildRound(const Sequence& round) {
  Reset();
  DraggableWidget& dragged = *_elements[_controls.fromIndex];
  Node &tile = dragged.GetNode(), &hand = _controls.hand->GetNode();
  Image& handImage = _controls.hand->GetImage();
  // The hand shows for 1 s, the tile lifts in 0.1 s and travels for 1 s. The drop and the other
  // tile's way back share the next 1 s, and 1.5 s of rest follow: 4.6 s a round.
  round.Join(Tweens::Scale(hand, 0.8f, 1))
      .Join(Tweens::Fade(handImage, 1, 1))
      .AppendCallback([this] { ShowGlow(true); })
      .Append(Tweens::Scale(tile, 1.2f, 0.1f))
      .AppendCallback([this, &dragged, &hand] {
        // As a child of the tile the hand travels with it, and one move tween serves both.
        hand.SetParent(dragged.GetNode());
        dragged.OnBeginDrag(_controls.draggableColor);
      })
      .Append(Tweens::AnchorPos(tile, SlotPosition(_controls.toIndex), 1))
      .Append(Tweens::Scale(tile, 1, 0.1f).OnComplete([this] { Drop(); }))
      .Join(Tweens::Scale(hand, 1.2f, 0.7f))
      .Join(Tweens::Fade(handImage, 0, 0.7f))
      .Join(Tweens::AnchorPos(_elements[_controls.toIndex]->GetNode(), SlotPosition(_controls.fromIndex), 1))
      .AppendInterval(1.5f);
}

void Tutorial1::ShowGlow(bool isShown) const {
  if (_controls.glow) _controls.glow->SetActive(isShown);
}

void Tutorial1::Drop() const {
  ShowGlow(false);
  _elements[_controls.fromIndex]->OnEndDrag();
  Words ids;
  // The panel is given the ids of the same tiles that are locked and sent away here, so words and
  // tiles cannot differ.
  for (const size_t index : _controls.coloredTiles) {
    ids.push_back(_elements[index]->Id());
    GiveWayToPanel(*_elements[index], _controls.categoryColor);
  }
  Node& panel = _controls.categoryPanel->GetNode();
  panel.SetAsLastSibling();
  panel.SetActive(true);
  _controls.categoryPanel->Initialize({_controls.categoryColor}, _controls.categoryName, _localizationTable,
                                      ids, PanelDuration);
  // The other tile is only 0.1 s into its 1 s move when this runs. Raised after the panel, it
  // passes over it instead of vanishing behind.
  _elements[_controls.toIndex]->GetNode().SetAsLastSibling();
  // Takes the hand off the dragged tile, which is about to disappear, so that the hand can finish
  // its own fade.
  _controls.hand->GetNode().SetParent(*panel.Parent());
}

Tiles Tutorial2::TopRow() const { return {_elements.begin(), _elements.begin() + RowSize}; }

Tiles Tutorial2::NewRow() const { return {_elements.end() - RowSize, _elements.end()}; }

void Tutorial2::SetupIcon(const std::string& id, const Sprite& icon) const {
  for (const Ref<DraggableWidget>& tile : _elements) {
    // Matches by id, so it works only once GrabAndInitialize has given the tiles their words; an
    // unknown id changes nothing.
    if (tile->Id() == id) tile->Initialize(id, icon, _localizationTable);
  }
}

void Tutorial2::Reset() const {
  for (size_t index = 0; index < _elements.size(); ++index) ResetTile(index);
  for (const Ref<DraggableWidget>& tile : NewRow()) GroupOf(*tile).SetAlpha(0);
  // The new tile has to appear where the stack gathers, so it alone is put into the top row at
  // once. The other three wait at their own slots and slide in later.
  NewRow()[_controls.targetIndex]->GetNode().SetAnchoredPosition(SlotPosition(_controls.targetIndex));

  CategoryPanel& panel = *_controls.newCategoryPanel;
  panel.GenericCategoryPanel::Initialize({_controls.newCategoryColor}, _controls.newCategoryName,
                                         _localizationTable, IdsOf(NewRow()));
  GroupOf(panel).SetAlpha(0);
}

void Tutorial2::BuildRound(const Sequence& round) {
  constexpr float Stagger = 0.08f, LiftDuration = 0.3f;
  Reset();
  round.AppendInterval(1)
      .AppendCallback([this] {
        // The tiles start at 0, 0.08, 0.16 and 0.24 s, so the last is done at 0.24 + 0.3 = 0.54 s,
        // which is the interval added below.
        for (float delay = 0; const Ref<DraggableWidget>& tile : TopRow()) {
          tile->SetLocked(true);
          tile->PlayHighlightColor(_controls.categoryColor, LiftDuration, delay);
          tile->PlayHighlightLift(30, LiftDuration, delay);
          delay += Stagger;
        }
      })
      .AppendInterval((RowSize - 1) * Stagger + LiftDuration);
  AppendGather(round);
  AppendNewRow(round);
}

void Tutorial2::AppendGather(const Sequence& round) const {
  constexpr float StackStep = 16, StepDuration = 0.05f;
  const int target = static_cast<int>(_controls.targetIndex);
  const Vec2 place = SlotPosition(_controls.targetIndex);
  // The target, then the columns to its left from the nearest, then those to its right.
  std::vector<int> stack(RowSize);
  std::iota(stack.begin(), stack.end(), 0);
  // With target 1 the order 0, 1, 2, 3 becomes 1, 0, 2, 3; with target 2 it becomes 2, 1, 0, 3.
  std::reverse(stack.begin(), stack.begin() + target + 1);

  round.AppendCallback([this, target, columns = stack]() mutable {
    // The farthest columns are raised first and the target last, so it ends in front: for target 1
    // the order is 3, 0, 2, 1. Only the lambda's own copy is sorted; the steps below still need
    // the stacking order.
    std::ranges::stable_sort(columns, std::greater(),
                             [target](int column) { return std::abs(column - target); });
    for (const int column : columns) _elements[column]->GetNode().SetAsLastSibling();
  });
  for (size_t step = 1; step < RowSize; ++step) {
    round
        .AppendCallback([=, this] {
          _elements[stack[step]]->PlayGatherToStack(place, Vec2(stack[step] - target, 0), 0.3f, 1);
          // Tiles that are already stacked move up to make room. At step 3 the first is 3 * 16 =
          // 48 above the place, the next 32 and the third 16.
          for (size_t below = 0; below < step; ++below) {
            const float height = StackStep * static_cast<float>(step - below);
            _elements[stack[below]]->PlayStackRaise(place.y + height, StepDuration);
          }
        })
        .AppendInterval(StepDuration);
  }
  round.AppendInterval(0.15f).AppendCallback([this, place] {
    // The new tile takes over at the very place of the stack while the gathered tiles vanish.
    DraggableWidget& tile = *NewRow()[_controls.targetIndex];
    tile.Appear();
    tile.GetNode().SetAsLastSibling();
    tile.PlayCategoryPlop(place, _controls.categoryColor, (RowSize - 1) * StackStep + 32, 0.25f, 0.3f)
        .Forget();
    for (const Ref<DraggableWidget>& gathered : TopRow()) gathered->PlayDisappear(0.15f, 0);
  });
}

void Tutorial2::AppendNewRow(const Sequence& round) const {
  const Tiles row = NewRow();
  CategoryPanel& panel = *_controls.newCategoryPanel;
  round.AppendInterval(0.6f);
  for (size_t column = 0; column < RowSize; ++column) {
    // This tile is already in its place and visible since the gather.
    if (column == _controls.targetIndex) continue;
    round.Join(Tweens::AnchorPos(row[column]->GetNode(), SlotPosition(column), 0.5f))
        .Join(Tweens::Fade(GroupOf(*row[column]), 1, 0.3f));
  }
  round.AppendInterval(0.3f)
      .AppendCallback([this, row, &panel] {
        panel.GetNode().SetAsLastSibling();
        panel.PlayAnimation(PanelDuration);
        // The row stays under its panel: faded out there, it would leave the panel's own fade an empty row.
        for (const Ref<DraggableWidget>& tile : row) tile->SetLocked(true, {_controls.newCategoryColor});
      })
      .AppendInterval(3)
      .Append(Tweens::Fade(GroupOf(panel), 0, 0.3f));
  // The new row leaves with its panel, so that the next round starts from the old one alone.
  for (const Ref<DraggableWidget>& tile : row) round.Join(Tweens::Fade(GroupOf(*tile), 0, 0.3f));
}

void Tutorial3::Prepare() const {
  // Needs at least four tiles, and must follow GrabAndInitialize, which fills _elements.
  for (const size_t index : {2, 3}) _elements.at(index)->SetColor({_hintColor});
}

}  // namespace Lexora
