/*
 * Connects a level's events to sound and vibration, and swaps in the level's own audio bank. The
 * effects are subscribed in two steps, Construct and then Initialize, and all end together with
 * the bag of subscriptions.
 */
#include "puzzle/flow/level_modules.h"

#include "kit/audio/i_audio_service.h"
#include "kit/audio/i_haptic_service.h"
#include "kit/views/i_ui_service.h"
#include "monetisation/api/i_iap_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/i_drag_widget_core_system.h"
#include "puzzle/api/i_hint_core_system.h"
#include "puzzle/api/i_level_execution_core_system.h"
#include "puzzle/api/i_word_grid_core_system.h"

namespace Lexora {

void AudioModule::Initialize() { _audioService->SetCustomAudioBank(_audioBank); }

// Takes the level's bank out again, so its sounds do not carry over into the next level. The
// service is missing if Construct has not run.
void AudioModule::Release() {
  if (_audioService) _audioService->SetCustomAudioBank(nullptr);
}

template <class Stream>
void EffectsCoreModule::VibrateOn(const Stream& stream) {
  // The service is read when the event fires, not when subscribing.
  _disposables += stream.Subscribe([this] { _hapticService->PlayHaptic(HapticType::LightImpact); });
}

void EffectsCoreModule::Construct(Ref<IAudioService> audioService, Ref<IHapticService> hapticService,
                                  Ref<IResourcesService> resourcesService,
                                  Ref<IDragWidgetCoreSystem> dragWidgetCoreSystem,
                                  Ref<IWordGridCoreSystem> wordGridCoreSystem,
                                  Ref<ILevelExecutionCoreSystem> levelExecutionCoreSystem,
                                  Ref<IHintCoreSystem> hintCoreSystem, Ref<IUIService> uiService,
                                  Ref<IIapService> iapService) {
  // Kept because they are needed after Construct; the other services serve just to subscribe here.
  _hapticService = hapticService;
  _hintCoreSystem = hintCoreSystem;
  _uiService = uiService;

  const auto soundOn = [&](const auto& stream, AudioId sound) {
    // The inner lambda copies the service and the sound, as it outlives this call, while soundOn
    // itself does not.
    _disposables += stream.Subscribe([audioService, sound] { audioService->PlaySoundOneShot(sound); });
  };
  const auto isCoins = [](ResourceType resource) { return resource == ResourceType::Coins; };
  soundOn(resourcesService->OnVirtualAdded().Where(isCoins), AudioId::CollectCoins);
  soundOn(dragWidgetCoreSystem->OnWidgetDragStarted(), AudioId::WordTouch);
  soundOn(dragWidgetCoreSystem->OnWidgetDragStopped(), AudioId::WordDrop);

  // Quitting and restarting also complete a level, and those give no vibration.
  const auto isWin = [](LevelEndReason reason) { return reason == LevelEndReason::Win; };
  VibrateOn(dragWidgetCoreSystem->OnWidgetDragStarted());
  VibrateOn(dragWidgetCoreSystem->OnWidgetDragStopped());
  VibrateOn(wordGridCoreSystem->OnCategoryCompletedStream());
  VibrateOn(levelExecutionCoreSystem->OnLevelCompletedStream().Where(isWin));
  VibrateOn(iapService->OnPurchaseSuccess());
}

// Needs Construct to have stored the UI and hint services first.
void EffectsCoreModule::Initialize() {
  VibrateOn(_uiService->OnOpenPopup());
  VibrateOn(_uiService->OnClosePopup());
  VibrateOn(_hintCoreSystem->OnHintUsed());
}

}  // namespace Lexora
