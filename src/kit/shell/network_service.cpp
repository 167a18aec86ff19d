/*
 * Holds callers back until the game may go on, either online or with leave to play offline.
 * Initialization runs the same wait when the settings ask for it, with or without a popup.
 */
#include "kit/shell/network_service.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "framework/system/i_system_service.h"
#include "kit/views/i_ui_service.h"
#include "kit/views/no_internet_view.h"
#include "utility/platform/network_utility.h"

namespace Corvane {

void NetworkService::Construct(Ref<IUIService> uiService, Ref<ISystemService> systemService) {
  _uiService = std::move(uiService);
  _systemService = std::move(systemService);
}

Task<> NetworkService::OnInitializeAsync(CancellationToken token) {
  return _settings.WaitInInitialize ? WaitNetworkAsync(token, _settings.WaitInInitializeWithUI) : Task<>();
}

bool NetworkService::HasConnection() const {
  return _systemService->CanPlayOffline() || NetworkUtility::HasConnection();
}

Task<> NetworkService::WaitNetworkAsync(CancellationToken token, bool withUI) {
  if (HasConnection()) co_return;
  // Decided once, so that the popup is closed at the end only if this call opened it. Without a
  // template the wait still goes on, with just a log line to show for it.
  const bool withPopup = withUI && _noInternetUIViewTemplate;
  if (withPopup) {
    co_await _uiService->OpenViewAsync(_noInternetUIViewTemplate, std::make_shared<NoInternetUIViewModel>(),
                                       token, {.asPopup = true});
  } else if (withUI) {
    Log::Info("The network service has no template for the no-internet popup");
  }
  co_await WaitUntil([this] { return HasConnection(); }, token);
  if (withPopup) co_await _uiService->TryCloseViewAsync<NoInternetUIViewModel>(token);
}

}  // namespace Corvane
