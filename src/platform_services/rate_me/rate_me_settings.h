#pragma once

#include <vector>

#include "framework/settings/remote_serializable.h"

namespace Corvane {

struct RateMeSettings {
  bool Enable = true;
  // The prompt comes after these levels, counted from 1.
  std::vector<int> Levels;

  void Bind(JsonFields& field) {
    field("Enable", Enable);
    field.Nullable("Levels", Levels);
  }
};

// A document replaces both values: one without levels leaves none.
struct RateMeRemoteModel : RateMeSettings {
  void FromSettings(const RateMeSettings& settings) { *this = {settings}; }
  void ToSettings(RateMeSettings& settings) const { settings = *this; }
};

class RateMeSettingsSerializable : public RemoteSerializableBase<RateMeSettings, RateMeRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "RateMeSettings"; }
};

}  // namespace Corvane
