#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/reactive/subject.h"
#include "framework/core_systems/core_system.h"
#include "puzzle/api/tile_color.h"
#include "puzzle/api/tile_grid.h"

namespace Lexora {

class CategoryPanel;
struct LogicalElementData;

// The board of the running level.
class IWordGridCoreSystem : public virtual ICoreSystem {
 public:
  using Ids = std::vector<std::string>;
  using Elements = std::map<std::string, LogicalElementData>;
  using TileTest = std::function<bool(const DraggableWidget&)>;

  // The category and the ids of its row, left to right; for every kind of match.
  virtual const Observable<std::string, Ids>& OnCategoryCompleted() const = 0;
  // The category, its icon if it has one, and the ids of its row; not for a panel that stays.
  virtual const Observable<std::string, Sprite, Ids>& OnCategoryCollapsedVisual() const = 0;
  // A swap has been applied and saved.
  virtual const Observable<>& OnWidgetsMoved() const = 0;
  // The number of collapses in this level, this one included.
  virtual const Observable<int>& OnCategoryCollapsed() const = 0;
  // Right after OnCategoryCompleted.
  virtual const Observable<std::string, Ids>& OnCategoryCompletedStream() const = 0;
  virtual const Observable<Ref<DraggableWidget>>& OnElementCreated() const = 0;
  // A panel has finished appearing.
  virtual const Observable<Ref<CategoryPanel>>& OnCategoryCreated() const = 0;
  // The tile that a collapsed row has become.
  virtual const Observable<Ref<DraggableWidget>>& OnSubcategoryAppeared() const = 0;
  virtual const Observable<>& OnGridCreated() const = 0;
  virtual const Observable<>& OnGridAppeared() const = 0;
  // Before the row's animation begins.
  virtual const Observable<std::string>& OnCategoryMatched() const = 0;
  // True while match checks run.
  virtual const ReactiveProperty<bool>& FieldProcessing() const = 0;

  // Each tile in the colour of its category. Ids that are not on the board are skipped.
  virtual void ColorWidgets(const Ids& elements) = 0;
  // Both in the colour of the first one's category, unless either has a colour.
  virtual void ColorWidgets(DraggableWidget& first, DraggableWidget& second) = 0;
  // Gives the category a colour when it has none.
  virtual TileColor GetColor(const std::string& categoryId) = 0;

  // All unlocked tiles of the first category that has enough of them to fill a row; else empty.
  virtual Tiles GetFullRow(const TileTest& extraCondition = {}) const = 0;
  // The unlocked tile nearest to a point in the space of the field background.
  virtual Ref<DraggableWidget> GetDraggableWidget(Vec2 localPosition) const = 0;
  virtual Ref<DraggableWidget> GetDraggableWidget(const std::string& id) const = 0;

  // Both are empty until a level has been dealt.
  virtual const TileGrid& Grid() const = 0;
  virtual const Elements& LevelData() const = 0;
  // The category of a word or sub-category; empty for a top category and an unknown id.
  virtual const std::string& ParentOf(const std::string& id) const = 0;
};

}  // namespace Lexora
