/*
 * Declares the tile drag: its tunable lift settings, the events other systems listen to and the
 * state of one carry. A normal drag is driven by input events and by Tick, while ChangeInstant
 * lets other code swap two tiles directly. Both ways report through OnWidgetsSwapped, so a
 * listener need not know which one was used.
 */
#pragma once

#include <optional>

#include "engine/core/json.h"
#include "engine/inject/tick_manager.h"
#include "engine/tween/tween.h"
#include "puzzle/api/i_drag_widget_core_system.h"

namespace Corvane {
class IVisualThemeService;
}  // namespace Corvane

namespace Lexora {

class IGameGenericService;
class IInputCoreSystem;
class IRaycastUICoreSystem;
class IUICoreSystem;
class IWordGridCoreSystem;

struct DragSettings {
  float HoverLiftY = 20;
  float HighlightLiftTime = 0.1f;
  float HighlightLowerTime = 0.3f;

  // The strings are the names used in the JSON data, so renaming one breaks settings already
  // written with it.
  void Bind(JsonFields& field) {
    field("HoverLiftY", HoverLiftY);
    field("HighlightLiftTime", HighlightLiftTime);
    field("HighlightLowerTime", HighlightLowerTime);
  }
};

class DragWidgetCoreSystem : public Initializable, public IDragWidgetCoreSystem, public ITickable {
 public:
  explicit DragWidgetCoreSystem(DragSettings settings) : _settings(settings) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IInputCoreSystem> input, Ref<IRaycastUICoreSystem> raycast,
                 Ref<IWordGridCoreSystem> wordGrid, Ref<IUICoreSystem> ui, Ref<IVisualThemeService> themes,
                 Ref<IGameGenericService> game);

  const TileEvent& OnWidgetDragStarted() const override { return _dragStarted; }
  const TileEvent& OnWidgetDragStopped() const override { return _dragStopped; }
  // Raised once for each tile as its glide ends, so an animated swap raises it twice.
  const TileEvent& OnWidgetAnimated() const override { return _animated; }
  // In an animated swap this comes before the glide, so positions on screen are not yet the final
  // ones.
  const Observable<Ref<DraggableWidget>, Ref<DraggableWidget>>& OnWidgetsSwapped() const override {
    return _swapped;
  }
  // Does without the glide and the UI block, and does not raise OnWidgetAnimated. The positions
  // are already exchanged when the swap is announced.
  void ChangeInstant(DraggableWidget& draggable, DraggableWidget& target) override;

  void Tick() override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;
  void OnRelease() override;

 private:
  struct Drag {
    Ref<DraggableWidget> tile;
    // Where the tile returns without a target, and where the target glides to in a swap.
    Vec2 originalPosition{};
    int originalSiblingIndex = 0;
    // The tile now lifted under the carried one, or null; Hover keeps it in step with the
    // highlight.
    Ref<DraggableWidget> hovered;
    // Empty until the first Tick of the drag, so the first position is applied however small the
    // move.
    std::optional<Vec2> lastInputPosition;
  };

  void PickUp();
  void Hover(const Ref<DraggableWidget>& target);
  Ref<DraggableWidget> TargetAt(Vec2 position) const;
  // Without a target, the tile goes back to its place.
  void Drop(const Ref<DraggableWidget>& target);
  void Swap(const Drag& drag, DraggableWidget& target);
  void AnnounceSwap(Ref<DraggableWidget> first, Ref<DraggableWidget> second);
  Tween Glide(DraggableWidget& tile, Vec2 position, int siblingIndex);

  DragSettings _settings;
  Ref<IInputCoreSystem> _input;
  Ref<IRaycastUICoreSystem> _raycast;
  Ref<IWordGridCoreSystem> _wordGrid;
  Ref<IUICoreSystem> _ui;
  Ref<IVisualThemeService> _themes;
  Ref<IGameGenericService> _game;

  std::optional<Drag> _drag;
  // Active while a swap glides, which is what keeps PickUp from starting another drag.
  Sequence _animations;
  Subject<Ref<DraggableWidget>> _dragStarted;
  Subject<Ref<DraggableWidget>> _dragStopped;
  Subject<Ref<DraggableWidget>> _animated;
  Subject<Ref<DraggableWidget>, Ref<DraggableWidget>> _swapped;
};

}  // namespace Lexora
