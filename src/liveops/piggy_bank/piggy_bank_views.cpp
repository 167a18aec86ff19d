/*
 * Builds the bank's icon, popup and tutorial page, and keeps the first two in step with the
 * live-op. The building functions collect their widgets in structs through out-pointers and then
 * hand these to the component, so the widgets must be made first. On opening, PiggyBankView
 * subscribes to the bank, the store and its buttons; from then on Refresh redraws on each data
 * change, while the milestone marks are placed once. A tap on the buy button only places the
 * order: the bank itself pays the coins, and the success event just closes the popup.
 */
#include "liveops/piggy_bank/piggy_bank_views.h"

#include "engine/tween/tweens.h"
#include "framework/system/i_system_service.h"
#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/countdown.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/widgets/decorations.h"
#include "liveops/core/live_ops_icons.h"
#include "liveops/piggy_bank/piggy_bank.h"
#include "monetisation/api/i_iap_service.h"

namespace Lexora::LiveOps {
namespace {

using namespace Kit;

// As the strip's other icons: a disc above a caption.
constexpr Vec2 IconSize{150, 170};
constexpr float Disc = 128;
constexpr float BarWidth = 640;
constexpr float BarHeight = 52;
// The time at full size: with 0.25 s of growing and 0.2 s of shrinking, the bubble is there for
// 2.95 s.
constexpr float LockedBubbleSeconds = 2.5f;

// A share of the bar as an anchor: the bar fills from the reading side, as every bar does.
float AlongReading(float share) { return IsRightToLeftInterface() ? 1 - share : share; }

Widget IconCountdown(Ref<CountdownTimerView>* out) {
  return CountdownPill(IconCountdownSize, out).At(Anchor::Bottom, {0, 24});
}

}  // namespace

void PiggyBankIcon::Initialize(Ref<ILiveOps> liveOps) {
  BaseAnimatedLiveOpsIcon::Initialize(liveOps);
  if (_liveOps) _disposables += _liveOps->OnDataChanged().Subscribe([this] { UpdateDisplay(); });
}

void PiggyBankIcon::AppendAnimation(Sequence& sequence, int, bool) {
  sequence.AppendCallback([this] { UpdateDisplay(); });
}

void PiggyBankIcon::UpdateDisplay() {
  if (!_liveOps) return;
  // The icon stays for a Finished run too, until UpdatePopups has put the state back to
  // NotStarted.
  GetNode().SetActive(_liveOps->Runtime().State != State::NotStarted);
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::EventPointsEnd);
}

void PiggyBankMilestoneItem::SetData(int threshold) {
  if (_countText) _countText->SetText(std::to_string(threshold));
}

// Must run before OnOpenAsync, which uses the store without a null check, as the button handlers
// use the haptics.
void PiggyBankView::Construct(Ref<IIapService> iapService, Ref<ISystemService> systemService,
                              Ref<IHapticService> hapticService) {
  _iapService = std::move(iapService);
  _systemService = std::move(systemService);
  _hapticService = std::move(hapticService);
}

Task<> PiggyBankView::OnOpenAsync(CancellationToken) {
  PiggyBank& piggyBank = DerivedModel().As<PiggyBank>();
  _piggyBank = Ref<PiggyBank>(&piggyBank);
  _disposables += _controls.closeButton->OnClick().Subscribe([this] { OnClosePressed(); });
  _disposables += _controls.purchaseButton->OnClick().Subscribe([this] { OnPurchasePressed(); });
  // Purchases of other products arrive here as well, so the key is compared. Closing also lets
  // UpdatePopups, which awaits the last popup, go on.
  _disposables += _iapService->OnPurchaseSuccess().Subscribe([this](const std::string& key) {
    if (_piggyBank && key == _piggyBank->Settings().ProductId) DerivedModel().Close();
  });
  _disposables += piggyBank.OnDataChanged().Subscribe([this] { Refresh(); });
  if (_controls.countdownTimerView) {
    // The timer's lambda gets its own reference instead of this, and returns zero once the bank is
    // gone.
    const Ref<PiggyBank> target = _piggyBank;
    _disposables += _controls.countdownTimerView->Initialize(
        [target] { return target ? target->GetRemainingTime() : TimeSpan::zero(); }, *_systemService);
  }
  if (_controls.lockedText)
    _controls.lockedText->SetString(Ui("piggy_bank_locked", {std::to_string(piggyBank.FirstMilestone())}));
  // Switched off before Refresh, whose HideLockedBubble would otherwise play the shrinking as the
  // popup opens.
  if (_controls.lockedBubble) _controls.lockedBubble->SetActive(false);
  Refresh();
  BuildMilestones();
  return LiveOpsView::OnOpenAsync({});
}

