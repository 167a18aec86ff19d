/*
 * Builds the coin badge out of stacked pictures and a number, and animates it. CoinTimerBadge puts
 * the pieces together and hands them to a CoinTimerView, which from then on is what callers drive;
 * the Build functions only choose a tier and raise the badge onto its layer. The view's spawn,
 * tick and destroy animations share one sequence, so starting one stops whichever was running. The
 * break itself is a free function working on any sequence and nodes, so it can be played without
 * the view's own destroy step.
 */
#include "tutorials/coin_timer/coin_timer_view.h"

#include <cctype>
#include <string>

#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "puzzle/api/board_style.h"

namespace Lexora {
namespace {

using namespace Kit;

// The art is also readied at this size in ReadyCoinTimerArt, so both follow a change made here.
constexpr float CoinSize = 96;
// On the upper right corner of a tile, off the word.
constexpr Vec2 BadgeAnchor{1 - 20 / BoardStyle::TileSize.x, 1 - 16 / BoardStyle::TileSize.y};
// Above every tile, below every view.
constexpr int BadgeLayer = 1;
constexpr int BubbleLayer = Layer::Views + 10;

constexpr float ShakeStep = 0.065f, ShakeOffset = 14;
constexpr float SplitDuration = 0.12f, SplitOffset = 15;
constexpr float FallDepth = -75, FallOvershoot = 3.5f, FadeDelay = 0.2f, FadeDuration = 0.1f;

// The art path takes the tier's name with a small first letter, while the text material in
// CoinTimerBadge takes it unchanged: a name "Gold" gives "coin_timer/gold" here and
// "CoinTimerGoldText" there.
std::string ArtOf(CoinTimerTier tier) {
  std::string name = NameOf(tier);
  name[0] = static_cast<char>(std::tolower(name[0]));
  return "coin_timer/" + name;
}

}  // namespace

Widget CoinTimerBadge(CoinTimerTier tier, Ref<CoinTimerView>* out, CoinTimerView::Controls* parts) {
  // Each Bind and out pointer below fills a field of c as the widgets are built, so c must be
  // complete before it is handed to the view.
  CoinTimerView::Controls c;
  const std::string art = ArtOf(tier);
  // A glint crosses the face while the coin pops in.
  const Widget glint = Picture("effects/glint", Vec2(64))
                           .At(Anchor::Center, {-64, 0})
                           .With<BlickAnimation>(BlickAnimation::Settings{
                               .duration = 0.32f, .delay = 0.12f, .endPoint = {64, 0}})
                           .Bind(&c.blickAnimation);
  // The mask is 96 * 0.56 = 53.76 wide, about 27 to each side of the centre. The 64 wide glint
  // rests 64 off the centre, so its near edge is 32 away and it is out of sight at both ends of
  // its run.
  const Widget coin = Box(Vec2(CoinSize), Picture(art, Vec2(CoinSize)),
                          Label(Fixed(""), TextStyle::Badge, &c.counterText)
                              .FontSize(54)
                              .Material("CoinTimer" + NameOf(tier) + "Text")
                              .MaxSize({76, 64})
                              .At(Anchor::Center, {0, 2}),
                          Box(Vec2(CoinSize * 0.56f)).With<RectMask>().Holding(glint));
  // The halves are siblings of the whole coin, not its children, so that the break can switch the
  // coin off and still show them.
  const Widget face = Box(Vec2(CoinSize), coin.Named("Coin").Bind(&c.coinVisual),
                          Picture(art + "_left", Vec2(CoinSize), &c.leftHalf).Hidden(),
                          Picture(art + "_right", Vec2(CoinSize), &c.rightHalf).Hidden());
  // The face inside is what gets scaled and shaken; the pressable box around it keeps its anchored
  // place on the tile.
  const Widget badge =
      Pressable(Box(Vec2(CoinSize), face.Bind(&c.transform)), "CoinTimer", &c.tapButton).At(BadgeAnchor);
  const Ref<CoinTimerView> view = badge.Add<CoinTimerView>(c);
  if (out) *out = view;
  if (parts) *parts = c;
  return badge;
}

// Gives an empty list when there is no primer. Otherwise there is one hold for each of the three
// pictures that CoinTimerBadge draws for the tier, and they belong to the caller.
std::vector<ArtPrimer::Hold> ReadyCoinTimerArt(CoinTimerTier tier) {
  ArtPrimer* primer = ArtPrimer::Find();
  if (!primer) return {};
  const std::string art = ArtOf(tier);
  std::vector<ArtPrimer::Hold> ready;
  for (const std::string& name : {art, art + "_left", art + "_right"}) {
    ready.push_back(primer->Keep(Sprite::Art(name), Vec2(CoinSize)));
  }
  return ready;
}

namespace {

Ref<CoinTimerView> BuildBadge(Node& parent, CoinTimerTier tier) {
  Ref<CoinTimerView> view;
  CoinTimerBadge(tier, &view).OnLayer(BadgeLayer).Into(parent);
  return view;
}

}  // namespace

Ref<CoinTimerView> BuildBronzeCoinTimer(Node& parent) { return BuildBadge(parent, CoinTimerTier::Bronze); }
Ref<CoinTimerView> BuildSilverCoinTimer(Node& parent) { return BuildBadge(parent, CoinTimerTier::Silver); }
Ref<CoinTimerView> BuildGoldCoinTimer(Node& parent) { return BuildBadge(parent, CoinTimerTier::Gold); }

Ref<Node> BuildCoinTimerBubble(Node& parent) {
  const Widget text = Label(Ui("coin_timer_bubble"), TextStyle::Caption).Tint("Ink").MaxSize({360, 124});
  // The body is 150 high around y 94, so its lower edge is at 19. The tip, 28 high around y 8,
  // reaches up to 22 and overlaps it by 3, which leaves no gap between them.
  const Widget body =
      Box({400, 150}, text).Plate("CoinTimerBubble").Named("BubbleBody").At(Anchor::Center, {0, 94});
  const Widget arrow = Picture("coin_timer/bubble_tip", {44, 28})
                           .Tint("CoinTimerBubbleTip")
                           .Named("Pipka")
                           .At(Anchor::Center, {0, 8});
  Ref<Node> bubble;
  Widget("CoinTimerBubble").Holding(body, arrow).OnLayer(BubbleLayer).Bind(&bubble).Into(parent);
  return bubble;
}

void CoinTimerView::OnCreate() {
  // Clicks are passed on through the view's own subject, so listeners need not know the button,
  // and a badge without one simply never reports a tap.
  if (_controls.tapButton) Own(_controls.tapButton->OnClick().Subscribe([this] { _tapped.OnNext(); }));
}

void CoinTimerView::SetMovesLeft(int moves) {
  // Changes the number alone, with no animation and no limit on the value; the bump is a separate
  // call to PlayTickAnimation.
  if (_controls.counterText) _controls.counterText->SetText(std::to_string(moves));
}

Sequence CoinTimerView::BeginTween() {
  // The old sequence has to stop first, or two of them would fight over the same node. The
  // returned Sequence is a handle to the one kept in the field, so steps the caller adds to it can
  // be stopped from here later.
  _spawnTween.Kill();
  _spawnTween = Sequence(*this);
  return _spawnTween;
}

void CoinTimerView::PlaySpawnAnimation() {
  Node& coin = *_controls.transform;
  const Sequence pop = BeginTween();
  // Set at once rather than as a step, so that the coin is not seen at full size before the pop
  // starts.
  coin.SetScale(0);
  if (_controls.blickAnimation) _controls.blickAnimation->GetNode().SetActive(true);
  // The pop lasts 0.28 + 0.06 + 0.18 = 0.52 s. The glint's delay and run end at 0.12 + 0.32 = 0.44
  // s, before the callback switches it off.
  pop.Append(Tweens::Scale(coin, 1.35f, 0.28f).SetEase(Ease::OutQuad))
      .AppendInterval(0.06f)
      .Append(Tweens::Scale(coin, 1, 0.18f).SetEase(Ease::OutCirc))
      .AppendCallback([this] {
        if (_controls.blickAnimation) _controls.blickAnimation->GetNode().SetActive(false);
      });
}

// Both halves of the bump are one tween, so that the next animation or the badge's end stops it.
void CoinTimerView::PlayTickAnimation() {
  Node& coin = *_controls.transform;
  // The second step goes to 1 and not back to the starting scale, so a tick that cuts a spawn
  // short still ends at full size.
  BeginTween()
      .Append(Tweens::Scale(coin, 1.2f, 0.08f).SetEase(Ease::OutQuad))
      .Append(Tweens::Scale(coin, 1, 0.08f).SetEase(Ease::InQuad));
}

void CoinTimerView::PlayDestroyAnimation(std::function<void()> onComplete) {
  const Sequence breaking = BeginTween();
  // Unlike the number and the button, these four pieces must be present.
  AppendCoinBreak(breaking, *_controls.transform, *_controls.coinVisual, *_controls.leftHalf,
                  *_controls.rightHalf);
  breaking.OnComplete([this, onComplete = std::move(onComplete)] {
    // The callback runs before the badge is destroyed, so it can still use the view.
    if (onComplete) onComplete();
    GetNode().Destroy();
  });
}

void AppendCoinBreak(const Sequence& sequence, Node& shaken, Node& coinVisual, Image& leftHalf,
                     Image& rightHalf) {
  Node &left = leftHalf.GetNode(), &right = rightHalf.GetNode();
  left.SetActive(false);
  right.SetActive(false);
  // The resting place is read when the steps are added, not when they play. The node must stand
  // still at that moment, or the shake would end off its place. Hiding the halves above is
  // immediate as well.
  const float x = shaken.LocalPosition().x;
  // Two shakes of two steps each take 4 * 0.065 = 0.26 s.
  for (int shake = 0; shake < 2; ++shake) {
    sequence.Append(Tweens::LocalMoveX(shaken, x - ShakeOffset, ShakeStep))
        .Append(Tweens::LocalMoveX(shaken, x, ShakeStep));
  }
  sequence
      .AppendCallback([&coinVisual, &left, &right, &leftHalf, &rightHalf] {
        // The alphas are set again because an earlier break has faded the halves to 0. Their
        // positions are not restored here: whoever plays the break twice must put them back. The
        // nodes are held by reference and must outlive the sequence.
        coinVisual.SetActive(false);
        leftHalf.SetAlpha(1);
        rightHalf.SetAlpha(1);
        left.SetActive(true);
        right.SetActive(true);
      })
      .Append(Tweens::AnchorPosX(left, -SplitOffset, SplitDuration))
      .Join(Tweens::AnchorPosX(right, SplitOffset, SplitDuration));
  // The halves rise a little before they fall, the right one a moment later.
  const float leftFall = 4 * ShakeStep + SplitDuration, leftDuration = 0.3f, rightDuration = 0.25f;
  // The right half sets off 0.3 - 0.25 = 0.05 s after the left and falls that much faster, so both
  // reach the bottom together.
  const float rightFall = leftFall + leftDuration - rightDuration;
  sequence
      .Insert(leftFall,
              Tweens::AnchorPosY(left, FallDepth, leftDuration).SetEase(Ease::InBack, FallOvershoot))
      .Insert(leftFall + FadeDelay, Tweens::Fade(leftHalf, 0, FadeDuration))
      .Insert(rightFall,
              Tweens::AnchorPosY(right, FallDepth, rightDuration).SetEase(Ease::InBack, FallOvershoot))
      .Insert(rightFall + FadeDelay, Tweens::Fade(rightHalf, 0, FadeDuration));
}

}  // namespace Lexora
