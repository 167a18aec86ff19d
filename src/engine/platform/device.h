#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/current.h"
#include "engine/reactive/subject.h"

namespace Engine {

// What the game knows of the machine and of its own run. The host (window or driver) fills it in.
class Device : public Current<Device> {
 public:
  std::string version;
  // Empty when nothing is to be stored.
  std::string dataDir;
  std::string id = "local-device";
  // In English: "German".
  std::string language = "English";
  bool darkMode = false;
  bool online = true;
  bool focused = true;
  int targetFrameRate = 60;

  // The link with which the application was opened, and those that reach it while it runs.
  std::string launchUrl;
  Subject<std::string> deepLinkActivated;

  std::string clipboard;
  Subject<std::string> clipboardChanged;
  Subject<std::string> urlOpened;
  Subject<bool> focusChanged;
  Subject<> quitting;
  CancellationTokenSource exit;
};

namespace Application {

inline constexpr bool IsEditor = false;
inline constexpr bool IsDevelopmentBuild = false;

inline const std::string& Version() { return Device::Get().version; }
// The path of `name` in the data folder.
inline std::string DataPath(const std::string& name) { return Device::Get().dataDir + "/" + name; }
inline const std::string& DeviceId() { return Device::Get().id; }
inline const std::string& SystemLanguage() { return Device::Get().language; }
inline bool IsDarkMode() { return Device::Get().darkMode; }
inline bool IsOnline() { return Device::Get().online; }
inline bool IsFocused() { return Device::Get().focused; }
inline void SetTargetFrameRate(int rate) { Device::Get().targetFrameRate = rate; }

// Not raised for the launch itself; a loss is raised once before quit.
inline const Observable<bool>& OnFocusChanged() { return Device::Get().focusChanged; }
inline const Observable<>& OnQuit() { return Device::Get().quitting; }
inline const std::string& LaunchUrl() { return Device::Get().launchUrl; }
inline const Observable<std::string>& OnDeepLink() { return Device::Get().deepLinkActivated; }
inline CancellationToken ExitToken() { return Device::Get().exit.Token(); }

void CopyToClipboard(const std::string& text);
void OpenUrl(const std::string& url);
// Milliseconds, or -1 when offline. Nothing is sent.
Task<int> Ping(const std::string& host);

}  // namespace Application
}  // namespace Engine
