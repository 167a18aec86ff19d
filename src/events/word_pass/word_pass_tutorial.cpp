/*
 * Runs the four pages of the pass's tutorial and builds their widgets. The first three play short
 * demos when enabled and kill their tweens when disabled; the fourth leaves its card and points
 * into the real pass. That one looks up the open pass view, puts the card away, moves its own node
 * under the pass and steps from the free button to the paid one, with Update following the current
 * target. It ends in Finish, which takes effect once and clicks the card's Next. Each component is
 * added only after the widgets it refers to have been built.
 */
#include "events/word_pass/word_pass_tutorial.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "events/word_pass/event_widgets.h"
#include "events/word_pass/word_pass.h"
#include "events/word_pass/word_pass_view.h"
#include "framework/progress/progress_keys.h"
#include "kit/covering.h"
#include "kit/kit.h"
#include "kit/views/i_ui_service.h"
#include "liveops/api/i_live_ops_service.h"
#include "tutorials/api/tutorial_demos.h"
#include "tutorials/api/tutorial_hand.h"

namespace Lexora::LiveOps {

using namespace Kit;

void WordPassTutorial1::Construct(Ref<ILiveOpsService> liveOpsService) {
  _liveOpsService = std::move(liveOpsService);
  // Set only here, so an OnEnable that runs before injection plays nothing. A page already active
  // at this point has missed that chance, hence the direct PlayPanel below.
  _known = _liveOpsService && _liveOpsService->GetLiveOps<WordPass>();
  if (GetNode().ActiveInHierarchy()) PlayPanel();
}

void WordPassTutorial1::OnEnable() {
  if (_known) PlayPanel();
}

void WordPassTutorial1::PlayPanel() {
  const Ref<WordPass> pass = _liveOpsService ? _liveOpsService->GetLiveOps<WordPass>() : Ref<WordPass>();
  if (!pass) return;
  _controls.blueBookText->SetText(std::to_string(pass->Settings().PointsFor(LevelVisualType::Blue)));
  _controls.redBookText->SetText(std::to_string(pass->Settings().PointsFor(LevelVisualType::Red)));
  _panelAnimation.Kill();
  _panelAnimation = Sequence(Ref(this));
  Node& panel = *_controls.panel;
  panel.SetAnchoredPosition({-900, panel.AnchoredPosition().y});
  _panelAnimation.Append(Tweens::AnchorPosX(panel, 0, 0.4f));
  for (size_t i = 0; i < _controls.panelItems.size(); ++i) {
    Node& item = *_controls.panelItems[i];
    item.SetScale(0);
    // The first item starts at 0.3 s, before the 0.4 s slide ends, and the second at 0.4 s, so the
    // whole entrance takes 0.6 s.
    _panelAnimation.Insert(0.3f + 0.1f * static_cast<float>(i), Tweens::Scale(item, 1, 0.2f));
  }
}

void WordPassTutorial2::OnEnable() {
  if (!_animation) return;
  // Both handlers are in place before the animation is set, so a start raised by SetAnimation
  // itself still fills the bar. OnDisable drops them, otherwise each new enable would add another
  // pair.
  _handlers += _animation->OnAnimationStart().Subscribe([this](const std::string&) { Fill(); });
  _handlers += _animation->OnAnimationComplete().Subscribe([this](const std::string&) { Fill(); });
  _animation->SetAnimation("TutorWP_Animation", true);
}

void WordPassTutorial2::OnDisable() {
  _handlers.Dispose();
  _progressbarTween.Kill();
}

void WordPassTutorial2::Fill() {
  _slider->SetValue(0);
  _progressbarTween.Kill();
  const Ref<Slider> slider = _slider;
  const Ref<Text> text = _text;
  // The refs are copied so that the callback can test them itself. The cast cuts off the fraction:
  // 0.379 reads 37/100, and 100 appears only at the full 1.
  _progressbarTween = Tweens::Float(Ref(this), 0, 1, 2, [slider, text](float value) {
    if (slider) slider->SetValue(value);
    if (text) text->SetText(std::to_string(static_cast<int>(value * 100)) + "/100");
  });
}

void WordPassTutorial3::OnEnable() {
  if (_animation) {
    _animation->SetAnimation("Box_Tutor_Appear", false);
    _animation->AddAnimation("Box_Tutor_Idle", true);
  }
  // A page left halfway keeps its scales, so both are put back before the sequence starts over.
  _button->SetScale(1);
  _checkmark->SetScale(0);
  _sequence.Kill();
  _sequence = Sequence(Ref(this));
  _sequence.AppendInterval(1.5f);
  _sequence.Append(Tweens::Scale(*_button, 0, 0.3f));
  // The button shrinks from 1.5 to 1.8 s; the check follows at 1.9 s, after a short pause, and is
  // full at 2.2 s.
  _sequence.Insert(1.9f, Tweens::Scale(*_checkmark, 1, 0.3f));
}

void WordPassTutorial4::Construct(Ref<IUIService> uiService, Ref<IProgressService> progressService,
                                  Ref<ILiveOpsService> liveOpsService) {
  _uiService = std::move(uiService);
  _progressService = std::move(progressService);
  _liveOpsService = std::move(liveOpsService);
}

Node* WordPassTutorial4::PopupRoot() const {
  // The node that holds the popup's shade and card.
  for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
    if (node->Find("Card") && node->Find("Dim")) return node;
  }
  return nullptr;
}

