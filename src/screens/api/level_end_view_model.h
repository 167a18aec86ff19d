/*
 * Declares the model behind the screen that ends a level: it lends the level system and the UI
 * service to its view and keeps audio and haptics behind its own calls.
 */
#pragma once

#include "kit/audio/audio_id.h"
#include "kit/views/i_ui_service.h"

namespace Corvane {
class IAudioService;
class IHapticService;
}  // namespace Corvane

namespace Lexora {

class ILevelExecutionCoreSystem;

class LevelEndUIViewModel : public IUIViewModel {
 public:
  INJECT_CONSTRUCT
  void Construct(Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem, Ref<IAudioService> audioService,
                 Ref<IUIService> uiService, Ref<IHapticService> hapticService);

  // Dereferences the injected handle, so it may be called only after Construct has run.
  ILevelExecutionCoreSystem& LevelExecutionCoreSystem() const { return *_levelExecutionCoreSystem; }
  IUIService& UIService() const { return *_uiService; }

  void PlayStartingSound(AudioId audioId) const;
  void OnContinuePressed() const;

 private:
  Ref<ILevelExecutionCoreSystem> _levelExecutionCoreSystem;
  Ref<IAudioService> _audioService;
  Ref<IUIService> _uiService;
  Ref<IHapticService> _hapticService;
};

}  // namespace Lexora
