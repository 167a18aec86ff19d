/*
 * Shows the categories a lens has revealed and ticks them off as their rows are completed. The
 * panel hands its categories to two fixed items and hides the spare ones. A completed item plays
 * its animation, deactivates itself and signals the panel, which then centres the last item left
 * or fades out and reports that the lens is over.
 */
#include "screens/hud/lens_hint_component.h"

#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/draggable_widget.h"

namespace Lexora {

Kit::Widget BuildHudLensPanel(Ref<LensHintUIComponent>* out) {
  using namespace Kit;
  const Widget panel = Widget("LensInfo").With<CanvasGroup>();
  std::vector<Ref<LensHintItemUIComponent>> items;
  // Items are 500 wide and centred at -256 and 256, so they span -506 to -6 and 6 to 506, with a
  // gap of 12. Two items are also the limit on the categories shown.
  for (const float x : {-256.f, 256.f}) {
    LensHintItemUIComponent::Controls c;
    items.push_back(
        Box({500, 144}, Icon("lens", 84).At(Anchor::Left, {62, 5}),
            Label(Fixed(""), TextStyle::Heading, &c.text).Tint("InkOnColor").Stretch({116, 8, 24, 18}),
            Icon("check", 92).Tint("InkOnColor").At(Anchor::Center, {0, 5}).Bind(&c.checkMark))
            .At(Anchor::Center, {x, 0})
            .With<Image>()
            .Bind(&c.background)
            .Into(panel.GetNode())
            .Add<LensHintItemUIComponent>(c));
  }
  return panel.With<LensHintUIComponent>(items).Bind(out);
}

void LensHintItemUIComponent::OnCreate() {
  // Taken before anything moves the item, since SetInfo returns it here after it has been centred.
  _defaultXPosition = GetNode().AnchoredPosition().x;
  Own(VisualThemeService::OnThemeChanged().Subscribe([this] {
    // Fetches the sprite again by palette index, as the stored colour's sprite belongs to the old
    // theme. An item that has not been given a colour is skipped.
    if (_colorId >= 0) _controls.background->SetSprite(TileColor::FromPalette(_colorId).sprite);
  }));
}

void LensHintItemUIComponent::SetInfo(std::string id, const std::string& levelName, const TileColor& color) {
  // Stops a Complete still running from an earlier lens, which would otherwise shrink and
  // deactivate the item just filled. The lines below undo what Complete and centring changed.
  Tweens::Kill(GetNode());
  _category = std::move(id);
  _colorId = color.index;
  _textBinding = BindWord(_controls.text, levelName, _category);
  GetNode().SetActive(true);
  GetNode().SetAnchoredPosition({_defaultXPosition, 0});
  GetNode().SetScale(1);
  _controls.text->GetNode().SetActive(true);
  _controls.checkMark->SetActive(false);
  _controls.background->SetSprite(color.sprite);
}

void LensHintItemUIComponent::Complete() {
  _controls.text->GetNode().SetActive(false);
  _controls.checkMark->SetActive(true);
  _controls.checkMark->SetScale(0.1f);
  // The tick grows for 0.2, rests for 0.3 and the item shrinks for 0.2, 0.7 in all. The node is
  // the target so that Tweens::Kill in SetInfo and Hide stops the whole sequence.
  Sequence(*this)
      .Append(Tweens::Scale(*_controls.checkMark, 1, 0.2f))
      .AppendInterval(0.3f)
      .Append(Tweens::Scale(GetNode(), 0, 0.2f))
      .SetTarget(GetNode())
      .OnComplete([this] {
        // Deactivates first, because the panel's handler counts the active items.
        GetNode().SetActive(false);
        _completed.OnNext();
      });
}

// Leaves without signalling completion, so an unused slot doesn't count as a finished category.
void LensHintItemUIComponent::Hide() {
  Tweens::Kill(GetNode());
  GetNode().SetActive(false);
}

void LensHintUIComponent::OnCreate() {
  GetNode().Get<CanvasGroup>()->SetAlpha(0);
  for (const auto& item : _items) Own(item->OnCompleted().Subscribe([this] { OnItemCompleted(); }));
}

Tween LensHintUIComponent::FadeTo(float alpha) {
  CanvasGroup& group = *GetNode().Get<CanvasGroup>();
  // Ends a fade still in progress, so that two don't drive the same alpha.
  Tweens::Kill(group);
  return Tweens::Fade(group, alpha, 0.2f);
}

std::vector<Ref<LensHintItemUIComponent>> LensHintUIComponent::ShownItems() const {
  auto shown = _items;
  // An item playing its completion still counts as shown until the animation ends.
  std::erase_if(shown, [](const auto& item) { return !item->GetNode().ActiveSelf(); });
  return shown;
}

void LensHintUIComponent::SetInfo(const std::vector<std::string>& categories, const std::string& levelName,
                                  const std::vector<TileColor>& colors) {
  FadeTo(categories.empty() ? 0 : 1);
  for (size_t i = 0; i < _items.size(); ++i) {
    // colors needs an entry for every category shown; at() throws if it is shorter. Categories
    // beyond the number of items are ignored.
    i < categories.size() ? _items[i]->SetInfo(categories[i], levelName, colors.at(i)) : _items[i]->Hide();
  }
  // Runs after the loop, which has just put the item back at its side position.
  if (categories.size() == 1) _items[0]->GetNode().SetAnchoredPosition({});
  if (categories.empty()) _complete.OnNext();
}

void LensHintUIComponent::Complete(const std::string& categoryName) {
  for (const auto& item : ShownItems()) {
    if (item->Category() == categoryName) item->Complete();
  }
}

void LensHintUIComponent::OnItemCompleted() {
  const auto shown = ShownItems();
  if (shown.size() == 1) Tweens::AnchorPos(shown[0]->GetNode(), {}, 0.3f);
  // Waits for the fade before reporting, so the owner doesn't switch the panel away while it is
  // still visible.
  if (shown.empty()) FadeTo(0).OnComplete([this] { _complete.OnNext(); });
}

}  // namespace Lexora
