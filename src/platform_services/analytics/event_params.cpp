#include "platform_services/api/event_params.h"
#include "utility/text/conversions.h"

#include <fmt/core.h>

#include <algorithm>

namespace Corvane {

EventValue::EventValue(EventParams members)
    : _value(std::make_shared<const EventParams>(std::move(members))) {}

EventValue::EventValue(std::initializer_list<EventParam> members) : EventValue(EventParams(members)) {}

void EventValue::Write(Json& json) const {
  std::visit(
      [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, Members>) {
          JsonTree::MakeObject(json);
          for (const EventParam& member : *value) member.value.Write(JsonTree::AddMember(json, member.name));
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
          WriteJson(json, value);
        }
      },
      _value);
}

std::string EventValue::Text() const {
  struct Writer {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(bool value) const { return BoolText(value); }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(double value) const { return fmt::format("{}", value); }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Members& members) const { return ToJsonObjectText(*members); }
  };
  return std::visit(Writer{}, _value);
}

void Overwrite(EventParams& target, const EventParams& source) {
  for (const EventParam& param : source) {
    const auto found = std::ranges::find(target, param.name, &EventParam::name);
    if (found == target.end()) {
      target.push_back(param);
    } else {
      found->value = param.value;
    }
  }
}

std::string ToJsonObjectText(const EventParams& params) {
  JsonDocument document;
  EventValue(params).Write(document.Root());
  return document.Text();
}

}  // namespace Corvane
