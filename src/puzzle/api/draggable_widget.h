#pragma once

#include <memory>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "puzzle/api/tile_color.h"
#include "puzzle/api/tile_grid.h"

namespace Lexora {

struct DraggableWidgetControls {
  Ref<Image> background;
  Ref<Image> icon;
  Ref<Text> text;
  Ref<Image> highlight;
};

// One tile: a word, a picture or a collapsed category. It decides nothing by itself.
class DraggableWidget : public ViewWith<Component, DraggableWidgetControls> {
 public:
  using ViewWith::ViewWith;

  // The text is entry `id` of the table `levelName`; without a table, the id itself.
  void Initialize(std::string id, Sprite icon, const std::string& levelName);
  // The same in the tutorial's language.
  void TutorialInitialize(std::string id, const std::string& levelName);

  const std::string& Id() const { return _id; }
  const std::string& ShownText() const { return _controls.text->GetText(); }
  bool IsIcon() const { return !_controls.text->GetNode().ActiveSelf(); }
  const Sprite& Icon() const { return _controls.icon->GetSprite(); }
  Cell GridIndices() const { return _gridIndices; }
  void SetGridIndices(Cell cell) { _gridIndices = cell; }

  // A locked tile belongs to a matched row and takes no input.
  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool isLocked);
  void SetLocked(bool isLocked, const TileColor& color);

  bool HasColor() const { return _hasColor; }
  const Sprite& GetColor() const { return _color.sprite; }
  void SetColor(const TileColor& color);
  void ResetColor(Sprite sprite);

  void OnBeginDrag(Sprite color);
  void OnEndDrag();

  // While another tile is held over this one.
  void BeginHighlight(float liftY, float duration);
  void EndHighlight(float duration);
  void ResetHighlight();

  void PlayAppear(float duration);
  void PlayDisappear(float duration, float delay = 0);
  void Appear();
  void PlayDropDownAppear(float duration, float delay = 0);
  void PlayInitialAppear(float duration, float delay);
  void PlayHighlightColor(Sprite sprite, float duration, float delay);
  void PlayHighlightLift(float liftY, float duration, float delay);
  void PlayGatherToStack(Vec2 targetPos, Vec2 stackOffset, float duration, float stretchX);
  void PlayStackRaise(float targetY, float duration);
  Task<> PlayCategoryPlop(Vec2 finalPos, Sprite categoryColor, float dropHeight, float duration,
                          float fadeDuration);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  CanvasGroup& Group() const { return *GetNode().GetOrAdd<CanvasGroup>(); }
  void OnThemeChanged();
  void ShowOnHighlight(Sprite color, float alpha);
  void ClearHighlight();
  void RefreshInk();
  Tween FadeHighlight(float alpha, float duration);
  Tween MoveHighlight(float liftY, float alpha, float duration);

  std::string _id;
  Cell _gridIndices;
  TileColor _color;
  bool _hasColor = false;
  bool _isLocked = false;

  Sprite _originalColor;
  // Set while the highlight shows a category's colour in place of its own plate.
  Sprite _originalHighlightColor;
  Vec2 _highlightOriginPosition{};
  bool _isLifted = false;
  Tween _highlightTween;
  std::unique_ptr<IDisposable> _textBinding;
  Subscription _themeWatch;
};

// Shows a level's word for as long as the answer is kept; without a level, the id itself.
std::unique_ptr<IDisposable> BindWord(const Ref<Text>& label, const std::string& levelName,
                                      const std::string& id);
std::vector<std::string> IdsOf(const Tiles& tiles);

// A board cell that can stop taking the pointer.
class DroppableSlot : public Component {
 public:
  void Initialize(int row, int column) { _gridIndices = {row, column}; }
  Cell GridIndices() const { return _gridIndices; }

  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool isLocked) {
    _isLocked = isLocked;
    GetNode().GetOrAdd<CanvasGroup>()->SetBlocksRaycasts(!isLocked);
  }

 private:
  Cell _gridIndices;
  bool _isLocked = false;
};

}  // namespace Lexora
