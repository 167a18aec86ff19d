/*
 * Builds the popup that asks whether to take the cloud's progress, and fills its two columns. The
 * builder lays out the widgets and collects a control for each line; on opening, the view wires
 * the buttons to the view model, reads both sides as SaveSide values and fills each column by
 * comparing it with the other. The view decides nothing itself: presses go to the model, and the
 * model's result comes back to refresh the wallet.
 */
#include "player_data/cloud/cloud_save_restore_view.h"

#include "framework/progress/progress_keys.h"
#include "kit/kit.h"
#include "player_data/api/i_resources_service.h"
#include "player_data/api/progress_snapshot.h"

namespace Corvane {
namespace {

using namespace Kit;
using Lexora::ResourceType;

// Inner takes off the padding that Side puts around its column, so the two must change together.
constexpr float SideWidth = (Metrics::PopupContentWidth - Space::M) / 2, Inner = SideWidth - 2 * Space::M,
                IconSize = 56;

Widget Count(const std::string& icon, Ref<Text>* text) {
  // The text starts empty, since the amounts are known only once the view opens. It gets what the
  // icon and the gap leave of Inner.
  return Row({.gap = Space::S}, Icon(icon, IconSize),
             Label(Fixed(""), TextStyle::Body, text).MaxSize({Inner - IconSize - Space::S, 64}))
      .Height(64);
}

// Binding the row as well as the text lets ShowWhere hide the icon along with the number. Coins
// use the plain Count, as they are shown in any case.
Widget CountRow(const std::string& icon, CloudSaveLine& line) {
  return Count(icon, &line.text).Bind(&line.row);
}

Widget TextRow(CloudSaveLine& line) {
  return Label(Fixed(""), TextStyle::Caption, &line.text).MaxSize({Inner, 96}).Bind(&line.row);
}

Widget Side(const std::string& title, const std::string& plate, CloudSaveLines& lines) {
  return Column({.gap = Space::XS, .padding = Insets::All(Space::M)},
                Label(Ui(title), TextStyle::Caption).Size({Inner, 56}),
                Label(Fixed(""), TextStyle::Heading, &lines.level).Size({Inner, 80}), TextRow(lines.cycle),
                Count("coin", &lines.coins), CountRow("hint", lines.hints), CountRow("lens", lines.lenses),
                TextRow(lines.pass), TextRow(lines.events))
      .Width(SideWidth)
      .Plate(plate);
}

void Show(const Ref<Text>& line, const LocalizedString& text) {
  if (line) line->SetString(text);
}

// Shown on both sides, or on neither.
void ShowWhere(bool differs, CloudSaveLine& line, const LocalizedString& text) {
  // Row and text are tested apart, since either may be null. A hidden line keeps its old text.
  if (line.row) line.row->SetActive(differs);
  if (differs) Show(line.text, text);
}

// A balance missing from the side reads as "0". The answer is text, so that ShowSide compares
// exactly what it shows.
std::string Balance(const SaveSide& side, ResourceType type) {
  const auto found = side.balances.find(CreateResourceKey(std::string(NameOf(type))));
  return std::to_string(found != side.balances.end() ? found->second : 0);
}

// Called once for each column with the sides swapped. Every test for a difference gives the same
// answer both ways round, which is what keeps a line on both columns or on neither.
void ShowSide(CloudSaveLines& lines, const SaveSide& side, const SaveSide& other) {
  // The stored level counts from zero, so 0 shows as 1 and 41 as 42. The saturating sum keeps the
  // largest int from overflowing.
  Show(lines.level, Ui(CloudSaveRestoreUIView::CloudSaveLevelKey,
                       {std::to_string(SaturatingAdd(side.progress.level, 1))}));
  Show(lines.coins, Ui(CloudSaveRestoreUIView::CloudSaveCoinsKey, {Balance(side, ResourceType::Coins)}));
  ShowWhere(side.progress.cycles != other.progress.cycles, lines.cycle,
            Ui("cloud_save_cycle", {std::to_string(SaturatingAdd(side.progress.cycles, 1))}));
  for (const auto& [type, line] :
       {std::pair{ResourceType::Hints, &lines.hints}, std::pair{ResourceType::Lens, &lines.lenses}}) {
    const std::string count = Balance(side, type);
    ShowWhere(count != Balance(other, type), *line, Ui(CloudSaveRestoreUIView::CloudSaveCoinsKey, {count}));
  }
  // A record differs where one side holds what the other does not.
  const std::set<std::string> beyond = side.RecordsBeyond(other), short_ = other.RecordsBeyond(side);
  for (const auto& [label, line] :
       {std::pair{std::string(CloudSaveRestoreUIView::PassLabel), &lines.pass},
        std::pair{std::string(CloudSaveRestoreUIView::EventsLabel), &lines.events}}) {
    // Missing is tested first. If only the other side lacks a record of the pass, this column says
    // `cloud_save_pass_held` and the other `cloud_save_pass_missing`; if each side lacks one that
    // the other has, both say `_missing`.
    const bool missing = short_.contains(label);
    ShowWhere(missing || beyond.contains(label), *line, Ui(label + (missing ? "_missing" : "_held")));
  }
}

}  // namespace

// The cloud save service waits for the answer while it initializes, so the popup has to sit above
// the loading layer. The widgets fill `c` through the pointers given to them, and Add comes last
// to hand the view the finished set.
Ref<CloudSaveRestoreUIView> BuildCloudSaveRestorePopup(Node& parent) {
  CloudSaveRestoreUIView::Controls c;
  return Popup(parent,
               {.title = Ui("cloud_restore_title"), .close = &c.buttons.cancel, .layer = Layer::AboveLoading},
               Picture("illustrations/cloud_save", {400, 300}),
               Label(Ui("cloud_restore_text"), TextStyle::Body),
               Row({.gap = Space::M, .align = Anchor::Top}, Side("cloud_restore_local", "Inset", c.local),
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
    // Closing the popup counts as declining, so the service waiting for an answer gets one either
    // way.
    _disposables += button->OnClick().Subscribe([this] { DerivedModel().OnDeclinePressed(); });
  }
  OnFinallyOpenAsync();
  return {};
}

void CloudSaveRestoreUIView::OnFinallyOpenAsync() {
  // Captures the wallet rather than the view, so the refresh does not depend on the view's
  // members.
  _disposables += DerivedModel().OnResult().Subscribe([wallet = _wallet](bool restored) {
    if (restored && wallet) wallet->Refresh();
  });
  // Each side is read once and used for both columns, so both compare the same values.
  const SaveSide local = LocalSide(), cloud = CloudSide();
  ShowSide(_controls.local, local, cloud);
  ShowSide(_controls.cloud, cloud, local);
}

// Both sides show the level that the game would start, which the level last shown lags after a win.
SaveSide CloudSaveRestoreUIView::LocalSide() const {
  return DeviceSide(DerivedModel().ProgressService(), *_rules,
                    [this](const std::string& key) { return InitialAmount(key); });
}

SaveSide CloudSaveRestoreUIView::CloudSide() const {
  const ProgressSnapshot* snapshot = DerivedModel().CloudSnapshot();
  // Without a copy the cloud side equals the device's, so no line counts as different and just
  // level and coins show.
  if (!snapshot) return LocalSide();
  return CopySide(*snapshot, DerivedModel().ProgressService(), *_rules,
                  [this](const std::string& key) { return InitialAmount(key); });
}

// Finds the resource whose storage key is `key` by building the key of each enum member. Missing
// settings, a missing row or a key of no resource give 0.
int CloudSaveRestoreUIView::InitialAmount(const std::string& key) const {
  if (!_resources) return 0;
  for (const auto& [type, name] : EnumMembers<ResourceType>) {
    if (CreateResourceKey(std::string(name)) != key) continue;
    const Lexora::ResourceSettings<ResourceType>* row = _resources->GetSettings(type);
    return row ? row->InitialAmount : 0;
  }
  return 0;
}

}  // namespace Corvane
