/*
 * Runs services through start-up, ticking and release, and checks the order in which they are
 * called. The probes write to one journal owned by the fixture; their work, onTick and
 * failsOnRelease members let a test delay, disturb or break a single service. Boot binds the
 * engine callbacks and then starts the services, while Initialize starts them without those
 * bindings.
 */
#include "engine/async/waits.h"
#include "engine/inject/tick_manager.h"
#include "framework/lifecycle/engine_callbacks.h"
#include "framework/lifecycle/services_installer.h"
#include "framework/lifecycle/ticks_container.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

// Writes what happens to it into a shared journal.
struct Probe : Initializable, IService, ITickable {
  Probe(std::string probeName, Strings& sharedJournal) : name(std::move(probeName)), journal(sharedJournal) {}

  Task<> OnInitializeAsync(CancellationToken) override {
    journal.push_back("start " + name);
    return work;
  }
  void OnRelease() override {
    journal.push_back("release " + name);
    if (failsOnRelease) throw std::runtime_error("release failed");
  }
  void Tick() override {
    journal.push_back("tick " + name);
    // The hook is emptied before it is called, so it runs on one tick only, even though Tick comes
    // again every frame.
    if (onTick) std::exchange(onTick, nullptr)();
  }

  std::string name;
  Strings& journal;
  Task<> work;
  bool failsOnRelease = false;
  std::function<void()> onTick;
};

// A and B are ordered; C and D start together.
struct LifecycleTest : EngineTest {
  // Quitting here, before the members are destroyed, lets a release still write to the journal.
  ~LifecycleTest() override { runtime.Quit(); }

  Task<> Initialize() {
    using Entry = ServicesContainer::Entry;
    ServicesInstaller({Entry::As<>(a), Entry::As<>(b)}, {Entry::As<>(c), Entry::As<>(d)})
        .InstallBindings(project);
    return project.Resolve<ServicesContainer>()->InitializeAsync({});
  }
  Task<> Boot() {
    GameCallbacksInstaller::InstallBindings(project);
    return Initialize();
  }
  Strings TakeJournal() { return std::exchange(journal, {}); }

  Container& project = runtime.ProjectContainer();
  Strings journal;
  std::shared_ptr<Probe> a = std::make_shared<Probe>("A", journal), b = std::make_shared<Probe>("B", journal),
                         c = std::make_shared<Probe>("C", journal), d = std::make_shared<Probe>("D", journal);
};

TEST_F(LifecycleTest, OrderedServicesStartOneByOneTheRestTogetherAndTicksComeLast) {
  // Both delays count from here and not from the start of their service: C starts on the first
  // Step, and its two frames are over on the second.
  a->work = DelayFrames(1);
  c->work = DelayFrames(2);
  const Task<> boot = Boot();
  EXPECT_EQ(TakeJournal(), Strings{"start A"});
  Step();
  EXPECT_EQ(TakeJournal(), (Strings{"start B", "start C", "start D"}));
  EXPECT_FALSE(boot.IsDone());
  Step();
  EXPECT_EQ(TakeJournal(), (Strings{"tick A", "tick B", "tick C", "tick D"}));
}

TEST_F(LifecycleTest, AFailedServiceStopsStartUp) {
  const CompletionSource<> work;
  b->work = work.GetTask();
  const Task<> boot = Boot();
  // A has no work to wait for, so B is already waiting here; its failure keeps C and D from
  // starting.
  work.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
  Step();
  EXPECT_THROW(boot.Result(), std::runtime_error);
  EXPECT_EQ(journal, (Strings{"start A", "start B"}));
}

TEST_F(LifecycleTest, AFailingReleaseOrQuitSubscriberSkipsNothing) {
  GameCallbacksInstaller::InstallBindings(project);
  const Subscription failing = project.Resolve<IGameEventsContainer>()->OnApplicationQuitEvent().Subscribe(
      [] { throw std::runtime_error("quit failed"); });
  b->failsOnRelease = true;
  Initialize().Result();
  journal.clear();
  runtime.Quit();
  EXPECT_EQ(journal, (Strings{"release A", "release B", "release C", "release D"}));
  // One error is for the quit subscriber and one for B, whose journal line is written before it
  // throws.
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(LifecycleTest, AnInitialisationThatResumesAfterTheReleaseStartsNothing) {
  a->work = DelayFrames(1);
  const Task<> boot = Boot();
  // All four are released, even B, C and D, which never started. A's delay ends on the next Step,
  // and the start-up must then find itself cancelled.
  project.Resolve<ServicesContainer>()->Release();
  Step(2);
  EXPECT_TRUE(boot.IsCancelled());
  EXPECT_FALSE(a->Initialized());
  EXPECT_EQ(journal, (Strings{"start A", "release A", "release B", "release C", "release D"}));
}

TEST_F(LifecycleTest, AMissingBindingIsLoggedAndFailsTheTask) {
  EXPECT_THROW(Initialize().Result(), std::logic_error);
  EXPECT_EQ(
      TakeErrors(),
      Strings{"Error resolving IGameEventsContainer, bind it before initializing Corvane.Services.IService"});
  EXPECT_EQ(journal, Strings());
}

TEST_F(LifecycleTest, DuringAPassRemovedTicksAreSkippedAndAddedOnesWait) {
  Boot().Result();
  ITicksContainer& ticks = *project.Resolve<ITicksContainer>();
  ticks.TryRemoveTicks(*d);
  // In the first frame A's hook drops B before its turn and adds D, which waits: A, C. The second
  // frame runs A, C, D.
  a->onTick = [&] {
    ticks.TryRemoveTicks(*b);
    ticks.TryAddTicks(*d);
  };
  journal.clear();
  Step(2);
  EXPECT_EQ(journal, (Strings{"tick A", "tick C", "tick A", "tick C", "tick D"}));
}

}  // namespace
}  // namespace Lexora
