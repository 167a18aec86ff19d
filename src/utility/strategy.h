#pragma once

#include <stdexcept>
#include <typeindex>

#include "engine/inject/container.h"
#include "engine/reactive/subscription.h"
#include "utility/namespaces.h"

namespace Corvane {

// Handed by a registry to the handler of its class.
class ISubject {
 public:
  virtual ~ISubject() = default;
};

class IHandler : public virtual Object, public IDisposable {
 public:
  virtual bool CanHandle(const ISubject* subject) const = 0;
  // Throws for a subject that it cannot handle.
  bool Handle(const ISubject* subject) { return HandleSubject(subject); }
  virtual std::type_index GetSubjectType() const = 0;
  virtual void Initialize(Container& injectionContainer) = 0;

 protected:
  // Under a name of its own, so that a handler's typed Handle hides no virtual overload.
  virtual bool HandleSubject(const ISubject* subject) = 0;
};

template <class T>
class IHandlerOf : public IHandler {
 public:
  using IHandler::Handle;
  virtual bool Handle(const T& subject) = 0;
};

template <class T>
class BaseHandler : public IHandlerOf<T> {
 public:
  using IHandlerOf<T>::Handle;

  bool CanHandle(const ISubject* subject) const final { return dynamic_cast<const T*>(subject) != nullptr; }
  std::type_index GetSubjectType() const override { return typeid(T); }
  void Dispose() override {}

 private:
  bool HandleSubject(const ISubject* subject) final {
    if (!CanHandle(subject)) throw std::invalid_argument("Invalid product type");
    return Handle(dynamic_cast<const T&>(*subject));
  }
};

}  // namespace Corvane
