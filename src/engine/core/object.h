#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace Engine {

class Container;
class Object;

class DeadObjectError : public std::logic_error {
 public:
  DeadObjectError() : std::logic_error("Use of a missing or destroyed object") {}
};

// Outlives its object, so that references can tell when the object has gone.
struct Life {
  Object* object = nullptr;
};

// Base of everything with identity: nodes, components, view models, services and core systems.
// Create with std::make_shared; interfaces derive from it virtually.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() : _life(std::make_shared<Life>(Life{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  // True for an object whose memory only a suspended coroutine still holds.
  bool IsDestroyed() const { return _life->object == nullptr; }
  void MarkDestroyed() { _life->object = nullptr; }
  const std::shared_ptr<Life>& GetLife() const { return _life; }

  // Receives dependencies; see INJECT_CONSTRUCT.
  virtual void Inject(Container&) {}

 private:
  std::shared_ptr<Life> _life;
};

// Weak reference: tests false once the object is destroyed, and throws when dereferenced then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* pointer, std::shared_ptr<Life> life) : _pointer(pointer), _life(std::move(life)) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : _pointer(object), _life(object ? object->GetLife() : nullptr) {}
  template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _pointer(other.Get()), _life(other.GetLife()) {}

  explicit operator bool() const { return _life && _life->object; }
  T* Get() const { return *this ? _pointer : nullptr; }
  T* operator->() const { return *this ? _pointer : throw DeadObjectError(); }
  T& operator*() const { return *operator->(); }

  // Empty when the object is gone or is no U.
  template <class U>
  Ref<U> As() const {
    U* cast = *this ? dynamic_cast<U*>(_life->object) : nullptr;
    return cast ? Ref<U>(cast, _life) : Ref<U>();
  }

  // Keeps the memory alive, for a call that may drop the last owner.
  std::shared_ptr<T> Lock() const {
    return *this ? std::shared_ptr<T>(_life->object->weak_from_this().lock(), _pointer) : nullptr;
  }

  const std::shared_ptr<Life>& GetLife() const { return _life; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _pointer = nullptr;
  std::shared_ptr<Life> _life;
};

template <class T>
Ref(T*) -> Ref<T>;

// Shared ownership of an object under its own type: SharedFrom(*this).
template <class T>
std::shared_ptr<T> SharedFrom(T& object) {
  return std::shared_ptr<T>(object.shared_from_this(), &object);
}

// "Corvane.UIService".
std::string FullTypeName(const std::type_info& type);
// "UIService".
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
