#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"

// Makes a class receive its dependencies through its `Construct(...)`, whose parameters may be
// Ref<IService>, std::optional<Ref<IService>>, std::shared_ptr<Settings> and Ref<Container>.
// The types need only be declared.
#define INJECT_CONSTRUCT                                                           \
  void Inject(::Engine::Container& container) override {                           \
    container.Invoke(*this, &std::remove_reference_t<decltype(*this)>::Construct); \
  }

namespace Engine {

// Owns one instance per bound type and falls back on its parent.
class Container : public Object {
 public:
  explicit Container(Ref<Container> parent = {});

  const Ref<Container>& Parent() const { return _parent; }

  // Throws when the type is already bound here.
  template <class T>
  void Bind(std::type_identity_t<std::shared_ptr<T>> instance) {
    std::shared_ptr<Life> life;
    if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* object = dynamic_cast<const Object*>(instance.get())) life = object->GetLife();
    }
    Add(KeyOf<T>(), {std::move(instance), std::move(life)});
  }

  template <class T>
  Ref<T> TryResolve() const {
    const Binding* binding = Find(KeyOf<T>());
    return binding ? AsRef<T>(*binding) : Ref<T>();
  }
  // Throws when the type is not bound.
  template <class T>
  Ref<T> Resolve() const {
    return AsRef<T>(Require(KeyOf<T>()));
  }
  template <class T>
  std::shared_ptr<T> ResolveShared() const {
    return std::static_pointer_cast<T>(Require(KeyOf<T>()).instance);
  }

  template <class Target, class Owner, class... Params>
  void Invoke(Target& target, void (Owner::*method)(Params...)) {
    (target.*method)(Argument(static_cast<std::remove_cvref_t<Params>*>(nullptr))...);
  }

  // Destroys the container together with the objects bound in it.
  void Dispose();

 private:
  struct Binding {
    std::shared_ptr<void> instance;
    std::shared_ptr<Life> life;
  };

  // Unlike typeid, this works for a type that is only declared.
  template <class T>
  static std::string_view KeyOf() {
    return __PRETTY_FUNCTION__;
  }
  template <class T>
  Ref<T> AsRef(const Binding& binding) const {
    return Ref<T>(static_cast<T*>(binding.instance.get()), binding.life);
  }

  template <class T>
  Ref<T> Argument(Ref<T>*) {
    return Resolve<T>();
  }
  Ref<Container> Argument(Ref<Container>*) { return this; }
  template <class T>
  std::optional<Ref<T>> Argument(std::optional<Ref<T>>*) {
    return Find(KeyOf<T>()) ? std::optional(Resolve<T>()) : std::nullopt;
  }
  template <class T>
  std::shared_ptr<T> Argument(std::shared_ptr<T>*) {
    return ResolveShared<T>();
  }

  void Add(std::string_view key, Binding binding);
  const Binding* Find(std::string_view key) const;
  const Binding& Require(std::string_view key) const;

  Ref<Container> _parent;
  std::map<std::string_view, Binding> _bindings;
};

}  // namespace Engine
