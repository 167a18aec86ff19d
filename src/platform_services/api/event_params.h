#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {

struct EventParam;
// In the order they are sent. Braces nest: {{"Offers", {{"Daily", placement}}}, {"Cycle", 0}}
using EventParams = std::vector<EventParam>;

// Null, a bool, a number, a text or a nested object.
class EventValue {
 public:
  EventValue(std::nullptr_t = nullptr) {}
  EventValue(bool value) : _value(value) {}
  EventValue(int value) : _value(value) {}
  EventValue(double value) : _value(value) {}
  EventValue(const char* text) : _value(std::string(text)) {}
  EventValue(std::string text) : _value(std::move(text)) {}
  EventValue(EventParams members);
  EventValue(std::initializer_list<EventParam> members);
  template <class T>
  EventValue(const std::optional<T>& value) : EventValue(value ? EventValue(*value) : EventValue()) {}

  void Write(Json& json) const;
  // Null is empty, bools are "True" and "False", an object is its JSON.
  std::string Text() const;

 private:
  using Members = std::shared_ptr<const EventParams>;

  std::variant<std::monostate, bool, int, double, std::string, Members> _value;
};

struct EventParam {
  std::string name;
  EventValue value;
};

// A name that `target` has already keeps its place; the others are appended.
void Overwrite(EventParams& target, const EventParams& source);
std::string ToJsonObjectText(const EventParams& params);

}  // namespace Corvane
