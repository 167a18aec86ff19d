/*
 * Runs three looping tutorial demos and builds the screens that hold them. Each demo starts its
 * Loop unawaited on enable, under a token that ends with the disable or with the component, and
 * the endless loops stop when a wait on that token is cancelled. Resting positions and scales are
 * read once and kept, so that a run cut short does not spoil the next. The builders make mock
 * parts and hand them to the demos.
 */
#include "events/preboosts/preboosts_tutorials.h"

#include <cmath>
#include <numbers>

#include "engine/async/waits.h"
#include "engine/tween/tweens.h"
#include "kit/kit.h"
#include "kit/themes/visual_theme_service.h"
#include "puzzle/api/draggable_widget.h"
#include "puzzle/api/tile_color.h"

namespace Lexora {
namespace {

using namespace Kit;

constexpr float StartDelay = 0.5f;
constexpr float AppearInterval = 0.15f;
constexpr float AppearDuration = 0.2f;
constexpr float FlyDuration = 0.4f;
constexpr float SpreadRadius = 60;
constexpr float HitDropOffset = 15;
constexpr float HitDropDuration = 0.06f;
constexpr float HitRiseDuration = 0.3f;
constexpr float FilledPause = 1.5f;
constexpr float EmptyPause = 0.5f;
constexpr float LoopPause = 1.5f;

}  // namespace

void PreboostsTutorial1::OnEnable() {
  _cancellationTokenSource = CancellationTokenSource::Linked({DestroyToken()});
  Loop(_cancellationTokenSource.Token()).Forget();
}

void PreboostsTutorial1::OnDisable() {
  _cancellationTokenSource.Cancel();
  _buttonHitSequence.Kill();
  // A bounce may have been cut short, so the button goes back to its resting place. Before the
  // first landing no place is stored and the button has not moved.
  if (_buttonBaseCached && _controls.buttonRoot)
    _controls.buttonRoot->SetAnchoredPosition(_buttonBasePosition);
}

void PreboostsTutorial1::HideItems() {
  for (const Ref<Image>& item : _controls.items) {
    if (item) item->GetNode().SetActive(false);
  }
}

// A pass empties the counters, pops in one icon for each around the spawn point, flies them over
// and holds the filled row. Without a template or a spawn point only the pauses run.
Task<> PreboostsTutorial1::Loop(CancellationToken token) {
  while (true) {
    HideItems();
    co_await Delay(StartDelay, token);
    if (_controls.flyIconTemplate && _controls.flySpawnPoint) {
      std::vector<Ref<Image>> flying;
      const size_t n = _controls.items.size();
      for (size_t i = 0; i < n; ++i) {
        if (i > 0) co_await Delay(AppearInterval, token);
        const Ref<Image> icon = _controls.flyIconTemplate(*_controls.flySpawnPoint);
        // Spreads the icons evenly on a circle, starting at the top: three stand at 90, 210 and
        // 330 degrees, about (0, 60), (-52, -30) and (52, -30). A lone one stays in the middle.
        const float angle = (float(i) * 360.f / float(n) + 90) * std::numbers::pi_v<float> / 180;
        icon->GetNode().SetAnchoredPosition(n > 1 ? Vec2(std::cos(angle), std::sin(angle)) * SpreadRadius
                                                  : Vec2());
        if (_controls.items[i]) icon->SetSprite(_controls.items[i]->GetSprite());
        icon->GetNode().SetScale(0);
        Tweens::Scale(icon->GetNode(), 1, AppearDuration).SetEase(Ease::OutBack);
        flying.push_back(icon);
      }
      co_await Delay(AppearDuration, token);
      std::vector<Task<>> flights;
      for (size_t i = 0; i < n; ++i) {
        if (i > 0) co_await Delay(AppearInterval, token);
        flights.push_back(Fly(flying[i], _controls.items[i], token));
      }
      co_await WhenAll(std::move(flights));
    }
    co_await Delay(FilledPause, token);
    HideItems();
    co_await Delay(EmptyPause, token);
  }
}

Task<> PreboostsTutorial1::Fly(Ref<Image> flying, Ref<Image> item, CancellationToken token) {
  if (!flying || !item) co_return;
  try {
    co_await Tweens::Move(flying->GetNode(), item->GetNode().Position(), FlyDuration)
        .SetEase(Ease::InQuad)
        .AsTask(token);
  } catch (...) {
    // A cancelled flight leaves no icon behind, and rethrowing lets the cancellation reach Loop.
    // The icon may already have gone with its parent, hence the test.
    if (flying) flying->GetNode().Destroy();
    throw;
  }
  flying->GetNode().Destroy();
  Hit(*item);
}

void PreboostsTutorial1::Hit(Image& item) {
  Node& icon = item.GetNode();
  icon.SetActive(true);
  if (_controls.hitFlashTemplate) {
    const Ref<HitFlash> flash = _controls.hitFlashTemplate(GetNode());
    flash->GetNode().SetPosition(icon.Position());
    flash->Play();
    Tweens::DelayedCall(flash, 2, [flash] {
      if (flash) flash->GetNode().Destroy();
    });
  }
  // A punch still running from an earlier landing would leave a wrong scale for the new one to
  // start from.
  Tweens::Kill(icon);
  icon.SetScale(1);
  Tweens::PunchScale(icon, Vec2(0.3f), 0.25f, 1, 0);
  if (!_controls.buttonRoot) return;
  Node& button = *_controls.buttonRoot;
  // Read once, while the button is at rest. Landings come about 0.15 s apart and a bounce takes
  // 0.36 s, so a later reading could catch a lowered position and the button would sink with each
  // hit.
  if (!_buttonBaseCached) {
    _buttonBasePosition = button.AnchoredPosition();
    _buttonBaseCached = true;
  }
  _buttonHitSequence.Kill();
  button.SetAnchoredPosition(_buttonBasePosition);
  _buttonHitSequence =
      Sequence(button)
          .Append(Tweens::AnchorPosY(button, _buttonBasePosition.y - HitDropOffset, HitDropDuration)
                      .SetEase(Ease::OutQuad))
          .Append(Tweens::AnchorPosY(button, _buttonBasePosition.y, HitRiseDuration).SetEase(Ease::OutSine));
}

void PreboostsTutorial2::OnEnable() {
  const ColorPalette& palette = VisualThemeService::GetThemeData()->ColorPalette;
  // With an empty palette both colours are the default, and the tiles keep their look.
  _hintColor = palette.Colors.empty() ? palette.DefaultColor : palette.Colors.front();
  _originalColor = palette.DefaultColor;
  _cancellationTokenSource = CancellationTokenSource::Linked({DestroyToken()});
  Loop(_cancellationTokenSource.Token()).Forget();
}

Task<> PreboostsTutorial2::Loop(CancellationToken token) {
  if (_elements.size() < 2) co_return;
  const Ref<DraggableWidget> first = _elements[0], second = _elements[1];
  // Kept from the first run: after a disable in mid-tween the tiles may be shrunk, and that scale
  // would be no base.
  if (_baseScales.empty()) _baseScales = {first->GetNode().Scale(), second->GetNode().Scale()};
  bool firstPass = true;
  while (true) {
    first->GetNode().SetScale(_baseScales[0]);
    second->GetNode().SetScale(_baseScales[1]);
    first->ResetColor(_originalColor);
    second->ResetColor(_originalColor);
    if (_flash) _flash->SetAlpha(0);
    if (std::exchange(firstPass, false)) co_await Delay(StartDelay, token);
    if (_flash)
      Sequence(*_flash).Append(Tweens::Fade(*_flash, 1, 0.3f)).Append(Tweens::Fade(*_flash, 0, 0.5f));
    // As long as the glow's two fades, 0.3 s and 0.5 s, so the tiles shrink once it is gone.
    co_await Delay(0.8f, token);
    co_await WhenAll({Tweens::Scale(first->GetNode(), 0, 0.15f).SetEase(Ease::InBack).AsTask(token),
                      Tweens::Scale(second->GetNode(), 0, 0.15f).SetEase(Ease::InBack).AsTask(token)});
    // The colour changes while the scale is 0, so the switch itself is not seen.
    first->SetColor({_hintColor, -1});
    second->SetColor({_hintColor, -1});
    co_await WhenAll(
        {Tweens::Scale(first->GetNode(), _baseScales[0], 0.15f).SetEase(Ease::OutBack).AsTask(token),
         Tweens::Scale(second->GetNode(), _baseScales[1], 0.15f).SetEase(Ease::OutBack).AsTask(token)});
    co_await Delay(LoopPause, token);
  }
}

void PreboostsTutorial3::OnEnable() {
  for (const Ref<CanvasGroup>& item : _items) {
    if (item) item->SetAlpha(0);
  }
  _cancellationTokenSource = CancellationTokenSource::Linked({DestroyToken()});
  Loop(_cancellationTokenSource.Token()).Forget();
}

void PreboostsTutorial3::OnDisable() {
  _cancellationTokenSource.Cancel();
  // Drop's sequence is not bound to the token, so cancelling alone would leave it running.
  _animation.Kill();
}

Task<> PreboostsTutorial3::Loop(CancellationToken token) {
  co_await Delay(StartDelay, token);
  // Taken after the wait: a page hidden until now has its row laid out only at the end of its first frame.
  if (_basePositions.empty()) {
    // Read a single time, before any drop moves the items; a reading on a later enable could find
    // one still raised.
    for (const Ref<CanvasGroup>& item : _items) _basePositions.push_back(item->GetNode().AnchoredPosition());
  }
  // Both must match the constants in Drop, as the wait below counts on them to outlast the fall.
  constexpr float Duration = 0.5f, Stagger = 0.08f;
  while (true) {
    Drop();
    // Three items take 0.5 + 0.08 * 2 = 0.66 s to land and then rest for 1.5 s. The lower bound of
    // 1 keeps the unsigned subtraction from wrapping when there are no items.
    co_await Delay(LoopPause + Duration + Stagger * float(std::max<size_t>(_items.size(), 1) - 1), token);
    std::vector<Task<>> fades;
    for (const Ref<CanvasGroup>& item : _items) fades.push_back(Tweens::Fade(*item, 0, 0.3f).AsTask(token));
    co_await WhenAll(std::move(fades));
  }
}

// Restarts the fall from 200 above each resting place, with item i setting off after i * 0.08 s.
// _basePositions must already hold an entry for each item.
void PreboostsTutorial3::Drop() {
  constexpr float OffsetY = 200, Duration = 0.5f, Stagger = 0.08f;
  _animation.Kill();
  _animation = Sequence(*this);
  for (size_t i = 0; i < _items.size(); ++i) {
    Node& node = _items[i]->GetNode();
    node.SetAnchoredPosition(_basePositions[i] + Vec2(0, OffsetY));
    _items[i]->SetAlpha(0);
    _animation.Insert(Stagger * float(i),
                      Tweens::AnchorPos(node, _basePositions[i], Duration).SetEase(Ease::OutBack));
    // Takes half the time of the fall, so an item is opaque before it lands.
    _animation.Insert(Stagger * float(i), Tweens::Fade(*_items[i], 1, Duration / 2));
  }
}

namespace {

Widget Stage(const Widget& content) { return Box(TutorialScreenSize, content).Plate("DemoField"); }

Widget ReceiveDemo() {
  PreboostsTutorial1::Controls parts;
  const std::vector<std::string> kinds{"pre_hint", "pre_lens", "pre_coin"};
  std::vector<Widget> counters;
  for (const std::string& kind : kinds) {
    Ref<Image> icon;
    // Only the icon is bound, so hiding it leaves its 96 by 96 box in the row and the others keep
    // their places.
    counters.push_back(Box({96, 96}, Icon(kind, 80).Bind(&icon)));
    parts.items.push_back(icon);
  }
  const Widget counterRow = Box({380, 104}, Row({.gap = Space::S}, counters).At(Anchor::Center))
                                .Plate("PreboostsPanel")
                                .At(Anchor::Top, {0, 40});
  const Widget button =
      Box({420, 140}, Widget().Stretch().Plate(LookOf(ButtonStyle::Primary).plate),
          ButtonLabel(Ui("play"), ButtonStyle::Primary).At(Anchor::Center, {0, 6}).FontSize(60), counterRow)
          .At(Anchor::Center, {0, -90});
  const Widget spawn = Box({10, 10}).At(Anchor::Center, {0, 160});
  parts.buttonRoot = &button.GetNode();
  parts.flySpawnPoint = &spawn.GetNode();
  parts.flyIconTemplate = [](Node& parent) {
    Ref<Image> image;
    Icon("pre_hint", 84).Bind(&image).Into(parent);
    return image;
  };
  parts.hitFlashTemplate = HitFlashTemplate();
  const Widget stage = Stage(Box(TutorialScreenSize, button, spawn).At(Anchor::Center));
  stage.Add<PreboostsTutorial1>(parts);
  return stage;
}

Widget HintDemo() {
  std::vector<Vec2> places = DemoRows(4, 2);
  // The loop plays on the first two elements, so the second place is swapped with the seventh to
  // keep the pair apart.
  std::swap(places[1], places[6]);
  Ref<Image> flash;
  const Widget board = DemoBoard(places);
  board.Holding(Picture("effects/glow", {420, 420}).Tint("BoosterGlow").Bind(&flash).At(Anchor::Center));
  // The glow is added after the tiles but must be drawn behind them, so it moves to the start of
  // the child order.
  flash->GetNode().SetAsFirstSibling();
  const Widget stage = Stage(board);
  const TutorialBase::Words words{"Owl", "Crow", "Tea", "Ship", "Mars", "Rose", "Parrot", "Cloud"};
  stage.Add<PreboostsTutorial2>(words, flash)->GrabAndInitialize();
  return stage;
}

Widget BoostsDemo() {
  std::vector<Ref<CanvasGroup>> items;
  std::vector<Widget> cards;
  for (const std::string& kind : {"pre_hint", "pre_lens", "pre_coin"}) {
    // One size for every name, small enough for the longest on one line of its card.
    const Widget card = Box({248, 260}, Icon(kind, 150).At(Anchor::Center, {0, 30}),
                            Label(Ui(kind + "_name"), TextStyle::Heading)
                                .FontSize(32)
                                .MaxSize({236, 70})
                                .At(Anchor::Bottom, {0, 44}))
                            .Plate("PreboostsCard");
    items.push_back(card.Add<CanvasGroup>());
    cards.push_back(card);
  }
  const Widget stage = Stage(Row({.gap = Space::S}, cards).At(Anchor::Center));
  stage.Add<PreboostsTutorial3>(items);
  return stage;
}

}  // namespace

std::vector<Widget> BuildPreboostsTutorialScreens() { return {ReceiveDemo(), HintDemo(), BoostsDemo()}; }

}  // namespace Lexora
