#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// Typed JSON without the parser's header. A record lists its fields once, for reading and writing:
//
//   struct Reward {
//     ResourceType Resource{};
//     int Amount = 1;
//     void Bind(JsonFields& field) {
//       field("Resource", Resource);
//       field("Amount", Amount);
//     }
//   };
//
// An absent member keeps the record's default. A wrong type, a number out of range and a null
// (but for texts, optionals and `field.Nullable`) throw JsonError. Any other type joins in through
// ReadJson and WriteJson overloads in its own namespace.
namespace Engine {

using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonDocument {
 public:
  JsonDocument();
  static JsonDocument Parse(std::string_view text);

  Json& Root() { return *_root; }
  const Json& Root() const { return *_root; }
  std::string Text(int indent = -1) const;

 private:
  std::shared_ptr<Json> _root;
};

// The untyped steps from which the bindings are made.
namespace JsonTree {
bool IsNull(const Json& json);
bool IsString(const Json& json);
bool IsObject(const Json& json);
bool IsArray(const Json& json);
void ExpectObject(const Json& json);
const Json* FindMember(const Json& object, std::string_view name);
void ForEachItem(const Json& array, const std::function<void(const Json&)>& visit);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddItem(Json& array);
Json& AddMember(Json& object, std::string_view name);
// For a name that the object cannot hold yet: no search, so a long object is written in proportion to its
// size.
Json& AddNewMember(Json& object, std::string_view name);
[[noreturn]] void FailIn(std::string_view member, const JsonError& error);
// A text from the document as an error may quote it.
std::string Excerpt(std::string_view text);
}  // namespace JsonTree

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Vec2& value);   // [x, y]
void ReadJson(const Json& json, Color& value);  // "#rrggbb" or "#rrggbbaa"
void ReadJson(const Json& json, JsonDocument& value);

void WriteJson(Json& json, bool value);
void WriteJson(Json& json, int value);
void WriteJson(Json& json, int64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, const std::string& value);
void WriteJson(Json& json, Vec2 value);
void WriteJson(Json& json, Color value);
void WriteJson(Json& json, const JsonDocument& value);

class JsonFields;

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) { record.Bind(fields); };

template <JsonRecord T>
void ReadJson(const Json& json, T& record);
template <JsonRecord T>
void WriteJson(Json& json, const T& record);
template <class T>
void ReadJson(const Json& json, std::optional<T>& value);
template <class T>
void WriteJson(Json& json, const std::optional<T>& value);
template <class T>
void ReadJson(const Json& json, std::vector<T>& list);
template <class T>
void WriteJson(Json& json, const std::vector<T>& list);
template <class K, class V, class C>
void ReadJson(const Json& json, std::map<K, V, C>& map);
template <class K, class V, class C>
void WriteJson(Json& json, const std::map<K, V, C>& map);

// Written as its number; read from a member's name or from any number, so check IsDefined.
template <NamedEnum E>
void ReadJson(const Json& json, E& value) {
  if (JsonTree::IsString(json)) {
    std::string name;
    ReadJson(json, name);
    const std::optional<E> member = EnumNamed<E>(name);
    value = member ? *member : throw JsonError("unknown name \"" + JsonTree::Excerpt(name) + "\"");
  } else {
    int number = 0;
    ReadJson(json, number);
    value = static_cast<E>(number);
  }
}
template <NamedEnum E>
void WriteJson(Json& json, E value) {
  WriteJson(json, static_cast<int>(value));
}

class JsonFields {
 public:
  explicit JsonFields(const Json& source) : _source(&source) { JsonTree::ExpectObject(source); }
  explicit JsonFields(Json* target) : _target(target) { JsonTree::MakeObject(*target); }

  bool IsReading() const { return _source != nullptr; }

  template <class T>
  void operator()(std::string_view name, T& value) {
    if (_target) return WriteJson(JsonTree::AddMember(*_target, name), value);
    try {
      if (const Json* member = JsonTree::FindMember(*_source, name)) ReadJson(*member, value);
    } catch (const JsonError& error) {
      JsonTree::FailIn(name, error);
    }
  }

  // A null reads as the empty value.
  template <class T>
  void Nullable(std::string_view name, T& value) {
    const Json* member = _source ? JsonTree::FindMember(*_source, name) : nullptr;
    if (member && JsonTree::IsNull(*member)) {
      value = T{};
    } else {
      (*this)(name, value);
    }
  }

  template <class T>
  void Required(std::string_view name, T& value) {
    if (_source && !JsonTree::FindMember(*_source, name)) JsonTree::FailIn(name, JsonError("missing"));
    (*this)(name, value);
  }

 private:
  const Json* _source = nullptr;
  Json* _target = nullptr;
};

template <JsonRecord T>
void ReadJson(const Json& json, T& record) {
  JsonFields fields(json);
  record.Bind(fields);
}
template <JsonRecord T>
void WriteJson(Json& json, const T& record) {
  JsonFields fields(&json);
  const_cast<T&>(record).Bind(fields);  // Writing only reads the fields.
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
  value.reset();
  if (!JsonTree::IsNull(json)) ReadJson(json, value.emplace(T()));
}
template <class T>
void WriteJson(Json& json, const std::optional<T>& value) {
  if (value) WriteJson(json, *value);
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& list) {
  list.clear();
  JsonTree::ForEachItem(json, [&](const Json& item) {
    T value{};
    ReadJson(item, value);
    list.push_back(std::move(value));
  });
}
template <class T>
void WriteJson(Json& json, const std::vector<T>& list) {
  JsonTree::MakeArray(json);
  for (const T& item : list) WriteJson(JsonTree::AddItem(json), item);
}

// Member names as map keys: texts, numbers or enumeration names.
template <class K>
K ParseJsonKey(const std::string& name) {
  if constexpr (std::is_same_v<K, std::string>) {
    return name;
  } else {
    if constexpr (NamedEnum<K>) {
      if (const std::optional<K> member = EnumNamed<K>(name)) return *member;
    }
    K key{};
    ReadJson(JsonDocument::Parse(name).Root(), key);
    return key;
  }
}
template <class K>
std::string JsonKey(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (NamedEnum<K>) {
    return NameOf(key);
  } else {
    return std::to_string(key);
  }
}

template <class K, class V, class C>
void ReadJson(const Json& json, std::map<K, V, C>& map) {
  map.clear();
  JsonTree::ForEachMember(json, [&](const std::string& name, const Json& member) {
    ReadJson(member, map[ParseJsonKey<K>(name)]);
  });
}
template <class K, class V, class C>
void WriteJson(Json& json, const std::map<K, V, C>& map) {
  JsonTree::MakeObject(json);
  for (const auto& [key, value] : map) WriteJson(JsonTree::AddNewMember(json, JsonKey(key)), value);
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}
template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(JsonDocument::Parse(text).Root());
}
template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
  JsonDocument document;
  WriteJson(document.Root(), value);
  return document.Text(indent);
}

}  // namespace Engine
