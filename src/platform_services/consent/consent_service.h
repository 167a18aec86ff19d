#pragma once

#include <string_view>

#include "platform_services/api/i_consent_service.h"
#include "platform_services/consent/consent_settings.h"
#include "sdk/consent.h"

namespace Corvane {

// Gathers the privacy consent once per run. Start-up waits for the form, which stands over the loading
// screen.
class ConsentService : public Initializable, public IConsentService {
 public:
  explicit ConsentService(std::shared_ptr<const ConsentSettings> settings) : _settings(std::move(settings)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Sdk::IConsent> sdk) { _sdk = sdk; }

  const ReactiveProperty<bool>& IsResolved() const override { return _isResolved; }
  const ReactiveProperty<bool>& IsPersonalized() const override { return _isPersonalized; }
  const ReactiveProperty<bool>& IsEurArea() const override { return _isEurArea; }
  const ReactiveProperty<bool>& IsAttGranted() const { return _isAttGranted; }
  bool IsForFamily() const override { return _settings->IsForFamily; }

  static bool ArePurposesGranted(std::string_view purposeConsents);

 protected:
  Task<> OnInitializeAsync(CancellationToken) override;

 private:
  // Answers how it went, for the log.
  Task<std::string> GatherAsync();
  void ReadConsentState();

  std::shared_ptr<const ConsentSettings> _settings;
  Ref<Sdk::IConsent> _sdk;
  ReactiveProperty<bool> _isResolved, _isPersonalized, _isEurArea, _isAttGranted;
};

}  // namespace Corvane
