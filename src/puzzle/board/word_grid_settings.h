#pragma once

#include <map>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "utility/namespaces.h"

namespace Lexora {

// The board's limits and the timing of its matches, in seconds and canvas units.
struct WordGridSettings {
  int MaxRows = 6;
  int MaxColumns = 4;
  // The height of the field background by the number of rows.
  std::map<int, float> FieldHeightData;
  // A sub-category's row gathers into a stack; otherwise it slides together.
  bool UseNewCollapseAnimation = false;
  float CascadeHighlightStepDelay = 0.1f;
  float CascadeHighlightDuration = 0.2f;
  float CascadeHighlightLiftY = 15;
  float CollapseStackDuration = 0.3f;
  float StackLiftY = 8;
  float StackGatherStepDelay = 0.1f;
  float GatherStretchPerSlot = 0.05f;
  float NewTileDropHeight = 32;
  float NewTileDropDuration = 0.25f;
  float NewTileHighlightFadeDuration = 0.3f;
  float FlatSlideDuration = 0.4f;
  float FlatSlideDistance = 1080;
  float FlatDropdownStepDelay = 0.05f;

  void Bind(JsonFields& field) {
    field("MaxRows", MaxRows);
    field("MaxColumns", MaxColumns);
    field.Required("FieldHeightData", FieldHeightData);
    field("UseNewCollapseAnimation", UseNewCollapseAnimation);
    field("CascadeHighlightStepDelay", CascadeHighlightStepDelay);
    field("CascadeHighlightDuration", CascadeHighlightDuration);
    field("CascadeHighlightLiftY", CascadeHighlightLiftY);
    field("CollapseStackDuration", CollapseStackDuration);
    field("StackLiftY", StackLiftY);
    field("StackGatherStepDelay", StackGatherStepDelay);
    field("GatherStretchPerSlot", GatherStretchPerSlot);
    field("NewTileDropHeight", NewTileDropHeight);
    field("NewTileDropDuration", NewTileDropDuration);
    field("NewTileHighlightFadeDuration", NewTileHighlightFadeDuration);
    field("FlatSlideDuration", FlatSlideDuration);
    field("FlatSlideDistance", FlatSlideDistance);
    field("FlatDropdownStepDelay", FlatDropdownStepDelay);
  }
};

}  // namespace Lexora
