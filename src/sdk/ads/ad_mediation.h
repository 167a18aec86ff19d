#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reactive/subject.h"

namespace Sdk {

enum class AdKind { Banner, Interstitial, Rewarded, Mrec };
ENUM_NAMES(AdKind, Banner, Interstitial, Rewarded, Mrec)

struct AdInfo {
  std::string networkName;
  std::string adUnitId;
  std::string placement;
  // In US dollars.
  double revenue = 0;
  std::string revenuePrecision;
};

// What happens to the ads of one kind or unit, on the main thread. `Ad` is the SDK's record of an ad.
template <class Ad>
struct AdEvents {
  Engine::Subject<Ad> loaded;
  // The ad unit and the reason.
  Engine::Subject<std::string, std::string> loadFailed;
  Engine::Subject<> displayFailed;
  Engine::Subject<> hidden;
  Engine::Subject<> rewarded;
  Engine::Subject<Ad> revenuePaid;
};

// The ad-mediation SDK.
class IAdMediation : public virtual Engine::Object {
 public:
  enum class Position {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
  };

  virtual void SetVerboseLogging(bool verbose) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetTestDeviceIds(const std::vector<std::string>& advertisingIds) = 0;
  virtual void Start(std::function<void()> onInitialized) = 0;
  virtual bool IsInitialized() const = 0;
  virtual const AdEvents<AdInfo>& Events(AdKind kind) const = 0;

  // Full-screen ads.
  virtual void Load(AdKind kind, const std::string& unit) = 0;
  virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
  virtual void Show(AdKind kind, const std::string& unit, const std::string& placement) = 0;

  // Banners and medium rectangles load as they are created, and start hidden.
  virtual void CreateBanner(const std::string& unit, Position position, bool adaptive) = 0;
  virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, Engine::Color color) = 0;
  virtual void SetBannerWidth(const std::string& unit, int width) = 0;
  virtual Engine::Rect GetBannerLayout(const std::string& unit) const = 0;
  virtual void CreateMrec(const std::string& unit, Position position) = 0;
  virtual void UpdateMrecPosition(const std::string& unit, Position position) = 0;
  // In density-independent units from the top left.
  virtual void UpdateMrecPosition(const std::string& unit, int x, int y) = 0;
  virtual void ShowView(AdKind kind, const std::string& unit) = 0;
  virtual void HideView(AdKind kind, const std::string& unit) = 0;
  virtual void DestroyView(AdKind kind, const std::string& unit) = 0;
  virtual float GetScreenDensity() const = 0;
};

}  // namespace Sdk
