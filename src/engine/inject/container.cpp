/*
 * Keeps one binding per type key and answers lookups from its own map first, then from its
 * parents. Each binding pairs an instance with the life that its references watch.
 */
#include "engine/inject/container.h"

#include <utility>

namespace Engine {
namespace {

// A key ends in "[T = Lexora::IHintCoreSystem]".
std::string TypeIn(std::string_view key) {
  key.remove_suffix(1);
  return std::string(key.substr(key.find("= ") + 2));
}

}  // namespace

Container::Container(Ref<Container> parent) : _parent(std::move(parent)) {}

void Container::Add(std::string_view key, Binding binding) {
  if (!binding.instance) throw DeadObjectError();
  // A plain value lives exactly as long as its container.
  if (!binding.life) binding.life = GetLife();
  // emplace leaves the first binding in place when the key is taken.
  if (!_bindings.emplace(key, std::move(binding)).second)
    throw std::logic_error(TypeIn(key) + " is bound twice");
}

const Container::Binding* Container::Find(std::string_view key) const {
  if (const auto found = _bindings.find(key); found != _bindings.end()) return &found->second;
  return _parent ? _parent->Find(key) : nullptr;
}

const Container::Binding& Container::Require(std::string_view key) const {
  const Binding* binding = Find(key);
  return binding ? *binding : throw std::logic_error("Nothing is bound as " + TypeIn(key));
}

void Container::Dispose() {
  MarkDestroyed();
  // Ends every life before any instance is released, so destructors run below already see the
  // other bound objects as gone.
  for (const auto& [key, binding] : _bindings) binding.life->object = nullptr;
  std::exchange(_bindings, {});
}

}  // namespace Engine
