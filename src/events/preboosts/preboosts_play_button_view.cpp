/*
 * Shows the pre-boost counters at the play button and animates newly received units into them. A
 * wallet change can only lower a shown count, through Apply; a rise waits for PlayReceiveAsync,
 * which holds the counters, flies the icons in and sets the new values on landing. _shown keeps
 * the displayed values and _holding names the counters that wait for a flight. The builder at the
 * end creates the widgets and hands them to the view.
 */
#include "events/preboosts/preboosts_play_button_view.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "kit/audio/i_audio_service.h"
#include "kit/kit.h"

namespace Lexora {

void PreboostsPlayButtonView::Initialize(Ref<IPreboosts> preboosts, DisposableBag& disposables) {
  _preboosts = preboosts.As<Preboosts>();
  if (!_preboosts) return;
  _audioService = _preboosts->AudioService();
  for (const Item& item : _controls.items) {
    // Units still waiting for their animation are left out: a balance of 5 with 2 pending starts
    // at 3.
    _shown[item.Resource] = _preboosts->GetSeenBalance(item.Resource);
    // The callback keeps a reference into _controls.items, so that vector must not grow or shrink
    // after this point.
    disposables +=
        _preboosts->GetBalanceProperty(item.Resource).Subscribe([self = Ref(this), &item](int value) {
          if (self) self->Apply(item, value);
        });
  }
  if (_controls.infoButton) {
    disposables += _controls.infoButton->OnClick().Subscribe([preboosts = _preboosts] {
      if (preboosts) preboosts->OpenTutorial(true).Forget();
    });
  }
  disposables += _preboosts->RegisterPanel(Ref(this));
}

void PreboostsPlayButtonView::SetVisible(bool visible) {
  if (_controls.root) _controls.root->SetActive(visible);
  visible ? StartIdle() : StopIdle();
}

// Asks the parent and not the panel itself, so a panel hidden by SetVisible still counts as
// available; PlayReceiveAsync shows it again.
bool PreboostsPlayButtonView::IsAvailable() const {
  const Node* parent = GetNode().Parent();
  return !parent || parent->ActiveInHierarchy();
}

// -1 means that no count was ever set, which a real count of 0 must not be mistaken for.
int PreboostsPlayButtonView::Shown(ResourceType type) const {
  const auto shown = _shown.find(type);
  return shown == _shown.end() ? -1 : shown->second;
}

void PreboostsPlayButtonView::Apply(const Item& item, int value) {
  if (_holding.contains(item.Resource)) return;
  const auto shown = _shown.find(item.Resource);
  // The smaller value wins. With 3 shown, a balance of 5 leaves 3 until the flight lands, while a
  // balance of 2 shows 2 at once.
  SetCount(item, std::min(shown == _shown.end() ? value : shown->second, value));
}

void PreboostsPlayButtonView::SetCount(const Item& item, int value) {
  _shown[item.Resource] = value;
  ShowCount(item, value);
}

void PreboostsPlayButtonView::ShowCount(const Item& item, int value) {
  if (item.Icon) item.Icon->GetNode().SetActive(value > 0);
  // A flight lands where the counter will stand, so a held counter keeps its place.
  if (item.Cell) item.Cell->SetActive(value > 0 || _holding.contains(item.Resource));
  // Has to follow the change of the cell above, because the plate is judged by which cells are
  // active.
  FitPlate();
  if (!item.Count) return;
  item.Count->GetNode().SetActive(value > 0);
  if (value > 0) item.Count->SetText(std::to_string(value));
}

void PreboostsPlayButtonView::FitPlate() {
  if (!_controls.plate) return;
  const bool any = std::ranges::any_of(
      _controls.items, [](const Item& item) { return !item.Cell || item.Cell->ActiveSelf(); });
  // With every count at 0 only the info button is left: a pill round nothing reads as broken.
  _controls.plate->SetEnabled(any);
}

// Turns cancellation into false, so the caller can tell a cut-off animation from a finished one.
// Other exceptions pass through. The last check covers a view that was destroyed in the meantime.
Task<bool> PreboostsPlayButtonView::PlayReceiveQuietly(std::vector<ReceiveInfo> received) {
  const Ref<PreboostsPlayButtonView> self(this);
  try {
    co_await PlayReceiveAsync(std::move(received), DestroyToken());
  } catch (const OperationCancelled&) {
    co_return false;
  }
  co_return static_cast<bool>(self);
}

Task<> PreboostsPlayButtonView::PlayReceiveAsync(std::vector<ReceiveInfo> received, CancellationToken token) {
  if (!_controls.flyIconTemplate || !_controls.flySpawnPoint) co_return;
  std::vector<Target> targets;
  for (const ReceiveInfo& entry : received) {
    const auto item = std::ranges::find(_controls.items, entry.Type, &Item::Resource);
    // An entry without a counter or an icon has nowhere to land, so it is dropped.
    if (item == _controls.items.end() || !item->Icon) continue;
    const int shown = Shown(entry.Type);
    // The flight starts from the number on screen, so the counter does not jump; entry.From serves
    // only when nothing was shown yet.
    targets.push_back({&*item, shown >= 0 ? shown : entry.From, entry.To});
  }
  if (targets.empty()) co_return;
  if (_controls.root && !_controls.root->ActiveSelf()) SetVisible(true);

  // All counters are held before the first wait, so that a wallet change during the animation
  // cannot alter them through Apply.
  for (const Target& target : targets) {
    _holding.insert(target.item->Resource);
    _shown[target.item->Resource] = target.from;
    ShowCount(*target.item, target.from);
  }
  std::vector<Ref<Image>> flying;
  try {
    co_await Delay(_timings.delayDuration, token);
    for (size_t i = 0; i < targets.size(); ++i) {
      if (i > 0) co_await Delay(_timings.appearInterval, token);
      const Ref<Image> icon = _controls.flyIconTemplate(*_controls.flySpawnPoint);
      Node& node = icon->GetNode();
      node.SetPosition(targets[i].item->Icon->GetNode().Position());
      // The icon is first put on its counter and then moved by the offset, so it appears in line
      // with the place where it will land.
      node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(0, _timings.spawnHeightOffset));
      if (targets[i].item->FlySprite) icon->SetSprite(targets[i].item->FlySprite);
      node.SetScale(0);
      Tweens::Scale(node, 1, _timings.appearDuration).SetEase(Ease::OutBack);
      flying.push_back(icon);
    }
    // Gives the last icon time to reach full size before the first one leaves.
    co_await Delay(_timings.appearDuration, token);
    std::vector<Task<>> flights;
    for (size_t i = 0; i < targets.size(); ++i) {
      if (i > 0) co_await Delay(_timings.appearInterval, token);
      // Both lists were filled in the same order, so an index names a target and its icon.
      flights.push_back(FlyAsync(targets[i], flying[i], token));
    }
    co_await WhenAll(std::move(flights));
    co_await Delay(_timings.finishDuration, token);
  } catch (...) {
    // A count left held would never rise again.
    _holding.clear();
    for (const Ref<Image>& icon : flying) {
      // Icons that have landed are already destroyed, and their references test as empty.
      if (icon) icon->GetNode().Destroy();
    }
    throw;
  }
}

