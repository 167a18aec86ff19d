/*
 * Shows a live-op's runtime record in editable controls and writes them back on Apply. Initialize
 * binds the live-op, the buttons and an optional extension; Read copies the record to the
 * controls, and Apply copies the controls to the record and saves it. The chosen state is held in
 * the component until Apply, so stepping the state button alone leaves the live-op as it was. The
 * free functions lay out the block and the extra rows that can be put into it.
 */
#include "liveops/core/live_ops_debug_component.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "engine/core/clock.h"
#include "kit/kit.h"

namespace Lexora::LiveOps {
namespace {

// The whole text has to be a number that fits an int: "12" and "-3" parse, while "12a", "+5", "
// 7", an empty text and one out of range give nothing.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

void Show(const Ref<TextInput>& input, const std::string& text) {
  if (input) input->SetText(text);
}

}  // namespace

void LiveOpsDebugComponent::Initialize(Ref<ILiveOps> liveOps) {
  _liveOps = std::move(liveOps);
  // Looked up once on this node, so an extension has to be there before Initialize runs.
  _extension = GetNode().Get<ILiveOpsDebugExtension>();
  if (_controls.header) _controls.header->SetText(_liveOps->Name());
  if (_controls.applyLabel) _controls.applyLabel->SetText(_liveOps->Name() + " Apply");
  if (_extension) _extension->Initialize(_liveOps);
  if (_controls.apply) _disposables += _controls.apply->OnClick().Subscribe([this] { Apply(); });
  if (_controls.state) {
    // Steps by the enum's numbers and wraps after 2, as (2 + 1) % 3 is 0. A state numbered 3 or
    // higher would not be reached.
    _disposables += _controls.state->OnClick().Subscribe(
        [this] { SelectState(static_cast<LiveOps::State>((static_cast<int>(_selected) + 1) % 3)); });
  }
}

void LiveOpsDebugComponent::SelectState(LiveOps::State state) {
  _selected = state;
  if (_controls.stateLabel) _controls.stateLabel->SetText(std::string(NameOf(state)));
}

// Replaces anything typed or selected but not yet applied.
void LiveOpsDebugComponent::Read() {
  if (!_liveOps) return;
  const LiveOpsRuntime& runtime = _liveOps->Runtime();
  SelectState(runtime.State);
  // A missing id shows as empty text, which Apply skips, so reading and applying does not turn it
  // into an empty id.
  Show(_controls.id, runtime.Id.value_or(""));
  Show(_controls.inner, std::to_string(runtime.Inner));
  Show(_controls.value, std::to_string(runtime.Value));
  Show(_controls.addend, std::to_string(runtime.Addend));
  Show(_controls.lastSeenValue, std::to_string(runtime.LastSeenValue));
  Show(_controls.endTime, FormatEndTime());
  if (_extension) _extension->Read(*_liveOps);
}

std::string LiveOpsDebugComponent::FormatEndTime() const {
  const TimeSpan remaining = _liveOps ? _liveOps->GetRemainingTime() : TimeSpan::zero();
  // A year or more left counts as no end: 364 days give a time, 365 give an empty text. Empty text
  // does not parse, so Apply then leaves the end time alone.
  if (remaining <= TimeSpan::zero() || remaining >= std::chrono::days(365)) return "";
  return FormatDebugTime(Clock::UtcNow() + remaining, _controls.timeUnit);
}

std::optional<DateTime> LiveOpsDebugComponent::TryParseEndTime() const {
  return ParseDebugTime(EndTimeText());
}

std::string FormatDebugTime(DateTime time, LiveOpsTimeUnit unit) {
  // A date never set is shown as none.
  if (time.time_since_epoch() < DateTime::duration::zero()) return "";
  // Our own calendar text: the standard clock's nanoseconds overflow after the year 2262, and a clock
  // moved far on reaches that.
  const std::string iso = FormatIso(std::min(time, MaxDateTime));
  // Characters 0 to 9 hold the date and 11 to 18 the time of day. The T at position 10 becomes a
  // space, which ParseDebugTime turns back.
  return unit == LiveOpsTimeUnit::Days ? iso.substr(0, 10) : iso.substr(0, 10) + " " + iso.substr(11, 8);
}

std::optional<DateTime> ParseDebugTime(std::string text) {
  if (text.empty()) return std::nullopt;
  // Length alone marks a bare date: ten characters get midnight added, a longer text keeps its own
  // time.
  if (text.size() == 10) text += "T00:00:00";
  if (text.size() > 10 && text[10] == ' ') text[10] = 'T';
  return ParseIso(text);
}

// A missing control, or a text that is empty or does not parse, leaves its part of the record
// unchanged.
void LiveOpsDebugComponent::Apply() {
  if (!_liveOps) return;
  LiveOpsRuntime& runtime = _liveOps->Runtime();
  runtime.State = _selected;
  if (_controls.id && !_controls.id->GetText().empty()) runtime.Id = _controls.id->GetText();
  // Counters never go below zero: the live-ops index their stages with them.
  const auto take = [](const Ref<TextInput>& input, int& field) {
    if (!input) return;
    // For example, "-5" stores 0, while "7x" keeps the old value.
    if (const std::optional<int> parsed = ParseInt(input->GetText())) field = std::max(0, *parsed);
  };
  take(_controls.inner, runtime.Inner);
  take(_controls.value, runtime.Value);
  take(_controls.addend, runtime.Addend);
  take(_controls.lastSeenValue, runtime.LastSeenValue);
  if (const std::optional<DateTime> endTime = TryParseEndTime()) _liveOps->SetEndTime(*endTime);
  if (_extension) _extension->Apply(*_liveOps);
  // Saved last, so that the end time and the extension's changes are already in place.
  _liveOps->Save();
}

// Runs from OnDestroy as well, so it has to stand a second call.
void LiveOpsDebugComponent::Dispose() {
  if (_extension) _extension->Dispose();
  _disposables.Dispose();
}

// The size of the debug panels' button labels, so that a long one wraps rather than shrinks.
constexpr float DebugLabelSize = 32;

Kit::Widget DebugButton(std::string name, const std::string& text, Kit::ButtonStyle style, Vec2 size,
                        Ref<ButtonControl>* out, Ref<Text>* label) {
  using namespace Kit;
  return Button(std::move(name), ButtonLabel(Fixed(text), style, label).FontSize(DebugLabelSize), style, out)
      .Size(size);
}

// The header, state and Apply texts start empty: Initialize fills the first and last, SelectState
// the middle one. Apply has to stay the last child, since AddDebugRows counts from the end.
Ref<LiveOpsDebugComponent> BuildLiveOpsDebugComponent(Node& parent, LiveOpsTimeUnit timeUnit) {
  using namespace Kit;
  LiveOpsDebugComponent::Controls c{.timeUnit = timeUnit};
  const auto field = &DebugField;
  return Column({.gap = Space::XS}, Label(Fixed(""), TextStyle::Heading, &c.header),
                DebugButton("State", "", ButtonStyle::Secondary, {400, 80}, &c.state, &c.stateLabel),
                field("Id", &c.id), field("Inner", &c.inner), field("Value", &c.value),
                field("Addend", &c.addend), field("LastSeenValue", &c.lastSeenValue),
                field("EndTime", &c.endTime),
                DebugButton("Apply", "", ButtonStyle::Primary, {400, 90}, &c.apply, &c.applyLabel))
      .Into(parent)
      .Add<LiveOpsDebugComponent>(c);
}

namespace {

// Wide enough for the longest name ("PiggyBankBought") in the labels' one size.
Kit::Widget RowName(const char* name) {
  return Kit::Label(Kit::Fixed(name), Kit::TextStyle::Caption).Size({300, 60});
}

}  // namespace

// The input is written through out without a check, so out must not be null.
Kit::Widget DebugField(const char* name, Ref<TextInput>* out) {
  using namespace Kit;
  Ref<Text> label;
  // The text needs a node above the plate, and the field a target for the tap.
  const Widget input = Box({360, 60}, Label(Fixed(""), TextStyle::Body, &label).Stretch({12, 4, 12, 4}))
                           .Plate("Card")
                           .Blocking()
                           .Named(name);
  *out = input.Add<TextInput>(label);
  return Row({.gap = Space::S}, RowName(name), input);
}

void AddDebugRows(LiveOpsDebugComponent& block, const Kit::Widget& rows) {
  Node& node = block.GetNode();
  rows.Into(node);
  // The new rows arrive last and move one place up, just before Apply. A block of 9 children grows
  // to 10 and the rows go to index 8; a second call puts its rows at 9, so calls keep their order.
  // The floor of 0 covers a block that had no children.
  rows.GetNode().SetSiblingIndex(std::max(0, static_cast<int>(node.Children().size()) - 2));
}

Kit::Widget DebugSwitch(const char* name, Ref<Toggle>* out) {
  using namespace Kit;
  return Row({.gap = Space::S}, RowName(name), Switch(name, out));
}

// The button's label starts empty; the caller fills in the current value through label.
Kit::Widget DebugStepper(const char* name, Ref<ButtonControl>* out, Ref<Text>* label) {
  using namespace Kit;
  return Row({.gap = Space::S}, RowName(name),
             DebugButton(name, "", ButtonStyle::Secondary, {360, 70}, out, label));
}

}  // namespace Lexora::LiveOps
