/*
 * Turns text into an ordered JSON tree and moves values between that tree and C++ types. Parse
 * feeds the library's SAX events to a TreeBuilder, which places each value in the innermost open
 * container and hands over the finished tree. The ReadJson overloads check a value's kind before
 * they store it and report a mismatch as JsonError. FailIn puts a member's name before such a
 * message, so an error from deep inside reads like a path.
 */
#include "engine/core/json.h"

#include "engine/core/log.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

namespace Engine {
namespace {

// Copying and writing a document recurse, so depth from outside must be bounded.
constexpr size_t MaxDepth = 64;

void Expect(bool holds, const char* kind, const Json& json) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

// Goes through long double so that a whole number may be written in any form: 5, 5.0 and 5e0 all
// read as 5, while 5.5 differs from its truncation and throws.
template <class T>
T ReadInteger(const Json& json) {
  Expect(json.is_number(), "a whole number", json);
  const auto number = json.get<long double>();
  if (number != std::trunc(number)) throw JsonError("expected a whole number, found " + Excerpt(json.dump()));
  // The cast below is undefined for a number that T cannot hold, so the range is tested first:
  // 3000000000 is refused for int and taken for int64_t.
  if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
    throw JsonError("number out of range: " + Excerpt(json.dump()));
  }
  return static_cast<T>(number);
}

// Builds the tree itself, because the library's own ways cost the square of the size: keeping an
// object's order checks every member for a repeated name, and a parse with a depth check sweeps the
// whole parent after each closed object.
class TreeBuilder : public nlohmann::json_sax<Json> {
 public:
  Json Take() { return std::move(_root); }

  // Place returns the address of the stored value, which is never null; converted to bool it tells
  // the parser to go on.
  bool null() override { return Place(nullptr); }
  bool boolean(bool value) override { return Place(value); }
  bool number_integer(number_integer_t value) override { return Place(value); }
  bool number_unsigned(number_unsigned_t value) override { return Place(value); }
  bool number_float(number_float_t value, const string_t&) override { return Place(value); }
  bool string(string_t& value) override { return Place(std::move(value)); }
  bool binary(binary_t& value) override { return Place(std::move(value)); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  // Keeps the name until the event of its value arrives. Place uses it at once, for a container
  // too, so one pending name is enough at any depth.
  bool key(string_t& name) override {
    _key = std::move(name);
    return true;
  }

  // Throwing ends the parse here, which is why Parse can ignore the result of sax_parse.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    throw JsonError(error.what());
  }

 private:
  // Few members are looked up by walking them; a long object keeps an index of its names.
  static constexpr size_t WalkedMembers = 16;

  // An open container. The pointer stays good because a parent gains nothing while its child is
  // open, so its storage does not move. `names` maps a member's name to its position and stays
  // empty while the object is short.
  struct Level {
    Json* container;
    std::unordered_map<std::string, size_t> names;
  };

  // Stores the value as the root, at the end of an open list or under the pending name, and
  // returns its new address so that Open can descend into it.
  Json* Place(Json value) {
    if (_open.empty()) return &(_root = std::move(value));
    Level& level = _open.back();
    if (level.container->is_array())
      return &level.container->get_ref<Json::array_t&>().emplace_back(std::move(value));

    // A repeated name keeps its first place and takes the last value.
    auto& members =
        static_cast<std::vector<Json::object_t::value_type>&>(level.container->get_ref<Json::object_t&>());
    // {"a": 1, "b": 2, "a": 3} ends as a = 3 followed by b = 2.
    if (const std::optional<size_t> at = Find(level, members))
      return &(members[*at].second = std::move(value));
    // The 17th distinct name finds 16 members and no index, so the names of all 16 are entered
    // first. From then on the index is not empty, and each new member adds just its own name.
    if (!level.names.empty() || members.size() == WalkedMembers) {
      if (level.names.empty())
        for (size_t i = 0; i < members.size(); ++i) level.names.emplace(members[i].first, i);
      // Must come before the append: size() is still the position the new member will get, and
      // _key has not been moved away yet.
      level.names.emplace(_key, members.size());
    }
    return &members.emplace_back(std::move(_key), std::move(value)).second;
  }

  // Looks for the pending name, through the index once there is one and otherwise by walking at
  // most 16 members. It gives a position, which stays valid when the vector grows.
  std::optional<size_t> Find(const Level& level, const auto& members) const {
    if (!level.names.empty()) {
      const auto found = level.names.find(_key);
      return found == level.names.end() ? std::nullopt : std::optional(found->second);
    }
    for (size_t i = 0; i < members.size(); ++i) {
      if (members[i].first == _key) return i;
    }
    return std::nullopt;
  }

