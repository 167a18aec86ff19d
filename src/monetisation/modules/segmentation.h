#pragma once

#include <optional>

#include "framework/system/generic_service.h"
#include "monetisation/api/ads_settings.h"
#include "player_data/api/remote_lists.h"

namespace Lexora {

// The ad pacing of players whose install campaign begins with `Name`.
struct CampaignSettings {
  // Without one, it matches nothing; an empty one matches every campaign.
  std::optional<std::string> Name;
  bool EnableBanner = true;
  int FromLevel = 0;
  std::vector<Corvane::TimerData> TimerData;
  int RewardedFromLevel = 0;
  int BannerFromLevel = 0;

  void Bind(JsonFields& field);
};

struct SegmentationSettings {
  // The object that the ads service reads; set by the installer.
  std::shared_ptr<Corvane::AdsSettings> AdsSettings;
  std::vector<CampaignSettings> Campaigns;

  // Applies the first campaign that matches the stored campaign name.
  void UpdateData();
  void UpdateData(const CampaignSettings& campaign);
  void Bind(JsonFields& field) { field("Campaigns", Campaigns); }
};

struct SegmentationSettingsRemoteModel {
  std::vector<CampaignSettings> Campaigns;

  void Bind(JsonFields& field) { BindSkippingNulls(field, "Campaigns", Campaigns); }
  void FromSettings(const SegmentationSettings& settings) { Campaigns = settings.Campaigns; }
  void ToSettings(SegmentationSettings& settings) const {
    if (!Campaigns.empty()) settings.Campaigns = Campaigns;
  }
};

class SegmentationSettingsSerializable
    : public RemoteSerializableBase<SegmentationSettings, SegmentationSettingsRemoteModel> {
 public:
  using RemoteSerializableBase::RemoteSerializableBase;
  std::string TokenName() const override { return "Segmentation"; }
};

class SegmentationModule : public IGenericServiceModule {
 public:
  explicit SegmentationModule(std::shared_ptr<SegmentationSettings> settings)
      : Settings(std::move(settings)) {}

  void Initialize(Container& injectionContainer) override;
  void Dispose() override { _disposables.Dispose(); }

  const std::shared_ptr<SegmentationSettings> Settings;

 private:
  DisposableBag _disposables;
};

}  // namespace Lexora