Ref<ButtonControl> WordPassTutorial4::NextButton() const {
  Node* root = PopupRoot();
  const Ref<Node> next = root ? root->Find("Next") : Ref<Node>();
  return next ? next->Get<ButtonControl>() : Ref<ButtonControl>();
}

void WordPassTutorial4::Finish(bool withThePass) {
  if (_finished) return;
  // Raised before the rest, so a call that comes back in while Next is being clicked returns at
  // once.
  _finished = true;
  _disposables.Dispose();
  _passClosing = {};
  _target = {};
  // Closing with the pass, the pointer fades out with it.
  if (!withThePass) GetNode().SetActive(false);
  // The kept ref is needed once the guide hangs under the pass: PopupRoot climbs from this node
  // and would no longer meet the card. Before that move NextButton can still look it up.
  if (const Ref<ButtonControl> next = _next ? _next : NextButton()) next->Click();
}

void WordPassTutorial4::PutCardAway(Node& root) {
  if (const Ref<Kit::PutsAwayBelow> cover = root.Get<Kit::PutsAwayBelow>()) cover->SetEnabled(false);
  // Taken now, while this node still has the popup among its parents.
  _next = NextButton();
  for (const auto& child : root.Children()) {
    // The guide may itself be a child here and has to stay on; nodes already off are left alone.
    if (child.get() == &GetNode() || !child->ActiveSelf()) continue;
    if (child->Tag() != Kit::CardTag) {
      child->SetActive(false);
      continue;
    }
    // Faded rather than switched off, so that its Next can still end the tutorial unseen: the card
    // never comes back.
    CanvasGroup& group = *child->GetOrAdd<CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
  }
}