  bool Open(Json container) {
    // Tested before the container is placed: 64 may be open at once, and the 65th throws.
    if (_open.size() >= MaxDepth) throw JsonError("nested too deeply");
    Json* placed = Place(std::move(container));
    _open.push_back({placed, {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json _root;
  std::vector<Level> _open;
  std::string _key;
};

}  // namespace

// Copies of a document share this root, so a change made through one shows in the others.
JsonDocument::JsonDocument() : _root(std::make_shared<Json>()) {}

JsonDocument JsonDocument::Parse(std::string_view text) {
  TreeBuilder builder;
  // Translates what the library itself throws. A JsonError from the builder is no Json::exception
  // and passes through unchanged.
  try {
    Json::sax_parse(text, &builder);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
  JsonDocument document;
  document.Root() = builder.Take();
  return document;
}

std::string JsonDocument::Text(int indent) const {
  // With `replace`, bytes that are not valid UTF-8 become the replacement character instead of
  // making dump throw.
  return _root->dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace JsonTree {

bool IsNull(const Json& json) { return json.is_null(); }
bool IsString(const Json& json) { return json.is_string(); }
bool IsObject(const Json& json) { return json.is_object(); }
bool IsArray(const Json& json) { return json.is_array(); }
void ExpectObject(const Json& json) { Expect(json.is_object(), "an object", json); }

// The search walks the members in order, so its cost grows with the object's length.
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
      // With a bad value under "b" inside "a", the inner call throws "b: ..." and the outer one
      // turns it into "a: b: ...".
      FailIn(member.key(), error);
    }
  }
}

void MakeArray(Json& json) { json = Json::array(); }
void MakeObject(Json& json) { json = Json::object(); }
// The reference goes stale when the array grows again, so fill the item before adding the next.
Json& AddItem(Json& array) { return array.emplace_back(); }
Json& AddMember(Json& object, std::string_view name) { return object[std::string(name)]; }
// Appends to the vector beneath the ordered map. A name that is already there would be stored
// twice.
Json& AddNewMember(Json& object, std::string_view name) {
  auto& members = static_cast<std::vector<Json::object_t::value_type>&>(object.get_ref<Json::object_t&>());
  return members.emplace_back(std::string(name), nullptr).second;
}

// Without the Engine:: prefix the name would resolve to this function itself and recurse without
// end.
std::string Excerpt(std::string_view text) { return Engine::Excerpt(text); }

void FailIn(std::string_view member, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", Excerpt(member), error.what()));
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
  // 1e39 fits a double but no float, and is refused here before the cast.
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
  // "#ffcc00" has 7 characters and no alpha, so it becomes the opaque "#ffcc00ff".
  if (text.size() == 7) text += "ff";
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so stopping early marks a bad
  // text. Eight digits always fit 32 bits.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    throw JsonError("expected a colour, found " + Excerpt(json.dump()));
  }
  // 0xffcc00ff splits into the colour 0xffcc00 and the low byte 255, which gives an alpha of 1.
  value = Color::Hex(rgba >> 8, (rgba & 255) / 255.f);
}

void ReadJson(const Json& json, JsonDocument& value) {
  // A fresh document comes first, since assigning into the old root would also change the
  // documents that share it.
  value = JsonDocument();
  value.Root() = json;
}

void WriteJson(Json& json, bool value) { json = value; }
void WriteJson(Json& json, int value) { json = value; }
void WriteJson(Json& json, int64_t value) { json = value; }
void WriteJson(Json& json, double value) { json = value; }
void WriteJson(Json& json, const std::string& value) { json = value; }
void WriteJson(Json& json, const JsonDocument& value) { json = value.Root(); }

// Widening 0.1f directly would store 0.10000000149011612.
void WriteJson(Json& json, float value) {
  // Through the shortest text, so that 0.1f is written as 0.1.
  const std::string text = fmt::format("{}", value);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  json = number;
}

void WriteJson(Json& json, Vec2 value) { WriteJson(json, std::vector{value.x, value.y}); }

void WriteJson(Json& json, Color value) {
  // Clamping keeps each channel within two hex digits. 0.5 gives 127.5, which rounds to 128 and is
  // written as 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  json = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

}  // namespace Engine
