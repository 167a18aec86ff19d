#include "kit/audio/control_feedback.h"

#include "sdk/crash_reporter.h"

namespace Corvane {

void ButtonAudio::OnButtonPress() {
  if (_service) return AudioFeedback::OnButtonPress();
  // The way up to the root says more than a call stack would: it names the view.
  std::string message = "[MANUAL] ButtonAudio error.";
  for (const Node* node = &GetNode(); node; node = node->Parent()) message += " " + node->Name();
  Sdk::ReportNonFatal(message);
}

}  // namespace Corvane
