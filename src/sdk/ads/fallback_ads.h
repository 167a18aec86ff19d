#pragma once

#include <cstdint>
#include <memory>

#include "sdk/ads/ad_mediation.h"

namespace Sdk {

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };
ENUM_NAMES(AdValuePrecision, Unknown, Estimated, PublisherProvided, Precise)

struct AdValue {
  int64_t micros = 0;
  std::string currencyCode;
  AdValuePrecision precision{};
};

// The ad network that serves when the mediation SDK has nothing. Its ads are objects; dropping one
// destroys it.
class IFallbackAds : public virtual Engine::Object {
 public:
  enum class Position { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

  struct RequestConfiguration {
    bool personalized = false;
    bool underAgeOfConsent = false;
  };

  // In density-independent units.
  struct Size {
    int width = 0;
    int height = 0;
  };
  static constexpr int FullWidth = -1;

  // Can be shown once.
  class FullScreenAd {
   public:
    virtual ~FullScreenAd() = default;
    virtual const AdEvents<AdValue>& Events() const = 0;
    virtual bool CanShowAd() const = 0;
    virtual void Show(std::function<void()> onReward) = 0;
  };

  // Appears as soon as it has loaded, unless it was hidden.
  class View {
   public:
    virtual ~View() = default;
    virtual const AdEvents<AdValue>& Events() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Engine::Vec2 SizeInPixels() const = 0;
  };

  // Without an ad, the text says why.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::string& error)>;

  virtual void SetPauseAppInBackground(bool pause) = 0;
  virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetRequestConfiguration(RequestConfiguration configuration) = 0;
  virtual void Start(std::function<void()> onInitialized) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void Load(AdKind kind, const std::string& unit, LoadCallback onLoaded) = 0;
  virtual Size GetAnchoredAdaptiveSize(int width) const = 0;
  virtual std::shared_ptr<View> CreateView(const std::string& unit, Size size, Position position) = 0;
  // In pixels from the top left.
  virtual std::shared_ptr<View> CreateView(const std::string& unit, Size size, int x, int y) = 0;
};

}  // namespace Sdk
