/*
 * Hands out shared scene nodes through the injection container. A scene component holds the nodes,
 * and InstallBindings binds it under the read-only interface, so what resolves that interface can
 * read the nodes without the setters. The getters return whatever is held at that moment, so the
 * nodes have to be set before a reader asks.
 */
#pragma once

#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "utility/namespaces.h"

namespace Corvane {

class ICoreSceneReferences : public virtual Object {
 public:
  virtual Ref<Node> Light() const = 0;
  // Levels are created under it.
  virtual Ref<Node> LevelParent() const = 0;
  virtual Ref<Node> BackgroundSprite() const = 0;
};

class CoreSceneReferences : public Component, public ICoreSceneReferences {
 public:
  Ref<Node> Light() const override { return _light; }
  void SetLight(Ref<Node> light) { _light = std::move(light); }
  Ref<Node> LevelParent() const override { return _levelParent; }
  void SetLevelParent(Ref<Node> parent) { _levelParent = std::move(parent); }
  Ref<Node> BackgroundSprite() const override { return _backgroundSprite; }
  void SetBackgroundSprite(Ref<Node> background) { _backgroundSprite = std::move(background); }

 private:
  Ref<Node> _light;
  Ref<Node> _levelParent;
  Ref<Node> _backgroundSprite;
};

namespace CoreSceneInstaller {

inline void InstallBindings(Container& container, CoreSceneReferences& references) {
  // Needs the component to be alive at this point, and binds that same object, so nodes set on it
  // later are seen too.
  container.Bind<ICoreSceneReferences>(SharedFrom(references));
}

}  // namespace CoreSceneInstaller
}  // namespace Corvane
