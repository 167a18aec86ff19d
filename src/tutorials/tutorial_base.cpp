/*
 * Lays out a demo's board and ties its tiles to words and slots. DemoBoard creates slots and tiles
 * in pairs, and GrabAndInitialize later collects both lists from the children, so one index means
 * the same tile, slot and word. ResetTile relies on this to bring a tile home between rounds.
 */
#include "tutorials/api/tutorial_base.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/board_style.h"
#include "puzzle/api/board_templates.h"
#include "puzzle/api/draggable_widget.h"

namespace Lexora {

Vec2 DemoPlace(Vec2 cell, Vec2 boardCells) {
  // Counts in tile steps from the board's centre with y upwards: on a 4 by 3 board, cell (0, 0) is
  // 1.5 steps left and 1 step up.
  return (cell - (boardCells - 1.f) / 2.f) * (BoardStyle::TileSize + BoardStyle::TileGap) * Vec2(1, -1);
}

std::vector<Vec2> DemoRows(int columns, int rows) {
  std::vector<Vec2> places;
  for (int i = 0; i < columns * rows; ++i) {
    // With 4 columns, i = 5 gives column 1 of row 1.
    places.push_back(DemoPlace(Vec2(i % columns, i / columns), Vec2(columns, rows)));
  }
  return places;
}

Kit::Widget DemoBoard(const std::vector<Vec2>& places) {
  using namespace Kit;
  // Laid out like the level's board, which keeps its columns left to right in every language.
  const Widget board = Widget("DemoBoard").Scaled(0.76f).With<CanvasGroup>().With<KeepsDirection>();
  // Touches pass through the board, so the demo's tiles cannot be dragged.
  board.GetNode().Get<CanvasGroup>()->SetBlocksRaycasts(false);
  for (const Vec2 place : places) {
    board.Holding(Box(BoardStyle::TileSize).At(Anchor::Center, place).With<TutorialSlot>());
    BuildTile(board.GetNode())->GetNode().SetAnchoredPosition(place);
  }
  return board;
}

void TutorialBase::SetupLocalization() {
  _elements = GetNode().GetAllInChildren<DraggableWidget>();
  // With too few tiles no word is set at all, rather than only some.
  if (_elements.size() < _words.size()) return;
  for (size_t i = 0; i < _words.size(); ++i) {
    _elements[i]->Initialize(_words[i], _elements[i]->Icon(), _localizationTable);
  }
}

void TutorialBase::GrabAndInitialize() {
  _slots = GetNode().GetAllInChildren<TutorialSlot>();
  SetupLocalization();
  // From here on each slot and each word is sure to have a tile.
  if (_elements.size() < std::max(_slots.size(), _words.size())) return;
  for (size_t i = 0; i < _slots.size(); ++i) {
    _elements[i]->GetNode().SetSize(_slots[i]->GetNode().Size());
    _elements[i]->GetNode().SetPosition(_slots[i]->GetNode().Position());
  }
}

Vec2 TutorialBase::SlotPosition(size_t index) const { return _slots.at(index)->GetNode().AnchoredPosition(); }

void TutorialBase::ResetTile(size_t index) const {
  DraggableWidget& tile = *_elements.at(index);
  Node& node = tile.GetNode();
  // Running tweens must end first, or they would overwrite the values set below.
  Tweens::Kill(node);
  Tweens::Kill(*node.GetOrAdd<CanvasGroup>());
  tile.ResetHighlight();
  tile.ResetColor(VisualThemeService::GetThemeData()->ColorPalette.DefaultColor);
  tile.Appear();
  node.SetScale(1);
  node.SetAnchoredPosition(SlotPosition(index));
  node.SetAsLastSibling();
}

}  // namespace Lexora
