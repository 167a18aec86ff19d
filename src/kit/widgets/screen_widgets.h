#pragma once

#include <string>

#include "engine/ui/text.h"
#include "utility/namespaces.h"

namespace Corvane {

// Fits its node to the part of the screen that no notch or system bar covers.
class SafeArea : public Component {
 public:
  void RefreshSafeAreaAnchors();

 protected:
  void OnCreate() override { RefreshSafeAreaAnchors(); }
};

class SafeAreaShift : public Component {
 public:
  float yShift = -30;
};

class FPSMeterUIView : public Component {
 public:
  explicit FPSMeterUIView(Ref<Text> displayText, float updateInterval = 0.1f)
      : _displayText(std::move(displayText)), _updateInterval(updateInterval) {}

 private:
  void Update() override;

  Ref<Text> _displayText;
  float _updateInterval;
  float _timePassed = 0;
  double _sessionTime = 0;
  double _sessionFrames = 0;
};

// The system's own full-screen notice, which this platform lacks.
namespace NativeFullScreen {
void Show(const std::string& title, const std::string& message);
void Dismiss();
}  // namespace NativeFullScreen

}  // namespace Corvane
