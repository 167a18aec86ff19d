/*
 * Declares the system service, the node that feeds it focus changes, and the remote twin of its
 * settings. A remote document is read into the model, copied over the live settings and then
 * broadcast, which makes the service store its offline flags.
 */
#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "engine/inject/tick_manager.h"
#include "engine/scene/component.h"
#include "framework/settings/remote_serializable.h"
#include "framework/system/i_system_service.h"
#include "framework/system/system_settings.h"

namespace Corvane {

class IProgressService;

// Relays the application's focus changes from a node that survives scene loads.
class EngineCallbacksService : public Component {
 public:
  Subject<bool> OnApplicationFocusChanged;
  // Raised after the stream.
  Subject<bool> OnApplicationFocusChangedAction;

 protected:
  void OnCreate() override;
};

class SystemService : public Initializable, public ISystemService, public ITickable {
 public:
  SystemService(std::shared_ptr<GameStartSettings> staticSettings,
                std::shared_ptr<SystemSettings> systemSettings);

  INJECT_CONSTRUCT
  void Construct(Ref<IProgressService> progressService) { _progressService = std::move(progressService); }

  // Call it only after initialisation, which creates the node that owns this subject.
  const Observable<bool>& OnApplicationFocusChanged() const override {
    return _engineCallbackService->OnApplicationFocusChanged;
  }
  const Observable<>& OnSessionStarted() const override { return _sessionStarted; }
  const Observable<>& OnTick() const override { return _secondTick; }
  GameStartSettings& StaticSettings() const override { return *_staticSettings; }
  SystemSettings& GetSystemSettings() const override { return *_systemSettings; }
  bool CanPlayOffline() const override;

  // Adds the frame's time to _elapsed and raises OnTick for each whole second reached.
  void Tick() override;

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  void OnFocusChanged(bool focused);
  void StoreOfflineFlags() const;

  std::shared_ptr<GameStartSettings> _staticSettings;
  std::shared_ptr<SystemSettings> _systemSettings;
  Ref<IProgressService> _progressService;
  Ref<EngineCallbacksService> _engineCallbackService;
  Subject<> _sessionStarted;
  Subject<> _secondTick;
  // Starts at construction, so a first focus gain is measured from there if no loss came before
  // it.
  DateTime _sessionTimeStamp = Clock::UtcNow();
  // Seconds not yet ticked off; below 1 whenever Tick has finished.
  double _elapsed = 0;
};

// Carries only the plain values, without the subject that SystemSettings adds to them.
struct SystemSettingsRemoteModel : SystemSettingsValues {
  // A document that leaves this member out therefore switches it on, whatever the settings held
  // before.
  SystemSettingsRemoteModel() { IsPushServiceEnabled = true; }

  void FromSettings(const SystemSettings& settings) { SystemSettingsValues::operator=(settings); }
  void ToSettings(SystemSettings& settings) const {
    // The cast limits the assignment to the values, so OnDataChanged keeps its subscribers.
    static_cast<SystemSettingsValues&>(settings) = *this;
    // Must follow the copy, because listeners such as StoreOfflineFlags read the settings during
    // the call.
    settings.BroadcastUpdate();
  }
};

class SystemSettingsSerializable : public RemoteSerializableBase<SystemSettings, SystemSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  // The name under which the remote document is looked up.
  std::string TokenName() const override { return "SystemSettings"; }
};

}  // namespace Corvane
