/*
 * Declares the tray that lists a level's categories and the component that shows one category in
 * it. The tray's component is created with a row template and a root node, gets the theme service
 * by injection, and reads its colours from there in SetInfo, so injection must come first. The row
 * component holds its text keys between calls and follows language changes while it is enabled.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/inject/container.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/widget.h"

namespace Corvane {
class IVisualThemeService;
}  // namespace Corvane

namespace Lexora {

class GenericCategoryPanel;
struct LogicalLevelData;

// One panel for every category of a level.
class WordPanelUIComponent : public Component {
 public:
  WordPanelUIComponent(Template<GenericCategoryPanel> itemTemplate, Ref<Node> root)
      : _itemTemplate(std::move(itemTemplate)), _root(std::move(root)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IVisualThemeService> themeService) { _themeService = std::move(themeService); }

  void SetInfo(const LogicalLevelData& data, const std::string& levelName);

 private:
  Template<GenericCategoryPanel> _itemTemplate;
  Ref<Node> _root;
  Ref<IVisualThemeService> _themeService;
};

// Scrolls when its panels need more than `maxHeight`.
Kit::Widget WordPanel(float maxHeight, Ref<WordPanelUIComponent>* out);

// A category and its words in the language of the interface.
class WordPanelItemUIComponent : public Component {
 public:
  WordPanelItemUIComponent(Ref<Text> categoryName, Ref<Text> wordsText, Ref<Image> panelColor)
      : _categoryName(std::move(categoryName)),
        _wordsText(std::move(wordsText)),
        _panelColor(std::move(panelColor)) {}

  // `words` without a value hides the words label, and an empty sprite keeps the present colour.
  void SetInfo(std::string categoryName, std::optional<std::vector<std::string>> words,
               Sprite colorPaletteColor, std::string levelName);

 protected:
  void OnEnable() override;
  // Pairs with OnEnable, so a disabled panel no longer rewrites its texts.
  void OnDisable() override { _localeChanged.Dispose(); }

 private:
  void FillTexts();

  Ref<Text> _categoryName;
  Ref<Text> _wordsText;
  Ref<Image> _panelColor;
  // This key, the words and the level name are kept unresolved, because FillTexts needs them again
  // after each language change.
  std::string _categoryNameKey;
  std::vector<std::string> _words;
  std::string _levelName;
  Subscription _localeChanged;
};

}  // namespace Lexora
