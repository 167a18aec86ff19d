#pragma once

#include "kit/views/ui_view.h"
#include "liveops/api/i_live_ops.h"

namespace Corvane {
class IUIService;
}

namespace Lexora::LiveOps {

// The model of every live-op popup. There is one type, so only one such popup is open at a time.
class LiveOpsViewModel : public IUIViewModel {
 public:
  explicit LiveOpsViewModel(Ref<ILiveOps> liveOps) : _liveOps(std::move(liveOps)) {}

  INJECT_CONSTRUCT
  void Construct(Ref<Container> diContainer, Ref<IUIService> uiService);

  const Ref<ILiveOps>& LiveOps() const { return _liveOps; }
  const Ref<IUIService>& UiService() const { return _uiService; }
  const Ref<Container>& DiContainer() const { return _diContainer; }

  void Close();
  // The info button: the tutorial again, skippable.
  void OpenInfo();
  // Throws for a live-op of another type.
  template <class T>
  T& As() const {
    return dynamic_cast<T&>(*_liveOps);
  }

 private:
  Ref<ILiveOps> _liveOps;
  Ref<IUIService> _uiService;
  Ref<Container> _diContainer;
};

// The base of every live-op popup; what a derived view subscribes ends with the close.
class LiveOpsView : public FadingView<LiveOpsViewModel> {};

}  // namespace Lexora::LiveOps
