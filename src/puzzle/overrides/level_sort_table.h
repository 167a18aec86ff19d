#pragma once

#include <string>
#include <vector>

#include "framework/settings/remote_serializable.h"
#include "utility/tooling/editor_tools.h"

namespace Lexora {

// Reorders the level table at start-up. An empty list does nothing; Names runs after Order.
struct LevelSortTable {
  // Positions in the authored table, from 1.
  std::vector<int> Order;
  std::vector<int> Indices;
  // Short names.
  std::vector<std::string> Names;

  void Bind(JsonFields& field) {
    field("Order", Order);
    field("Indices", Indices);
    field("Names", Names);
  }
};

struct LevelSortTableRemoteModel {
  std::vector<int> Order;
  std::vector<std::string> Names;

  void Bind(JsonFields& field) {
    field.Nullable("Order", Order);
    field.Nullable("Names", Names);
  }
  void FromSettings(const LevelSortTable& table) { *this = {table.Order, table.Names}; }
  void ToSettings(LevelSortTable& table) const {
    table.Order = Order;
    table.Names = Names;
  }
};

class LevelSortTableSerializable : public RemoteSerializableBase<LevelSortTable, LevelSortTableRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "LevelSortTable"; }
  void SerializeToFile() const { FileUtility::SaveText("Save waves JSON", TokenName(), SerializeJson()); }
};

}  // namespace Lexora
