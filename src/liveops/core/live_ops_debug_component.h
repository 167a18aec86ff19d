#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "kit/views/ui_view.h"
#include "kit/widget.h"
#include "liveops/api/i_live_ops.h"
#include "liveops/api/i_live_ops_debug_extension.h"

namespace Lexora::LiveOps {

struct LiveOpsDebugComponentControls {
  Ref<Text> header;
  Ref<ButtonControl> apply;
  Ref<Text> applyLabel;
  // Tapping steps through the states.
  Ref<ButtonControl> state;
  Ref<Text> stateLabel;
  Ref<TextInput> id, inner, value, addend, lastSeenValue, endTime;
  LiveOpsTimeUnit timeUnit = LiveOpsTimeUnit::Days;
};

// One live-op's block on the debug page: its record, shown and overwritten as it stands.
class LiveOpsDebugComponent : public ViewWith<Component, LiveOpsDebugComponentControls>,
                              public ILiveOpsDebugBlock {
 public:
  using ViewWith::ViewWith;

  void Initialize(Ref<ILiveOps> liveOps) override;
  void Read() override;
  // Empty for a live-op without end or without time left.
  std::string FormatEndTime() const;
  std::string EndTimeText() const { return _controls.endTime ? _controls.endTime->GetText() : ""; }
  // Text without a zone is UTC.
  std::optional<DateTime> TryParseEndTime() const;
  void Apply();
  void Dispose() override;

  LiveOps::State SelectedState() const { return _selected; }
  void SelectState(LiveOps::State state);

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  Ref<ILiveOps> _liveOps;
  Ref<ILiveOpsDebugExtension> _extension;
  LiveOps::State _selected = LiveOps::State::NotStarted;
  DisposableBag _disposables;
};

Ref<LiveOpsDebugComponent> BuildLiveOpsDebugComponent(Node& parent, LiveOpsTimeUnit timeUnit);

// The rows of a debug block, each with its caption: a text field, a switch, and a button that steps
// through values and shows the current one.
Kit::Widget DebugField(const char* name, Ref<TextInput>* out);
// A button of a debug block, its label of the debug panels' one size.
Kit::Widget DebugButton(std::string name, const std::string& text, Kit::ButtonStyle style, Vec2 size,
                        Ref<ButtonControl>* out, Ref<Text>* label = nullptr);
// A live-op's own rows, placed above the block's Apply button.
void AddDebugRows(LiveOpsDebugComponent& block, const Kit::Widget& rows);
Kit::Widget DebugSwitch(const char* name, Ref<Toggle>* out);
Kit::Widget DebugStepper(const char* name, Ref<ButtonControl>* out, Ref<Text>* label);

}  // namespace Lexora::LiveOps
