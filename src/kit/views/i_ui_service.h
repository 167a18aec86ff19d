#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/collections.h"
#include "framework/lifecycle/initializable.h"
#include "kit/views/ui_view.h"

namespace Corvane {

class IUILocker;

struct OpenOptions {
  bool tryUseFade = true;
  // Takes the one popup slot, closing whatever holds it.
  bool asPopup = false;
};

// Opens view models as views: at most one view per model object and per model type.
class IUIService : public virtual IService {
 public:
  using ModelEvent = Observable<Ref<IUIViewModel>>;
  using Anchors = ObservableDictionary<std::string, Ref<Node>>;

  // Ends when the view is open; at once, silently, when a view of a T is open already.
  template <class T>
  Task<> OpenViewAsync(ViewTemplate viewTemplate, std::shared_ptr<T> viewModel, CancellationToken token = {},
                       OpenOptions options = {}) {
    return Open(std::move(viewTemplate), std::move(viewModel), &Is<T>, std::move(token), options);
  }
  // Ends when the view has closed again; at once when the open is declined.
  template <class T>
  Task<> OpenViewAwaitable(ViewTemplate viewTemplate, std::shared_ptr<T> viewModel,
                           CancellationToken token = {}, OpenOptions options = {}) {
    return UntilClosed(OpenViewAsync(std::move(viewTemplate), viewModel, token, options), viewModel, token);
  }

  virtual Task<> CloseViewAsync(Ref<IUIViewModel> viewModel, CancellationToken token = {},
                                bool tryUseFade = true) = 0;
  template <class T>
  Task<> TryCloseViewAsync(CancellationToken token = {}, bool tryUseDefaultFadeOut = true, bool log = false) {
    const Ref<T> model = TryGetModel<T>();
    if (!model && log) LogNotOpen(typeid(T));
    return CloseViewAsync(model, std::move(token), tryUseDefaultFadeOut);
  }
  template <class... T>
  Task<> CloseAllViewsExcept(CancellationToken token = {}, bool tryUseFade = true) {
    return CloseAllBut(&Is<T...>, std::move(token), tryUseFade);
  }

  // In the order they were opened.
  virtual std::vector<Ref<UIView>> OpenViews() const = 0;
  Ref<UIView> TryGetView(const IUIViewModel& model) const;
  template <class T>
  Ref<T> TryGetModel() const {
    return FindModel(&Is<T>).template As<T>();
  }
  virtual Ref<IUIViewModel> CurrentPopup() const = 0;
  void SetViewsCanvasesInteractionState(bool state) const;
  IUILocker* UILocker() const { return nullptr; }

  // Named nodes of the open views, such as "CoinsHud". The first to take a name keeps it.
  virtual const Anchors& ShibariContext() const = 0;
  virtual void AddToContext(const std::string& name, Node& node) = 0;
  virtual void RemoveFromContext(const std::string& name) = 0;

  virtual const ModelEvent& OnBeforeOpenView() const = 0;
  virtual const ModelEvent& OnOpenPopup() const = 0;
  virtual const ModelEvent& OnAfterOpenView() const = 0;
  virtual const ModelEvent& OnBeforeCloseView() const = 0;
  virtual const ModelEvent& OnClosePopup() const = 0;
  virtual const ModelEvent& OnAfterCloseView() const = 0;

 protected:
  using TypeTest = bool (*)(const IUIViewModel&);

  virtual Task<> Open(ViewTemplate viewTemplate, std::shared_ptr<IUIViewModel> viewModel, TypeTest isSameType,
                      CancellationToken token, OpenOptions options) = 0;
  Ref<IUIViewModel> FindModel(TypeTest test) const;

 private:
  template <class... T>
  static bool Is(const IUIViewModel& model) {
    return (... || dynamic_cast<const T*>(&model));
  }
  static void LogNotOpen(const std::type_info& type);
  Task<> UntilClosed(Task<> opening, std::shared_ptr<IUIViewModel> viewModel, CancellationToken token);
  Task<> CloseAllBut(TypeTest keep, CancellationToken token, bool tryUseFade);
};

// Dims the screen but for one target. Nothing provides it; the level blocks input by counting.
class IUILocker {
 public:
  virtual ~IUILocker() = default;
  virtual void Initialize(Canvas& canvas) = 0;
  virtual void LockExceptImage(Graphic& target, std::function<void()> onClick) = 0;
  virtual void LockExceptSprite(Node& target, std::function<void()> onClick) = 0;
  virtual void Disable() = 0;
  virtual void DisableWithFadeOut() = 0;
};

}  // namespace Corvane
