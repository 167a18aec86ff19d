/*
 * Defines two kinds of point counter and the module that owns them. A batched counter holds the
 * points still to be sent against a threshold; a layered one holds a running total against a list
 * of milestones. Each kind lives in its own vector, is filled through its own Add overload and
 * reports through its own Callback.
 */
#pragma once

#include <functional>

#include "framework/system/generic_service.h"
#include "platform_services/api/i_custom_signals_module.h"
#include "platform_services/signals/custom_signals_settings.h"

namespace Corvane {
class IProgressService;
}

namespace Lexora {

// One event per threshold's worth of points.
struct CustomBatchedData {
  // Points not yet sent.
  int Value = 0;
  int Threshold = 0;
  std::string Postfix;
  std::function<void()> Callback;

  // The prefix keeps a batched and a layered counter with the same Postfix apart; two batched
  // counters need different postfixes to get different keys.
  std::string Key() const { return "Batched" + Postfix; }
};

// One event per milestone of the lifetime total.
struct CustomLayeredData {
  int Value = 0;
  std::vector<ValueLayer> ValueLayers;
  std::string Postfix;
  std::function<void(const std::string& name, int total)> Callback;

  std::string Key() const { return "Layered" + Postfix; }
  // Looks at the last layer alone, so the layers must ascend. With layers at 10 and 50, a total of
  // 49 gives false and 50 gives true. Without layers the bar is 0, which a new counter already
  // meets.
  bool IsValueEnough() const { return Value >= (ValueLayers.empty() ? 0 : ValueLayers.back().Value); }
};

// Turns the player's actions into points, and the points into engagement signals.
class CustomSignalsModule : public IGenericServiceModule, public ICustomSignalsModule {
 public:
  // The settings must not be null, since Settings() dereferences them unchecked.
  explicit CustomSignalsModule(std::shared_ptr<const CustomSignalsSettings> settings)
      : _settings(std::move(settings)) {}

  void Initialize(Container& container) override;
  void Dispose() override { _disposables.Dispose(); }

  const CustomSignalsSettings& Settings() const { return *_settings; }
  const std::vector<CustomBatchedData>& BatchedData() const { return _batchedData; }
  const std::vector<CustomLayeredData>& LayeredData() const { return _layeredData; }
  // A result of 0 means either no counter or a counter without points.
  int FirstBatchedValue() const override { return _batchedData.empty() ? 0 : _batchedData.front().Value; }
  int FirstLayeredValue() const override { return _layeredData.empty() ? 0 : _layeredData.front().Value; }

 private:
  void CustomSignalsInitialize(Container& container);
  void Send(int points);
  void Add(CustomBatchedData& sink, int points);
  void Add(CustomLayeredData& sink, int points);

  std::shared_ptr<const CustomSignalsSettings> _settings;
  Ref<IProgressService> _progressService;
  std::vector<CustomBatchedData> _batchedData;
  std::vector<CustomLayeredData> _layeredData;
  DisposableBag _disposables;
};

}  // namespace Lexora
