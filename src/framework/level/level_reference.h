/*
 * Lets values of unrelated types sit in one collection under a common base. ILevelReference
 * carries no value, ILevelReferenceOf adds typed access, and LevelReference stores the value. A
 * reader gets back from the base to the value by a dynamic_cast to ILevelReferenceOf of the exact
 * type.
 */
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "utility/namespaces.h"

namespace Engine {
class ButtonControl;
class Canvas;
class Image;
class Node;
}  // namespace Engine

namespace Corvane {

struct Camera;

// Something that a level's template hands to the systems under a name.
class ILevelReference {
 public:
  virtual ~ILevelReference() = default;
};

// The typed layer is what a lookup casts to, so an int entry is not found as a bool.
template <class T>
class ILevelReferenceOf : public ILevelReference {
 public:
  virtual const T& Reference() const = 0;
};

template <class T>
class LevelReference : public ILevelReferenceOf<T> {
 public:
  explicit LevelReference(T value) : _value(std::move(value)) {}
  // Refers into this holder, so it must not outlive it.
  const T& Reference() const override { return _value; }

 private:
  T _value;
};

using IntReference = LevelReference<int>;
using BoolReference = LevelReference<bool>;
using Vector3Reference = LevelReference<glm::vec3>;
using TransformReference = LevelReference<Ref<Node>>;
using TransformListReference = LevelReference<std::vector<Ref<Node>>>;
using RectTransformReference = TransformReference;
using CanvasReference = LevelReference<Ref<Canvas>>;
using CameraReference = LevelReference<std::shared_ptr<Camera>>;
using SpriteRendererReference = LevelReference<Ref<Image>>;
using ButtonReference = LevelReference<Ref<ButtonControl>>;

}  // namespace Corvane
