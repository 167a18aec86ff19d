/*
 * Plays a completed row from its sound to the board's refill. Each public method first copies the
 * row into a Match, because its tiles are locked, destroyed or replaced while the events still
 * need their ids. A panel match ends with the row covered; the collapses go on to Refill, which
 * frees the colour, deals new tiles and saves. Waits use the level's token, and the steps are
 * timed against each other by fixed durations, so changing one can shift what overlaps.
 */
#include "puzzle/board/match_player.h"

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "kit/audio/i_audio_service.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/category_panels.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/gameplay_settings.h"

namespace Lexora {
namespace {

constexpr int NoColumn = -1;
constexpr float CoveredFadeDuration = 0.2f;
constexpr float FlatPauseDuration = 0.1f;
constexpr float SlideDuration = 0.3f;
constexpr float ParentAppearDuration = 0.4f;
constexpr float StackFadeDuration = 0.15f;
// Longer than StackFadeDuration, so a tile has faded out before its node is destroyed.
constexpr float StackRemoveDelay = 0.2f;

}  // namespace

MatchPlayer::Match MatchPlayer::ReadRow(int row) const {
  const Tiles& tiles = _context.board->Grid().Row(row);
  return {row, _context.board->MatchIn(row), tiles, IdsOf(tiles)};
}

Task<> MatchPlayer::Wait(float seconds) const { return Delay(seconds, _context.token); }

void MatchPlayer::AnnounceCollapsed(const Match& match, const Sprite& icon) {
  // Runs before Refill, so the number sent is one ahead of the board's count: with 2 done,
  // listeners get 3.
  _context.events->categoryCollapsed.OnNext(_context.board->CollapsesDone() + 1);
  _context.events->categoryCollapsedVisual.OnNext(match.category, icon, match.ids);
  AnnounceCompleted(match);
}

void MatchPlayer::AnnounceCompleted(const Match& match) {
  _context.events->categoryCompleted.OnNext(match.category, match.ids);
  _context.events->categoryCompletedStream.OnNext(match.category, match.ids);
}

Ref<CategoryPanel> MatchPlayer::CoverWithPanel(const Match& match, const TileColor& color) {
  const float duration = _context.gameplay.CategoryAppearDuration;
  _context.audio->PlaySoundOneShot(AudioId::CategoryDone);
  const Ref<CategoryPanel> panel = _context.categoryPanel(_context.board->Parent());
  panel->GetNode().SetAnchoredPosition({0, _context.board->PositionOf({match.row, 0}).y});
  // The callback holds its own references to the events and the panel, and does not depend on this
  // player.
  panel->Initialize(color, match.category, _context.levelName, match.ids, duration,
                    [events = _context.events, panel] { events->categoryCreated.OnNext(panel); });
  for (const Ref<DraggableWidget>& tile : match.tiles) {
    // Later siblings are drawn on top: the tiles rise above the rest of the board, and the panel,
    // moved last, above them.
    tile->GetNode().SetAsLastSibling();
    tile->SetLocked(true, color);
    // The duration serves as the delay here, so the tiles start to fade once the panel has had its
    // time to appear.
    tile->PlayDisappear(CoveredFadeDuration, duration);
  }
  panel->GetNode().SetAsLastSibling();
  return panel;
}

// Does not go through Refill, so the category's colour stays taken and the row stays locked.
Task<> MatchPlayer::CreateMatchPanel(int row) {
  const Match match = ReadRow(row);
  CoverWithPanel(match, _context.colors->Get(match.category));
  AnnounceCompleted(match);
  co_await Wait(2 * _context.gameplay.CategoryAppearDuration);
}

Task<> MatchPlayer::CollapseFlat(int row) {
  const WordGridSettings& settings = *_context.settings;
  const Match match = ReadRow(row);
  const Ref<CategoryPanel> panel =
      CoverWithPanel(match, {VisualThemeService::GetThemeData()->ColorPalette.FlatColor});
  AnnounceCollapsed(match, {});
  co_await Wait(2 * _context.gameplay.CategoryAppearDuration + FlatPauseDuration);

  panel->PlayDisappear(settings.FlatSlideDistance, settings.FlatSlideDuration);
  // The tiles go while the panel slides off, leaving the row empty for the refill.
  for (const Ref<DraggableWidget>& tile : match.tiles) tile->GetNode().Destroy();
  co_await Wait(settings.FlatSlideDuration);
  panel->GetNode().Destroy();
  // No column is kept, since no parent tile takes the row's place.
  co_await Refill(match, NoColumn, settings.FlatDropdownStepDelay);
}

Task<> MatchPlayer::Collapse(Cell anchor) {
  const GameplaySettings& gameplay = _context.gameplay;
  Board& board = *_context.board;
  _context.audio->PlaySoundOneShot(AudioId::SubCategoryDone);
  const Match match = ReadRow(anchor.row);
  const Vec2 target = board.PositionOf(anchor);
  // Read while the anchor's old tile is still in the grid; SettleParentTile gives this draw
  // position to the new tile.
  const int siblingIndex = board.Grid()[anchor]->GetNode().SiblingIndex();
  const TileColor color = _context.colors->Get(match.category);
  for (const Ref<DraggableWidget>& tile : match.tiles) tile->SetLocked(true, color);

  const Ref<CategorySubPanel> band = _context.categorySubPanel(board.Parent());
  band->GetNode().SetAnchoredPosition({0, target.y});
  // First among the siblings, so the band lies behind the tiles.
  band->GetNode().SetAsFirstSibling();
  band->Initialize(color.sprite, gameplay.CategoryAppearDuration, gameplay.CategoryDisappearDuration, true);
  co_await Wait(gameplay.CategoryAppearDuration);

  for (const Ref<DraggableWidget>& tile : match.tiles) {
    Node& node = tile->GetNode();
    // The slide takes 0.3 seconds and the parent's entrance 0.4, so the old tiles are gone 0.1
    // seconds before the refill starts.
    Tweens::AnchorPos(node, target, SlideDuration).OnComplete([&node] { node.Destroy(); });
  }
  const Ref<DraggableWidget> parentTile = board.CreateTile(anchor, match.category);
  parentTile->PlayAppear(ParentAppearDuration);
  AnnounceCollapsed(match, parentTile->Icon());
  co_await Wait(ParentAppearDuration);
  co_await SettleParentTile(match, parentTile, siblingIndex);
}

Task<> MatchPlayer::CollapseV2(Cell anchor) {
  const WordGridSettings& settings = *_context.settings;
  Board& board = *_context.board;
  _context.audio->PlaySoundOneShot(AudioId::SubCategoryDone);
  const Match match = ReadRow(anchor.row);
  const int siblingIndex = board.Grid()[anchor]->GetNode().SiblingIndex();
  const TileColor color = _context.colors->Get(match.category);
  const auto others = static_cast<float>(match.tiles.size() - 1);

  for (float delay = 0; const Ref<DraggableWidget>& tile : match.tiles) {
    tile->SetLocked(true);
    tile->PlayHighlightColor(color.sprite, settings.CascadeHighlightDuration, delay);
    tile->PlayHighlightLift(settings.CascadeHighlightLiftY, settings.CascadeHighlightDuration, delay);
    delay += settings.CascadeHighlightStepDelay;
  }
  // Covers the last tile's delay as well: 4 tiles with a step of 0.1 and a duration of 0.3 need
  // 0.3 + 0.1 * 3 = 0.6 seconds.
  co_await Wait(settings.CascadeHighlightDuration + settings.CascadeHighlightStepDelay * others);
  co_await GatherToStack(match.tiles, anchor.column);

  const Ref<DraggableWidget> parentTile = board.CreateTile(anchor, match.category);
  parentTile
      ->PlayCategoryPlop(board.PositionOf(anchor), color.sprite,
                         settings.NewTileDropHeight + settings.StackLiftY * others,
                         settings.NewTileDropDuration, settings.NewTileHighlightFadeDuration)
      .Forget();
  for (const Ref<DraggableWidget>& tile : match.tiles) {
    Node& node = tile->GetNode();
    tile->PlayDisappear(StackFadeDuration);
    Tweens::DelayedCall(node, StackRemoveDelay, [&node] { node.Destroy(); });
  }
  AnnounceCollapsed(match, parentTile->Icon());
  co_await SettleParentTile(match, parentTile, siblingIndex);
}

// The neighbours slide in under the anchor one by one, left side first, and push the stack up.
Task<> MatchPlayer::GatherToStack(Tiles tiles, int column) {
  const WordGridSettings& settings = *_context.settings;
  const int count = static_cast<int>(tiles.size());
  const Vec2 center = _context.board->PositionOf(tiles[column]->GridIndices());

  // Goes from the farthest tiles to the anchor, which ends on top. With 4 tiles and column 1 the
  // drawing order becomes 3, 0, 2, 1.
  for (int distance = count - 1; distance >= 0; --distance) {
    if (column - distance >= 0) tiles[column - distance]->GetNode().SetAsLastSibling();
    if (column + distance < count) tiles[column + distance]->GetNode().SetAsLastSibling();
  }

  Tiles stack{tiles[column]};
  for (int step = 1; step < count; ++step) {
    // Walks left from the anchor, then on to the right. For column 2 of 4 the steps 1, 2, 3 give
    // columns 1, 0, 3.
    const int next = step <= column ? column - step : step;
    const auto offset = static_cast<float>(next - column);
    tiles[next]->PlayGatherToStack(center, {offset, 0}, settings.CollapseStackDuration,
                                   1 + settings.GatherStretchPerSlot * std::abs(offset));
    // The tile now arriving stays at the bottom and is not yet in the stack. At step 3 the anchor
    // goes to 3 lifts, the next two to 2 and 1. Heights count from the centre, so repeated raises
    // do not pile up.
    for (auto height = static_cast<float>(step); const Ref<DraggableWidget>& tile : stack) {
      tile->PlayStackRaise(center.y + settings.StackLiftY * height--, settings.StackGatherStepDelay);
    }
    stack.push_back(tiles[next]);
    if (step < count - 1) co_await Wait(settings.StackGatherStepDelay);
  }
  // Returns halfway through the last slide, so the parent tile starts to fall while the stack is
  // still closing.
  co_await Wait(settings.CollapseStackDuration / 2);
}

Task<> MatchPlayer::SettleParentTile(Match match, Ref<DraggableWidget> tile, int siblingIndex) {
  _context.events->subcategoryAppeared.OnNext(tile);
  tile->GetNode().SetSiblingIndex(siblingIndex);
  return Refill(std::move(match), tile->GridIndices().column, 0);
}

// Takes the match by value because the coroutine outlives its caller's locals.
Task<> MatchPlayer::Refill(Match match, int keptColumn, float stagger) {
  // A listener may just have ended the level.
  _context.token.ThrowIfCancellationRequested();
  _context.colors->Release(match.category);
  _context.audio->PlaySoundOneShot(AudioId::Dropdown);
  const float duration = _context.board->Refill(match.row, keptColumn, stagger);
  // Saved after the board has changed but before the wait, so leaving during the drop animation
  // keeps the new row.
  _context.saveBoard();
  co_await Wait(duration);
}

}  // namespace Lexora
