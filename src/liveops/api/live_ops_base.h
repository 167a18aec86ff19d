#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "liveops/api/i_live_ops.h"

namespace Corvane {
class IProgressService;
class IUIService;
class ISystemService;
}  // namespace Corvane

namespace Lexora::LiveOps {

struct LiveOpsSettings;

// Adds a span to a date without leaving the calendar.
DateTime AddClamped(DateTime date, TimeSpan span);
// The same for whole days, of which remote settings may name more than a TimeSpan holds.
DateTime AddClamped(DateTime date, std::chrono::days span);

// What every live-op shares, apart from the types of its definition and its record.
class LiveOpsCore : public ILiveOps {
 public:
  std::string Name() const override { return Data().Name(); }
  const Observable<>& OnDataChanged() const override { return _onDataChanged; }
  const Observable<Ref<ILiveOps>>& OnStarted() const override { return _onStarted; }
  const Observable<Ref<ILiveOps>>& OnStage() const override { return _onStage; }
  const Observable<Ref<ILiveOps>>& OnFinished() const override { return _onFinished; }
  const Observable<Ref<ILiveOps>>& OnStateUpdate() const override { return _onStateUpdate; }

  bool IsLocked() const override { return false; }
  Ref<LiveOpsIcon> CreateIcon(Node& parent) override;
  Ref<LiveOpsIcon> CreateAnnounceIcon(Node& parent) override;
  Ref<LiveOpsIcon> CreateLockedIcon(Node& parent) override;
  Task<> OpenView() override;
  Task<> OpenTutorial(bool isSkippable) override;

  TimeSpan GetRemainingTime() const override;
  DateTime EndTime() const override { return _endTime; }
  void SetEndTime(DateTime endTime) override;
  void Save() override;

  void UpdatePrepare(bool) override {}
  bool ShouldUpdateVisual() const override { return Runtime().Addend > 0; }
  Task<> UpdateVisual(Ref<Node>, bool) override { return {}; }
  void Dispose() override { _disposables.Dispose(); }

  Container& DiContainer() const { return *_diContainer; }

 protected:
  explicit LiveOpsCore(Container& container);

  // Subscribes the tick; the derived constructor calls it once the record is loaded.
  void Start();
  void SetEndTimeFromData() { _endTime = Data().GetEndTime(Runtime()); }
  bool IsExpired() const { return GetRemainingTime() == TimeSpan::zero(); }
  void BroadcastUpdate() { _onDataChanged.OnNext(); }
  // True when every start condition holds.
  bool CanActivate();
  // Built on first use. The default is the definition's start level.
  virtual std::vector<std::unique_ptr<ICondition>> CreateConditions();
  // Asks for OnStateUpdate for a reason other than expiry.
  virtual bool CanUpdate() const { return false; }
  virtual void SaveRecord() = 0;

  void RaiseStarted() { _onStarted.OnNext(Ref<ILiveOps>(this)); }
  void RaiseStage() { _onStage.OnNext(Ref<ILiveOps>(this)); }
  void RaiseFinished() { _onFinished.OnNext(Ref<ILiveOps>(this)); }

  Ref<Container> _diContainer;
  Ref<IProgressService> _progressService;
  Ref<IUIService> _uiService;
  std::shared_ptr<LiveOpsSettings> _settings;
  // The last icon CreateIcon made. Empty or destroyed outside the home screen.
  Ref<LiveOpsIcon> _icon;
  // The tick, the analytics module and whatever a derived live-op subscribes.
  DisposableBag _disposables;

 private:
  void OnTick();
  Ref<LiveOpsIcon> Instantiate(const LiveOpsIconTemplate& iconTemplate, Node& parent);

  DateTime _endTime = MinDateTime;
  std::vector<std::unique_ptr<ICondition>> _conditions;
  bool _conditionsMade = false;
  Subject<> _onDataChanged;
  Subject<Ref<ILiveOps>> _onStarted;
  Subject<Ref<ILiveOps>> _onStage;
  Subject<Ref<ILiveOps>> _onFinished;
  Subject<Ref<ILiveOps>> _onStateUpdate;
};

// A live-op over its own definition and record. An unreadable stored record is logged and replaced
// by a fresh one, so that a damaged record never keeps the game from starting.
template <class TData, class TRuntime = LiveOpsRuntime>
class LiveOpsBase : public LiveOpsCore {
  static_assert(std::is_base_of_v<LiveOpsData, TData>);
  static_assert(std::is_base_of_v<LiveOpsRuntime, TRuntime>);

 public:
  LiveOpsBase(Container& container, std::shared_ptr<TData> data)
      : LiveOpsCore(container), _data(std::move(data)), _runtime(Load()) {
    SetEndTimeFromData();
    // Stored at once, or the next start would find the damage again and ask the cloud for it anew.
    if (_refused) SaveRecord();
    Start();
  }

  const LiveOpsData& Data() const override { return *_data; }
  TRuntime& Runtime() const override { return _runtime; }
  const TData& TypedData() const { return *_data; }

 protected:
  void SaveRecord() override { SetLiveOpsValue(*_progressService, _runtime, _data->Name()); }
  // Starts a run: the new record is saved and the end time follows it.
  void ReplaceRuntime(TRuntime runtime) {
    _runtime = std::move(runtime);
    SetEndTimeFromData();
    Save();
  }

  // Set by Load, so before the record.
  bool _refused = false;
  std::shared_ptr<TData> _data;
  mutable TRuntime _runtime;

 private:
  TRuntime Load() {
    try {
      const std::optional<std::string> text = _progressService->GetString(GetLiveOpsKey(_data->Name()));
      return text && !text->empty() ? ReadLiveOpsRecord<TRuntime>(*text, Clock::UtcNow()) : TRuntime{};
    } catch (const std::exception& error) {
      Log::Error("[LiveOps] {}: the stored record is unreadable, starting afresh: {}", _data->Name(),
                 error.what());
      _refused = true;
      return TRuntime{};
    }
  }
};

}  // namespace Lexora::LiveOps
