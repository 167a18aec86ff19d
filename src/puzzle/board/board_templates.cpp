/*
 * Builds the node trees of the level, its tiles and its category panels in code. Each builder
 * describes a tree, attaches it to the parent and only then adds the main component, handing it
 * the controls gathered on the way. The level view also carries the two panel builders, so panels
 * can be made later, on demand.
 */
#include "puzzle/api/board_templates.h"

#include "kit/kit.h"
#include "puzzle/api/board_style.h"
#include "puzzle/api/category_panels.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/i_input_core_system.h"
#include "puzzle/api/level_view.h"

namespace Lexora {

using namespace Kit;
using namespace BoardStyle;

namespace {

// Six rows fit between the HUD's title above and its buttons below.
constexpr float FieldCenterY = 960;
// Leaves 20 units on either side of a centred panel.
constexpr float FieldWidth = PanelSize.x + 40;
// The middle of a plate's face, above its lip.
constexpr Vec2 Face{0, TileLip / 2};

// The text starts empty, and `out` receives the component.
Widget TextIn(const TextBox& box, Ref<Text>* out) {
  return Widget("Label").Size(box.size).With<Text>("", box.format).Bind(out);
}

}  // namespace

Ref<LevelView> BuildLevelView(Node& parent) {
  const Widget grid("WordGrid"), pool("Pool");
  // No height yet: this builder is not told how many rows the level has.
  const Widget field =
      Box({FieldWidth, 0}).Named("FieldBackground").Plate("Field").Tagged(DroppableTag).Blocking();
  for (const Widget& layer : {field, grid}) layer.At(Anchor::Bottom, {0, FieldCenterY});
  const Widget root = Widget("Level").Size(CanvasSize).Holding(field, grid, pool.Stretch());
  const Ref<Canvas> canvas = root.Add<Canvas>(0, false);

  const Ref<LevelView> view = root.Into(parent).Add<LevelView>();
  // The keys are the names by which the level's parts are looked up, so they must stay as they
  // are. The panel entries hold functions that build; the others point at nodes or components that
  // exist already.
  view->LevelData = {
      {"WordGrid", std::make_shared<TransformReference>(grid.GetNode())},
      {"FieldBackground", std::make_shared<RectTransformReference>(field.GetNode())},
      {"CategoryPanel", std::make_shared<CategoryPanelReference>(&BuildCategoryPanel)},
      {"CategorySubPanel", std::make_shared<CategorySubPanelReference>(&BuildCategorySubPanel)},
      {"Canvas", std::make_shared<CanvasReference>(canvas)},
      {"Pool", std::make_shared<TransformReference>(pool.GetNode())},
  };
  return view;
}

Ref<DraggableWidget> BuildTile(Node& parent) {
  DraggableWidget::Controls c;
  // Picture and word share the middle of the face, because a tile shows one in place of the other;
  // the picture starts hidden. The Bind calls fill `c` before the last call passes it on.
  return Box(TileSize, Widget("Highlight").Stretch().Plate("TileHover").Bind(&c.highlight),
             Picture(Sprite(), TileIconSize, &c.icon).At(Anchor::Center, Face).Hidden(),
             TextIn(TileText, &c.text).Named("Word").At(Anchor::Center, Face))
      .Named("Tile")
      .Tagged(DraggableTag)
      .With<Image>()
      .Bind(&c.background)
      .Blocking()
      .Into(parent)
      .Add<DraggableWidget>(c);
}

Ref<CategoryPanel> BuildCategoryPanel(Node& parent) {
  CategoryPanel::Controls c;
  // The name sits 26 above the middle of the face and the words 33 below. The disc and the tick
  // inside it are bound apart, since the disc is scaled while the tick is tinted.
  return Box(PanelSize,
             TextIn(PanelName, &c.categoryName).Tint("InkOnColor").At(Anchor::Center, Face + Vec2(0, 26)),
             TextIn(PanelWords, &c.wordsText).Tint("InkOnColorSoft").At(Anchor::Center, Face - Vec2(0, 33)),
             Box({66, 66}, Icon("check", 46).Bind(&c.tick))
                 .Plate("CheckDisc")
                 .At(Anchor::Right, Face - Vec2(60, 0))
                 .Bind(&c.checkMark))
      .Named("CategoryPanel")
      .With<Image>()
      .Bind(&c.panel)
      .Into(parent)
      .Add<CategoryPanel>(c);
}

Ref<CategorySubPanel> BuildCategorySubPanel(Node& parent) {
  const Widget band = Box(PanelSize).Named("CategorySubPanel").Into(parent);
  // The image is an argument, so it exists before the component that draws on it.
  return band.Add<CategorySubPanel>(band.Add<Image>());
}

}  // namespace Lexora
