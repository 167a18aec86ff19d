/*
 * Runs one word or icon tile: its look, its lock and its animations for dragging, hovering and
 * matching. The background sprite shows the resting colour, kept in _originalColor, while the
 * highlight layer carries passing effects through its alpha. Changes to either layer end in
 * RefreshInk, which picks a text colour to suit them. Hover moves and colour fades share
 * _highlightTween, so the running one is killed before another takes over.
 */
#include "puzzle/api/draggable_widget.h"

#include "engine/tween/tweens.h"
#include "kit/themes/visual_theme_service.h"
#include "platform_services/api/override_localized_string.h"

namespace Lexora {
namespace {

constexpr float HoverAlpha = 0.75f;

// std::get_if yields null when the entry holds something other than a colour, and the answer is
// then black.
Color ThemeColor(const std::string& key) {
  const auto* object = std::get_if<ColorThemeObject>(VisualThemeService::GetThemeObject(key));
  return object ? object->Color : Color::Black();
}

// Goes out quickly and springs back.
Sequence OutAndBack(Node& node, const Tween& out, const Tween& back) {
  // The parts are appended, not joined, so their durations add up; callers pass 0.4 and 0.6 of a
  // total to fill it.
  return Sequence(node).Append(out.SetEase(Ease::OutCubic)).Append(back.SetEase(Ease::OutBack));
}

}  // namespace

// With a level name, the returned binding belongs to the caller. Without one, the id itself
// becomes the text and null comes back.
std::unique_ptr<IDisposable> BindWord(const Ref<Text>& label, const std::string& levelName,
                                      const std::string& id) {
  if (!levelName.empty()) return std::make_unique<OverrideLocalizedString>(levelName, id, label);
  label->SetText(id);
  return nullptr;
}

std::vector<std::string> IdsOf(const Tiles& tiles) {
  std::vector<std::string> ids;
  for (const Ref<DraggableWidget>& tile : tiles) ids.push_back(tile->Id());
  return ids;
}

void DraggableWidget::OnCreate() {
  ClearHighlight();
  if (!_controls.background->GetSprite()) OnThemeChanged();
}

void DraggableWidget::OnDestroy() {
  _textBinding.reset();
  // The subscription's callback holds a bare this, so it has to end with the widget.
  _themeWatch.Dispose();
}

void DraggableWidget::Initialize(std::string id, Sprite icon, const std::string& levelName) {
  _id = std::move(id);
  _textBinding = BindWord(_controls.text, levelName, _id);
  // Word and icon exclude each other. Both tests of the icon come before it is moved into the
  // control.
  _controls.text->GetNode().SetActive(!icon);
  _controls.icon->GetNode().SetActive(static_cast<bool>(icon));
  _controls.icon->SetSprite(std::move(icon));
  _themeWatch = VisualThemeService::OnThemeChanged().Subscribe([this] { OnThemeChanged(); });
}

void DraggableWidget::TutorialInitialize(std::string id, const std::string& levelName) {
  _id = std::move(id);
  _textBinding = std::make_unique<TutorialLocalizedString>(levelName, _id, _controls.text);
}

void DraggableWidget::OnThemeChanged() {
  // A palette colour is looked up again by index, because its sprite belongs to the theme. A
  // negative index stands for no palette entry and leads to the theme's default.
  if (_color.index >= 0) _color = TileColor::FromPalette(_color.index);
  _originalColor =
      _color.index >= 0 ? _color.sprite : VisualThemeService::GetThemeData()->ColorPalette.DefaultColor;
  _controls.background->SetSprite(_originalColor);
  RefreshInk();
}

// Category colours are light in every theme, so the word turns dark as far as one shows.
void DraggableWidget::RefreshInk() {
  // A set colour counts as 1. Otherwise the highlight's alpha counts, but just while a category
  // sprite stands in for its own: a fade from 0 to 1 switches the ink past 0.4, whereas a plain
  // hover at 0.75 counts as 0.
  const float colored = _hasColor ? 1 : _originalHighlightColor ? _controls.highlight->Alpha() : 0;
  const Color ink = ThemeColor(colored > 0.4f ? "InkOnColor" : "Ink");
  // Keeps the present alpha, so recolouring does not disturb a text fade.
  _controls.text->SetColor(ink.WithAlpha(_controls.text->Alpha()));
}

void DraggableWidget::SetLocked(bool isLocked) {
  _isLocked = isLocked;
  Group().SetBlocksRaycasts(!isLocked);
}

void DraggableWidget::SetLocked(bool isLocked, const TileColor& color) {
  SetLocked(isLocked);
  SetColor(color);
}

void DraggableWidget::SetColor(const TileColor& color) {
  _color = color;
  _hasColor = true;
  // Updating _originalColor as well lets a colour set during a drag survive OnEndDrag.
  _controls.background->SetSprite(_originalColor = color.sprite);
  RefreshInk();
}

void DraggableWidget::ResetColor(Sprite sprite) {
  _hasColor = false;
  _controls.background->SetSprite(_originalColor = std::move(sprite));
  RefreshInk();
}

void DraggableWidget::OnBeginDrag(Sprite color) {
  _originalColor = _controls.background->GetSprite();
  if (!_hasColor) _controls.background->SetSprite(std::move(color));
  ClearHighlight();
}

void DraggableWidget::OnEndDrag() {
  _controls.background->SetSprite(_originalColor);
  ClearHighlight();
}

Tween DraggableWidget::FadeHighlight(float alpha, float duration) {
  return Tweens::Fade(*_controls.highlight, alpha, duration).OnUpdate([this] { RefreshInk(); });
}

// Heights are measured from the saved origin, not the present position, so a move that interrupts
// another does not add to its lift.
Tween DraggableWidget::MoveHighlight(float liftY, float alpha, float duration) {
  _highlightTween.Kill();
  return _highlightTween =
             Sequence(*this)
                 .Join(Tweens::LocalMoveY(GetNode(), _highlightOriginPosition.y + liftY, duration))
                 .Join(FadeHighlight(alpha, duration));
}

void DraggableWidget::ShowOnHighlight(Sprite color, float alpha) {
  _highlightTween.Kill();
  // Saved on the first call alone; a second colour in a row would otherwise be taken for the
  // highlight's own sprite.
  if (!_originalHighlightColor) _originalHighlightColor = _controls.highlight->GetSprite();
  _controls.highlight->SetSprite(std::move(color));
  _controls.highlight->SetAlpha(alpha);
  RefreshInk();
}

void DraggableWidget::ClearHighlight() {
  _highlightTween.Kill();
  if (_originalHighlightColor) _controls.highlight->SetSprite(std::exchange(_originalHighlightColor, {}));
  _controls.highlight->SetAlpha(0);
  RefreshInk();
}

void DraggableWidget::BeginHighlight(float liftY, float duration) {
  // The origin is taken when the tile leaves rest. A hover that returns while the tile is still
  // sinking finds _isLifted set and keeps the old origin, not a point in mid-air.
  if (!std::exchange(_isLifted, true)) {
    _highlightOriginPosition = GetNode().LocalPosition();
    ClearHighlight();
  }
  MoveHighlight(liftY, HoverAlpha, duration);
}

void DraggableWidget::EndHighlight(float duration) {
  if (_isLifted) MoveHighlight(0, 0, duration).OnComplete([this] { _isLifted = false; });
}

void DraggableWidget::ResetHighlight() {
  ClearHighlight();
  if (std::exchange(_isLifted, false)) GetNode().SetLocalPosition(_highlightOriginPosition);
}

void DraggableWidget::PlayAppear(float duration) {
  Tweens::PunchScale(GetNode(), Vec2(0.2f), duration, 1, 0);
  // The fade's target is the icon's present alpha, so it must be read before the icon is set to 0
  // below.
  Tweens::Fade(*_controls.icon, _controls.icon->Alpha(), duration);
  Tweens::Fade(*_controls.text, 1, duration);
  _controls.icon->SetAlpha(0);
  _controls.text->SetAlpha(0);
}

void DraggableWidget::PlayDisappear(float duration, float delay) {
  Tweens::Fade(Group(), 0, duration).SetDelay(delay);
}

void DraggableWidget::Appear() { Group().SetAlpha(1); }

void DraggableWidget::PlayDropDownAppear(float duration, float delay) {
  Group().SetAlpha(0);
  Tweens::Fade(Group(), 1, duration).SetEase(Ease::InCubic).SetDelay(delay);
}

void DraggableWidget::PlayInitialAppear(float duration, float delay) {
  GetNode().SetScale(0);
  Tweens::Scale(GetNode(), 1, duration).SetEase(Ease::OutBack).SetDelay(delay);
}

void DraggableWidget::PlayHighlightColor(Sprite sprite, float duration, float delay) {
  // Puts a hovered tile back at its origin first, since the new fade replaces the tween that would
  // have lowered it.
  ResetHighlight();
  ShowOnHighlight(std::move(sprite), 0);
  _highlightTween = FadeHighlight(1, duration).SetDelay(delay);
}

void DraggableWidget::PlayHighlightLift(float liftY, float duration, float delay) {
  Node& node = GetNode();
  const float restY = node.AnchoredPosition().y;
  OutAndBack(node, Tweens::AnchorPosY(node, restY + liftY, 0.4f * duration),
             Tweens::AnchorPosY(node, restY, 0.6f * duration))
      .SetDelay(delay);
}

// Moves x and leaves y alone, so PlayStackRaise can lift the same tile meanwhile. The stretch
// peaks at 0.4 of the duration.
void DraggableWidget::PlayGatherToStack(Vec2 targetPos, Vec2 stackOffset, float duration, float stretchX) {
  Node& node = GetNode();
  Tweens::AnchorPosX(node, targetPos.x + stackOffset.x, duration).SetEase(Ease::OutCubic);
  OutAndBack(node, Tweens::ScaleX(node, stretchX, 0.4f * duration), Tweens::ScaleX(node, 1, 0.6f * duration));
}

void DraggableWidget::PlayStackRaise(float targetY, float duration) {
  Tweens::AnchorPosY(GetNode(), targetY, duration).SetEase(Ease::OutBack);
}

Task<> DraggableWidget::PlayCategoryPlop(Vec2 finalPos, Sprite categoryColor, float dropHeight,
                                         float duration, float fadeDuration) {
  const CancellationToken token = DestroyToken();
  // The category sprite covers the new tile during the fall and then fades; ClearHighlight finally
  // restores the highlight's own sprite.
  ShowOnHighlight(std::move(categoryColor), 1);
  GetNode().SetAnchoredPosition(finalPos + Vec2(0, dropHeight));
  co_await Tweens::AnchorPosY(GetNode(), finalPos.y, duration).SetEase(Ease::OutBack).AsTask(token);
  _highlightTween = FadeHighlight(0, fadeDuration).OnComplete([this] { ClearHighlight(); });
  co_await _highlightTween.AsTask(token);
}

}  // namespace Lexora
