#pragma once

#include <string>

#include "kit/views/i_ui_service.h"

namespace Corvane {

// Keeps its node in the anchor registry while it is enabled.
class ShibariScreenBinder : public Component, public IDisposable {
 public:
  explicit ShibariScreenBinder(std::string shibariName = {}) : _shibariName(std::move(shibariName)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<IUIService> uiService) { Initialize(std::move(uiService), _shibariName); }

  void Initialize(Ref<IUIService> uiService, std::string shibariName) {
    _uiService = std::move(uiService);
    SetShibariName(std::move(shibariName));
  }
  // The old name stays registered.
  void SetShibariName(std::string shibariName) {
    _shibariName = std::move(shibariName);
    AddToContext();
  }
  void Dispose() override {
    OnDisable();
    _uiService = nullptr;
  }

 protected:
  void OnEnable() override { AddToContext(); }
  void OnDisable() override {
    if (_uiService) _uiService->RemoveFromContext(_shibariName);
  }
  // One that was registered while inactive is never disabled.
  void OnDestroy() override {
    if (_uiService && _uiService->ShibariContext().Find(_shibariName).Get() == &GetNode()) OnDisable();
  }

 private:
  void AddToContext() {
    if (_uiService && !_shibariName.empty()) _uiService->AddToContext(_shibariName, GetNode());
  }

  std::string _shibariName;
  Ref<IUIService> _uiService;
};

}  // namespace Corvane
