#include "player_data/cloud/cloud_save_restore_view.h"

#include "framework/progress/progress_keys.h"
#include "kit/kit.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/progress_snapshot.h"
#include "player_data/cloud/lost_progress.h"

namespace Corvane {
namespace {

using namespace Kit;
using Lexora::ResourceSettings;
using Lexora::ResourceType;

Widget Side(const std::string& title, const std::string& plate, CloudSaveLines& lines) {
  constexpr float Width = (Metrics::PopupContentWidth - Space::M) / 2, Inner = Width - 2 * Space::M,
                  CoinSize = 56;
  return Column(
             {.gap = Space::XS, .padding = Insets::All(Space::M)},
             Label(Ui(title), TextStyle::Caption).Size({Inner, 56}),
             Label(Fixed(""), TextStyle::Heading, &lines.level).Size({Inner, 80}),
             Row({.gap = Space::S}, Icon("coin", CoinSize),
                 Label(Fixed(""), TextStyle::Body, &lines.coins).MaxSize({Inner - CoinSize - Space::S, 64}))
                 .Height(64))
      .Width(Width)
      .Plate(plate);
}

void Show(const Ref<Text>& line, const char* key, std::string value) {
  if (line) line->SetString(Ui(key, {std::move(value)}));
}

}  // namespace

Ref<CloudSaveRestoreUIView> BuildCloudSaveRestorePopup(Node& parent) {
  CloudSaveRestoreUIView::Controls c;
  return Popup(parent,
               {.title = Ui("cloud_restore_title"), .close = &c.buttons.cancel, .layer = Layer::AboveLoading},
               Picture("illustrations/cloud_save", {400, 300}),
               Label(Ui("cloud_restore_text"), TextStyle::Body),
               Row({.gap = Space::M}, Side("cloud_restore_local", "Inset", c.local),
                   Side("cloud_restore_cloud", "CloudSaveOffered", c.cloud)),
               Column({.gap = Space::M},
                      Button("Accept", Ui("cloud_restore_accept"), ButtonStyle::Primary, &c.buttons.accept)
                          .Width(620),
                      Button("Decline", Ui("cloud_restore_decline"), ButtonStyle::Quiet, &c.buttons.decline)
                          .Width(620)))
      .Add<CloudSaveRestoreUIView>(c);
}

Task<> CloudSaveRestoreUIViewBase::OnOpenAsync(CancellationToken) {
  _disposables += _buttons.accept->OnClick().Subscribe([this] { DerivedModel().OnAcceptPressed(); });
  for (const Ref<ButtonControl>& button : {_buttons.decline, _buttons.cancel}) {
    _disposables += button->OnClick().Subscribe([this] { DerivedModel().OnDeclinePressed(); });
  }
  OnFinallyOpenAsync();
  return {};
}

void CloudSaveRestoreUIView::OnFinallyOpenAsync() {
  _disposables += DerivedModel().OnResult().Subscribe([wallet = _wallet](bool restored) {
    if (restored && wallet) wallet->Refresh();
  });
  Show(_controls.local.level, CloudSaveLevelKey, LocalLevelValue());
  Show(_controls.local.coins, CloudSaveCoinsKey, LocalCoinsValue());
  Show(_controls.cloud.level, CloudSaveLevelKey, CloudLevelValue());
  Show(_controls.cloud.coins, CloudSaveCoinsKey, CloudCoinsValue());
}

// Both sides show the level that the game would start, which the level last shown lags after a win.
std::string CloudSaveRestoreUIView::LocalLevelValue() const {
  IProgressService& progress = DerivedModel().ProgressService();
  return std::to_string(SaturatingAdd(GoesOnFrom(StoredProgress(progress), progress).level, 1));
}

std::string CloudSaveRestoreUIView::LocalCoinsValue() const { return std::to_string(LocalCoins()); }

int CloudSaveRestoreUIView::LocalCoins() const {
  const ResourceSettings<ResourceType>* row =
      _resources ? _resources->GetSettings(ResourceType::Coins) : nullptr;
  return GetResourceCount(DerivedModel().ProgressService(), NameOf(ResourceType::Coins),
                          row ? row->InitialAmount : 0);
}

std::string CloudSaveRestoreUIView::CloudLevelValue() const {
  const ProgressSnapshot* snapshot = DerivedModel().CloudSnapshot();
  if (!snapshot) return "";
  return std::to_string(
      SaturatingAdd(RestoredProgress(*snapshot, DerivedModel().ProgressService()).level, 1));
}

std::string CloudSaveRestoreUIView::CloudCoinsValue() const {
  // A restore keeps the balances that the copy does not hold.
  return std::to_string(
      GetResourceCount(DerivedModel().CloudSnapshot(), NameOf(ResourceType::Coins), LocalCoins()));
}

}  // namespace Corvane