void PiggyBankView::Refresh() {
  if (!_piggyBank) return;
  const PiggyBank& piggyBank = *_piggyBank;
  const int value = piggyBank.Runtime().Value;
  const int maxCoins = piggyBank.Settings().MaxCoins;
  if (_controls.coinsLabel) _controls.coinsLabel->SetText(std::to_string(value));
  if (_controls.progressSlider)
    _controls.progressSlider->SetValue(
        maxCoins <= 0 ? 0.f : static_cast<float>(value) / static_cast<float>(maxCoins));
  // Reads the slider's value, so it must follow SetValue.
  PlaceCoinsBubble();
  HideLockedBubble();
  // As the shop writes it, "---" too until the store has answered.
  if (_controls.priceLabel)
    _controls.priceLabel->SetText(_iapService->GetPrice(piggyBank.Settings().ProductId));
  if (_controls.lockedIcon) _controls.lockedIcon->SetActive(!piggyBank.CanPurchase());
}

// Both anchors get the same x, so the bubble hangs on one point of the bar and the offset shifts
// it from there. With an edge offset of 70, an empty bar puts it 70 after the start and a full one
// 70 before the end; in a mirrored interface the signs turn round.
void PiggyBankView::PlaceCoinsBubble() {
  if (!_controls.coinsBubble || !_controls.progressSlider) return;
  Node& bubble = *_controls.coinsBubble;
  const float fill = _controls.progressSlider->Value();
  const float at = AlongReading(fill);
  bubble.SetAnchors({at, bubble.AnchorMin().y}, {at, bubble.AnchorMax().y});
  // Comparing floats exactly works here: a value of 0 gives 0, and a value equal to the cap
  // divides to exactly 1.
  const bool atEdge = fill == 0.f || fill == 1.f;
  // Kept inside the bar at either end.
  const float offset = atEdge ? _controls.coinsBubbleEdgeOffset : _controls.coinsBubbleOffset;
  const float inwards = fill == 1.f ? -offset : offset;
  bubble.SetAnchoredPosition({IsRightToLeftInterface() ? -inwards : inwards, bubble.AnchoredPosition().y});
}

// Pairs marks and thresholds by position and leaves the last mark to the cap. Under a cap of 5000,
// thresholds of 1000 and 3000 stand at 0.2 and 0.6, or at 0.8 and 0.4 when mirrored.
void PiggyBankView::BuildMilestones() {
  std::vector<Ref<PiggyBankMilestoneItem>>& items = _controls.milestoneItems;
  if (items.empty() || !_piggyBank) return;
  const PiggyBankSettings& settings = _piggyBank->Settings();
  const auto place = [&settings](Node& item, int value) {
    if (settings.MaxCoins <= 0) return;
    // A threshold above the cap is drawn at the bar's end rather than outside it.
    const float at =
        AlongReading(std::clamp(static_cast<float>(value) / static_cast<float>(settings.MaxCoins), 0.f, 1.f));
    item.SetAnchors({at, item.AnchorMin().y}, {at, item.AnchorMax().y});
    item.SetAnchoredPosition({0, item.AnchoredPosition().y});
  };
  // The marks were made with the popup, so the smaller count keeps the index inside both lists.
  const size_t count = std::min(settings.MilestoneThresholds.size(), items.size());
  for (size_t i = 0; i < count; ++i) {
    if (!items[i]) continue;
    items[i]->SetData(settings.MilestoneThresholds[i]);
    place(items[i]->GetNode(), settings.MilestoneThresholds[i]);
  }
  // Only the text is set here; MilestoneMark has already put the cap's mark in its place.
  if (items.back()) items.back()->SetData(settings.MaxCoins);
}

void PiggyBankView::OnPurchasePressed() {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  if (!_piggyBank) return;
  if (!_piggyBank->CanPurchase()) return ShowLockedBubble();
  _iapService->BuyProduct(_piggyBank->Settings().ProductId, std::nullopt);
}

void PiggyBankView::OnClosePressed() {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  DerivedModel().Close();
}

void PiggyBankView::ShowLockedBubble() {
  const Ref<Node> bubble = _controls.lockedBubble;
  if (!bubble) return;
  // A second tap starts the hint over instead of leaving two animations on one bubble.
  Tweens::Kill(*bubble);
  bubble->SetScale(0);
  bubble->SetActive(true);
  Sequence(bubble)
      .Append(Tweens::Scale(*bubble, 1, 0.25f).SetEase(Ease::OutBack))
      .AppendInterval(LockedBubbleSeconds)
      .AppendCallback([this] { HideLockedBubble(); });
}

