/*
 * Builds the start page and runs it from opening to closing. The builder gathers all widget
 * references in one Controls value for the view. Opening subscribes to the buttons, sets up the
 * books and then either idles or presents a pending level reward. That presentation waits for the
 * model's OfferShown signal, which closing also sets so that the wait always ends with the page.
 * The model's prestige flags decide which buttons and labels are visible.
 */
#include "screens/home/start_menu_view.h"

#include "kit/kit.h"
#include "kit/themes/theme_controllers.h"
#include "screens/home/prestige_popup_view.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr Vec2 PlaySize{560, 180};

// The font follows the width: a 560 wide button gets size 80, a 420 wide one size 60. The
// references go into out, so that Show can later switch the parts together.
Widget StartButton(std::string name, const LocalizedString& text, ButtonStyle style, Vec2 size,
                   StartMenuUIView::StartButton& out) {
  // Room above and below the words: two lines that filled the face would put the lower one's
  // descenders on the lip, where one smaller line reads better.
  const Widget words =
      Box({}, ButtonLabel(text, style, &out.text).FontSize(size.x / 7).Stretch({0, Space::S, 0, Space::S}));
  const Widget button = Button(std::move(name), words, style, &out.button).Size(size);
  out.skin = button.Add<CustomButton>(CustomButton::Controls{
      .text = out.text,
      .enabled = CustomButton::Skin::Of(style),
      .disabled = {.sprite = "ButtonDisabled", .material = "TextOnPlate", .textColor = "OnPlate"}});
  return button.Holding(Shimmer(size).Bind(&out.shimmer));
}

Widget PrestigeHeader(StartMenuUIView::Controls& c) {
  const Widget info = IconButton("Info", "info", ButtonStyle::Secondary, &c.infoButton, 96);
  return Column({.gap = Space::XS},
                Picture("illustrations/prestige", {400, 300}).Holding(info.At(Anchor::Right, {50, -70})),
                Label(Ui("all_levels_done"), TextStyle::Title)
                    .MaxSize({700, 170})
                    .FontSize(62)
                    .Bind(&c.allLevelsDoneText),
                Label(Ui("prestige_notice"), TextStyle::Title).MaxSize({700, 90}).Bind(&c.prestigeNoticeText),
                Label(Ui("coming_soon"), TextStyle::Body).MaxSize({700, 60}).Bind(&c.comingSoonText))
      .Bind(&c.prestigeHeader);
}

}  // namespace

Ref<StartMenuUIView> BuildStartMenu(Node& parent) {
  StartMenuUIView::Controls c{.prestigePopupUIView = &BuildPrestigePopup};
  // Both play buttons occupy the same box. ApplyPrestigeState sets their visibility when the page
  // opens.
  const Widget play = Box(PlaySize,
                          StartButton("Play", Ui("play"), ButtonStyle::Primary, PlaySize, c.prestigePlay)
                              .Sound(AudioId::PlayClick),
                          StartButton("Play", Ui("play"), ButtonStyle::Primary, PlaySize, c.defaultPlay)
                              .Sound(AudioId::PlayClick))
                          .Anchored(MainActionAnchor);
  const Widget prestige =
      StartButton("Prestige", Ui("prestige"), ButtonStyle::Gold, {420, PlaySize.y}, c.prestigeActivate);
  // The box itself is kept rather than either button, so the pre-boost panels do not depend on
  // which one is shown.
  c.playArea = &play.GetNode();
  return Screen(parent, Layer::Views, LevelBooks(&c.animationController).At(Anchor::Bottom, {0, 960}),
                PrestigeHeader(c).Pinned(Anchor::Bottom, {0, 1270}),
                Row({.gap = Space::M}, prestige, play).At(Anchor::Bottom, {0, 530}))
      .Add<StartMenuUIView>(c);
}

// A button can be visible yet unavailable: it keeps its place but takes no presses, loses its
// shimmer and has its skin set inactive.
void StartMenuUIView::StartButton::Show(bool visible, bool available) const {
  button->GetNode().SetActive(visible);
  button->SetInteractable(available);
  shimmer->SetActive(available);
  skin->SetActive(available);
}

Task<> StartMenuUIView::OnOpenAsync(CancellationToken token) {
  StartMenuUIViewModel& model = DerivedModel();
  StartMenuAnimationController& books = *_controls.animationController;
  for (const StartButton& play : {_controls.defaultPlay, _controls.prestigePlay}) {
    _disposables += play.button->OnClick().Subscribe([&model] { model.OnPlayButtonPressed(); });
  }
  _disposables +=
      _controls.prestigeActivate.button->OnClick().Subscribe([this] { OnPrestigeActivatePressed(); });
  // No callback is passed, which makes the popup informational.
  _disposables += _controls.infoButton->OnClick().Subscribe(
      [this] { DerivedModel().OpenPrestigePopup(_controls.prestigePopupUIView); });
  _disposables += model.LevelNumber.Subscribe([&books](int number) { books.ApplyLevelText(number); });
  // The Ref is tested on each call, as the model may call this when the view is gone. The debug
  // flag lets the animation run with no reward pending.
  model.PlayCoinsTestAnimation = [self = Ref(this)] {
    if (self) self->PlayBookAnimation(10, {}, true).Forget();
  };

  // Configure comes first: it sets a red or blue skin that would replace the gold one, and it
  // picks the animation that SetIdleState plays.
  books.Configure(model.CurrentLevelType, model.NextLevelTypes);
  ApplyPrestigeState();
  books.ResetRewardAmountTextState();
  if (model.HasPendingLevelComplete()) {
    // Not awaited, because it may wait for an offer and the page must finish opening meanwhile.
    PlayBookAnimation(model.GetPendingLevelRewardAmount(), token, false).Forget();
  } else {
    books.SetIdleState();
  }
  BindPlayTexts();
  SetupPreboostsPanels();
  return {};
}

