#pragma once

#include "engine/core/json.h"
#include "utility/namespaces.h"

namespace Corvane {

// Binds a list of records whose null entries are dropped. A null list is an absent one.
template <class T>
void BindSkippingNulls(JsonFields& field, std::string_view name, std::optional<std::vector<T>>& list) {
  if (!field.IsReading()) return field(name, list);
  std::optional<std::vector<std::optional<T>>> entries;
  field(name, entries);
  if (!entries) return;
  list.emplace();
  for (std::optional<T>& entry : *entries) {
    if (entry) list->push_back(std::move(*entry));
  }
}

template <class T>
void BindSkippingNulls(JsonFields& field, std::string_view name, std::vector<T>& list) {
  std::optional bound(list);
  BindSkippingNulls(field, name, bound);
  list = std::move(*bound);
}

}  // namespace Corvane
