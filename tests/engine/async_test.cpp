/*
 * Checks the engine's coroutine tasks and its reactive subjects by moving game time on by hand
 * with Step and Wait, then looking at what finished, what was thrown and what was logged. Tests
 * start work first, advance the clock to either side of the moment that matters, and read the
 * tasks after that. Errors that reach no caller are collected with TakeErrors and compared as
 * text.
 */
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

#include "engine/async/waits.h"
#include "engine/core/game_time.h"
#include "engine/reactive/subject.h"
#include "engine/scene/stage.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

using AsyncTest = EngineTest;

// The message is taken by value because the coroutine reads it after the delay, when a caller's
// temporary would be gone.
Task<> FailAfter(float seconds, std::string message) {
  co_await Delay(seconds);
  throw std::runtime_error(message);
}

class Sleeper : public Component {
 public:
  // The counter is a copy held by the coroutine's frame, so its use count tells whether the frame
  // still exists.
  Task<> Sleep(std::shared_ptr<int> counter) {
    co_await Delay(1);
    *counter += _step;
    // Comes after the addition, so a counter of 1 along with a logged error shows the coroutine
    // resumed and got this far.
    GetNode();
  }

 private:
  int _step = 1;
};

TEST_F(AsyncTest, DelaysFollowTheirOwnClock) {
  Time::SetScale(0.5f);
  // Thirty steps make half a second. The real delay ends on step 30, while the scaled one, at half
  // speed, needs 60.
  const Task<> scaled = Delay(0.5f), real = DelayRealtime(0.5f);
  Step(29);
  EXPECT_FALSE(real.IsDone());
  Step();
  EXPECT_TRUE(real.IsDone());
  Step(29);
  EXPECT_FALSE(scaled.IsDone());
  Step();
  EXPECT_TRUE(scaled.IsDone());
}

TEST_F(AsyncTest, OnlyUnobservedFailuresAreLogged) {
  auto outer = std::make_unique<CancellationTokenSource>();
  // Destroying the outer source must cancel the linked one, and the forgotten delay that this ends
  // must log nothing.
  const auto linked = CancellationTokenSource::Linked({outer->Token()});
  Delay(5, linked.Token()).Forget();
  outer = nullptr;
  EXPECT_TRUE(linked.IsCancellationRequested());

  // The task fails with "first" without waiting for the nine seconds; "second" then has nobody
  // left to receive it, so it goes to the log.
  const Task<> all = WhenAll({Delay(9), FailAfter(0.1f, "first"), FailAfter(0.2f, "second")});
  Wait(0.3);
  EXPECT_THROW(all.Result(), std::runtime_error);
  EXPECT_EQ(TakeErrors(), Strings{"second"});
}

TEST_F(AsyncTest, TimeoutPassesAResultOnOrGivesUp) {
  const CompletionSource<int> quick, never;
  const Task<int> answered = WithTimeout(quick.GetTask(), 1), unanswered = WithTimeout(never.GetTask(), 1);
  quick.TrySetResult(7);
  // Goes past both limits, so the answered task must still hold its 7 after its own second has run
  // out.
  Wait(1.1);
  EXPECT_EQ(answered.Result(), 7);
  EXPECT_THROW(unanswered.Result(), TimeoutError);
}

TEST_F(AsyncTest, PoolWorkResumesOnTheMainThread) {
  std::thread::id worker, resumed;
  RunOnThreadPool([&] { worker = std::this_thread::get_id(); }).WhenDone([&] {
    resumed = std::this_thread::get_id();
  });
  Step();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(resumed, std::this_thread::get_id());
}

// Two saves of one file must land in the order they were made, and no job may cost a thread of its own.
TEST_F(AsyncTest, PoolWorkRunsInTheOrderItCameOnOneThreadAndKeepsItsFailure) {
  std::mutex guard;
  std::vector<int> order;
  std::set<std::thread::id> threads;
  std::vector<Task<>> jobs;
  for (int job = 0; job < 20; ++job) {
    jobs.push_back(RunOnThreadPool([&, job] {
      // Keeps the two containers intact even if jobs overlapped, so that a wrong order shows as a
      // failed expectation.
      const std::scoped_lock lock(guard);
      order.push_back(job);
      threads.insert(std::this_thread::get_id());
    }));
  }
  const Task<> failing = RunOnThreadPool([] { throw std::runtime_error("disk full"); });
  Step();
  std::vector<int> expected(20);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(threads.size(), 1u);
  EXPECT_TRUE(std::ranges::all_of(jobs, &Task<>::IsDone));
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(AsyncTest, ACoroutineOutlivesItsObjectSafelyAndQuitDestroysIt) {
  const auto counter = std::make_shared<int>();
  Node& node = Stage::Get().CreatePersistentRoot("Root");
  node.Add<Sleeper>()->Sleep(counter).Forget();
  node.Destroy();
  Wait(1);
  EXPECT_EQ(*counter, 1);
  EXPECT_EQ(TakeErrors(), Strings{DeadObjectError().what()});

  // Quitting comes before the second is up: the counter stays at 1, and a use count of 1 shows the
  // frame gave up its copy.
  Stage::Get().CreatePersistentRoot("Root").Add<Sleeper>()->Sleep(counter).Forget();
  runtime.Quit();
  EXPECT_EQ(*counter, 1);
  EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(AsyncTest, DeliverySurvivesWhateverSubscribersDo) {
  auto subject = std::make_unique<Subject<std::string>>();
  Strings seen;
  DisposableBag bag;
  Subscription removed;
  // During one delivery this removes a later subscriber, adds another, destroys the subject and
  // throws. The last subscriber must still get the value, and "late" must not.
  bag += subject->Subscribe([&] {
    removed.Dispose();
    bag += subject->Subscribe([&] { seen.push_back("late"); });
    subject = nullptr;
    throw std::runtime_error("thrown");
  });
  removed = subject->Subscribe([&] { seen.push_back("removed"); });
  bag += subject->Subscribe([&](const std::string& value) { seen.push_back(value); });

  subject->OnNext("value");
  EXPECT_EQ(seen, Strings{"value"});
  EXPECT_EQ(TakeErrors(), Strings{"thrown"});
}

TEST_F(AsyncTest, OperatorsCountAPropertysReplay) {
  ReactiveProperty<int> property(1);
  std::vector<int> seen;
  const Subscription subscription = property.Skip(1)
                                        .Where([](int value) { return value != 3; })
                                        .Select([](int value) { return value * 10; })
                                        .Take(2)
                                        .Subscribe([&](int value) { seen.push_back(value); });
  // Skip drops the replayed 1, setting an equal value sends nothing, and 3 is filtered before Take
  // counts it. So 2 and 4 fill the two places, and 5 comes too late.
  for (const int value : {1, 2, 2, 3, 4, 5}) property.SetValue(value);
  EXPECT_EQ(seen, (std::vector{20, 40}));
}

}  // namespace
}  // namespace Lexora
