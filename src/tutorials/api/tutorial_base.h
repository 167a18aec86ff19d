#pragma once

#include <string>
#include <vector>

#include "kit/widget.h"
#include "puzzle/api/tile_grid.h"

namespace Lexora {

// What a page of a tutorial popup gives its screen.
inline constexpr Vec2 TutorialScreenSize{816, 500};

// The string table of the demos' words.
inline constexpr const char* TutorialTable = "Tutorial";

// Marks where the demo tile of the same index belongs.
class TutorialSlot : public Component {};

// A small mock board on a tutorial page. Word i, slot i and tile i go together.
class TutorialBase : public Component {
 public:
  using Words = std::vector<std::string>;
  explicit TutorialBase(Words words, std::string localizationTable = TutorialTable)
      : _words(std::move(words)), _localizationTable(std::move(localizationTable)) {}

  // For templates, while the tiles are still in their order: words and places, or the words alone.
  void GrabAndInitialize();
  void SetupLocalization();

 protected:
  // Stops the tile's motion and shows it in its slot as a plain tile.
  void ResetTile(size_t index) const;
  Vec2 SlotPosition(size_t index) const;

  Words _words;
  std::string _localizationTable;
  Tiles _elements;
  std::vector<Ref<TutorialSlot>> _slots;
};

// The middle of a cell on a demo board of this many columns and rows, counted from the top left.
Vec2 DemoPlace(Vec2 cell, Vec2 boardCells);
// A slot and a tile for each place, scaled so that four columns fit a tutorial page.
Kit::Widget DemoBoard(const std::vector<Vec2>& places);
// The places of whole rows, from the top left.
std::vector<Vec2> DemoRows(int columns, int rows);

}  // namespace Lexora
