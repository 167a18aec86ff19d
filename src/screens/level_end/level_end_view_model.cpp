/*
 * Passes the level end view's sound and its continue press on to the injected services. Construct
 * has to run before the other two methods, which use the stored services without testing them.
 */
#include "screens/api/level_end_view_model.h"

#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "puzzle/api/i_level_execution_core_system.h"

namespace Lexora {

void LevelEndUIViewModel::Construct(Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                                    Ref<IAudioService> audioService, Ref<IUIService> uiService,
                                    Ref<IHapticService> hapticService) {
  _levelExecutionCoreSystem = std::move(levelExecutionCoreSystem);
  _audioService = std::move(audioService);
  _uiService = std::move(uiService);
  _hapticService = std::move(hapticService);
}

void LevelEndUIViewModel::PlayStartingSound(AudioId audioId) const {
  _audioService->PlaySoundOneShot(audioId);
}

void LevelEndUIViewModel::OnContinuePressed() const {
  _hapticService->PlayHaptic(HapticType::LightImpact);
  // Only the level system is told; this method does not close the screen itself.
  _levelExecutionCoreSystem->Continue();
}

}  // namespace Lexora
