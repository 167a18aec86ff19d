/*
 * Builds the debug panel's widget tree and runs it as a view. BuildMenuDebugPanel lets the widget
 * builders write their controls into plain structs, then attaches the page components and finally
 * the view with those structs. On opening, the view subscribes the buttons, initialises every page
 * and selects the first one, while the content itself stays hidden until the edge tab is tapped.
 * Opening and closing the content afterwards only toggles nodes and notifies the pages, so the
 * subscriptions last as long as the view and not one showing of the panel.
 */
#include "debug/menu_debug_view.h"

#include "debug/debug_widgets.h"
#include "kit/mirroring.h"
#include "kit/widgets/custom_button.h"
#include "liveops/api/i_live_ops_service.h"
#include "liveops/api/live_ops_icon_layout.h"

namespace Lexora {
namespace {

using namespace DebugWidgets;

// A page of 1320 leaves 440 of the panel's height for the padding, the gaps, the title row and the
// header with its action and tabs.
constexpr float PanelHeight = 1760;
constexpr float PageHeight = 1320;
// Three tabs and the two gaps between them fill the section's width, so the divisor and the gap
// count change along with the number of pages.
constexpr float TabWidth = (SectionWidth - 2 * Space::S) / 3;

// Fixing the column's width to that of the scroll area leaves only its height to overflow.
Widget PageScroll(const Widget& column) {
  return Scroll(column.Width(SectionWidth)).Size({SectionWidth, PageHeight});
}

// Each builder writes its control through the pointer it is given, so c is complete only after
// this returns. The popup templates are not touched here and are set by the caller.
Widget RegularPage(RegularMenuDebugPage::Controls& c) {
  const auto half = [](std::string name, const std::string& text, ButtonStyle style,
                       Ref<ButtonControl>* out) {
    return Action(std::move(name), text, style, HalfWidth, out);
  };
  const auto third = [](std::string name, const std::string& text, Ref<ButtonControl>* out) {
    return Action(std::move(name), text, ButtonStyle::Secondary, ThirdWidth, out);
  };
  return Column(
      {.gap = Space::S, .align = Anchor::Top},
      Section("Level", {Line({Field("LevelNumber", HalfWidth, &c.levelInputField),
                              half("StartLevel", "Start level", ButtonStyle::Primary, &c.startLevelButton)}),
                        Note("The number counts from 1.")}),
      Section("Wallet",
              {Line({half("AddHints", "Add 10 hints", ButtonStyle::Secondary, &c.addHints),
                     half("OpenBoxReward", "Open gift box", ButtonStyle::Secondary, &c.openBoxReward)})}),
      Section("Ads", {SwitchLine("Skip interstitials", "SkipAds", &c.skipAds),
                      Line({half("DisableAds", "Disable ads", ButtonStyle::Danger, &c.disableAds)})}),
      Section("Offers", {Line({third("OfferStarter", "Starter", &c.offerStarter),
                               third("OfferExclusive", "Exclusive", &c.offerExclusive),
                               third("OfferRestock", "Restock", &c.offerRestock)}),
                         Line({third("OfferMystery", "Mystery", &c.offerMystery),
                               third("OfferDaily", "Daily", &c.offerDaily)})}),
      Section(
          "Popups",
          {Line({half("OpenPrestige", "Prestige", ButtonStyle::Secondary, &c.openPrestige),
                 half("ShowCloudSaveRestore", "Cloud restore", ButtonStyle::Secondary,
                      &c.showCloudSaveRestore)}),
           Line({half("DeleteCloudSave", "Delete cloud save", ButtonStyle::Danger, &c.deleteCloudSave)})}),
      Section("Campaign",
              {Note("", &c.campaignName),
               Line({Field("CampaignInput", HalfWidth, &c.campaignInput),
                     half("SetCampaign", "Set campaign", ButtonStyle::Secondary, &c.setCampaignButton)})}),
      Section("Player",
              {Note("", &c.signals), Note("", &c.playerInfo),
               Line({half("CopyPlayerInfo", "Copy ids", ButtonStyle::Secondary, &c.copyPlayerInfo)})}));
}

// The 15 seconds in these texts are written out by hand and have to follow TestDelaySeconds, which
// sets the real delay.
Widget PushPage(PushNotificationDebugPanel::Controls& c) {
  return Column(
      {.gap = Space::S, .align = Anchor::Top},
      Section("Notifications", {Note("A test notification, due 15 seconds after the tap."),
                                Line({Action("SendPush", "Send push in 15 s", ButtonStyle::Secondary,
                                             ContentWidth, &c.sendPushIn15Sec)})}),
      Section("Shop", {Note("The free and ad-paid items come back 15 seconds after the tap."),
                       Line({Action("ResetFreeItems", "Reset free items in 15 s", ButtonStyle::Secondary,
                                    ContentWidth, &c.resetFreeItemsIn15Sec)})}));
}

// Fills the Button and Skin of the given page, so the page must already be at its final address.
// The skin also gets the label, which Button's content has bound by then.
Widget Tab(std::string name, const std::string& text, DebugPage& page) {
  Ref<Text> label;
  const Widget tab =
      Button(std::move(name), ButtonLabel(Fixed(text), ButtonStyle::Secondary, &label).FontSize(36),
             ButtonStyle::Secondary, &page.Button)
          .Size({TabWidth, 100});
  page.Skin = tab.Add<CustomButton>(ChoiceSkins(ButtonStyle::Secondary, label));
  return tab;
}

}  // namespace

Ref<MenuDebugUIView> BuildMenuDebugPanel(Node& parent, const MenuDebugTemplates& templates) {
  MenuDebugUIView::Controls c;
  // Sized once, before the tabs are made: they write into elements of this vector, and growing it
  // later could move them.
  c.pages.resize(3);

  RegularMenuDebugPage::Controls regular{.prestigePopupUIView = templates.prestigePopup,
                                         .cloudSaveRestoreUIView = templates.cloudSaveRestorePopup};
  const Widget regularPage = PageScroll(RegularPage(regular));
  // Attached only after RegularPage has filled the struct, as the page takes its controls from it.
  c.pages[0].Page = regularPage.Add<RegularMenuDebugPage>(regular);

  PushNotificationDebugPanel::Controls push;
  const Widget pushColumn = PushPage(push);
  // The push panel sits on the inner column and gets its click handlers from its own Construct.
  // The scroll node gets a plain BaseDebugPage below, so the view can treat all three pages alike.
  pushColumn.With<PushNotificationDebugPanel>(push);
  const Widget pushPage = PageScroll(pushColumn);
  c.pages[1].Page = pushPage.Add<BaseDebugPage>();

  // An empty column that LiveOpsMenuDebugPage fills in Initialize, when the live-ops service can
  // be asked for its list.
  Ref<Node> blocks;
  const Widget liveOpsPage =
      PageScroll(Column({.gap = Space::S, .align = Anchor::Top}).Named("LiveOpsBlocks").Bind(&blocks));
  c.pages[2].Page = liveOpsPage.Add<LiveOpsMenuDebugPage>(templates.settings.LiveOps, blocks);

  const Widget tabs = Row({.gap = Space::S}, Tab("TabPlayer", "Player", c.pages[0]),
                          Tab("TabPush", "Push", c.pages[1]), Tab("TabLiveOps", "Live-ops", c.pages[2]));
  const Widget header = Column({.gap = Space::S},
                               Action("RunLiveOpsAnim", "Replay live-ops animations", ButtonStyle::Gold,
                                      SectionWidth, &c.runLiveOpsAnimButton),
                               tabs);
  // The three pages share one box and lie over one another, and OnPageChange keeps a single one
  // active.
  const Widget body = Box({SectionWidth, PageHeight}, regularPage, pushPage, liveOpsPage);
  const Widget panel = Panel("Debug", header, body, &c.closeButton).Height(PanelHeight);
  const Widget content = Content(panel, &c.contentContainer);

  // At the left edge in every language: on the right it would lie under the log console's tab.
  const Widget tab =
      OpenTab("OpenDebug", &c.openButton).Pinned(Anchor::Left, {0, -560}).With<KeepsDirection>();
  // The view is added last, when the builders above have filled all of its controls.
  return Screen(parent, Layer::AboveBars, tab, content).Add<MenuDebugUIView>(c);
}

// Nothing here waits, so the returned task is already complete. The pages are initialised before
// the first tab is selected, and the panel's content is not shown yet.
Task<> MenuDebugUIView::OnOpenAsync(CancellationToken) {
  MenuDebugUIViewModel& model = DerivedModel();
  // The pages refresh before the content appears, so old values are not seen first.
  _disposables += _controls.openButton->OnClick().Subscribe([this] {
    OnOpenDebug();
    ToggleVisibility();
  });
  _disposables += _controls.closeButton->OnClick().Subscribe([this] {
    OnCloseDebug();
    ToggleVisibility();
  });
  for (size_t i = 0; i < _controls.pages.size(); ++i) {
    // The index is captured by value, so each tab keeps its own number after the loop has moved
    // on.
    _disposables +=
        _controls.pages[i].Button->OnClick().Subscribe([this, i] { OnPageChange(static_cast<int>(i)); });
  }
  for (const DebugPage& page : _controls.pages) {
    // The page hands itself back for disposal. Wrapping that in a subscription puts it in the
    // view's bag, so each page is released together with the button handlers.
    const Ref<IDisposable> disposable = page.Page->Initialize(model);
    _disposables += Subscription([disposable] {
      if (disposable) disposable->Dispose();
    });
  }
  _disposables += _controls.runLiveOpsAnimButton->OnClick().Subscribe([this] { OnRunClick(); });
  OnPageChange(0);
  return {};
}

// The model is disposed along with its view, so it serves one opening of the view and not several.
Task<> MenuDebugUIView::OnCloseAsync(CancellationToken) {
  DerivedModel().Dispose();
  return {};
}

// Goes through every page, so whichever was open before is hidden without being remembered. With
// index 1, pages 0 and 2 go inactive and page 1 active; an index outside the list hides them all.
// It does not refresh the page it shows.
void MenuDebugUIView::OnPageChange(int index) {
  for (size_t i = 0; i < _controls.pages.size(); ++i) {
    const DebugPage& page = _controls.pages[i];
    const bool isShown = static_cast<int>(i) == index;
    page.Page->GetNode().SetActive(isShown);
    if (page.Skin) page.Skin->SetActive(isShown);
  }
}

// The content node's own flag is the only record of whether the panel is open, so there is no
// second state to keep in step.
bool MenuDebugUIView::IsContentShown() const { return _controls.contentContainer->ActiveSelf(); }

// The content and the edge tab are always set to opposite states. The pages are not told from
// here, so a caller that needs them refreshed or notified does that itself, as both button
// handlers do.
void MenuDebugUIView::ToggleVisibility() {
  const bool show = !IsContentShown();
  _controls.contentContainer->SetActive(show);
  // The tab stays out of the way of the panel.
  _controls.openButton->GetNode().SetActive(!show);
}

// Hidden pages are refreshed too, since changing tabs later reads nothing again.
void MenuDebugUIView::OnOpenDebug() {
  for (const DebugPage& page : _controls.pages) page.Page->OnOpenDebug();
}

// The pages are told first, so whatever they do on closing is done before the live-ops update
// starts.
void MenuDebugUIView::OnCloseDebug() {
  for (const DebugPage& page : _controls.pages) page.Page->OnCloseDebug();
  // What was changed on the pages reaches the live-ops at once; without a layout no icon is made.
  DerivedModel().LiveOpsService().UpdateLiveOps(nullptr, false, false).Forget();
}

// Differs from the update on closing in the second argument, which is true here. The coin
// animation plays only when the model finds a start menu page.
void MenuDebugUIView::OnRunClick() {
  DerivedModel().PlayCoinsTestAnimation();
  DerivedModel().LiveOpsService().UpdateLiveOps(nullptr, true, false).Forget();
}

}  // namespace Lexora
