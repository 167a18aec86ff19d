#pragma once

#include <memory>
#include <utility>

#include "engine/async/task.h"
#include "engine/inject/container.h"
#include "engine/ui/graphic.h"
#include "utility/namespaces.h"

namespace Corvane {

// A model that is also IDisposable is disposed when its view closes.
class IUIViewModel : public virtual Object {};

// Only these views fade; every other open and close is immediate.
class IFadeAbleView {
 public:
  virtual ~IFadeAbleView() = default;
  virtual CanvasGroup& GetCanvasGroup() = 0;
};

// The component on the root of a screen or popup. Made fresh for every opening.
class UIView : public Component {
 public:
  const std::shared_ptr<IUIViewModel>& Model() const { return _model; }
  void SetModel(std::shared_ptr<IUIViewModel> model) {
    _model = std::move(model);
    Own(Subscription([this] { _disposables.Dispose(); }));
  }

  virtual Task<> OpenAsync(CancellationToken token) { return OnOpenAsync(std::move(token)); }
  virtual Task<> CloseAsync(CancellationToken token) {
    _disposables.Dispose();
    return OnCloseAsync(std::move(token));
  }

 protected:
  virtual Task<> OnOpenAsync(CancellationToken) { return {}; }
  virtual Task<> OnCloseAsync(CancellationToken) { return {}; }

  // Disposed when the close begins, so a fading view's buttons are dead.
  DisposableBag _disposables;

 private:
  std::shared_ptr<IUIViewModel> _model;
};

template <class TModel>
class UIViewOf : public UIView {
 public:
  // Throws without a model, or with one of another type.
  TModel& DerivedModel() const { return dynamic_cast<TModel&>(*Ref<IUIViewModel>(Model())); }
};

// What most popups are: a view that fades and is injected.
template <class TModel>
class FadingView : public UIViewOf<TModel>, public IFadeAbleView {
 public:
  CanvasGroup& GetCanvasGroup() override { return *this->GetNode().template GetOrAdd<CanvasGroup>(); }
};

// The shell most views share: the nodes that its template built, handed over as one struct.
//   class ThingView : public ViewWith<FadingView<ThingModel>, ThingControls> { using ViewWith::ViewWith; };
// A part of a view (an icon, a tile, a panel) is built the same way over `Component`. What follows the
// controls goes to the base, as an icon's common parts go to its base icon.
template <class TBase, class TControls>
class ViewWith : public TBase {
 public:
  using Controls = TControls;
  template <class... BaseArgs>
  explicit ViewWith(Controls controls, BaseArgs&&... baseArgs)
      : TBase(std::forward<BaseArgs>(baseArgs)...), _controls(std::move(controls)) {}

 protected:
  Controls _controls;
};

using ViewTemplate = Template<UIView>;

}  // namespace Corvane
