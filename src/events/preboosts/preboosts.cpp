/*
 * Runs the pre-boosts live-op: units are owned in the resources service, while the saved runtime
 * counts those whose arrival the player has not been shown. Additions raise the pending counts,
 * and UpdatePopups plays them on a registered play button panel and clears them, putting them back
 * if the animation is cut short. UpdatePrepare first converts balances that have a conversion
 * target, then sets the state from Enabled(). The debug extension at the end copies flags and
 * balances to and from its controls.
 */
#include "events/preboosts/preboosts.h"

#include <charconv>

#include "engine/platform/preferences.h"
#include "events/preboosts/preboosts_play_button_view.h"
#include "framework/progress/progress_keys.h"
#include "kit/audio/i_audio_service.h"
#include "player_data/api/i_resources_service.h"

namespace Lexora {
namespace {

constexpr auto ConversionReason = "PreboostConversion";

// The whole text has to be a number: "12" gives 12, while "12a", an empty text or a number too
// large for an int gives nothing.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void PreboostsRuntime::Bind(JsonFields& field) {
  LiveOpsRuntime::Bind(field);
  field("HasSeen", HasSeen);
  field("PendingPreHint", PendingPreHint);
  field("PendingPreLens", PendingPreLens);
  field("PendingPreCoin", PendingPreCoin);
}

std::optional<std::string> PreboostsData::RecordFault(const std::string& text, DateTime now) const {
  return LiveOps::LiveOpsRecordFault<PreboostsRuntime>(text, now);
}

// The live-op shares ownership of this data, which therefore has to be held by a shared_ptr
// already.
std::shared_ptr<LiveOps::ILiveOps> PreboostsData::Create(Container& container) {
  return std::make_shared<Preboosts>(container, shared_from_this());
}

Preboosts::Preboosts(Container& container, std::shared_ptr<PreboostsData> data)
    : LiveOpsBase(container, std::move(data)),
      _resourcesService(container.Resolve<IResourcesService>()),
      _audioService(container.TryResolve<IAudioService>()) {
  // Stored counts come from outside: a negative one would hide units that the player owns.
  for (const ResourceType type : PreResources) *PendingOf(type) = std::max(0, *PendingOf(type));
  // Reports additions of other resources too; AddPending ignores those.
  _disposables += _resourcesService->OnResourceAddedDetailed().Subscribe(
      [this](ResourceType type, int amount, ResourceAcquireType, const std::string&) {
        AddPending(type, amount);
      });
}

// False without settings; ForceEnabled wins over a false Enabled.
bool Preboosts::Enabled() const {
  const PreboostsSettings* settings = TypedData().Settings.get();
  return settings && (settings->Enabled || settings->ForceEnabled);
}

int Preboosts::GetBalance(ResourceType type) const { return _resourcesService->GetAmount(type); }

const ReactiveProperty<int>& Preboosts::GetBalanceProperty(ResourceType type) const {
  return _resourcesService->GetResourceData(type).Amount();
}

// Points into the runtime, so writing through it changes what Save() stores. The constructor
// dereferences the result unchecked for the types in PreResources, so a type added there needs a
// case here.
int* Preboosts::PendingOf(ResourceType type) const {
  PreboostsRuntime& runtime = Runtime();
  switch (type) {
    case ResourceType::PreHint:
      return &runtime.PendingPreHint;
    case ResourceType::PreLens:
      return &runtime.PendingPreLens;
    case ResourceType::PreCoin:
      return &runtime.PendingPreCoin;
    default:
      return nullptr;
  }
}

int Preboosts::GetPending(ResourceType type) const {
  const int* pending = PendingOf(type);
  return pending ? *pending : 0;
}

// Ignores other resource types and amounts of zero or less, and stops at the int limit instead of
// overflowing.
void Preboosts::AddPending(ResourceType type, int amount) {
  int* pending = PendingOf(type);
  if (!pending || amount <= 0) return;
  *pending = SaturatingAdd(*pending, amount);
  Save();
}

void Preboosts::ClearPending() {
  PreboostsRuntime& runtime = Runtime();
  if (runtime.PendingPreHint == 0 && runtime.PendingPreLens == 0 && runtime.PendingPreCoin == 0) return;
  runtime.PendingPreHint = runtime.PendingPreLens = runtime.PendingPreCoin = 0;
  Save();
}

// The first positive balance sets HasSeen for good, so the counters stay when the balance drops
// back to 0. Disabling the live-op still hides them.
bool Preboosts::CheckShowCounters() {
  if (!Enabled()) return false;
  if (Runtime().HasSeen) return true;
  for (const ResourceType type : PreResources) {
    if (GetBalance(type) > 0) {
      Runtime().HasSeen = true;
      Save();
      return true;
    }
  }
  return false;
}

std::vector<ReceiveInfo> Preboosts::BuildReceiveList() const {
  std::vector<ReceiveInfo> received;
  for (const ResourceType type : PreResources) {
    // Pending can exceed the balance, because spending lowers only the balance. A balance of 5
    // with 2 pending plays from 3 to 5; a balance of 1 with 4 pending plays from 0 to 1.
    const int balance = GetBalance(type), shown = std::min(balance, GetPending(type));
    if (shown > 0) received.push_back({type, balance - shown, balance});
  }
  return received;
}

// The panel stays listed until the returned subscription runs its callback.
Subscription Preboosts::RegisterPanel(Ref<PreboostsPlayButtonView> panel) {
  _panels.push_back(panel);
  return Subscription([self = Ref(this), panel] {
    if (self) std::erase(self->_panels, panel);
  });
}

// Prefers a panel that is enabled and active on screen, and only then takes one that merely
// reports itself available. Within each pass the earliest registered wins.
Ref<PreboostsPlayButtonView> Preboosts::FindAvailablePanel() const {
  for (const Ref<PreboostsPlayButtonView>& panel : _panels) {
    if (panel && panel->GetNode().ActiveInHierarchy() && panel->Enabled()) return panel;
  }
  for (const Ref<PreboostsPlayButtonView>& panel : _panels) {
    if (panel && panel->IsAvailable()) return panel;
  }
  return {};
}

void Preboosts::DebugSetBalance(ResourceType type, int amount) { _resourcesService->Set(type, amount); }

void Preboosts::Convert() {
  // Taken and given in one commit, so that a kill in between loses no unit.
  const Preferences::Batch batch;
  for (const ResourceType type : PreResources) {
    const std::optional<ResourceConversion> conversion = _resourcesService->TryGetConversionTarget(type);
    const int balance = GetBalance(type);
    if (!conversion || balance <= 0) continue;
    _resourcesService->Subtract(type, balance, ConversionReason, ResourceAcquireType::Free);
    // Multiplied in 64 bits and then brought back into int range: 3 units at a value of 50 add
    // 150, and a huge balance cannot overflow.
    _resourcesService->Add(conversion->target, Saturate(int64_t{balance} * conversion->value),
                           ConversionReason, ResourceAcquireType::Free);
  }
}

void Preboosts::UpdatePrepare(bool) {
  // Comes before the Enabled() check, so balances are converted even while the live-op is off.
  Convert();
  const LiveOps::State wanted = Enabled() ? LiveOps::State::Active : LiveOps::State::NotStarted;
  if (Runtime().State == wanted) return;
  Runtime().State = wanted;
  Save();
}

// Acts only in debug: replays the full balances from 0 and leaves the pending counts as they are.
Task<> Preboosts::UpdateVisual(Ref<Node>, bool debug) {
  if (!debug || !Enabled()) co_return;
  const Ref<PreboostsPlayButtonView> panel = FindAvailablePanel();
  if (!panel) co_return;
  std::vector<ReceiveInfo> all;
  for (const ResourceType type : PreResources) all.push_back({type, 0, GetBalance(type)});
  co_await panel->PlayReceiveQuietly(all);
}

Task<> Preboosts::UpdatePopups() {
  if (!Enabled()) co_return;
  const std::vector<ReceiveInfo> received = BuildReceiveList();
  if (received.empty()) co_return;
  const Ref<PreboostsPlayButtonView> panel = FindAvailablePanel();
  // Returning before ClearPending keeps the units pending, so a later call can still show them.
  if (!panel) co_return;
  // Cleared before the wait, not after it, so that units added while the animation runs stay
  // pending for the next time.
  ClearPending();
  // Leaving the start page ends the animation: the units it flew in count as unseen again, so that
  // the next visit plays it, and the tutorial after it, once more.
  if (!co_await panel->PlayReceiveQuietly(received)) {
    const Preferences::Batch batch;
    // Adds to whatever arrived meanwhile. Only the units that were to be shown return: with 4
    // pending and a balance of 1, one comes back.
    for (const ReceiveInfo& entry : received) AddPending(entry.Type, entry.To - entry.From);
    co_return;
  }
  if (!Settings().ShowTutorialOnFirstReceive || !Data().TutorialTemplate) co_return;
  // Any recorded progress means that the tutorial is not opened again.
  if (GetTutorialProgress(*_progressService, Name()) > 0) co_return;
  co_await OpenTutorial(false);
}

// Other live-ops are passed over, and controls that are not set are skipped. The toggles are set
// without notifying, so filling them in does not count as a change by the user.
void PreboostsDebugExtension::Read(LiveOps::ILiveOps& liveOps) {
  auto* preboosts = dynamic_cast<Preboosts*>(&liveOps);
  if (!preboosts) return;
  if (_controls.forceEnabled)
    _controls.forceEnabled->SetIsOnWithoutNotify(preboosts->Settings().ForceEnabled);
  if (_controls.forcePlayEnabled)
    _controls.forcePlayEnabled->SetIsOnWithoutNotify(preboosts->Settings().ForcePlay);
  for (const ResourceType type : Preboosts::PreResources) {
    if (const Ref<TextInput> field = FieldOf(type))
      field->SetText(std::to_string(preboosts->GetBalance(type)));
  }
}

void PreboostsDebugExtension::Apply(LiveOps::ILiveOps& liveOps) {
  auto* preboosts = dynamic_cast<Preboosts*>(&liveOps);
  if (!preboosts) return;
  // The two forced flags are not among the fields that PreboostsSettings binds, so they do not
  // travel with its JSON.
  PreboostsSettings& settings = preboosts->MutableSettings();
  if (_controls.forceEnabled) settings.ForceEnabled = _controls.forceEnabled->IsOn();
  if (_controls.forcePlayEnabled) settings.ForcePlay = _controls.forcePlayEnabled->IsOn();
  for (const ResourceType type : Preboosts::PreResources) {
    const Ref<TextInput> field = FieldOf(type);
    const std::optional<int> value = field ? ParseInt(field->GetText()) : std::nullopt;
    // With a balance of 5, "12" sets 12, while "5", "-3" or "abc" changes nothing.
    if (value && *value >= 0 && *value != preboosts->GetBalance(type))
      preboosts->DebugSetBalance(type, *value);
  }
}

Ref<TextInput> PreboostsDebugExtension::FieldOf(ResourceType type) const {
  switch (type) {
    case ResourceType::PreHint:
      return _controls.preHint;
    case ResourceType::PreLens:
      return _controls.preLens;
    case ResourceType::PreCoin:
      return _controls.preCoin;
    default:
      return {};
  }
}

}  // namespace Lexora