void StartMenuUIView::SetupPreboostsPanels() {
  const StartMenuUIViewModel& model = DerivedModel();
  // Panels are built only while the list is empty, so a repeated call reuses them and does not add
  // a second set to the play area.
  if (_preboostsPanels.empty() && model.Preboosts() && _controls.playArea) {
    for (const Template<IPreboostsPanel>& panel : model.Preboosts()->Settings().PlayButtonPanels) {
      if (panel) _preboostsPanels.push_back(panel(*_controls.playArea));
    }
  }
  const bool visible = model.PreboostsCountersVisible();
  for (const Ref<IPreboostsPanel>& panel : _preboostsPanels) {
    // A template may have returned null, and such an entry stays in the list.
    if (!panel) continue;
    panel->SetVisible(visible);
    if (model.Preboosts()) panel->Initialize(model.Preboosts(), _disposables);
  }
}

Task<> StartMenuUIView::OnCloseAsync(CancellationToken) {
  // Cancelled first, so that the presentation which the signal wakes leaves the reward pending.
  _open.Cancel();
  _controls.animationController->Kill();
  // Wakes a presentation still waiting for the offer. If the offer has already ended, the attempt
  // changes nothing.
  DerivedModel().OfferShown().TrySetResult();
  return {};
}

void StartMenuUIView::ApplyPrestigeState() {
  const PrestigeState prestige = DerivedModel().Prestige();
  // When prestige can start but is not on, the activate button is available and prestige play is
  // visible but unavailable. Once it is on, the activate button goes and prestige play becomes
  // available. In both cases the default play button is hidden.
  const bool pastTheEnd = prestige.canStart || prestige.isOn;
  _controls.prestigeActivate.Show(!prestige.isOn && (prestige.hasProgress || prestige.canStart), pastTheEnd);
  _controls.prestigePlay.Show(pastTheEnd || prestige.hasProgress, prestige.isOn);
  _controls.defaultPlay.Show(!pastTheEnd, true);
  _controls.prestigeHeader->SetActive(pastTheEnd);
  // The three labels sit in the prestige header, so these choices show only past the end.
  _controls.allLevelsDoneText->SetActive(!prestige.isOn);
  _controls.comingSoonText->SetActive(prestige.isOn);
  _controls.prestigeNoticeText->SetActive(prestige.isOn);
  _controls.animationController->ApplyPrestigeState(pastTheEnd);
}

void StartMenuUIView::BindPlayTexts() {
  StartMenuUIViewModel& model = DerivedModel();
  const bool isHard = model.IsHardLevel();
  for (const StartButton& play : {_controls.defaultPlay, _controls.prestigePlay}) {
    if (isHard) {
      SetThemeSprite(play.button->GetNode(), LookOf(ButtonStyle::Danger).plate);
      SetThemeMaterial(play.text->GetNode(), "TextOnRed");
    }
    // The label is copied into the handler, because play refers to a temporary list that ends with
    // the loop.
    _disposables += (isHard ? model.HardLevelText : model.ButtonText)
                        .Subscribe([label = play.text](const std::string& text) { label->SetText(text); });
  }
}

void StartMenuUIView::OnPrestigeActivatePressed() {
  StartMenuUIViewModel& model = DerivedModel();
  // Prestige progress already exists, so there is nothing to confirm and the level loads at once.
  if (model.Prestige().hasProgress) return model.OnPlayButtonPressed();
  // The popup can outlast this page, so the model is tested before use.
  model.OpenPrestigePopup(_controls.prestigePopupUIView, [page = Ref(&model)](bool accepted) {
    if (accepted && page) page->OnPlayButtonPressed();
  });
}

Task<> StartMenuUIView::PlayBookAnimation(int rewardAmount, CancellationToken token, bool debug) {
  // Any of three events stops the presentation: the caller's token, the page closing or the view's
  // destruction. The source is local and made before the wait, so the check after waking touches
  // no member of a view that may be gone.
  const auto cancellation = CancellationTokenSource::Linked({token, _open.Token(), DestroyToken()});
  co_await DerivedModel().OfferShown().GetTask();
  if (cancellation.IsCancellationRequested()) co_return;
  // Played here because the level-complete flow moves the book without sound or haptics.
  _controls.animationController->PlayFlipFeedback();
  co_await _controls.animationController->PlayLevelCompleteFlowAsync(
      rewardAmount,
      [this, debug](Vec2 position) { DerivedModel().TryPlayFlyingResourceAnimation(position, debug); },
      cancellation.Token());
}

}  // namespace Lexora
