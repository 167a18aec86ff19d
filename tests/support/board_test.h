#pragma once

#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_word_grid_core_system.h"
#include "support/game_test.h"

namespace Lexora {

// The game inside a level, for a player who is past the tutorial.
class BoardTest : public GameTest {
 protected:
  // Starts the game if need be, opens the level with this number and waits until it takes input.
  void OpenLevel(int number);
  // Leaves a saved board for a level: its ids from the bottom left, then those still to be dealt.
  static void SaveBoard(int number, Strings ids, int collapses = 0);

  IWordGridCoreSystem& Grid() const { return Get<IWordGridCoreSystem>(); }
  DraggableWidget& Tile(const std::string& id) const { return *Grid().GetDraggableWidget(id); }
  Strings Row(int row) const { return IdsOf(Grid().Grid().Row(row)); }
  // Drags, and lets the swap play out.
  void Swap(const std::string& from, const std::string& to);
  // Every tile stands in its own cell at its own size, and no other tile is left in the scene.
  void ExpectTilesInPlace() const;
};

// The fourth level has four rows and one sub-category, Face, which belongs to Body.
namespace Level4 {
inline const Strings Vegetables{"Carrot", "Broccoli", "Aubergine", "Cucumber"};
inline const Strings Sports{"Football", "Tennis", "Boxing", "Golf"};
inline const Strings Face{"Eye", "Nose", "Mouth", "Cheek"};
// One swap away from Face in the bottom row, and from Vegetables in the third.
inline const Strings Deal{"Eye",      "Nose",   "Football", "Cheek",     "Mouth",   "Tennis", "Boxing",
                          "Cucumber", "Carrot", "Broccoli", "Aubergine", "Ant",     "Golf",   "Bee",
                          "Fly",      "Beetle", "Knee",     "Elbow",     "Shoulder"};
}  // namespace Level4

}  // namespace Lexora