void WordPassTutorial4::OnEnable() {
  if (!_liveOpsService || !_progressService || _finished) return;
  const Ref<WordPass> pass = _liveOpsService->GetLiveOps<WordPass>();
  const std::string name = pass ? pass->Name() : "WordPass";
  // Someone who has seen the guide is not walked through the pass again.
  if (GetTutorialProgress(*_progressService, name) > 0) return Finish();
  _freeButton = {};
  _paidButton = {};
  const Ref<LiveOpsViewModel> model = _uiService ? _uiService->TryGetModel<LiveOpsViewModel>() : nullptr;
  const Ref<WordPassView> view = model ? _uiService->TryGetView(*model).As<WordPassView>() : nullptr;
  // With no open pass both buttons stay empty, the test below fails and the tutorial ends, so view
  // is never null further down.
  if (view) {
    view->ShowFirstLine();
    std::tie(_freeButton, _paidButton) = view->GetFirstLineButtons();
  }
  const auto shown = [](const Ref<ButtonControl>& button) {
    return button && button->GetNode().ActiveInHierarchy();
  };
  if (!shown(_freeButton) && !shown(_paidButton)) return Finish();
  // It points into the pass below, which the tutorial's card put away: the pass stays from now on.
  if (Node* root = PopupRoot()) PutCardAway(*root);
  // The pointer is the pass's: it fades and goes with it, and a close of the pass ends the tutorial.
  GetNode().SetParent(view->GetNode());
  // Kept apart from _disposables, which is emptied between the steps, since the watch on the pass
  // has to last through both. The event carries the model of the closing view, hence the
  // comparison.
  _passClosing = _uiService->OnBeforeCloseView().Subscribe([this, model](const Ref<IUIViewModel>& closing) {
    if (closing.Get() == model.Get()) Finish(true);
  });
  _controls.tutorialRectController->Initialize();
  _controls.tutorialRectController->SetActive(true, false);
  PointAtFree();
}

void WordPassTutorial4::Update() {
  if (_finished || !GetNode().ActiveInHierarchy()) return;
  if (!_target || !_target->GetNode().ActiveInHierarchy()) {
    // The button went with its claim.
    if (_target == _freeButton) return PointAtPaid();
    return Finish();
  }
  Point(_target);
}

void WordPassTutorial4::Point(const Ref<ButtonControl>& button) {
  _target = button;
  const Node& node = button->GetNode();
  const Vec2 center = node.ToWorld().Apply(node.LocalRect().Center());
  if (_controls.hand) {
    _controls.hand->SetActive(true);
    _controls.hand->SetPosition(center + Vec2(node.Size().x * 0.25f, -node.Size().y * 0.35f));
  }
  // Below the line, or above it near the bottom of the screen.
  if (_controls.caption) {
    const float offset = node.Size().y / 2 + _controls.caption->Size().y / 2 + 200;
    const float below = center.y - offset;
    // For a button 64 tall and the caption of 170, offset is 32 + 85 + 200 = 317. The caption goes
    // below while center.y - 317 exceeds 170, so a button at height 487 or lower gets it above.
    _controls.caption->SetPosition(
        {CanvasSize.x / 2, below > _controls.caption->Size().y ? below : center.y + offset});
  }
  _controls.tutorialRectController->SetTarget(node);
}

void WordPassTutorial4::PointAtFree() {
  if (!_freeButton || !_freeButton->GetNode().ActiveInHierarchy()) return PointAtPaid();
  _disposables += _freeButton->OnClick().Subscribe([this] {
    _disposables.Dispose();
    PointAtPaid();
  });
  Point(_freeButton);
}

void WordPassTutorial4::PointAtPaid() {
  _target = {};
  // The locked button is active only in the PaidLocked state; without it the tour ends after the
  // free reward.
  if (!_paidButton || !_paidButton->GetNode().ActiveInHierarchy()) return Finish();
  _disposables += _paidButton->OnClick().Subscribe([this] { Finish(); });
  Point(_paidButton);
}

namespace {

Widget Stage(Vec2 size, const Widget& content) { return Box(size, content).Plate("DemoField"); }

Widget Corner(float rotation) { return Picture("word_pass/corner", Vec2(64)).Rotated(rotation); }

}  // namespace

