/*
 * Moves pooled items through the scene: bursts of icons, staggered copies of a template, and
 * single float-ups. Each pooled method takes an item, reparents it near its target, builds a tween
 * sequence on it and registers a ReturnOf step for both normal end and kill, so that the item goes
 * back either way. Idle items live under a persistent root, apart from the screens they fly over.
 * The template pool is replaced when the template changes, whereas the float-up pool is kept once
 * made.
 */
#include "screens/flights/flights.h"

#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "kit/style.h"
#include "utility/animation/animation_fragment.h"

namespace Lexora {
namespace {

// Only plain functions can be told to be the same; any other template gets a new pool each time.
bool IsSameTemplate(const Template<Node>& a, const Template<Node>& b) {
  using Function = Ref<Node> (*)(Node&);
  return a.target<Function>() && b.target<Function>() && *a.target<Function>() == *b.target<Function>();
}

// The parent is set first, so that the position is applied under the new parent.
void Place(Node& item, Node& parent, Vec2 position) {
  item.SetParent(parent, false);
  item.SetPosition(position);
}

}  // namespace

Flights::Flights(Template<Image> iconTemplate) : _parent(Stage::Get().CreatePersistentRoot("PoolParent")) {
  // A float-up without a target stays here, and must still be seen.
  _parent->Add<Canvas>(Kit::Layer::AbovePopup);
  _flyingResources = std::make_shared<ComponentPool<Image>>(std::move(iconTemplate), _parent,
                                                            MaxResourceAmount, MaxResourceAmount);
}

void Flights::Clear() {
  _flyingResources->Clear();
  if (_flyingTemplatePool) _flyingTemplatePool->Clear();
  if (_floatUpPool) _floatUpPool->Clear();
}

// The template is captured by value because the pool goes on building items after the caller's
// reference may be gone. A CanvasGroup is ensured on every item, as the fades and the alpha reset
// need one.
std::shared_ptr<Flights::ItemPool> Flights::PoolOf(const Template<Node>& itemTemplate) const {
  return std::make_shared<ItemPool>(
      [itemTemplate](Node& parent) { return itemTemplate(parent)->GetOrAdd<CanvasGroup>(); }, _parent,
      MaxResourceAmount, MaxResourceAmount);
}

template <class T>
std::function<void()> Flights::ReturnOf(Ref<T> item, std::shared_ptr<ComponentPool<T>> pool) const {
  // Copies of a std::function copy its captures, so the item sits behind a shared pointer:
  // whichever of the completion and kill steps runs first empties it for both. The pool is held
  // weakly, so a flight in progress does not keep a replaced pool alive.
  return [taken = std::make_shared<Ref<T>>(item), weakPool = std::weak_ptr(pool), parent = _parent] {
    const Ref<T> returned = std::exchange(*taken, nullptr);
    if (!returned) return;
    const auto home = weakPool.lock();
    // With no pool or root to go back to, the item is destroyed; otherwise it would stay under the
    // target.
    if (!home || !parent) return returned->GetNode().Destroy();
    returned->GetNode().SetParent(*parent, false);
    // Flights end with items shrunk or faded out, for instance at alpha 0 after FlyCopies. Scale
    // and alpha are restored before Release, so the next user gets a visible item.
    returned->GetNode().SetScale(1);
    returned->SetAlpha(1);
    home->Release(returned);
  };
}

Sequence Flights::FlyIcons(int count, Vec2 start, Node& target, Scatter scatter, const Sprite& sprite,
                           Vec2 size, std::function<void(int)> onItemComplete) {
  count = std::clamp(count, 0, MaxResourceAmount);
  const Sequence flight(target);
  int number = 0;
  for (const Vec2 point :
       AnimationFragment::GetRadialSpreadPoints(start, count, scatter.radius, scatter.randomness)) {
    const Ref<Image> icon = _flyingResources->Get();
    Node& node = icon->GetNode();
    const auto putBack = ReturnOf(icon, _flyingResources);
    icon->SetSprite(sprite);
    node.SetSize(size);
    // Starts every icon at the same point; the spread point is where its first tween ends.
    Place(node, target, start);
    flight.Join(Sequence(icon)
                    .Append(Tweens::Move(node, point, 0.3f))
                    .AppendInterval(Random::Range(0.05f, 0.2f))
                    .Append(Tweens::Move(node, target.Position(), 0.5f).SetEase(Ease::InBack))
                    .OnComplete([onItemComplete, landed = ++number] { onItemComplete(landed); })
                    .OnComplete(putBack)
                    .OnKill(putBack));
  }
  return flight;
}

Sequence Flights::FlyCopies(int count, Vec2 start, Node& target, float spawnInterval, Scatter scatter,
                            const Template<Node>& itemTemplate, FlightCallbacks callbacks) {
  // On the first call _poolTemplate is empty, which never counts as the same, so the pool always
  // exists past this block.
  if (!IsSameTemplate(_poolTemplate, itemTemplate)) {
    if (_flyingTemplatePool) _flyingTemplatePool->Clear();
    _poolTemplate = itemTemplate;
    _flyingTemplatePool = PoolOf(itemTemplate);
  }
  count = std::clamp(count, 1, MaxResourceAmount);
  const Sequence flight(target);
  int number = 0;
  for (const Vec2 point :
       AnimationFragment::GetRadialSpreadPoints(start, count, scatter.radius, scatter.randomness)) {
    const Ref<CanvasGroup> copy = _flyingTemplatePool->Get();
    const auto putBack = ReturnOf(copy, _flyingTemplatePool);
    Node& node = copy->GetNode();
    node.SetScale(0);
    // Placed beside the target, not under it, so scaling the target on a landing does not scale
    // the copies still in the air.
    Place(node, *target.Parent(), point);
    // The old value sets the delay and the incremented one is captured below as a number from 1.
    // With an interval of 0.1 s, copy 3 starts at 0.2 s and, after 0.2 + 0.15 + 0.5 s of motion,
    // lands at 1.05 s.
    const float delay = static_cast<float>(number++) * spawnInterval;
    flight.Insert(delay, Sequence(copy)
                             .Append(Tweens::Scale(node, 1, 0.2f).SetEase(Ease::OutBack))
                             .Append(Tweens::MoveY(node, point.y + 20, 0.15f))
                             .Append(Tweens::Move(node, target.Position(), 0.5f).SetEase(Ease::InBack))
                             .Join(Tweens::Fade(*copy, 0, 0.5f).SetEase(Ease::InBack))
                             .OnComplete([callbacks, putBack, number, count] {
                               if (callbacks.onItemComplete) callbacks.onItemComplete(number);
                               putBack();
                               if (number == count && callbacks.onAllComplete) callbacks.onAllComplete();
                             })
                             .OnKill(putBack));
  }
  return flight;
}

Sequence Flights::FloatUpCopy(const Template<Node>& itemTemplate, const std::function<void(Node&)>& configure,
                              Ref<Node> target, Vec2 start) {
  // Made from the first template passed and then kept; later calls do not look at theirs.
  if (!_floatUpPool) _floatUpPool = PoolOf(itemTemplate);
  const Ref<CanvasGroup> item = _floatUpPool->Get();
  const auto putBack = ReturnOf(item, _floatUpPool);
  configure(item->GetNode());
  // Returns the item at the natural end, and the OnKill below covers an interrupted one. ReturnOf
  // makes the second call harmless.
  const Sequence sequence = FloatUp(item->GetNode(), std::move(target), start).AppendCallback(putBack);
  sequence.OnKill(putBack);
  return sequence;
}

// Pops in for 0.2 s, then rises 80 units while fading for 0.6 s. The item is left in place at
// alpha 0, so disposing of it is up to the caller. Without a target it stays under its current
// parent, which must then exist.
Sequence Flights::FloatUp(Node& item, Ref<Node> target, Vec2 start) {
  CanvasGroup& group = *item.GetOrAdd<CanvasGroup>();
  Place(item, target ? *target : *item.Parent(), start);
  item.SetScale(0);
  group.SetAlpha(1);
  return Sequence(item)
      .Append(Tweens::Scale(item, 1, 0.2f).SetEase(Ease::OutBack))
      .Append(Tweens::MoveY(item, start.y + 80, 0.6f))
      .Join(Tweens::Fade(group, 0, 0.6f).SetEase(Ease::InQuad));
}

}  // namespace Lexora
