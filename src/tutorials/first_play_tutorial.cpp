/*
 * Sets up the three demo pages and joins them into one popup. Each page builds a board of slots
 * and tiles, adds a tutorial component to the stage around it and then calls GrabAndInitialize,
 * which looks for tiles and slots among the children. The board must therefore be in the stage by
 * then. Words are matched to tiles by index, so the order of a word list decides what stands
 * where.
 */
#include "tutorials/first_play_tutorial.h"

#include "kit/kit.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/board_style.h"
#include "puzzle/api/board_templates.h"
#include "tutorials/api/tutorial_demos.h"
#include "tutorials/first_play_demos.h"

namespace Lexora {
namespace {

using namespace Kit;

// The values are used as palette indices, so their order matters.
enum PaletteIndex { Orange, Green, Violet, Blue };

constexpr Vec2 BoardCells{4, 3};

Sprite Paint(PaletteIndex index) { return TileColor::FromPalette(index).sprite; }

Widget Stage(const Widget& board) { return Box(TutorialScreenSize, board).Plate("DemoField"); }

// Column 1.5 is midway between the middle columns, so x is 0; row 0 of three lies one step above
// the centre.
Vec2 TopRowCenter() { return DemoPlace({1.5f, 0}, BoardCells); }

Ref<CategoryPanel> TopRowPanel(const Widget& board) {
  // The panel is a child of the board and so shares the tiles' coordinates and scale.
  const Ref<CategoryPanel> panel = BuildCategoryPanel(board.GetNode());
  panel->GetNode().SetAnchoredPosition(TopRowCenter());
  return panel;
}

}  // namespace

Widget BuildSwapDemo(Vec2 size) {
  const Widget board = DemoBoard(DemoRows(4, 3));
  Tutorial1::Controls parts{.categoryName = "Planets",
                            .fromIndex = 5,
                            .toIndex = 2,
                            .draggableColor = VisualThemeService::GetThemeData()->ColorPalette.DragColor,
                            .categoryColor = Paint(Orange),
                            .categoryPanel = TopRowPanel(board)};
  board.Holding(Box(BoardStyle::PanelSize + 28.f)
                    .Plate("DemoGlow")
                    .At(Anchor::Center, TopRowCenter())
                    .Bind(&parts.glow),
                Hand(&parts.hand));
  // Puts the glow behind the tiles, which were added to the board before it. Bind has filled the
  // pointer by now.
  parts.glow->SetAsFirstSibling();

  const Widget stage = Box(size, board);
  // Jupiter at 5 changes places with Owl at 2. Together with Mars, Venus and Saturn at 0, 1 and 3
  // it fills the top row, which are the default coloredTiles.
  const TutorialBase::Words words{"Mars", "Venus", "Owl",   "Saturn", "Tea",   "Jupiter",
                                  "Rose", "Ship",  "Honey", "Fox",    "Piano", "Cloud"};
  stage.Add<Tutorial1>(words, parts)->GrabAndInitialize();
  return stage;
}

namespace {

Widget GatherDemo() {
  // Indices 0 to 3 are the row that gathers and 4 to 11 the rest of the board. The four places
  // added below become 12 to 15, the last four, which Tutorial2 takes as its new row.
  std::vector<Vec2> places = DemoRows(4, 3);
  // The new row waits, unseen, a little above the board.
  for (int column = 0; column < 4; ++column) places.push_back(DemoPlace(Vec2(column, -0.5f), BoardCells));
  const Widget board = DemoBoard(places), stage = Stage(board);
  // With targetIndex 1 the top row turns into the tile at 12 + 1 = 13, which is Car.
  const TutorialBase::Words words{"Wheel", "Engine", "Brake", "Gears", "Rose", "Tea", "Fox",   "Cloud",
                                  "Owl",   "Piano",  "Honey", "Mars",  "Ship", "Car", "Plane", "Metro"};
  const Ref<Tutorial2> demo =
      stage.Add<Tutorial2>(words, Tutorial2::Controls{.newCategoryName = "Transport",
                                                      .targetIndex = 1,
                                                      .categoryColor = Paint(Blue),
                                                      .newCategoryColor = Paint(Green),
                                                      .newCategoryPanel = TopRowPanel(board)});
  demo->GrabAndInitialize();
  // Comes after GrabAndInitialize, since the tile is found by the id given there.
  demo->SetupIcon("Car", Sprite::Emoji("🚗"));
  return stage;
}

Widget HintDemo() {
  std::vector<Vec2> places = DemoRows(4, 3);
  // Keeps the two upper rows and leaves the space below them for the hint button.
  places.resize(8);
  // The two hinted tiles stand in different rows, as they would in a level.
  std::swap(places[3], places[5]);
  Ref<TutorialHand> hand;
  const Widget button = Box({164, 164}, Icon("hint", 116).At(Anchor::Center, {0, 6})).Plate("ButtonBlue");
  const Widget bottomRow = Box({}, Picture("effects/glow", {340, 340}).Tint("BoosterGlow"), button,
                               Box({}, Hand(&hand)).Scaled(0.8f).At(Anchor::Center, {46, 39}));
  const Widget stage = Stage(DemoBoard(places).Holding(bottomRow.At(Anchor::Center, {0, -206})));
  // Prepare colours the tiles at 2 and 3, Owl and Fox. The swapped places put Fox in the second
  // row's second column and Rose at the end of the first row.
  const TutorialBase::Words words{"Tea", "Ship", "Owl", "Fox", "Mars", "Rose", "Piano", "Cloud"};
  const Ref<Tutorial3> demo = stage.Add<Tutorial3>(words, Paint(Violet), hand);
  demo->GrabAndInitialize();
  demo->Prepare();
  return stage;
}

}  // namespace

Ref<TutorialUIView> BuildFirstPlayTutorial(Node& parent) {
  // Only the swap demo is wrapped in a Stage here, since it comes without a plate; the other two
  // bring their own.
  return BuildTutorialPopup(parent, Ui("tutorial_title"), "FirstPlay",
                            {{Stage(BuildSwapDemo()), Ui("tutorial_swap"), Ui("next")},
                             {GatherDemo(), Ui("tutorial_gather"), Ui("next")},
                             {HintDemo(), Ui("tutorial_hint"), Ui("play")}});
}

}  // namespace Lexora
