/*
 * Looks after the cloud copy of the player's progress and decides when it may be offered,
 * imported, replaced or deleted. Start-up notes damage to the device's values, picks a provider,
 * probes its copy and, if there is something to offer, waits for the player's answer. Two times
 * steer the rest: the stored time of the copy last seen, and the remembered time of the copy in
 * the cloud. A save goes ahead once the second is known and not later than the first, and while no
 * loss is waiting to be settled.
 */
#include "player_data/cloud/cloud_save_service.h"

#include <algorithm>
#include <set>

#include "engine/async/waits.h"
#include "framework/progress/key.h"
#include "framework/progress/progress_keys.h"
#include "kit/views/i_ui_service.h"
#include "player_data/api/cloud_save_restore_view_model.h"
#include "player_data/cloud/lost_progress.h"
#include "utility/text/conversions.h"

namespace Corvane {
namespace {

using Result = CloudSaveOperationResult;

// The player's choice; absent until one has been made.
constexpr Key<bool> Enabled{"CloudSaveEnabledKey"};
// Set when a start with no stored choice was allowed to ask for a login and still found no
// provider. Later starts then sign in silently, until EnableAsync clears it.
constexpr Key<bool> LoginDeclined{"CloudSaveLoginDeclinedKey"};
// The time of the newest snapshot this device has saved, restored or declined, in milliseconds.
const Key<std::string> SeenTimestampMs{"CloudSaveSeenTimestampKey"};
// Damage to the device's file took its progress, and the cloud has not yet been asked for it. Kept
// across starts, so that a start without the cloud, or a level won meanwhile, does not forget it.
constexpr Key<bool> ProgressLost{"CloudSaveProgressLostKey"};

// The loss is answered: restored, declined, or the copy deleted.
void ForgetLoss(IProgressService& progress) {
  // Tested before writing, so that an ordinary restore or delete does not store a flag that was
  // not set.
  if (ProgressLost.Get(progress)) ProgressLost.Set(progress, false);
  ForgetLostRecords(progress);
}

// Start-up waits for the probe, so a cloud that never answers must not hold it for good.
constexpr float ProbeTimeoutSeconds = 15;

constexpr auto NoProvider = "No cloud save provider is available.";
constexpr auto AlreadyRestoring = "Cloud restore already in progress.";
constexpr auto Restoring = "Cloud restore in progress.";

void LogFinished(const char* operation, const Result& result) {
  Log::Info("[CloudSave] {} finished: Success={}, Skipped={}, Message='{}'", operation,
            BoolText(result.Success), BoolText(result.Skipped), result.Message);
}

// The counts that NoteLostProgress checks for damage; their enum names serve as the preference
// keys.
constexpr ProgressIntProp Counts[] = {ProgressIntProp::CyclesCompleted, ProgressIntProp::CompletedLevelCount};

}  // namespace

void CloudSaveService::Construct(Ref<IProgressService> progressService, Ref<IUIService> uiService,
                                 Ref<Container> container, Ref<StoredValues> rules) {
  _progressService = progressService;
  _rules = rules;
  _uiService = uiService;
  _container = container;
}

Task<> CloudSaveService::OnInitializeAsync(CancellationToken token) {
  // Comes first, since the probe below compares and filters snapshots through the serializer.
  _serializer =
      std::make_unique<ProgressCloudSaveSerializer>(_progressService, _rules, _settings.ExcludedKeys);
  // Runs before any provider is sought, so that a loss is recorded even on a start where the cloud
  // cannot be reached.
  NoteLostProgress();
  // Absent and false differ: with no choice stored, an available provider switches saves on below,
  // while a stored false stays off.
  const std::optional<bool> choice = Enabled.Find(*_progressService);
  const bool loginDeclined = LoginDeclined.Get(*_progressService);
  _isEnabled = choice.value_or(false);
  Log::Info(
      "[CloudSave] Initializing. IsEnabled={}, HasExplicitSetting={}, LoginDeclined={}, Providers={}, "
      "ExcludedKeys={}",
      BoolText(_isEnabled), BoolText(choice.has_value()), BoolText(loginDeclined), _providers.size(),
      _serializer->ExcludedKeysCount());

  co_await InitializeProvidersAsync(token, !loginDeclined);
  if (!choice && !loginDeclined && !_activeProvider) {
    Log::Info("[CloudSave] Provider unavailable after manual login attempt — marking login as declined.");
    LoginDeclined.Set(*_progressService, true);
  }
  if (!choice && HasAvailableProvider()) {
    Log::Info("[CloudSave] Provider available and no prior user preference — auto-enabling cloud saves.");
    StoreEnabled(true);
  }
  // Initialization ends only after the player has answered a restore question, so what follows it
  // sees the progress that was chosen.
  co_await ResolveStartupRestoreAsync(token);
}

Task<> CloudSaveService::InitializeProvidersAsync(CancellationToken token, bool allowManualLogin) {
  // Drops the old provider and its cloud time first, so that a search that finds none leaves none
  // active.
  ForgetProvider();
  for (size_t index = 0; index < _providers.size(); ++index) {
    const auto& provider = _providers[index];
    // Empty slots are skipped; otherwise the order of the list is the order of preference, and the
    // first available provider ends the search.
    if (!provider) continue;
    ICloudSaveProvider& candidate = *provider;
    // By its place in the list: the logs name no platform.
    const std::string name = fmt::format("{} of {}", index + 1, _providers.size());
    Log::Info("[CloudSave] Initializing provider: {} (allowManualLogin={})", name,
              BoolText(allowManualLogin));
    co_await candidate.InitializeAsync(token, allowManualLogin);
    if (candidate.IsAvailable()) {
      _activeProvider = provider;
      co_return Log::Info("[CloudSave] Active provider: {}", name);
    }
    Log::Info("[CloudSave] Provider {} is not available, trying next.", name);
  }
}

Task<> CloudSaveService::ResolveStartupRestoreAsync(CancellationToken token) {
  const Task<bool> question = TryShowRestoreAsync(token);
  question.WhenDone([] { Log::Info("[CloudSave] Startup restore resolved."); });
  co_await question;
}

// Answers true only when a copy was restored. No data, no template, a declined offer and a failed
// restore all give false.
Task<bool> CloudSaveService::TryShowRestoreAsync(CancellationToken token) {
  const CloudSaveProbeResult probe = co_await ProbeAsync(token);
  if (!probe.HasCloudData) co_return false;
  if (!_settings.RestoreUIViewTemplate) {
    Log::Warning("[CloudSave] RestoreUIViewTemplate not set in CloudSaveSettings — skipping restore UI.");
    co_return false;
  }

  const auto model = std::make_shared<CloudSaveRestoreUIViewModel>(*_container, probe.CloudDataTimestampMs,
                                                                   probe.CloudSnapshot);
  const CompletionSource<bool> answer;
  // Subscribed before the view opens, so that no answer can be missed. The callback holds its own
  // copy of `answer`, which completes the task awaited below.
  model->OnResult().Subscribe([answer](bool restored) { answer.TrySetResult(restored); }).Detach();
  co_await _uiService->OpenViewAsync(_settings.RestoreUIViewTemplate, model, token);
  co_return co_await answer.GetTask();
}

// An exception becomes a failed result, so that neither start-up nor a save is broken off by a
// probe.
Task<CloudSaveProbeResult> CloudSaveService::ProbeAsync(CancellationToken token) {
  return ReportingFailure(Probe(std::move(token)));
}

Task<CloudSaveProbeResult> CloudSaveService::Probe(CancellationToken token) {
  Log::Info("[CloudSave] Probing for cloud data...");
  if (!HasAvailableProvider()) {
    Log::Info("[CloudSave] Probe: no available provider.");
    co_return CloudSaveProbeResult::NoProvider(NoProvider);
  }
  // The provider may be replaced or forgotten while the load is awaited. The local reference keeps
  // the one that was asked, and lets the code below tell whether it is still the active one.
  const Ref<ICloudSaveProvider> provider = _activeProvider;
  const CloudSaveLoadResult load = co_await WithTimeout(provider->LoadAsync(token), ProbeTimeoutSeconds);
  if (!load.Success) {
    Log::Info("[CloudSave] Probe: load failed — {}", load.Message);
    co_return CloudSaveProbeResult::Failed(load.Message);
  }

  // An empty cloud gives 0, which is not the same as an empty `_cloudTimestamp`: 0 says that the
  // cloud was read and holds nothing, so a save may go ahead.
  const int64_t updatedAt = load.Snapshot ? load.Snapshot->UpdatedAtUnixMs : 0;
  const bool isActive = provider == _activeProvider;
  // The time of a provider that is no longer active must not vouch for the copy held by the new
  // one.
  if (isActive) _cloudTimestamp = updatedAt;
  // Progress the device lost and the cloud can give back, which is worth offering whatever the times say.
  const bool givesBack = ProgressLost.Get(*_progressService) && load.Snapshot && GivesBack(*load.Snapshot);
  // Settling here lifts the block that the loss puts on saving. It waits for a successful load,
  // since a failed one does not tell whether the cloud could help.
  if (isActive && !givesBack && ProgressLost.Get(*_progressService)) {
    Log::Info("[CloudSave] Probe: the cloud holds no more progress than this device kept.");
    SettleLostProgress();
  }
  if (!load.Snapshot) {
    Log::Info("[CloudSave] Probe: no cloud data found.");
    co_return CloudSaveProbeResult::NoData();
  }
  LogContents(load.Snapshot.get(), "[CloudSave] Probe");
  const int64_t seenAt = SeenTimestamp();
  // Equal times are not newer: with 1000 seen, a copy of 1000 is old and one of 1001 is new.
  const bool isNewer = updatedAt > seenAt;
  Log::Info("[CloudSave] Probe: {}. UpdatedAt={}, SeenAt={}",
            isNewer ? "newer cloud data found" : "cloud data is not newer", updatedAt, seenAt);
  // Comes before the test of the times. With 2000 seen, a copy of 1500 is still offered if it
  // gives back lost progress.
  if (givesBack) {
    const auto [cycles, level] = GoesOnFrom(StoredProgress(*_progressService), *_progressService);
    Log::Info("[CloudSave] Probe: the cloud holds progress that this device lost. Cycles={}, Level={}",
              cycles, level);
    co_return CloudSaveProbeResult::DataFound(updatedAt, load.Snapshot);
  }
  if (!isNewer) co_return CloudSaveProbeResult::NoData();
  // A kill between a save and storing its time leaves the device's own copy in the cloud.
  if (_serializer->IsHeld(*load.Snapshot)) {
    // Without this the copy would stay newer than the seen time, and Save would refuse to replace
    // it.
    StoreSeenTimestamp(updatedAt);
    Log::Info("[CloudSave] Probe: the cloud holds what this device holds. Saved seen timestamp={}",
              updatedAt);
    co_return CloudSaveProbeResult::NoData();
  }
  co_return CloudSaveProbeResult::DataFound(updatedAt, load.Snapshot);
}

Task<Result> CloudSaveService::EnableAsync(CancellationToken token) {
  if (_isEnabled && HasAvailableProvider()) co_return Result::Completed("Cloud saves are already enabled.");
  Log::Info("[CloudSave] Enabling cloud saves.");
  // Cleared before the login is tried and left so if it fails, so that the next start may ask
  // again.
  LoginDeclined.Set(*_progressService, false);
  if (!HasAvailableProvider()) co_await InitializeProvidersAsync(token, true);
  // The choice is not stored on failure, so a failed attempt leaves the earlier setting as it was.
  if (!HasAvailableProvider()) {
    Log::Info("[CloudSave] No available provider — enable failed.");
    co_return Result::Failed(NoProvider);
  }
  StoreEnabled(true);
  Log::Info("[CloudSave] Cloud saves enabled. Flag persisted.");
  co_return Result::Completed("Cloud saves enabled.");
}

void CloudSaveService::Disable() {
  Log::Info("[CloudSave] Disabling cloud saves.");
  // Stores an explicit false rather than removing the choice, which the next start would take as
  // leave to switch saves on again.
  StoreEnabled(false);
  ForgetProvider();
  Log::Info("[CloudSave] Cloud saves disabled.");
}

// Also frees Save to replace the declined copy. With a cloud time of 1500 and 1200 seen, Save
// holds back; declining makes the seen time 1500, and the next save passes. A noted loss is
// settled as well, since it would go on blocking saves.
void CloudSaveService::DeclineRestore(int64_t cloudDataTimestampMs) {
  StoreSeenTimestamp(cloudDataTimestampMs);
  if (ProgressLost.Get(*_progressService)) SettleLostProgress();
  Log::Info("[CloudSave] Restore declined. Saved seen timestamp={}", cloudDataTimestampMs);
}

Task<Result> CloudSaveService::RestoreAsync(CancellationToken token) {
  return ReportingFailure(LoadAndRestore(std::move(token)));
}

Task<Result> CloudSaveService::LoadAndRestore(CancellationToken token) {
  // Only tests the flag. The overload that takes a snapshot tests it again and raises it, as
  // another restore may start while the load is awaited.
  if (_isRestoring) co_return Result::Ignored(AlreadyRestoring);
  Log::Info("[CloudSave] Restore started (loading from provider).");
  // Thrown for ReportingFailure to log and turn into a failed result.
  if (!_activeProvider) throw std::runtime_error(NoProvider);

  const CloudSaveLoadResult load = co_await _activeProvider->LoadAsync(token);
  Log::Info("[CloudSave] Load result: Success={}, HasSnapshot={}, Message='{}'", BoolText(load.Success),
            BoolText(load.HasSnapshot()), load.Message);
  if (!load.Success) co_return Result::Failed(load.Message);
  // An empty cloud counts as success: nothing is imported and the device keeps its progress.
  if (!load.Snapshot) {
    Log::Info("[CloudSave] No remote snapshot found.");
    co_return Result::Completed("Cloud snapshot not found.");
  }
  // This guard belongs to restores that load the copy themselves. The popup passes its snapshot
  // straight to the other overload, so an older copy that gives back lost progress can still be
  // restored.
  if (const int64_t seenAt = SeenTimestamp(); load.Snapshot->UpdatedAtUnixMs <= seenAt) {
    Log::Info("[CloudSave] Restore skipped: cloud data is not newer. UpdatedAt={}, SeenAt={}",
              load.Snapshot->UpdatedAtUnixMs, seenAt);
    co_return Result::Ignored("Cloud snapshot is not newer than seen timestamp.");
  }
  co_return co_await RestoreAsync(load.Snapshot, token);
}

Task<Result> CloudSaveService::RestoreAsync(SnapshotPtr snapshot, CancellationToken) {
  if (_isRestoring) co_return Result::Ignored(AlreadyRestoring);
  _isRestoring = true;
  // ReportingFailure turns a std::exception from the import into a result, so the flag is lowered
  // after it too. A null snapshot becomes a default one, and Import can dereference without a
  // test.
  const Result result =
      co_await ReportingFailure(Import(snapshot ? snapshot : std::make_shared<ProgressSnapshot>()));
  _isRestoring = false;
  LogFinished("Restore", result);
  co_return result;
}

Task<Result> CloudSaveService::Import(SnapshotPtr snapshot) {
  Log::Info("[CloudSave] Restoring from snapshot. IntValues={}, BoolValues={}, StringValues={}, UpdatedAt={}",
            snapshot->IntValues.size(), snapshot->BoolValues.size(), snapshot->StringValues.size(),
            snapshot->UpdatedAtUnixMs);
  // One commit, so that a kill leaves the old progress or the new, never a mixture.
  const Preferences::Batch batch;
  _serializer->Import(*snapshot);
  // The restored copy counts as seen, so that a later save may replace it. It belongs to the same
  // batch as the values and the cleared loss.
  StoreSeenTimestamp(snapshot->UpdatedAtUnixMs);
  ForgetLoss(*_progressService);
  co_return Result::Completed("Cloud snapshot restored.");
}

// Refuses rather than queues: a call that comes during a restore or another save is answered as
// ignored, and the caller has to ask again later.
Task<Result> CloudSaveService::SaveAsync(CancellationToken token) {
  if (!_activeProvider) co_return Result::Ignored("Cloud provider is null.");
  if (!_isEnabled) co_return Result::Ignored("Cloud saves are not enabled.");
  if (_isRestoring) {
    Log::Info("[CloudSave] Save skipped: restore is in progress.");
    co_return Result::Ignored(Restoring);
  }
  if (_isSaving) co_return Result::Ignored("Cloud save already in progress.");

  // Raised before the first wait, so that it also covers the wait for a batch and the probe inside
  // Save. A second save or a delete arriving then is turned away.
  _isSaving = true;
  const Result result = co_await ReportingFailure(Save(token));
  _isSaving = false;
  LogFinished("Save", result);
  co_return result;
}

Task<Result> CloudSaveService::Save(CancellationToken token) {
  // Inside a batch the progress is half written.
  co_await WaitUntil([] { return !Preferences::Get().InBatch(); }, token);

  // Never replace a copy that the player has not been offered: after a reinstall it is all they have.
  if (!_cloudTimestamp) co_await ProbeAsync(token);
  // Still empty after the probe means that the cloud could not be read, and then it is not known
  // what a save would overwrite.
  if (!_cloudTimestamp || *_cloudTimestamp > SeenTimestamp())
    co_return Result::Ignored("Cloud save skipped.");
  // Once read, the copy still counts as holding lost progress only when it holds more.
  if (ProgressLost.Get(*_progressService))
    co_return Result::Ignored("Cloud save skipped: the cloud holds progress that this device lost.");

  // Exported after the waits above, so the copy holds the values of this moment. Its time becomes
  // both the seen and the cloud time once the upload succeeds.
  const auto snapshot = std::make_shared<ProgressSnapshot>(_serializer->Export());
  LogContents(snapshot.get(), "[CloudSave] Save");
  const Result result = co_await _activeProvider->SaveAsync(snapshot, token);
  if (result.Success) {
    StoreSeenTimestamp(snapshot->UpdatedAtUnixMs);
    // Disable may have cleared the time during the upload. It then stays empty, so that a provider
    // found later is probed before the first save to it.
    if (_cloudTimestamp) _cloudTimestamp = snapshot->UpdatedAtUnixMs;
  }
  co_return result;
}

Task<Result> CloudSaveService::DeleteAsync(CancellationToken token) {
  return ReportingFailure(Delete(std::move(token)));
}

Task<Result> CloudSaveService::Delete(CancellationToken token) {
  if (_isRestoring) co_return Result::Ignored(Restoring);
  // An upload that ended after the delete would put the copy back.
  if (_isSaving) co_return Result::Ignored("Cloud save in progress.");
  Log::Info("[CloudSave] Delete started.");
  if (!_activeProvider) throw std::runtime_error(NoProvider);

  const Result result = co_await _activeProvider->DeleteAsync(token);
  if (result.Success) {
    // Both times drop to 0, which describes an empty cloud with nothing seen. The next save
    // compares 0 with 0 and passes without a probe. A failed delete changes neither.
    StoreSeenTimestamp(0);
    if (_cloudTimestamp) _cloudTimestamp = 0;
    ForgetLoss(*_progressService);
    Log::Info("[CloudSave] Delete completed. Seen timestamp reset.");
  } else {
    Log::Info("[CloudSave] Delete finished with result: Success=False, Message='{}'", result.Message);
  }
  co_return result;
}

// Looks for three signs of damage: counts that GoesOnFrom has to change, keys that the preferences
// may have lost, and values that break their rule. Any one sets the flag that later makes the
// probe offer the cloud's copy regardless of its time.
void CloudSaveService::NoteLostProgress() {
  IProgressService& progress = *_progressService;
  const Preferences& preferences = Preferences::Get();
  // Reading the values is what finds one that cannot be read.
  const PlayerProgress stored = StoredProgress(progress);
  bool lost = stored != GoesOnFrom(stored, progress);
  if (lost) {
    Log::Error(
        "[CloudSave] The stored counts are none that a save writes: CyclesCompleted={}, "
        "CompletedLevelCount={}",
        stored.cycles, stored.level);
  }
  for (const ProgressIntProp prop : Counts) lost |= preferences.MayHaveLost(std::string(NameOf(prop)));
  // Starts from the records noted at earlier starts, since the set stored below would otherwise
  // forget them.
  std::set<std::string> lostRecords = LostRecords(progress);
  for (const auto& [key, rule] : _rules->Keys()) {
    if (!rule.progress) continue;
    const std::optional<std::string> fault = DeviceFault(progress, key, rule);
    if (fault) Log::Error("[CloudSave] The stored {} is none that a save writes: {}", key, *fault);
    const bool mayHaveLost = fault || preferences.MayHaveLost(key);
    lost |= mayHaveLost;
    // Names the records that are really gone. One whose file was damaged but which still reads as
    // sound text raises the flag without being listed.
    if (rule.store == StoredValueRule::Store::String &&
        (fault || (mayHaveLost && progress.GetString(key).value_or("").empty())))
      lostRecords.insert(key);
  }
  // Leaves an earlier flag alone: finding nothing new today does not settle a loss that is still
  // waiting for the cloud.
  if (!lost) return;
  Log::Info("[CloudSave] Progress may have been lost to a damaged file. Cycles={}, Level={}", stored.cycles,
            stored.level);
  // One commit: a kill between the two would forget which records went.
  const Preferences::Batch batch;
  ProgressLost.Set(progress, true);
  StoreLostRecords(progress, lostRecords);
}

// Tells whether importing the copy would return something: more progress in the counts, a larger
// or missing balance, or a record lost to damage.
bool CloudSaveService::GivesBack(const ProgressSnapshot& snapshot) {
  IProgressService& progress = *_progressService;
  if (RestoredProgress(snapshot, progress) > GoesOnFrom(StoredProgress(progress), progress)) return true;
  // Judged by the part that an import would take, so that a value it leaves out is no reason to
  // offer the copy.
  const ProgressSnapshot copy = _serializer->Importable(snapshot);
  const std::set<std::string> lostRecords = LostRecords(progress);
  return std::ranges::any_of(_rules->Keys(), [&](const auto& entry) {
    const auto& [key, rule] = entry;
    if (!rule.progress) return false;
    // A balance that the device lost or holds less of, which one it cannot read or that breaks its
    // rule reads as.
    if (rule.store == StoredValueRule::Store::Int) {
      const auto count = copy.IntValues.find(key);
      if (count == copy.IntValues.end()) return false;
      const std::optional<int> held = progress.IntValuesDictionary().TryGetValue(key);
      // With 50 in the copy, a device holding 30 or nothing gains, and one holding 50 or more does
      // not.
      return !held || *held < count->second;
    }
    // A record that damage took: one the device cannot read, or has not since its file was damaged.
    const auto record = copy.StringValues.find(key);
    if (record == copy.StringValues.end() || record->second.empty()) return false;
    // The listed names cover damage found at earlier starts, the last test below covers damage to
    // the present file. A sound record that the device still holds is no reason, however much the
    // copy's differs.
    if (DeviceFault(progress, key, rule) || lostRecords.contains(key)) return true;
    return progress.GetString(key).value_or("").empty() && Preferences::Get().MayHaveLost(key);
  });
}

void CloudSaveService::SettleLostProgress() {
  IProgressService& progress = *_progressService;
  // What the game now goes on from replaces what could not be read or no save writes, which would be
  // found lost again at the next start. A level past the table is left to the level start, and a
  // record to its owner, which refuses it by name and stores the fresh one it starts from.
  const Preferences::Batch batch;
  const PlayerProgress stored = StoredProgress(progress);
  // A negative count becomes 0, so -3 is stored as 0 while 12 stays 12.
  SetIntProp(progress, ProgressIntProp::CyclesCompleted, std::max(stored.cycles, 0));
  SetIntProp(progress, ProgressIntProp::CompletedLevelCount, std::max(stored.level, 0));
  for (const auto& [key, rule] : _rules->Keys()) {
    if (!rule.progress) continue;
    if (rule.store != StoredValueRule::Store::Int) continue;
    // A balance that is absent stays absent, so that it goes on reading as the wallet's initial
    // amount rather than as a stored number.
    if (const std::optional<int> held = progress.IntValuesDictionary().TryGetValue(key))
      progress.SetInt(key, rule.Settled(*held));
  }
  // In the same batch as the corrected values: if the flag went without them, the next start would
  // find the same damage again.
  ForgetLoss(progress);
}

// The time describes the copy of this one provider, so the two go together. Empty means not yet
// read, which makes the next save probe first.
void CloudSaveService::ForgetProvider() {
  _activeProvider = nullptr;
  _cloudTimestamp.reset();
}

void CloudSaveService::StoreEnabled(bool enabled) {
  Enabled.Set(*_progressService, enabled);
  _isEnabled = enabled;
}

// A missing or unreadable time counts as 0, so any copy with a later time is taken as unseen and
// offered rather than overwritten.
int64_t CloudSaveService::SeenTimestamp() const {
  return ParseNumber<int64_t>(SeenTimestampMs.Get(*_progressService)).value_or(0);
}

// Kept as text because an int is too small: 2,147,483,647 milliseconds are less than 25 days. A
// smaller time replaces a larger one, which Delete relies on when it goes back to 0.
void CloudSaveService::StoreSeenTimestamp(int64_t timestampMs) {
  SeenTimestampMs.Set(*_progressService, std::to_string(timestampMs));
}

}  // namespace Corvane