// Called when the hint's time is up and by Refresh. Killing the show animation first keeps it from
// working against the shrinking, and the node is switched off only at the end so that the
// shrinking is seen.
void PiggyBankView::HideLockedBubble() {
  const Ref<Node> bubble = _controls.lockedBubble;
  if (!bubble || !bubble->ActiveSelf()) return;
  Tweens::Kill(*bubble);
  Tweens::Scale(*bubble, 0, 0.2f).SetEase(Ease::InBack).OnComplete([bubble] {
    if (bubble) bubble->SetActive(false);
  });
}

Ref<LiveOpsIcon> BuildPiggyBankIcon(Node& parent) {
  LiveOpsIcon::Parts parts;
  IconGain::Parts gain;
  const Widget rig = Widget("Piggy").Size(Vec2(Disc - 22));
  gain.skeletonView = rig.Add<RigPlayer>("piggy");
  const Widget disc =
      Box(Vec2(Disc), Widget().Stretch().Plate("LiveOpsIcon"), rig).At(Anchor::Top, {0, -Disc / 2});
  std::vector<Widget> coins;
  constexpr Vec2 CoinPlaces[] = {{-70, 40}, {74, 16}, {-56, -16}};
  for (const Vec2 place : CoinPlaces) {
    Ref<Image> coin;
    // Picture fills coin at once, so the next line can pass it on to the gain animation.
    coins.push_back(Picture("icons/coin", Vec2(48), &coin).At(Anchor::Center, place));
    gain.images.push_back(coin);
  }
  const Widget amount = Label(Fixed(""), TextStyle::Banner, &gain.amount)
                            .FontSize(44)
                            .Tint("RewardGold")
                            .Material("TextOnDim")
                            // Over the bank itself: higher up it would cover the caption of the icon above.
                            .At(Anchor::Center, {0, 36});
  const Widget icon = Pressable(Box(IconSize, disc, IconCountdown(&gain.countdownTimerView), coins, amount),
                                "PiggyBank", &parts.button)
                          .Into(parent);
  return icon.Add<PiggyBankIcon>(parts, gain);
}

namespace {

Widget MilestoneMark(PiggyBankView::Controls& c, bool isCap) {
  Ref<Text> count;
  const Widget mark =
      Box({120, 96}, Box({10, 34}).Plate(isCap ? "PiggyCapMark" : "PiggyMark").At(Anchor::Top, {0, -6}),
          Row({.gap = 4}, Icon("coin", 30),
              Label(Fixed(""), TextStyle::Caption, &count).FontSize(30).Size({80, 36}))
              .At(Anchor::Bottom, {0, 22}));
  // Standing on the bar's lower edge, the cap's at its end; BuildMilestones moves them along it.
  const float at = isCap ? 1.f : 0.f;
  mark.GetNode().SetAnchors({at, 0}, {at, 0});
  mark.GetNode().SetAnchoredPosition({0, -52});
  // The order counts: BuildMilestones takes the marks as they were added here and treats the last
  // one as the cap's.
  c.milestoneItems.push_back(mark.Add<PiggyBankMilestoneItem>(count));
  return mark;
}

// The number of marks includes the cap: three milestones make four marks, and the one with i = 3
// is the cap's.
Widget Bar(PiggyBankView::Controls& c, size_t marks) {
  const Widget fill = Widget("Fill").Stretch().Plate("PiggyFill");
  const Widget track =
      Box({BarWidth, BarHeight}, Widget().Stretch(Insets::All(7)).Holding(fill)).Plate("PiggyTrack");
  c.progressSlider = track.Add<Slider>(fill.GetNode());
  c.progressSlider->SetInteractable(false);
  for (size_t i = 0; i < marks; ++i) track.Holding(MilestoneMark(c, i + 1 == marks));

  const Widget bubble =
      Box({188, 68}, Row({.gap = 6}, Icon("coin", 46),
                         Label(Fixed(""), TextStyle::Heading, &c.coinsLabel).FontSize(38).Size({120, 50})))
          .Plate("PiggyBubble")
          .Bind(&c.coinsBubble);
  // The x is only a start, which PlaceCoinsBubble replaces; the y values set here stay.
  bubble.GetNode().SetAnchors({0, 1}, {0, 1});
  bubble.GetNode().SetAnchoredPosition({0, 50});
  track.Holding(bubble);
  c.coinsBubbleOffset = 0;
  c.coinsBubbleEdgeOffset = 70;
  // The code places the marks and the bubble along the fill, from the reading side.
  return Box({BarWidth, 230}, track.At(Anchor::Center, {0, 10}));
}

// The price and the hint are built empty: Refresh writes the first, OnOpenAsync the second.
Widget PurchaseButton(PiggyBankView::Controls& c) {
  const Widget face =
      Row({.gap = Space::XS}, Icon("lock", 64).Bind(&c.lockedIcon),
          ButtonLabel(Fixed(""), ButtonStyle::Gold, &c.priceLabel).FontSize(58).MaxSize({300, 90}));
  const Widget bubble =
      Box({640, 110}, Label(Fixed(""), TextStyle::Body, &c.lockedText).MaxSize({600, 96}).At(Anchor::Center))
          .Plate("PiggyBubble")
          .At(Anchor::Top, {0, 80})
          .Bind(&c.lockedBubble);
  return Box({Metrics::PopupContentWidth, Metrics::ButtonSize.y},
             Button("Buy", face, ButtonStyle::Gold, &c.purchaseButton).Holding(Shimmer()).At(Anchor::Center),
             bubble);
}

}  // namespace

