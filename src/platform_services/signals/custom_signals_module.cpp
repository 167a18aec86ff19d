/*
 * Turns rewards, purchases, finished levels and used resources into points and adds them to
 * several sinks, which send analytics events as their sums grow. A batched sink fires once per
 * full threshold and carries the remainder over; a layered sink fires once for each layer its
 * total passes. The sums are stored through the progress service under each sink's key and loaded
 * again at initialisation.
 */
#include "platform_services/signals/custom_signals_module.h"

#include <algorithm>

#include "framework/progress/progress_service.h"
#include "monetisation/api/i_ads_service.h"
#include "monetisation/api/i_iap_service.h"
#include "platform_services/api/i_attribution_service.h"
#include "player_data/api/i_firebase_service.h"
#include "player_data/api/i_resources_service.h"
#include "puzzle/api/game_messages.h"

namespace Lexora {

void CustomSignalsModule::Initialize(Container& container) {
  _progressService = container.Resolve<IProgressService>();
  // Needs _progressService for the stored sums, and comes before the subscriptions so that the
  // first signal finds the sinks in place.
  CustomSignalsInitialize(container);

  // The weight is looked up when the event arrives, so a changed setting applies from the next
  // one.
  _disposables += container.Resolve<IAdsService>()->OnReceivedReward().Subscribe(
      [this] { Send(_settings->Values.Reward); });
  _disposables += container.Resolve<IIapService>()->OnPurchaseSuccess().Subscribe(
      [this] { Send(_settings->Values.Iap); });
  _disposables += MessagesUtility::Subscribe<EndLevelMessageData>(
      MessageType::EndLevel, [this] { Send(_settings->Values.LevelEnd); });
  // Checked once, here: raising the weight above 0 later does not add the subscription. It stays
  // last because of this return.
  if (_settings->Values.Hint <= 0) return;
  _disposables += container.Resolve<IResourcesService>()->OnResourceUsed().Subscribe(
      [this](ResourceType resource, int, const std::string&) {
        // Every resource other than coins counts as a hint, whatever the amount used.
        if (resource != ResourceType::Coins) Send(_settings->Values.Hint);
      });
}

void CustomSignalsModule::CustomSignalsInitialize(Container& container) {
  const Ref<IFirebaseService> appAnalytics = container.Resolve<IFirebaseService>();
  const Ref<IAttributionService> attribution = container.Resolve<IAttributionService>();
  _batchedData = {{
      .Threshold = _settings->FirebaseThreshold,
      .Postfix = "Firebase",
      .Callback = [appAnalytics] { appAnalytics->LogEvent("custom_signal"); },
  }};
  // The two sinks differ in what they send: the first passes on the layer's name alone, the second
  // also the total reached.
  _layeredData = {
      {
          .ValueLayers = _settings->AdjustLayers,
          .Postfix = "Adjust",
          .Callback = [attribution](const std::string& token, int) { attribution->TrackEvent(token); },
      },
      {
          .ValueLayers = _settings->FirebaseLayers,
          .Postfix = "Firebase",
          .Callback = [appAnalytics](const std::string& name,
                                     int total) { appAnalytics->LogEvent(name, int64_t{total}); },
      },
  };
  for (CustomBatchedData& sink : _batchedData) sink.Value = _progressService->GetInt(sink.Key());
  for (CustomLayeredData& sink : _layeredData) sink.Value = _progressService->GetInt(sink.Key());
}

void CustomSignalsModule::Send(int points) {
  // Lives until the end of the call, so the writes of all sinks fall within one batch.
  const Preferences::Batch batch;
  for (CustomBatchedData& sink : _batchedData) Add(sink, points);
  for (CustomLayeredData& sink : _layeredData) Add(sink, points);
}

void CustomSignalsModule::Add(CustomBatchedData& sink, int points) {
  // A threshold of 0 or less turns the sink off, and also guards the division below.
  if (_settings->FirebaseThreshold <= 0 || sink.Threshold <= 0) return;
  // A remote weight far above the threshold would otherwise freeze the game.
  constexpr int MaxEventsAtOnce = 100;
  const int total = SaturatingAdd(sink.Value, points);
  // With threshold 10, a stored 7 and 25 new points, the total is 32: three events are due and 2
  // points remain. A negative total gives no events.
  const int due = std::max(0, total / sink.Threshold);
  for (int sent = 0; sent < std::min(due, MaxEventsAtOnce); ++sent) sink.Callback();
  // Deducts all that was due, not just what was sent: if 250 events were due, 100 go out and the
  // other 150 are dropped instead of following later.
  sink.Value = total - due * sink.Threshold;
  _progressService->SetInt(sink.Key(), sink.Value);
}

void CustomSignalsModule::Add(CustomLayeredData& sink, int points) {
  // Past this point the total is neither raised nor stored any more.
  if (sink.IsValueEnough()) return;
  const int total = SaturatingAdd(_progressService->GetInt(sink.Key()), points);
  _progressService->SetInt(sink.Key(), total);
  // Relies on layers in ascending order, since the first one above the total ends the loop. With
  // layers 10, 50 and 100, going from 8 to 60 fires 10 and 50, both with total 60.
  for (const ValueLayer& layer : sink.ValueLayers) {
    if (layer.Value > total) break;
    // Layers up to the previous total have been passed before and do not fire again.
    if (layer.Value > sink.Value) sink.Callback(layer.Name, total);
  }
  // Updated after the loop, which compares against the old value; set earlier, no layer would
  // fire.
  sink.Value = total;
}

}  // namespace Lexora
