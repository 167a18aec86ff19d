/*
 * Shows the season pass popup in three modes: an offer of the pass, a last chance to buy it, and
 * the collecting of what was earned. The view draws its texts and reward list from the view model,
 * which reads the season's record through the shared WordPass. The action button either collects,
 * which pays the wallet and marks the slots, or starts a purchase, whose success swaps the offer
 * for the activated panel.
 */
#include "events/word_pass/word_pass_claim_view.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "events/word_pass/event_widgets.h"
#include "events/word_pass/word_pass.h"
#include "kit/audio/i_audio_service.h"
#include "kit/kit.h"
#include "kit/mirroring.h"
#include "kit/motion.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_reward_bubble.h"
#include "monetisation/api/i_iap_service.h"
#include "player_data/api/i_resources_service.h"

namespace Lexora::LiveOps {

using namespace Kit;

namespace {

const RewardItemLook SmallItem{.size = {170, 200}, .picture = 120, .plate = "Card"};
// The boxes of an offer stand out.
const RewardItemLook LargeItem{.size = {230, 270}, .picture = 170, .plate = "Card"};

}  // namespace

// Must run before the model is used: the settings, the reward lists and collecting all go through
// the _liveOps fetched here.
void WordPassClaimViewModel::Construct(Ref<ILiveOpsService> liveOpsService, Ref<IUIService> uiService,
                                       Ref<IIapService> iapService, Ref<IResourcesService> resourcesService) {
  _liveOpsService = std::move(liveOpsService);
  _uiService = std::move(uiService);
  _iapService = std::move(iapService);
  _resourcesService = std::move(resourcesService);
  _liveOps = _liveOpsService->GetLiveOps<WordPass>();
}

const WordPassSettings& WordPassClaimViewModel::Settings() const { return _liveOps->Settings(); }

bool WordPassClaimViewModel::AreAllLevelsReached() const {
  return _liveOps->Runtime().Inner >= _liveOps->LevelCount();
}

int WordPassClaimViewModel::ReachedLevel() const { return _liveOps->Runtime().Inner; }

// Empty when there is no store, no such product or no localized price; the view then falls back to
// a plain buy label.
std::string WordPassClaimViewModel::GetPrice() const {
  if (!_iapService) return "";
  const std::optional<Sdk::StoreProduct> product = _iapService->GetProductInfo(Settings().PurchaseKey);
  return product && !product->localizedPriceString.empty() ? Kit::PriceText(product->localizedPriceString)
                                                           : "";
}

// Purchase lists the whole paid track, BuyAndClaim the paid rewards of reached rungs, and Claim
// what is still unclaimed: at Inner 3 without the pass and with rung 0 taken, the free rewards of
// rungs 1 and 2. The flag asks for the large panel, and Claim never sets it.
std::pair<std::vector<LiveOpsReward>, bool> WordPassClaimViewModel::GetRewards() const {
  const WordPassRuntime& runtime = _liveOps->Runtime();
  const auto& rewards = Settings().Rewards;
  const auto paid = [](const WordPassLevel& level) -> const LiveOpsReward& { return level.PaidReward; };
  switch (_mode) {
    case ClaimPopupMode::Purchase:
      return rewards.GatherRewards(rewards.Count(), paid);
    case ClaimPopupMode::BuyAndClaim:
      return rewards.GatherRewards(runtime.Inner, paid);
    case ClaimPopupMode::Claim:
      break;
  }
  std::vector<LiveOpsReward> list;
  for (int i = 0; i < std::min(runtime.Inner, rewards.Count()); ++i) {
    if (!runtime.IsClaimed(i, false)) rewards.Levels[i].FreeReward.AddFlattenedTo(list);
    if (runtime.IsPaid && !runtime.IsClaimed(i, true)) rewards.Levels[i].PaidReward.AddFlattenedTo(list);
  }
  return {list, false};
}

// Takes the same slots as the Claim list in GetRewards, so the two loops must change together or
// the popup would show other rewards than it pays. Free and paid stay apart because the wallet is
// told a different acquire type for each.
void WordPassClaimViewModel::CollectRewards() {
  WordPassRuntime& runtime = _liveOps->Runtime();
  const auto& levels = Settings().Rewards.Levels;
  std::vector<LiveOpsReward> free, paid;
  for (int i = 0; i < std::min<int>(runtime.Inner, levels.size()); ++i) {
    if (!runtime.IsClaimed(i, false)) levels[i].FreeReward.AddFlattenedTo(free);
    if (runtime.IsPaid && !runtime.IsClaimed(i, true)) levels[i].PaidReward.AddFlattenedTo(paid);
  }
  // The lists are gathered before ClaimAll, after which they would come out empty. The batch
  // covers both grants and the save.
  const Preferences::Batch batch;
  AddGrouped(*_resourcesService, free, _liveOps->Name(), ResourceAcquireType::Free);
  AddGrouped(*_resourcesService, paid, _liveOps->Name(), ResourceAcquireType::IAP);
  runtime.ClaimAll();
  _liveOps->Save();
  _liveOps->Refresh();
}

void WordPassClaimViewModel::OnClosePressed() {
  if (_uiService) _uiService->CloseViewAsync(Ref<IUIViewModel>(this)).Forget();
}

// Only starts the purchase; the view hears of success through OnPurchaseSuccess.
void WordPassClaimViewModel::Purchase() {
  if (_iapService) _iapService->BuyProduct(Settings().PurchaseKey, std::nullopt);
}

Task<> WordPassClaimView::OnOpenAsync(CancellationToken) {
  WordPassClaimViewModel& model = DerivedModel();
  _disposables += _controls.closeButton->OnClick().Subscribe([this] { DerivedModel().OnClosePressed(); });
  _disposables +=
      _controls.animationCloseButton->OnClick().Subscribe([this] { DerivedModel().OnClosePressed(); });
  _disposables += _controls.actionButton->OnClick().Subscribe([this] { OnActionPressed(); });
  UpdateStateView(model.Mode());
  if (model.IapService()) {
    _disposables += model.IapService()->OnPurchaseSuccess().Subscribe(
        [this](const std::string& key) { OnPurchaseSuccess(key); });
  }
  return {};
}

void WordPassClaimView::UpdateStateView(ClaimPopupMode mode) {
  const WordPassClaimViewModel& model = DerivedModel();
  // Claim hides the close button, which leaves collecting as the way on.
  _controls.closeButton->GetNode().SetActive(mode != ClaimPopupMode::Claim);
  switch (mode) {
    case ClaimPopupMode::BuyAndClaim:
      _controls.descriptionText->SetString(
          model.AreAllLevelsReached()
              ? LiveOpsText("word_pass_last_chance_unlock")
              : LiveOpsText("word_pass_last_chance_levels", {std::to_string(model.ReachedLevel())}));
      break;
    case ClaimPopupMode::Claim:
      _controls.descriptionText->SetString(LiveOpsText("word_pass_collect"));
      break;
    case ClaimPopupMode::Purchase:
      _controls.descriptionText->SetString(LiveOpsText("word_pass_purchase_offer"));
      break;
  }
  // Named for what it does: collecting costs nothing.
  _controls.actionButton->GetNode().SetName(mode == ClaimPopupMode::Claim ? "Claim" : "Buy");
  if (mode == ClaimPopupMode::Claim) {
    _controls.buttonText->SetString(LiveOpsText("word_pass_claim"));
  } else {
    const std::string price = model.GetPrice();
    _controls.buttonText->SetString(price.empty() ? LiveOpsText("word_pass_buy") : Fixed(price));
  }

  const auto [rewards, hasBox] = model.GetRewards();
  _rewards = rewards;
  // The whole track would not fit the card: each kind is shown once, with its sum.
  std::vector<LiveOpsReward> shown;
  // Sums are made on the copies in shown, and _rewards keeps the separate entries: amounts 10 and
  // 20 of one type around 1 of another show as 30 and 1.
  for (const LiveOpsReward& reward : _rewards) {
    const auto same = std::ranges::find(shown, reward.Type, &LiveOpsReward::Type);
    if (same == shown.end()) {
      shown.push_back(reward);
    } else {
      same->Amount += reward.Amount;
    }
  }
  _controls.largePanelRoot->SetActive(hasBox);
  // With the box flag set, the first three kinds go to the large panel and the rest to the grid,
  // so five kinds split into 3 and 2. Items are added and nothing is cleared, so a second call
  // would show them twice.
  for (size_t i = 0; i < shown.size(); ++i) {
    const LiveOpsReward& reward = shown[i];
    Node& parent = hasBox && i < 3 ? *_controls.largePanelRoot : *_controls.itemsRoot;
    const bool large = hasBox && i < 3;
    BuildRewardItem(parent, large ? LargeItem : SmallItem)
        ->SetData(model.Pass().GetRewardSprite(reward), reward.Amount);
  }
}

void WordPassClaimView::OnActionPressed() {
  WordPassClaimViewModel& model = DerivedModel();
  if (model.Mode() != ClaimPopupMode::Claim) return model.Purchase();
  // Stops a second tap, made while the popup is closing, from playing the sound and asking to
  // close again. Buying does not set _acted, so a purchase that was called off can be started
  // anew.
  if (_acted) return;
  _acted = true;
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::EventReward);
  model.CollectRewards();
  model.OnClosePressed();
}

