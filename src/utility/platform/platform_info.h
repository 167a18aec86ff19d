/*
 * Fixes facts about the build's platform as compile-time constants, so code can branch on them
 * without asking the device.
 */
#pragma once

namespace Corvane {

namespace PlatformInfo {
constexpr bool IsTestFlightOrSandboxReceipt() { return false; }
}  // namespace PlatformInfo

namespace PlatformUtility {

#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr bool IsMobileDevice = true;
#else
inline constexpr bool IsMobileDevice = false;
#endif
inline constexpr bool IsEditorDeviceSimulator = false;
// With the simulator flag false, this equals IsMobileDevice.
inline constexpr bool IsListeningTouchInput = IsMobileDevice || IsEditorDeviceSimulator;

}  // namespace PlatformUtility
}  // namespace Corvane