Task<> PreboostsPlayButtonView::FlyAsync(Target target, Ref<Image> flying, CancellationToken token) {
  if (!flying) co_return;
  co_await Tweens::Move(flying->GetNode(), target.item->Icon->GetNode().Position(), _timings.flyDuration)
      .SetEase(Ease::InQuad)
      .AsTask(token);
  flying->GetNode().Destroy();

  const Item& item = *target.item;
  // The hold ends at each counter's own landing, before ShowCount, which would otherwise keep a
  // cell open for a count of 0.
  _holding.erase(item.Resource);
  _shown[item.Resource] = target.to;
  ShowCount(item, target.to);
  if (target.to > 0 && item.Count && _timings.countUpDuration > 0 && target.from != target.to) {
    // The final text is already set, so the count-up goes back to the old number first. From 1 to
    // 3 it rounds on the way: 1.4 shows 1 and 1.5 shows 2.
    item.Count->SetText(std::to_string(target.from));
    Tweens::Float(item.Count, float(target.from), float(target.to), _timings.countUpDuration,
                  [count = item.Count](float value) {
                    if (count) count->SetText(std::to_string(static_cast<int>(std::lround(value))));
                  });
  }
  PlayHit(item);
}

void PreboostsPlayButtonView::PlayHit(const Item& item) {
  if (_audioService) _audioService->PlaySoundOneShot(AudioId::PreboostsMenuLand);
  Node& icon = item.Icon->GetNode();
  if (_controls.hitFlashTemplate && _controls.root) {
    const Ref<HitFlash> flash = _controls.hitFlashTemplate(*_controls.root);
    flash->GetNode().SetActive(true);
    flash->GetNode().SetPosition(icon.Position());
    flash->Play();
    Tweens::DelayedCall(flash, 2, [flash] {
      if (flash) flash->GetNode().Destroy();
    });
  }
  // A punch still running would leave the icon at a changed size, and the next one would start
  // from there.
  Tweens::Kill(icon);
  icon.SetScale(1);
  Tweens::PunchScale(icon, Vec2(0.3f), 0.25f, 1, 0);
  BounceButton();
}

