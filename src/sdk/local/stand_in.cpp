#include "sdk/local/stand_in.h"

#include "engine/async/waits.h"

namespace Sdk {
namespace {

constexpr size_t KeptCalls = 4000;
}  // namespace

// _mode reads the member _modes, not the parameter already moved from, so _modes must stay
// declared before it. An empty list throws from at(0).
StandIn::StandIn(std::string name, std::vector<std::string> modes)
    : _name(std::move(name)), _modes(std::move(modes)), _mode(_modes.at(0)) {}

void StandIn::SetMode(const std::string& mode) {
  if (std::ranges::find(_modes, mode) == _modes.end())
    throw std::invalid_argument(_name + " has no mode " + mode);
  _mode = mode;
}

void StandIn::Record(std::string call, const Args& args) const {
  if (_registry) _registry->Record({_name, std::move(call), args.Document()});
}

void StandIn::Later(std::function<void()> answer) {
  // Checked at the call: switching to "silent" afterwards does not stop an answer already queued.
  if (_mode == "silent") return;
  NextFrame().WhenDone([self = Ref(this), answer = std::move(answer)] {
    if (self) answer();
  });
}

void StandIns::Add(StandIn& standIn) {
  standIn._registry = this;
  _all.emplace_back(standIn);
}

StandIn& StandIns::Named(const std::string& name) const {
  const auto found = std::ranges::find_if(_all, [&](const Ref<StandIn>& one) { return one->Name() == name; });
  return found != _all.end() ? **found : throw std::invalid_argument("No stand-in is named " + name);
}

void StandIns::Record(Call call) {
  if (!_recording) return;
  // With 4000 calls kept, the oldest makes room for the new one.
  if (_calls.size() == KeptCalls) _calls.pop_front();
  _calls.push_back(std::move(call));
}

std::vector<Call> StandIns::TakeCalls() {
  std::vector<Call> calls(_calls.begin(), _calls.end());
  _calls.clear();
  return calls;
}

}  // namespace Sdk
