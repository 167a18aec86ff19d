#pragma once

#include "sdk/consent.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

// Consent is not required by default. The mode "required" shows the form until it has been answered once;
// "fail" breaks the update, "fail_load" and "fail_show" the form.
class LocalConsent : public StandIn, public IConsent {
 public:
  LocalConsent() : StandIn("consent", {"ok", "required", "fail", "fail_load", "fail_show", "silent"}) {}

  Task<> UpdateAsync(ConsentRequest request) override;
  ConsentStatus Status() const override { return _status; }
  Task<> LoadFormAsync() override;
  Task<> ShowFormAsync() override;

 private:
  void FailIn(const std::string& mode) const;

  ConsentStatus _status = ConsentStatus::Unknown;
};

}  // namespace Sdk
