/*
 * Builds the tray that lists a level's categories and fills it with one coloured row for each.
 * WordPanel makes the scrolling tray and gives its component the row builder and the column node
 * as the place for new rows. SetInfo then builds a row there for every category, in the order the
 * level data yields them. A row keeps the text keys, not the finished texts, so it can write
 * itself again when the string tables change.
 */
#include "screens/level_end/word_panel.h"

#include "kit/kit.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/category_panels.h"
#include "puzzle/api/logical_level_data.h"
#include "utility/text/string_extensions.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr Vec2 RowSize{920, 126};
constexpr float TrayPadding = 22;

// Keeps its node as tall as the scroll view's content, up to a limit.
class HugContent : public Component {
 public:
  explicit HugContent(float maxHeight) : _maxHeight(maxHeight) {}

 protected:
  // Runs after layout, when the content's height is known. Content of 400 under a limit of 886
  // makes the node 400 tall; content of 954 stops at 886 and the rest scrolls.
  void OnLayoutEnd() override {
    Node& node = GetNode();
    node.SetSize({node.Size().x, std::min(node.Get<ScrollView>()->Content().Size().y, _maxHeight)});
  }

 private:
  float _maxHeight;
};

Ref<GenericCategoryPanel> BuildCategoryRow(Node& parent) {
  GenericCategoryPanel::Controls c;
  const Widget row = Box(RowSize,
                         Label(Fixed(""), TextStyle::Heading, &c.categoryName)
                             .Tint("InkOnColor")
                             .FontSize(46)
                             .Hyphenated()
                             .Stretch({30, 6, 30, 60}),
                         Label(Fixed(""), TextStyle::Caption, &c.wordsText)
                             .Tint("InkOnColor")
                             .Hyphenated()
                             .Stretch({24, 62, 24, 16}));
  // The image goes on the row's own box, so setting its sprite colours the whole row behind both
  // labels.
  c.panel = row.Add<Image>();
  return row.Into(parent).Add<GenericCategoryPanel>(c);
}

}  // namespace

Widget WordPanel(float maxHeight, Ref<WordPanelUIComponent>* out) {
  const Widget rows = Column({.gap = 12});
  // The tray's padding counts towards the limit: 930 leaves 930 - 44 = 886 for the window. Six
  // rows with their gaps take 6 * 126 + 5 * 12 = 816 and fit; a seventh makes 954.
  const Widget window = Scroll(rows).Width(RowSize.x).With<HugContent>(maxHeight - 2 * TrayPadding);
  return Column({.padding = Insets::All(TrayPadding)}, window)
      .Plate("ListTray")
      .With<WordPanelUIComponent>(&BuildCategoryRow, rows.GetNode())
      .Bind(out);
}

// Adds rows and clears none, so a second call would list its categories below the first ones.
void WordPanelUIComponent::SetInfo(const LogicalLevelData& data, const std::string& levelName) {
  const std::vector<Sprite>& colors = _themeService->ThemeData().ColorPalette.Colors;
  size_t colorId = 0;
  for (const CategoryBucket& category : AsLineDictionary(data)) {
    _itemTemplate(*_root)->Initialize({colors.at(colorId), static_cast<int>(colorId)}, category.Id, levelName,
                                      category.Elements);
    // Colours repeat when categories outnumber them: with three colours, the fourth category gets
    // index 0 again.
    colorId = (colorId + 1) % colors.size();
  }
}

void WordPanelItemUIComponent::SetInfo(std::string categoryName,
                                       std::optional<std::vector<std::string>> words,
                                       Sprite colorPaletteColor, std::string levelName) {
  _categoryNameKey = std::move(categoryName);
  // No value and an empty list differ: both leave no words, but only the missing value hides the
  // label below.
  _words = words.value_or(std::vector<std::string>());
  _levelName = std::move(levelName);
  FillTexts();
  _wordsText->GetNode().SetActive(words.has_value());
  // An unset sprite leaves the panel with the colour it has.
  if (colorPaletteColor) _panelColor->SetSprite(std::move(colorPaletteColor));
}

void WordPanelItemUIComponent::OnEnable() {
  _localeChanged = StringTables::Get().OnChanged().Subscribe([this] { FillTexts(); });
}

// Category name and words are both keys looked up under the level's name, so SetInfo stores that
// name before it calls this.
void WordPanelItemUIComponent::FillTexts() {
  _categoryName->SetText(LocalizedString{_levelName, _categoryNameKey}.Resolve());
  std::vector<std::string> words;
  for (const std::string& word : _words) words.push_back(LocalizedString{_levelName, word}.Resolve());
  _wordsText->SetText(JoinList(words));
}

}  // namespace Lexora