std::vector<WordPassTutorialScreen> BuildWordPassTutorialScreens(Vec2 size) {
  std::vector<WordPassTutorialScreen> screens;

  WordPassTutorial1::Controls one;
  // Builds one row and records it twice: its number label goes to points, for PlayPanel to fill,
  // and its node into panelItems, for the staggered pop.
  const auto book = [&](const std::string& art, Ref<Text>* points) {
    const Widget item =
        Row({.gap = 6}, Picture(art, Vec2(96)),
            Row({.gap = 2}, Label(Fixed("+"), TextStyle::Title), Label(Fixed("0"), TextStyle::Title, points)),
            Picture("word_pass/star", Vec2(60)));
    one.panelItems.push_back(Ref<Node>(&item.GetNode()));
    return item;
  };
  // The swap that wins a level on the left, what a won level earns on the right.
  const Widget panel = Column({.gap = Space::M}, book("word_pass/book_blue", &one.blueBookText),
                              book("word_pass/book_red", &one.redBookText))
                           .Bind(&one.panel);
  // The demo is centred 258 from the left edge and the panel 160 from the right; being 300 wide,
  // the panel stops 10 short of that edge.
  const Widget first =
      Stage(size, Box(size, BuildSwapDemo().Scaled(0.62f).At(Anchor::Center, {-size.x / 2 + 258, 0}),
                      Box({300, size.y}, panel).At(Anchor::Center, {size.x / 2 - 160, 0})));
  first.Add<WordPassTutorial1>(one);
  screens.push_back({first, "word_pass_tutorial_1"});

  Ref<RigPlayer> fillRig;
  Ref<Slider> slider;
  Ref<Text> text;
  const Widget second = Stage(
      size,
      Column({.gap = Space::M}, Box({size.x, 300}, Widget("Rig").With<RigPlayer>("word_pass").Bind(&fillRig)),
             ProgressSlider({560, 56}, &slider), Label(Fixed("0/100"), TextStyle::Heading, &text)));
  second.Add<WordPassTutorial2>(fillRig, slider, text);
  screens.push_back({second, "word_pass_tutorial_2"});

  Ref<RigPlayer> boxRig;
  Ref<Node> button, check;
  // Button and check share one spot, so the check grows where the button shrank.
  const Widget third = Stage(
      size, Box(size, Widget("Rig").With<RigPlayer>("word_pass").Bind(&boxRig).At(Anchor::Center, {0, 40}),
                Box(Metrics::ButtonSize * 0.6f, Label(LiveOpsText("word_pass_claim"), TextStyle::Button))
                    .Plate("ButtonGreen")
                    .At(Anchor::Bottom, {0, 70})
                    .Bind(&button),
                Picture("live_ops/check", Vec2(110)).At(Anchor::Bottom, {0, 70}).Bind(&check)));
  third.Add<WordPassTutorial3>(boxRig, button, check);
  screens.push_back({third, "word_pass_tutorial_3"});

  WordPassTutorial4::Controls four;
  Ref<TutorialHand> hand;
  // Clockwise from the upper right; the art is an upper left corner.
  const Widget corners = Widget("Frame").Holding(Corner(-90), Corner(180), Corner(90), Corner(0));
  // The controller gets the corners by place, so their order in Holding above must not change
  // alone.
  const auto& children = corners.GetNode().Children();
  four.tutorialRectController = corners.Add<TutorialRectController>(
      TutorialRectController::Corners{children[0], children[1], children[2], children[3]},
      std::vector<Ref<ButtonControl>>{});
  const Widget caption =
      Box({760, 170}, Label(LiveOpsText("word_pass_tutorial_4"), TextStyle::Body).MaxSize({700, 150}))
          .Plate("Panel")
          .Named("GuideCaption")
          .Bind(&four.caption);
  const Widget guide =
      Widget("Guide").Stretch().OnLayer(Layer::Tutorial).Holding(corners, caption, Hand(&hand).Hidden());
  // hand is bound while guide is built, so it cannot be read any earlier.
  four.hand = Ref<Node>(&hand->GetNode());
  const Widget fourth = Stage(size, Picture("word_pass/icon", Vec2(260))).Holding(guide);
  guide.Add<WordPassTutorial4>(four);
  screens.push_back({fourth, "word_pass_tutorial_4"});
  return screens;
}

}  // namespace Lexora::LiveOps
