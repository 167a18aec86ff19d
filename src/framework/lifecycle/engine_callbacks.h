/*
 * Offers the application's quit as an observable behind an interface. The component owns the
 * subject and exposes it as an Observable, so subscribers can listen but not raise the event.
 * InstallBindings has to run before a group that resolves these interfaces is initialised.
 */
#pragma once

#include "engine/inject/container.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "utility/namespaces.h"

namespace Corvane {

class IGameEventsContainer : public virtual Object {
 public:
  virtual const Observable<>& OnApplicationQuitEvent() const = 0;
};

class EngineCallbacks : public Component, public IGameEventsContainer {
 public:
  const Observable<>& OnApplicationQuitEvent() const override { return _quit; }

 protected:
  void OnCreate() override;

 private:
  Subject<> _quit;
};

namespace GameCallbacksInstaller {
// Binds ITicksContainer and IGameEventsContainer.
void InstallBindings(Container& container);
}  // namespace GameCallbacksInstaller

}  // namespace Corvane
