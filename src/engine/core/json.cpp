#include "engine/core/json.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Copying and writing a document recurse, so depth from outside must be bounded.
constexpr int MaxDepth = 64;

void Expect(bool holds, const char* kind, const Json& json) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

template <class T>
T ReadInteger(const Json& json) {
  Expect(json.is_number(), "a whole number", json);
  const auto number = json.get<long double>();
  if (number != std::trunc(number)) throw JsonError("expected a whole number, found " + json.dump());
  if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
    throw JsonError("number out of range: " + json.dump());
  }
  return static_cast<T>(number);
}

}  // namespace

JsonDocument::JsonDocument() : _root(std::make_shared<Json>()) {}

JsonDocument JsonDocument::Parse(std::string_view text) {
  JsonDocument document;
  try {
    document.Root() = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      return depth <= MaxDepth ? true : throw JsonError("nested too deeply");
    });
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
  return document;
}

std::string JsonDocument::Text(int indent) const {
  return _root->dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace JsonTree {

bool IsNull(const Json& json) { return json.is_null(); }
bool IsString(const Json& json) { return json.is_string(); }
bool IsObject(const Json& json) { return json.is_object(); }
bool IsArray(const Json& json) { return json.is_array(); }
void ExpectObject(const Json& json) { Expect(json.is_object(), "an object", json); }

const Json* FindMember(const Json& object, std::string_view name) {
  const auto member = object.find(std::string(name));
  return member == object.end() ? nullptr : &*member;
}

void ForEachItem(const Json& array, const std::function<void(const Json&)>& visit) {
  Expect(array.is_array(), "a list", array);
  for (const Json& item : array) visit(item);
}

void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
  ExpectObject(object);
  for (auto member = object.begin(); member != object.end(); ++member) {
    try {
      visit(member.key(), member.value());
    } catch (const JsonError& error) {
      FailIn(member.key(), error);
    }
  }
}

void MakeArray(Json& json) { json = Json::array(); }
void MakeObject(Json& json) { json = Json::object(); }
Json& AddItem(Json& array) { return array.emplace_back(); }
Json& AddMember(Json& object, std::string_view name) { return object[std::string(name)]; }

void FailIn(std::string_view member, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", member, error.what()));
}

}  // namespace JsonTree

void ReadJson(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void ReadJson(const Json& json, int& value) { value = ReadInteger<int>(json); }
void ReadJson(const Json& json, int64_t& value) { value = ReadInteger<int64_t>(json); }

void ReadJson(const Json& json, double& value) {
  Expect(json.is_number(), "a number", json);
  value = json.get<double>();
}

void ReadJson(const Json& json, float& value) {
  const auto number = FromJson<double>(json);
  if (std::abs(number) > std::numeric_limits<float>::max()) throw JsonError("number out of range");
  value = static_cast<float>(number);
}

void ReadJson(const Json& json, std::string& value) {
  Expect(json.is_string() || json.is_null(), "a text", json);
  value = json.is_null() ? "" : json.get<std::string>();
}

void ReadJson(const Json& json, Vec2& value) {
  Expect(json.is_array() && json.size() == 2, "[x, y]", json);
  value = {FromJson<float>(json[0]), FromJson<float>(json[1])};
}

void ReadJson(const Json& json, Color& value) {
  auto text = FromJson<std::string>(json);
  if (text.size() == 7) text += "ff";
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    throw JsonError("expected a colour, found " + json.dump());
  }
  value = Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

void ReadJson(const Json& json, JsonDocument& value) {
  value = JsonDocument();
  value.Root() = json;
}

void WriteJson(Json& json, bool value) { json = value; }
void WriteJson(Json& json, int value) { json = value; }
void WriteJson(Json& json, int64_t value) { json = value; }
void WriteJson(Json& json, double value) { json = value; }
void WriteJson(Json& json, const std::string& value) { json = value; }
void WriteJson(Json& json, const JsonDocument& value) { json = value.Root(); }

void WriteJson(Json& json, float value) {
  // Through the shortest text, so that 0.1f is written as 0.1.
  const std::string text = fmt::format("{}", value);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  json = number;
}

void WriteJson(Json& json, Vec2 value) { WriteJson(json, std::vector{value.x, value.y}); }

void WriteJson(Json& json, Color value) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  json = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

}  // namespace Engine
