#pragma once

#include <vector>

#include "platform_services/languages/language_view_model.h"

namespace Lexora {

class LanguageTutorial;

// Offers the second language step by step, starting where the player last left off.
class LanguageUIView : public FadingView<LanguageUIViewModel> {
 public:
  explicit LanguageUIView(std::vector<Ref<LanguageTutorial>> steps) : _steps(std::move(steps)) {}

 protected:
  Task<> OnOpenAsync(CancellationToken) override;

 private:
  void SetCurrentStep();
  void OnAccept();
  void OnReject();
  void SaveStep() const;

  std::vector<Ref<LanguageTutorial>> _steps;
  int _stepIndex = 0;
};

Ref<LanguageUIView> BuildLanguageTutorial(Node& parent);

}  // namespace Lexora
