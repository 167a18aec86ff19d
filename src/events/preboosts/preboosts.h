#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/controls.h"
#include "events/api/preboosts.h"
#include "framework/progress/key.h"
#include "kit/views/ui_view.h"
#include "liveops/api/i_live_ops_debug_extension.h"
#include "liveops/api/live_ops_base.h"
#include "player_data/api/resource_type.h"

namespace Corvane {
class IAudioService;
}

namespace Lexora {

class IResourcesService;
class PreboostsPlayButtonView;

// The level index at which the pre-boosts last played; -1 lets the next start play them.
inline constexpr Corvane::Key<int> PreboostsLastPlayedLevel{"PreboostsLastPlayedLevel", -1};
// Pre-coins spent on coins still on the board. The board keeps no coins, so a level that did not end
// (a kill, a quit of the program) gives them back at the next level start.
inline constexpr Corvane::Key<int> PreboostsPlacedCoins{"PreboostsPlacedCoins"};

struct PreboostsRuntime : LiveOps::LiveOpsRuntime {
  // The start page has once shown the counters.
  bool HasSeen = false;
  // Received since the last receive animation began.
  int PendingPreHint = 0;
  int PendingPreLens = 0;
  int PendingPreCoin = 0;

  void Bind(JsonFields& field);
};

class PreboostsData : public LiveOps::LiveOpsData, public std::enable_shared_from_this<PreboostsData> {
 public:
  explicit PreboostsData(std::shared_ptr<PreboostsSettings> settings) : Settings(std::move(settings)) {}

  std::shared_ptr<PreboostsSettings> Settings;

  std::string Name() const override { return "Preboosts"; }
  std::shared_ptr<LiveOps::ILiveOps> Create(Container& container) override;
  std::optional<std::string> RecordFault(const std::string& text, DateTime now) const override;
  DateTime GetEndTime(const LiveOps::LiveOpsRuntime&) const override { return MaxDateTime; }
};

// What the receive animation raises: a counter from one value to another.
struct ReceiveInfo {
  ResourceType Type{};
  int From = 0;
  int To = 0;

  bool operator==(const ReceiveInfo&) const = default;
};

// Owns the pre-boost units outside the level: it is active while switched on, converts owned units
// when a wallet rule says so, and flies newly received ones into the play button.
class Preboosts : public LiveOps::LiveOpsBase<PreboostsData, PreboostsRuntime>, public IPreboosts {
 public:
  static constexpr std::array PreResources{ResourceType::PreHint, ResourceType::PreLens,
                                           ResourceType::PreCoin};

  Preboosts(Container& container, std::shared_ptr<PreboostsData> data);

  LiveOps::ILiveOps& LiveOp() override { return *this; }
  bool Enabled() const override;
  const PreboostsSettings& Settings() const override { return *TypedData().Settings; }
  PreboostsSettings& MutableSettings() { return *TypedData().Settings; }
  bool CheckShowCounters() override;
  const Ref<IAudioService>& AudioService() const { return _audioService; }

  int GetBalance(ResourceType type) const;
  const ReactiveProperty<int>& GetBalanceProperty(ResourceType type) const;
  int GetPending(ResourceType type) const;
  int GetSeenBalance(ResourceType type) const { return std::max(0, GetBalance(type) - GetPending(type)); }
  void AddPending(ResourceType type, int amount);
  void ClearPending();
  // What the next receive animation would show; empty when nothing waits.
  std::vector<ReceiveInfo> BuildReceiveList() const;

  Subscription RegisterPanel(Ref<PreboostsPlayButtonView> panel);
  Ref<PreboostsPlayButtonView> FindAvailablePanel() const;
  // Raises no wallet event, so nothing becomes pending.
  void DebugSetBalance(ResourceType type, int amount);

  void UpdatePrepare(bool debug) override;
  Task<> UpdateVisual(Ref<Node> from, bool debug) override;
  Task<> UpdatePopups() override;

 private:
  int* PendingOf(ResourceType type) const;
  void Convert();

  Ref<IResourcesService> _resourcesService;
  Ref<IAudioService> _audioService;
  std::vector<Ref<PreboostsPlayButtonView>> _panels;
};

struct PreboostsDebugExtensionControls {
  Ref<Toggle> forceEnabled;
  Ref<Toggle> forcePlayEnabled;
  Ref<TextInput> preHint;
  Ref<TextInput> preLens;
  Ref<TextInput> preCoin;
};

// The debug block's extra: the two debug switches and the three balances.
class PreboostsDebugExtension : public ViewWith<Component, PreboostsDebugExtensionControls>,
                                public LiveOps::ILiveOpsDebugExtension {
 public:
  using ViewWith::ViewWith;

  void Initialize(Ref<LiveOps::ILiveOps>) override {}
  void Read(LiveOps::ILiveOps& liveOps) override;
  void Apply(LiveOps::ILiveOps& liveOps) override;
  void Dispose() override {}

 private:
  Ref<TextInput> FieldOf(ResourceType type) const;
};

}  // namespace Lexora
