/*
 * Declares modules that a level carries with it and that live as long as the level does. Construct
 * receives the services, Initialize starts the work and Release undoes it;
 * LevelExecutionData::Release calls the last of these when the level is torn down.
 */
#pragma once

#include <memory>

#include "framework/core_systems/core_system.h"

namespace Corvane {
class IAudioBank;
class IAudioService;
class IHapticService;
class IIapService;
class IUIService;
}  // namespace Corvane

namespace Lexora {

class IDragWidgetCoreSystem;
class IHintCoreSystem;
class ILevelExecutionCoreSystem;
class IResourcesService;
class IWordGridCoreSystem;

// Gives a level sounds of its own, which are looked up before the game's.
class AudioModule : public IExecutionModule {
 public:
  // Shares ownership of the bank, which therefore stays alive at least as long as the module.
  explicit AudioModule(std::shared_ptr<const IAudioBank> audioBank) : _audioBank(std::move(audioBank)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IAudioService> audioService) { _audioService = audioService; }

  const Ref<IAudioService>& AudioService() const { return _audioService; }
  void Initialize() override;
  void Release() override;

 private:
  std::shared_ptr<const IAudioBank> _audioBank;
  Ref<IAudioService> _audioService;
};

// Fulfils the module interface without doing any work at either end.
class TrackingModule : public IExecutionModule {
 public:
  void Initialize() override {}
  void Release() override {}
};

// Answers what happens in a level with sound and vibration.
class EffectsCoreModule : public IExecutionModule {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<IAudioService> audioService, Ref<IHapticService> hapticService,
                 Ref<IResourcesService> resourcesService, Ref<IDragWidgetCoreSystem> dragWidgetCoreSystem,
                 Ref<IWordGridCoreSystem> wordGridCoreSystem,
                 Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem, Ref<IHintCoreSystem> hintCoreSystem,
                 Ref<IUIService> uiService, Ref<IIapService> iapService);

  void Initialize() override;
  // The handlers hold a plain pointer to this module, so the subscriptions have to end before it
  // is destroyed.
  void Release() override { _disposables.Dispose(); }

 private:
  // Defined in the source file, so it can be used just from there.
  template <class Stream>
  void VibrateOn(const Stream& stream);

  Ref<IHapticService> _hapticService;
  Ref<IUIService> _uiService;
  Ref<IHintCoreSystem> _hintCoreSystem;
  // Collects the subscriptions of both Construct and Initialize.
  DisposableBag _disposables;
};

}  // namespace Lexora