void PreboostsPlayButtonView::BounceButton() {
  if (!_controls.buttonRoot) return;
  Node& button = *_controls.buttonRoot;
  // The rest position is read once, before the first bounce. Read during a bounce, it would be too
  // low, and the button would sink with each quick hit.
  if (!_buttonBaseCached) {
    _buttonBasePosition = button.AnchoredPosition();
    _buttonBaseCached = true;
  }
  _buttonHitSequence.Kill();
  button.SetAnchoredPosition(_buttonBasePosition);
  // With a rest position of 100 and a drop of 10, the button goes to 90 and back to 100.
  _buttonHitSequence = Sequence(button)
                           .Append(Tweens::AnchorPosY(button, _buttonBasePosition.y - _timings.hitDropOffset,
                                                      _timings.hitDropDuration)
                                       .SetEase(Ease::OutQuad))
                           .Append(Tweens::AnchorPosY(button, _buttonBasePosition.y, _timings.hitRiseDuration)
                                       .SetEase(Ease::OutSine));
}

void PreboostsPlayButtonView::StartIdle() {
  // Ends the loops of an earlier call, so showing the panel twice does not double the sparks.
  StopIdle();
  _idle = CancellationTokenSource::Linked({DestroyToken()});
  for (const Item& item : _controls.items) {
    if (item.Electrify) ElectrifyLoop(item.Electrify, item.Icon, _idle.Token()).Forget();
  }
}

void PreboostsPlayButtonView::StopIdle() {
  _idle.Cancel();
  _idle = CancellationTokenSource();
}

Task<> PreboostsPlayButtonView::ElectrifyLoop(Ref<Electrify> effect, Ref<Image> icon,
                                              CancellationToken token) {
  // Has no exit of its own: it ends when the token cancels one of the waits, through StopIdle or
  // the destruction of the view.
  while (true) {
    co_await Delay(Random::Range(_timings.electrifyMinDelay, _timings.electrifyMaxDelay), token);
    // Under a popup's dim it would repaint the popup over it at each spark.
    if (effect && icon && icon->GetNode().ActiveInHierarchy() && !Stage::Get().IsCovered(icon->GetNode()))
      co_await effect->PlayAsync(token);
  }
}

namespace {

using namespace Kit;

Widget Counter(ResourceType type, const std::string& icon, PreboostsPlayButtonView::Item& item) {
  item.Resource = type;
  const Widget picture = Icon(icon, 66).Bind(&item.Icon);
  // Works only after Bind has filled item.Icon in the line above.
  item.FlySprite = item.Icon->GetSprite();
  item.Electrify = AddElectrify(picture.GetNode());
  const Widget count = Label(Fixed(""), TextStyle::Heading, &item.Count).FontSize(40).Named(NameOf(type));
  return Row({.gap = 2}, picture, count).Size({118, 80}).Bind(&item.Cell);
}

}  // namespace

Ref<IPreboostsPanel> BuildPreboostsPlayButtonPanel(Node& parent) {
  PreboostsPlayButtonView::Controls c;
  // Sized before the counters are built, because Counter binds to the elements by reference, and a
  // later growth could move them.
  c.items.resize(3);
  const Widget info = IconButton("PreboostsInfo", "info", ButtonStyle::Secondary, &c.infoButton, 64);
  // The pill hugs the counters that show.
  const Widget pill =
      Row({.gap = 4, .padding = {12, 4, 12, 4}}, Counter(ResourceType::PreHint, "pre_hint", c.items[0]),
          Counter(ResourceType::PreLens, "pre_lens", c.items[1]),
          Counter(ResourceType::PreCoin, "pre_coin", c.items[2]), info)
          .Height(88)
          .Plate("PreboostsPanel")
          .Named("PreboostsPill")
          .Bind(&c.plate)
          .At(Anchor::Center);
  const Widget root = Box({480, 88}, pill).Named("PreboostsPanel").At(Anchor::Top, {0, 34});
  c.root = &root.GetNode();
  c.flySpawnPoint = &root.GetNode();
  // The panel is a child of this node, so it moves along when the button bounces.
  c.buttonRoot = &parent;
  // The picture here is only a start: PlayReceiveAsync replaces it with the item's own FlySprite.
  c.flyIconTemplate = [](Node& spawn) {
    Ref<Image> image;
    Icon("pre_hint", 84).Bind(&image).Into(spawn);
    return image;
  };
  c.hitFlashTemplate = HitFlashTemplate();
  return Widget("PreboostsPanelRoot").Stretch().Holding(root).Into(parent).Add<PreboostsPlayButtonView>(c);
}

}  // namespace Lexora
