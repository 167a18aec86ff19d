/*
 * Declares the service that tells whether there is a connection and lets callers wait for one,
 * with the two flags for its start-up wait. The popup template and the flags come through the
 * constructor, the other services later through Construct, so the constructor cannot use them.
 */
#pragma once

#include "engine/core/json.h"
#include "framework/system/i_network_service.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class ISystemService;
class IUIService;

struct NetworkSettings {
  // Holds start-up until there is a connection.
  bool WaitInInitialize = true;
  bool WaitInInitializeWithUI = true;

  // The strings are the keys in the settings data; a renamed key no longer matches existing files.
  void Bind(JsonFields& field) {
    field("WaitInInitialize", WaitInInitialize);
    field("WaitInInitializeWithUI", WaitInInitializeWithUI);
  }
};

class NetworkService : public Initializable, public INetworkService {
 public:
  // Without a template there is no popup.
  NetworkService(ViewTemplate noInternetUIViewTemplate, NetworkSettings settings)
      : _noInternetUIViewTemplate(std::move(noInternetUIViewTemplate)), _settings(settings) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService, Ref<ISystemService> systemService);

  bool HasConnection() const override;
  Task<> WaitNetworkAsync(CancellationToken token, bool withUI) override;

 protected:
  Task<> OnInitializeAsync(CancellationToken token) override;

 private:
  ViewTemplate _noInternetUIViewTemplate;
  NetworkSettings _settings;
  Ref<IUIService> _uiService;
  Ref<ISystemService> _systemService;
};

}  // namespace Corvane