void WordPassClaimView::OnPurchaseSuccess(const std::string& key) {
  // Only the pass itself is activated here; other purchases pass by.
  if (key != DerivedModel().Settings().PurchaseKey) return;
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::WordPassActivated);
  // The offer's buttons go away with the grid and the close button; the Continue button of the
  // activated panel closes the popup instead.
  _controls.gridContainer->SetActive(false);
  _controls.closeButton->GetNode().SetActive(false);
  _controls.animationContainer->SetActive(true);
  if (_controls.animation) {
    _controls.animation->SetAnimation("WordPassACTIVATED_Animation", false);
    _controls.animation->AddAnimation("WordPassACTIVATED_Idle", true);
  }
}

Ref<WordPassClaimView> BuildWordPassClaimPopup(Node& parent) {
  WordPassClaimView::Controls c;
  constexpr float Width = Metrics::PopupContentWidth;
  const Widget grid =
      Column({.gap = Space::M}, Label(Fixed(""), TextStyle::Body, &c.descriptionText).MaxSize({Width, 180}),
             Row({.gap = Space::M}).Named("LargeRewards").Bind(&c.largePanelRoot),
             Grid(4, SmallItem.size, {.gap = Space::S}).Named("Rewards").Bind(&c.itemsRoot),
             Button("Buy", ButtonLabel(Fixed(""), ButtonStyle::Gold, &c.buttonText), ButtonStyle::Gold,
                    &c.actionButton))
          .Named("Grid")
          .Bind(&c.gridContainer);
  // Hidden until OnPurchaseSuccess shows it in place of the grid.
  const Widget activated =
      Column({.gap = Space::M},
             Box({Width, 420}, Widget("Activated").With<RigPlayer>("word_pass").Bind(&c.animation)),
             Label(LiveOpsText("word_pass_activated"), TextStyle::Title).MaxSize({Width, 120}),
             Button("Continue", Ui("continue"), ButtonStyle::Primary, &c.animationCloseButton))
          .Hidden()
          .Bind(&c.animationContainer);
  // Popup is handed the address of closeButton, so the view is added only afterwards, when c holds
  // its controls.
  return Popup(parent, {.title = LiveOpsText("word_pass_title"), .close = &c.closeButton}, grid, activated)
      .Add<WordPassClaimView>(c);
}

}  // namespace Lexora::LiveOps