// The controls are made anew for each popup, and the settings are read as it is built: one mark
// for each threshold and one for the cap. The captured shared_ptr keeps the settings alive as long
// as the template.
ViewTemplate PiggyBankPopupTemplate(std::shared_ptr<const PiggyBankSettings> settings) {
  return [settings](Node& parent) -> Ref<UIView> {
    PiggyBankView::Controls c;
    const Widget timer = CountdownPill({300, 64}, &c.countdownTimerView);
    const Widget art =
        Box({Metrics::PopupContentWidth, 330}, Picture("effects/glow", {420, 420}).Tint("CoinGlow"),
            Picture("live_ops/piggy", {330, 330}), timer.At(Anchor::TopRight, {-110, -24}));
    // Popup's arguments fill c, and Add runs after them, so the view gets all its controls.
    const Ref<PiggyBankView> view = Popup(parent, {.title = Ui("piggy_bank_title"), .close = &c.closeButton},
                                          art, Label(Ui("piggy_bank_text"), TextStyle::Body),
                                          Bar(c, settings->MilestoneThresholds.size() + 1), PurchaseButton(c))
                                        .Add<PiggyBankView>(c);
    return view;
  };
}

namespace {

// Loops the bank and its coins popping in while the page is shown.
class PiggyBankTutorial : public Component {
 public:
  PiggyBankTutorial(Ref<Node> piggyBankPanel, Ref<Node> coinsPanel)
      : _piggyBankPanel(std::move(piggyBankPanel)), _coinsPanel(std::move(coinsPanel)) {}

 protected:
  // One round takes 2.3 s: 0.4 for the bank, 0.3 for the coins after it and 1.6 of rest. Both
  // scales start at 0, so the coins stay out of sight while the bank pops in. A missing panel just
  // drops its step.
  void OnEnable() override {
    _animation.Kill();
    const Sequence sequence(Ref<Object>(this));
    if (_piggyBankPanel) {
      _piggyBankPanel->SetScale(0);
      sequence.Append(Tweens::Scale(*_piggyBankPanel, 1, 0.4f).SetEase(Ease::OutBack));
    }
    if (_coinsPanel) {
      _coinsPanel->SetScale(0);
      sequence.Append(Tweens::Scale(*_coinsPanel, 1, 0.3f).SetEase(Ease::OutBack));
    }
    sequence.AppendInterval(1.6f);
    sequence.SetLoops(-1);
    _animation = sequence;
  }
  // The loop has no end of its own, so it has to be killed here.
  void OnDisable() override { _animation.Kill(); }

 private:
  Ref<Node> _piggyBankPanel;
  Ref<Node> _coinsPanel;
  Tween _animation;
};

}  // namespace

// With broken set, the bank moves 150 to the left and larger coin art stands beside it; otherwise
// the bank is centred and the coin picture is smaller. The animation is the same for both.
Kit::Widget PiggyBankTutorialScreen(bool broken) {
  const std::string coinsArt = broken ? "shop/coins_4" : "icons/coin";
  Ref<Node> piggy, coins;
  const Widget stage =
      Box(PiggyBankTutorialScreenSize, Picture("effects/glow", {460, 460}).Tint("CoinGlow"),
          Picture("live_ops/piggy", {300, 300}).At(Anchor::Center, {broken ? -150 : 0, 0}).Bind(&piggy),
          Picture(coinsArt, {broken ? 300 : 180, broken ? 240 : 150})
              .At(Anchor::Center, broken ? Vec2{170, -40} : Vec2{150, 140})
              .Bind(&coins))
          .Plate("DemoField");
  stage.Add<PiggyBankTutorial>(piggy, coins);
  return stage;
}

}  // namespace Lexora::LiveOps
