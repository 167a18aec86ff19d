/*
 * Defines the vocabulary that providers, settings and impression listeners share: formats,
 * positions, networks and the record of a paid impression.
 */
#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace Corvane {

// The names below are listed separately, so a new member has to be added in both places.
enum class AdPosition {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Center,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};
ENUM_NAMES(AdPosition, TopLeft, TopCenter, TopRight, CenterLeft, Center, CenterRight, BottomLeft,
           BottomCenter, BottomRight)

enum class AdNetwork { Max, Admob };
ENUM_NAMES(AdNetwork, Max, Admob)

enum class AdFormat { Banner, Interstitial, Rewarded, Mrec };
ENUM_NAMES(AdFormat, Banner, Interstitial, Rewarded, Mrec)

inline namespace AdFormatExtensions {
constexpr bool IsExpensive(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}
}  // namespace AdFormatExtensions

// One paid impression.
struct AdImpressionData {
  // Value-initialised to the first enumerator: an unfilled record reads as a Max banner.
  AdNetwork Mediation{};
  AdFormat Format{};
  std::string Network;
  std::string AdUnitId;
  std::string Placement;
  double Revenue = 0;
  std::string Currency;
  std::string Precision;

  // As app analytics and the social SDK name them.
  std::string PlatformName() const { return Mediation == AdNetwork::Admob ? "Admob" : "AppLovin"; }
  // Under Admob the Network field is ignored; under Max it is returned as it stands, even when
  // empty.
  std::string SourceName() const { return Mediation == AdNetwork::Admob ? "Simple Admob" : Network; }
};

}  // namespace Corvane
