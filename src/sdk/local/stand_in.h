#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/json.h"
#include "engine/core/object.h"

namespace Sdk {

using namespace Engine;

struct Call {
  std::string sdk;
  std::string call;
  JsonDocument args;

  void Bind(JsonFields& field) {
    field("sdk", sdk);
    field("call", call);
    field("args", args);
  }
};

// The named arguments of a recorded call, in order: Args()("unit", id)("amount", 3)
class Args {
 public:
  Args() { JsonTree::MakeObject(_document.Root()); }

  template <class T>
  Args& operator()(std::string_view name, const T& value) {
    WriteJson(JsonTree::AddMember(_document.Root(), name), value);
    return *this;
  }
  Args& operator()(std::string_view name, const char* text) { return (*this)(name, std::string(text)); }
  const JsonDocument& Document() const { return _document; }

 private:
  JsonDocument _document;
};

class StandIns;

// Base of the local stand-ins for outside services.
class StandIn : public virtual Object {
 public:
  const std::string& Name() const { return _name; }
  const std::vector<std::string>& Modes() const { return _modes; }
  const std::string& Mode() const { return _mode; }
  // Throws for an unknown mode.
  void SetMode(const std::string& mode);

 protected:
  // The first mode is the default. The usual ones are "ok", "fail", "cancel" and "silent".
  StandIn(std::string name, std::vector<std::string> modes);

  void Record(std::string call, const Args& args = {}) const;
  // Answers on the next frame, or never in the mode "silent".
  void Later(std::function<void()> answer);
  // The same as a task, which fails with what `answer` throws.
  template <class F, class T = std::invoke_result_t<F>>
  Task<T> Answer(F answer) {
    const CompletionSource<> due;
    Later([due] { due.TrySetResult(); });
    co_await due.GetTask();
    co_return answer();
  }

 private:
  friend class StandIns;

  std::string _name;
  std::vector<std::string> _modes;
  std::string _mode;
  Ref<StandIns> _registry;
};

// Every stand-in of the run, and the latest calls they received.
class StandIns : public Object {
 public:
  void Add(StandIn& standIn);
  const std::vector<Ref<StandIn>>& All() const { return _all; }
  // Throws for an unknown name.
  StandIn& Named(const std::string& name) const;

  // Calls are kept only from here on: nobody collects those of a real run.
  void StartRecording() { _recording = true; }
  void Record(Call call);
  std::vector<Call> TakeCalls();

 private:
  std::vector<Ref<StandIn>> _all;
  std::deque<Call> _calls;
  bool _recording = false;
};

}  // namespace Sdk
