/*
 * Fits a node to the safe area, shows frame rates and logs the calls for a full-screen notice.
 */
#include "kit/widgets/screen_widgets.h"

#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace Corvane {

void SafeArea::RefreshSafeAreaAnchors() {
  const Rect& area = Stage::Get().SafeArea();
  // Anchors are shares of the canvas: an area starting at 50 on a width of 1000 gives 0.05.
  GetNode().SetAnchors(area.min / CanvasSize, area.max / CanvasSize);
}

void FPSMeterUIView::Update() {
  const float frameTime = Time::UnscaledDeltaTime();
  ++_sessionFrames;
  _sessionTime += frameTime;
  _timePassed += frameTime;
  if (_timePassed < _updateInterval) return;
  _timePassed = 0;
  if (_displayText) {
    // The first figure is the rate of this frame alone: 0.02 seconds give 50.0.
    _displayText->SetText(
        fmt::format("FPS: {:.1f}\nAvg FPS: {:.1f}", 1 / frameTime, _sessionFrames / _sessionTime));
  }
}

void NativeFullScreen::Show(const std::string& title, const std::string& message) {
  Log::Info("[NFS] Show: {} - {}", title, message);
}

void NativeFullScreen::Dismiss() { Log::Info("[NFS] Dismiss"); }

}  // namespace Corvane
