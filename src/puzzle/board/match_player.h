#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "puzzle/board/board.h"
#include "puzzle/board/board_events.h"
#include "puzzle/board/category_colors.h"
#include "puzzle/board/word_grid_settings.h"

namespace Corvane {
class IAudioService;
}

namespace Lexora {

class CategorySubPanel;
struct GameplaySettings;

// Plays out the matches of one level: what a complete row turns into, and how that looks and sounds.
// It holds that level's board, so that a match cut short by the next level cannot touch the new one.
class MatchPlayer : public Object {
 public:
  struct Context {
    std::shared_ptr<Board> board;
    std::shared_ptr<CategoryColors> colors;
    std::shared_ptr<BoardEvents> events;
    std::shared_ptr<const WordGridSettings> settings;
    const GameplaySettings& gameplay;
    Ref<IAudioService> audio;
    Template<CategoryPanel> categoryPanel;
    Template<CategorySubPanel> categorySubPanel;
    std::string levelName;
    std::function<void()> saveBoard;
    // Cancelled when the level is over or replaced.
    CancellationToken token;
  };
  explicit MatchPlayer(Context context) : _context(std::move(context)) {}

  // A top category: the row is locked under a panel for good.
  Task<> CreateMatchPanel(int row);
  // A top category of a flat level: the panel leaves and the row is dealt anew.
  Task<> CollapseFlat(int row);
  // A sub-category: the row becomes one tile in the anchor's cell. It slides together, or stacks up.
  Task<> Collapse(Cell anchor);
  Task<> CollapseV2(Cell anchor);

 private:
  struct Match {
    int row;
    std::string category;
    Tiles tiles;
    Ids ids;
  };

  Match ReadRow(int row) const;
  Task<> Wait(float seconds) const;
  Ref<CategoryPanel> CoverWithPanel(const Match& match, const TileColor& color);
  Task<> GatherToStack(Tiles tiles, int column);
  void AnnounceCollapsed(const Match& match, const Sprite& icon);
  void AnnounceCompleted(const Match& match);
  Task<> SettleParentTile(Match match, Ref<DraggableWidget> tile, int siblingIndex);
  Task<> Refill(Match match, int keptColumn, float stagger);

  Context _context;
};

}  // namespace Lexora
