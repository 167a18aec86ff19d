/*
 * Builds and runs the gift popup: a chest opens by itself, fades away and gives place to reward
 * cards that drop in one after another. Opening fills the grid while the rewards container is
 * still hidden, then starts the chest; a delayed call reveals the container and starts the drop.
 * Layout has to come before the drop, because each card's resting position is read from where
 * layout left it. Presses are passed on to the view model.
 */
#include "screens/gift/gift_popup_view.h"

#include "engine/tween/tweens.h"
#include "kit/audio/i_audio_service.h"
#include "kit/covering.h"
#include "kit/kit.h"
#include "kit/motion.h"

namespace Lexora {
namespace {

using namespace Kit;

// Counted from the start of the opening animation to the moment the rewards are shown.
constexpr float ChestOpenTime = 1.1f;
constexpr float CellInterval = 0.08f;

// Moves the card 200 units up and hides it at once, not at time `at`, so cards waiting for their
// turn are not seen. The current position becomes the end point, so calling this again in mid-drop
// would take a wrong resting place.
void DropIn(const Sequence& sequence, float at, CanvasGroup& card) {
  Node& node = card.GetNode();
  const Vec2 end = node.AnchoredPosition();
  node.SetAnchoredPosition(end + Vec2(0, 200));
  card.SetAlpha(0);
  sequence.Insert(at, Tweens::AnchorPos(node, end, 0.5f).SetEase(Ease::OutBack))
      .Insert(at, Tweens::Fade(card, 1, 0.25f));
}

// The card with the CanvasGroup is nested in a plain cell of the same size. The grid places the
// cell, which leaves the card free to be shifted or animated inside it.
Widget OfferCell(Ref<CanvasGroup>* out) {
  const Widget card = Box(
      RewardCellSize, Picture("illustrations/special_offer", {230, 172}).At(Anchor::Top, {0, -114}),
      Label(Ui("gift_offer"), TextStyle::Heading).FontSize(38).Size({230, 100}).At(Anchor::Bottom, {0, 74}));
  return Box(RewardCellSize, card.Plate("Card").With<CanvasGroup>().Bind(out));
}

}  // namespace

Ref<GiftPopupUIView> BuildGiftPopup(Node& parent) {
  constexpr Vec2 Middle{0, 60};
  GiftPopupUIView::Controls c{.itemTemplate = &BuildRewardItem};
  const Widget chest =
      Widget("Chest").With<RigPlayer>("chest").With<CanvasGroup>().Bind(&c.skeleton).Bind(&c.boxContainer);
  const Widget buttons =
      Column({.gap = Space::M}, Button("Accept", Ui("collect"), ButtonStyle::Primary, &c.getButton),
             Button("GetDouble", ButtonLabel(Fixed(""), ButtonStyle::Gold, &c.doubleText), ButtonStyle::Gold,
                    &c.getDoubleButton)
                 .Hidden());
  // Everything in here is hidden until the chest has opened, the buttons included, so nothing can
  // be collected earlier.
  const Widget rewards = Widget("Rewards").Stretch().Holding(
      Rays(1300).With<FadeIn>().At(Anchor::Center, Middle), Sparkles(40, 1500).At(Anchor::Center, Middle),
      Grid(1, RewardCellSize, {.gap = Space::M})
          .Holding(OfferCell(&c.offerCanvasGroup))
          .At(Anchor::Center, Middle)
          .Bind(&c.root),
      buttons.With<PopIn>(0, 0.3f).At(Anchor::Bottom, {0, 380}));
  // Dimmed twice, since nothing but the shade stands behind the chest; the popups and ribbons below go
  // while it shows, as its rewards and title stand where theirs do.
  return Screen(parent, Layer::Popup, Dim(), Dim(), chest.At(Anchor::Center, Middle),
                rewards.Hidden().Bind(&c.resourcesContainer),
                Label(Ui("gift_title"), TextStyle::Banner)
                    .FontSize(100)
                    .MaxSize({960, 140})
                    .With<PopIn>(0)
                    .At(Anchor::Top, {0, -330}))
      .With<PutsAwayBelow>()
      .Add<GiftPopupUIView>(c);
}

Task<> GiftPopupUIView::OnOpenAsync(CancellationToken) {
  GiftPopupUIViewModel& model = DerivedModel();
  _disposables += _controls.getButton->OnClick().Subscribe([this] { OnGetPressed(); });
  _disposables += _controls.getDoubleButton->OnClick().Subscribe([this] { OnGetDoublePressed(); });
  _controls.doubleText->SetString(Ui("getx2", {std::to_string(model.GiftRewardCoeff())}));
  LayOutRewards();
  // Falls back to the default skin when the rig has none for this box colour.
  if (!_controls.skeleton->SetSkin(NameOf(model.GetBoxColor()))) _controls.skeleton->SetSkin("default");
  model.AudioService().PlaySoundOneShot(AudioId::GiftViewOpen);
  OnOpenPressed();
  return {};
}

// Adds one item per common reward, puts the offer cell last and then sizes the grid. It appends to
// _rewardItems without clearing, so it is meant to run once per view.
void GiftPopupUIView::LayOutRewards() {
  const GiftPopupUIViewModel& model = DerivedModel();
  GridLayout& grid = *_controls.root;
  for (const LiveOpsReward& reward : model.GetCommonRewards()) {
    _rewardItems.push_back(_controls.itemTemplate(grid.GetNode()));
    _rewardItems.back()->SetInfo(model.GetSprite(ToResourceType(reward.Type)), reward.Amount);
  }
  // Hides the whole cell, not just the card, when there is no offer. As last sibling it matches
  // its place in the cell count, so the index loop below reaches it only when it is shown.
  Node& offerCell = *_controls.offerCanvasGroup->GetNode().Parent();
  offerCell.SetActive(model.HasOfferReward());
  offerCell.SetAsLastSibling();

  // Up to three in a row, then two rows; a long list shrinks to fit the screen.
  const int cells = static_cast<int>(_rewardItems.size()) + (model.HasOfferReward() ? 1 : 0);
  // Five cells give 3 columns and seven give 4; no cells still give 1, which keeps the divisions
  // below valid.
  grid.constraintCount = cells <= 3 ? std::max(cells, 1) : (cells + 1) / 2;
  // Up to 3 columns stay at full size, while 4 columns scale to 3.5 / 4 = 0.875.
  grid.GetNode().SetScale(std::min(1.f, 3.5f / static_cast<float>(grid.constraintCount)));
  // A second row that is one short stands in the middle.
  if (cells % grid.constraintCount == 0) return;
  // With five cells in 3 columns, cells 3 and 4 form the short row, and each moves right by half a
  // cell plus half a gap. The card inside is moved, since the grid controls the position of the
  // cell itself.
  for (int i = grid.constraintCount; i < cells; ++i) {
    grid.GetNode().Children()[i]->Children()[0]->SetAnchoredPosition(
        {(grid.cellSize.x + grid.spacing.x) / 2, 0});
  }
}

void GiftPopupUIView::OnOpenPressed() {
  _controls.skeleton->SetAnimation("BoxOpen_Animation", false);
  // Unscaled, so the reveal still comes when game time is slowed or paused.
  Tweens::DelayedCall(this, ChestOpenTime, [this] {
    Tweens::Fade(*_controls.boxContainer, 0, 0.4f);
    // Activated before the cards are animated, while DropIn hides each of them in the same call.
    _controls.resourcesContainer->SetActive(true);
    PlayAppearAnimation();
  }).SetUnscaled();
}

// Cards start 0.08 s apart, so the third begins at 0.16 s while the first is still falling. The
// offer card, if there is one, comes last and without the item sound.
void GiftPopupUIView::PlayAppearAnimation() {
  const Sequence sequence(this);
  float at = 0;
  for (const Ref<RewardItemUIComponent>& item : _rewardItems) {
    DropIn(sequence, at, item->GetCanvasGroup());
    sequence.InsertCallback(
        at, [this] { DerivedModel().AudioService().PlaySoundOneShot(AudioId::GiftItemShow); });
    at += CellInterval;
  }
  if (DerivedModel().HasOfferReward()) DropIn(sequence, at, *_controls.offerCanvasGroup);
}

void GiftPopupUIView::OnGetPressed() {
  // Both buttons are switched off before the model is told, so a second press cannot follow.
  _controls.getButton->SetInteractable(false);
  _controls.getDoubleButton->SetInteractable(false);
  DerivedModel().OnGetPressed();
}

}  // namespace Lexora
