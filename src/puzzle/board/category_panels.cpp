/*
 * Shows a category's name, words and colour on a panel and animates its coming and going.
 * Initialize stores keys rather than finished texts, so that a change of language can resolve them
 * again through the level's string table. The palette index is kept for the same reason, to follow
 * the theme. Animations share one canvas group per panel and one `_animation`, which is stopped
 * before a new one replaces it.
 */
#include "puzzle/api/category_panels.h"

#include "engine/tween/tweens.h"
#include "kit/themes/visual_theme_service.h"
#include "platform_services/api/i_custom_localization_service.h"
#include "utility/text/string_extensions.h"

namespace Lexora {
namespace {

CanvasGroup& GroupOf(const Component& panel) { return *panel.GetNode().GetOrAdd<CanvasGroup>(); }

// Starts a sequence in which the panel widens from its middle while it fades in.
Sequence Unfold(Component& panel, float duration) {
  // Set at once, not by the tweens, so the panel is not seen at full size before they start.
  GroupOf(panel).SetAlpha(0);
  panel.GetNode().SetScale({0, 1});
  return Sequence(panel)
      .Append(Tweens::Fade(GroupOf(panel), 1, duration))
      .Join(Tweens::ScaleX(panel.GetNode(), 1, duration));
}

}  // namespace

void GenericCategoryPanel::Initialize(const TileColor& color, std::string categoryName, std::string levelName,
                                      Words words) {
  _categoryNameKey = std::move(categoryName);
  _words = std::move(words);
  _levelName = std::move(levelName);
  _colorId = color.index;
  // Reads the key, words and table name, so it must follow their assignment.
  Refresh();
  if (_controls.wordsText) _controls.wordsText->GetNode().SetActive(_words.has_value());
  if (color.sprite) ShowColor(color.sprite);
}

void GenericCategoryPanel::Refresh() {
  OnLocaleUpdate(ICustomLocalizationService::Instance()->ActiveLocale().Value());
}

void GenericCategoryPanel::OnLocaleUpdate(const LocaleModel& localeModel) {
  // OnEnable may come before Initialize, when there is no key to look up yet.
  if (_categoryNameKey.empty()) return;
  const auto localize = [&](const std::string& key) {
    return LocalizedString{.table = _levelName, .key = key, .localeCode = localeModel.Code()}.Resolve();
  };
  _controls.categoryName->SetLanguage(localeModel.Code());
  _controls.categoryName->SetText(localize(_categoryNameKey));
  if (!_words || !_controls.wordsText) return;
  std::vector<std::string> names;
  for (const std::string& word : *_words)
    names.push_back(StringExtensions::ToCamelCaseWithSpaces(localize(word)));
  _controls.wordsText->SetLanguage(localeModel.Code());
  _controls.wordsText->SetText(JoinList(names, localeModel.Code()));
}

void GenericCategoryPanel::OnEnable() {
  const auto localization = ICustomLocalizationService::Instance();
  // The first value is skipped because the Refresh at the end already shows the current language.
  _disposables += localization->ActiveLocale().Skip(1).Subscribe(
      [this](const LocaleModel& locale) { OnLocaleUpdate(locale); });
  _disposables += localization->OnLocaleRefreshRequested().Subscribe([this] { Refresh(); });
  _disposables += VisualThemeService::OnThemeChanged().Subscribe([this] {
    // A colour from outside the palette has index -1 and stays as it is through a change of theme.
    if (_colorId >= 0) ShowColor(TileColor::FromPalette(_colorId).sprite);
  });
  // The language may have changed while the panel was hidden.
  Refresh();
}

void GenericCategoryPanel::ShowColor(const Sprite& sprite) {
  _controls.panel->SetSprite(sprite);
  // The tick takes the plate's lip colour to match it; a sprite that is no plate leaves the tick
  // unchanged.
  if (_controls.tick && sprite.AsPlate()) _controls.tick->SetColor(sprite.AsPlate()->lip);
}

void CategoryPanel::Initialize(const TileColor& color, std::string id, std::string levelName, Words words,
                               float duration, std::function<void()> onComplete) {
  GenericCategoryPanel::Initialize(color, std::move(id), std::move(levelName), std::move(words));
  PlayAnimation(duration, std::move(onComplete));
}

void CategoryPanel::PlayAnimation(float duration, std::function<void()> onComplete) {
  // An earlier run would otherwise go on changing the same alpha and scale.
  _animation.Kill();
  _animation = Unfold(*this, duration);
  for (const Ref<Text>& text : {_controls.categoryName, _controls.wordsText}) {
    if (!text) continue;
    text->SetAlpha(0);
    // Inserted at the moment the unfolding ends, so both texts fade in together. With a duration
    // of 0.2 the panel opens until 0.2, the texts until 0.4 and the check mark until 0.6, when
    // `onComplete` runs.
    _animation.Insert(duration, Tweens::Fade(*text, 1, duration).SetEase(Ease::Linear));
  }
  Node& checkMark = _controls.checkMark->GetNode();
  checkMark.SetScale(0);
  _animation.Append(Tweens::Scale(checkMark, 1, duration).SetEase(Ease::OutBack, 2));
  if (onComplete) _animation.OnComplete(std::move(onComplete));
}

void CategoryPanel::PlayDisappear(float slideDistance, float duration) {
  Tweens::AnchorPosX(GetNode(), GetNode().AnchoredPosition().x + slideDistance, duration)
      .SetEase(Ease::InCubic);
  // Fades in the last stretch of the slide: for a duration of 1 it starts at 0.7 and lasts 0.3, so
  // both end together.
  Tweens::Fade(GroupOf(*this), 0, 0.3f * duration).SetDelay(0.7f * duration);
}

Tween CategoryPanel::PlaySimpleAnimation(float duration, bool shouldAppear) {
  // Sets the opposite end first, so the fade runs its full range whatever the alpha was before.
  GroupOf(*this).SetAlpha(shouldAppear ? 0 : 1);
  return Tweens::Fade(GroupOf(*this), shouldAppear ? 1 : 0, duration);
}

void CategorySubPanel::Initialize(Sprite color, float appearDuration, float disappearDuration,
                                  bool shouldDestroy) {
  _panel->SetSprite(std::move(color));
  PlayAnimation(appearDuration, disappearDuration, shouldDestroy);
}

Sequence CategorySubPanel::PlayAnimation(float appearDuration, float disappearDuration, bool shouldDestroy) {
  constexpr float Hold = 0.1f;
  _animation.Kill();
  // Opens, holds, then fades: 0.2 to appear and 0.3 to disappear take 0.6 in all.
  _animation = Unfold(*this, appearDuration)
                   .AppendInterval(Hold)
                   .Append(Tweens::Fade(GroupOf(*this), 0, disappearDuration));
  // Without this the panel stays in the scene, fully transparent, and can be played again, since
  // Unfold resets its alpha and scale.
  if (shouldDestroy) _animation.OnComplete([this] { GetNode().Destroy(); });
  return _animation;
}

}  // namespace Lexora
