/*
 * Passes the level-end screen's events on to services: a starting sound to the audio service, and
 * the continue press to a light haptic and then to the level execution system. Construct must have
 * run first, as the services are used without a check.
 */
#include "ui/screens/level_end/level_end_view_model.h"

#include "platform_services/haptics/i_haptic_service.h"
#include "puzzle/flow/i_level_execution_core_system.h"
#include "ui/audio/i_audio_service.h"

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
  _levelExecutionCoreSystem->Continue();
}

}  // namespace Lexora
