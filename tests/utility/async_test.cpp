/*
 * Checks the helpers that run work later: the callback queue, delays, loops, timers, waits for a
 * flag and the handles that end them. Callbacks write names into a shared list or raise counters,
 * and the test compares these after moving the engine's clock with Wait or Step. Where neither is
 * called between cause and check, the effect has to come synchronously. Errors reported along the
 * way are collected with TakeErrors.
 */
#include "engine/async/waits.h"
#include "support/engine_test.h"
#include "utility/async/callback_queue.h"
#include "utility/reactive/disposables.h"
#include "utility/reactive/stream_utilities.h"
#include "utility/time/timers.h"

namespace Lexora {
namespace {

struct AsyncUtilityTest : EngineTest {
  // The name is noted when the queue starts the item, not when the work ends. Without a task the
  // item counts as finished straight away. The item keeps a pointer to the fixture and must not
  // outlive it.
  CallbackQueue::Item Noting(std::string name, Task<> work = {}) {
    return [=, this] {
      seen.push_back(name);
      return work;
    };
  }
  static void Fail() { throw std::runtime_error("broken"); }

  Strings seen;
};

TEST_F(AsyncUtilityTest, TheQueueGoesOnAfterAFailureOrCancellationAndEndsIdle) {
  CallbackQueue queue;
  const CompletionSource<> failing, cancelled;
  queue.Enqueue(Noting("a", failing.GetTask()))
      .Enqueue([]() -> Task<> { throw std::runtime_error("at once"); })
      .Enqueue(Noting("b", cancelled.GetTask()))
      .Enqueue(Noting("c"));
  EXPECT_EQ(seen, Strings{"a"});
  // "a" started inside Enqueue and is running, so it isn't among the three that wait.
  EXPECT_EQ(queue.Count(), 3);
  // Ending "a" runs the throwing item and starts "b" within this very call; cancelling "b" then
  // lets "c" through.
  failing.TrySetException(std::make_exception_ptr(std::runtime_error("later")));
  cancelled.TrySetCancelled();
  EXPECT_EQ(seen, (Strings{"a", "b", "c"}));
  EXPECT_FALSE(queue.IsProcessing().Value());
  // The two exceptions are reported, the cancellation is not.
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(AsyncUtilityTest, ClearedAndDestroyedQueuesDropWhatWaits) {
  {
    CallbackQueue queue;
    queue.Enqueue(Noting("a", Delay(1))).Enqueue(Noting("cleared")).Clear();
    // No time passes before the queue is destroyed, so "b" is noted only because Clear frees the
    // queue to start it without waiting for the delay of "a".
    queue.Enqueue(Noting("b", Delay(1))).Enqueue(Noting("destroyed"));
  }
  // Outlasts both delays, giving a dropped item the chance to turn up by mistake.
  Wait(2);
  EXPECT_EQ(seen, (Strings{"a", "b"}));
}

TEST_F(AsyncUtilityTest, DelayedWorkEndsWithItsHandleAndReportsAFailureAtOnce) {
  int immediate = 0, dropped = 0, loops = 0;
  DisposableBag bag;
  // A negative delay runs the callback inside the call itself.
  bag += TaskUtility::Delay(-1, [&] { ++immediate; });
  EXPECT_EQ(immediate, 1);
  bag += TaskUtility::LoopedTask(1, [&] { ++loops; });
  const CancellableTask failing = TaskUtility::Delay(1, &Fail);
  CancellableTask replaced = TaskUtility::Delay(1, [&] { ++dropped; });
  // Assigning an empty handle ends the old one, so its callback never runs.
  replaced = {};
  Wait(2.5);
  EXPECT_EQ(TakeErrors().size(), 1u);
  // The loop has ticked at 1 and 2 seconds by now. The further two seconds must add nothing to the
  // count.
  bag.Dispose();
  Wait(2);
  EXPECT_EQ(loops, 2);
  EXPECT_EQ(dropped, 0);
}

TEST_F(AsyncUtilityTest, SafeExecuteSwallowsOnlyItsOwnCancellation) {
  CancellationTokenSource source;
  const Task<> cancelled = TaskUtility::SafeExecuteAsync(Delay(9), source.Token());
  const Task<> failed = TaskUtility::SafeExecuteAsync(TaskUtility::ToTask(&Fail), {});
  source.Cancel();
  Step();
  // The wrapper turns the cancellation into a normal end, while a failure is both logged and kept
  // in the task for whoever reads its result.
  EXPECT_TRUE(cancelled.IsDone() && !cancelled.IsCancelled());
  EXPECT_THROW(failed.Result(), std::runtime_error);
  EXPECT_EQ(TakeErrors(), Strings{"An error occurred: broken"});
}

TEST_F(AsyncUtilityTest, ATimerCountsDownToZeroAndNeverBelow) {
  EXPECT_EQ(TaskTimer::Create(3, 1, 5)->OnTimeLeft().Value(), 0);

  // Steps of 1 from 2.5 give 1.5 and 0.5, and the next one stops at 0 where plain subtraction
  // would give -0.5.
  std::shared_ptr<TaskTimer> timer = TaskTimer::Create(2.5f, 1);
  DisposableBag bag;
  bag += timer->OnTimeLeft().Subscribe([&](float left) { seen.push_back(fmt::format("{}", left)); });
  bag += timer->OnTimerDone().Subscribe([&] {
    seen.push_back("done");
    // Lets go of the test's own reference from inside the timer's callback, which the timer has to
    // survive.
    timer = nullptr;
  });
  // The timer belongs to a temporary that dies with this statement. The subscription kept in the
  // bag doesn't keep it running.
  bag += TaskTimer::CreateWithDelay(1, 1, 0.2f)->OnTimerDone().Subscribe([&] { seen.push_back("dropped"); });
  Wait(5);
  EXPECT_EQ(seen, (Strings{"2.5", "1.5", "0.5", "0", "done"}));
}

TEST_F(AsyncUtilityTest, WaitingForAFlagEndsByValueCancellationOrCompletion) {
  ReactiveProperty<bool> flag, abandoned;
  CancellationTokenSource source;
  int calls = 0;
  const Subscription once = OnceTrue(flag, [&] { ++calls; });
  const Task<> raised = WaitTrue(flag), cancelled = WaitTrue(flag, source.Token()),
               failed = WaitTrue(abandoned);
  source.Cancel();
  // A property that is disposed before it turns true fails the wait, as opposed to leaving it
  // pending.
  abandoned.Dispose();
  EXPECT_FALSE(raised.IsDone());
  // The second rise must not call again, and the fall between them must not take back the finished
  // wait.
  for (const bool value : {true, false, true}) flag.SetValue(value);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(raised.IsDone() && WaitTrue(flag).IsDone());
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(AsyncUtilityTest, AllCallbacksRunThoughOneFailsAndABarrierFiresOnce) {
  ConditionBarrier barrier(2, [&] { seen.push_back("open"); });
  const auto report = [&] {
    seen.push_back("done");
    barrier.Done();
  };
  // The failure doesn't stop the later callbacks. The second report brings the barrier to its
  // count of 2 and opens it, and the third finds it already spent.
  EXPECT_THROW(TaskUtility::WhenAll({report, &Fail, report, report}).Result(), std::runtime_error);
  EXPECT_EQ(seen, (Strings{"done", "done", "open", "done"}));
}

TEST_F(AsyncUtilityTest, TimersCountFromTheLatestRestartAndAStoppedIntervalFinishesItsWait) {
  int scaled = 0, real = 0, last = 0;
  CancellableTimer timer(1, [&] { ++scaled; });
  CancellableStreamTimer once(1, [&] { ++real; });
  const auto interval = TaskInterval::Create(1);
  const Subscription counting = interval->OnInterval().Subscribe([&](int count) { last = count; });
  const auto restartAndWait = [&](double seconds) {
    timer.Restart();
    once.Restart();
    Wait(seconds);
    return std::pair(scaled, real);
  };
  EXPECT_EQ(restartAndWait(0.7), std::pair(0, 0));
  // At 1.4 seconds in total a timer counting from the first start would have fired; each restart
  // sets it back to a full second.
  EXPECT_EQ(restartAndWait(0.7), std::pair(0, 0));
  // Stopped at 1.4 seconds, the interval still completes the wait that ends at 2, hence the last
  // count of 2, and then falls silent.
  interval->Stop();
  EXPECT_EQ(restartAndWait(1.2), std::pair(1, 1));
  // The timer fires again after its restart, but the stream timer has had its one shot and stays
  // at 1.
  EXPECT_EQ(restartAndWait(1.2), std::pair(2, 1));
  EXPECT_EQ(last, 2);
}

TEST_F(AsyncUtilityTest, ASlotEndsWhatItHeldAndAConvertedMethodAnswersOnce) {
  const auto noting = [this](const char* name) { return Subscription([=, this] { seen.push_back(name); }); };
  UniqueDisposable slot;
  slot.SetDisposable(noting("replaced"));
  slot.SetDisposable(noting("held"));
  slot.Dispose();
  // A slot that is already disposed ends what it is given at once, which calls the unbinding
  // function with "late".
  slot.SetDisposable(
      EngineEventExtensions::BindEvent([](auto) {}, [this](auto name) { seen.push_back(name); }, "late"));
  EXPECT_THROW((void)EngineEventExtensions::Subscribe(Subject<int>(), nullptr), std::invalid_argument);

  std::function<void()> answer;
  const Subscription waiting = ConvertToStream([&](auto callback) {
                                 answer = callback;
                               }).Subscribe([&] { seen.push_back("value"); }, [&] { seen.push_back("end"); });
  answer();
  // The first answer delivered the value and ended the stream, so this one has no effect.
  answer();
  EXPECT_EQ(seen, (Strings{"replaced", "held", "late", "value", "end"}));
}

}  // namespace
}  // namespace Lexora
