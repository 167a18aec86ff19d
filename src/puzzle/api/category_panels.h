#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "puzzle/api/tile_color.h"

namespace Corvane {
struct LocaleModel;
}

namespace Lexora {

struct GenericCategoryPanelControls {
  Ref<Text> categoryName;
  Ref<Image> panel;
  // These may be missing. The tick lies on the check mark and takes the panel's colour.
  Ref<Text> wordsText;
  Ref<Image> checkMark;
  Ref<Image> tick;
};

// A category's name, and perhaps its words, from a level's string table.
class GenericCategoryPanel : public ViewWith<Component, GenericCategoryPanelControls> {
 public:
  using Words = std::optional<std::vector<std::string>>;
  using ViewWith::ViewWith;

  const std::string& Id() const { return _categoryNameKey; }

  // A colour without a sprite leaves the panel's own.
  void Initialize(const TileColor& color, std::string categoryName, std::string levelName, Words words);
  void Refresh();
  void OnLocaleUpdate(const LocaleModel& localeModel);

 protected:
  void OnEnable() override;
  void OnDisable() override { _disposables.Dispose(); }

 private:
  void ShowColor(const Sprite& sprite);

  int _colorId = -1;
  std::string _categoryNameKey;
  Words _words;
  std::string _levelName;
  DisposableBag _disposables;
};

// Covers the row of a completed top category.
class CategoryPanel : public GenericCategoryPanel {
 public:
  using GenericCategoryPanel::GenericCategoryPanel;

  void Initialize(const TileColor& color, std::string id, std::string levelName, Words words, float duration,
                  std::function<void()> onComplete = {});
  // Three stages of `duration` each: the plate, the texts, the check mark.
  void PlayAnimation(float duration, std::function<void()> onComplete = {});
  void PlayDisappear(float slideDistance, float duration);
  Tween PlaySimpleAnimation(float duration, bool shouldAppear);

 private:
  Sequence _animation;
};

// The band behind a row that slides together.
class CategorySubPanel : public Component {
 public:
  explicit CategorySubPanel(Ref<Image> panel) : _panel(std::move(panel)) {}

  void Initialize(Sprite color, float appearDuration, float disappearDuration, bool shouldDestroy);
  Sequence PlayAnimation(float appearDuration, float disappearDuration, bool shouldDestroy);

 private:
  Ref<Image> _panel;
  Sequence _animation;
};

}  // namespace Lexora
