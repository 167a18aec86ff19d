/*
 * Passes clipboard and link requests on through the current Device, and answers pings from its
 * online flag.
 */
#include "engine/platform/device.h"

#include "engine/async/waits.h"

namespace Engine::Application {
namespace {

Task<int> AnswerPing() {
  co_await NextFrame();
  co_return IsOnline() ? 1 : -1;
}

}  // namespace

void CopyToClipboard(const std::string& text) {
  // Stored before the notice, so listeners can read the new text.
  Device::Get().clipboard = text;
  Device::Get().clipboardChanged.OnNext(text);
}

void OpenUrl(const std::string& url) { Device::Get().urlOpened.OnNext(url); }

Task<int> Ping(const std::string&) { return AnswerPing(); }

}  // namespace Engine::Application
