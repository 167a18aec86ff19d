/*
 * Checks how a composite action hands control from step to step, and that it survives being
 * destroyed by its own last step.
 */
#include "framework/execution/execution_action.h"
#include "support/engine_test.h"

namespace Lexora {
namespace {

using ExecutionTest = EngineTest;
using enum ExecutionState;

// Finishes only when the test calls MarkComplete, made public here. An incoming state of NotDone
// means that it has not run yet.
struct ManualStep : ExecutionAction<int> {
  using ExecutionAction::MarkComplete;
  void Execute(ExecutionState state, int) override { incoming = state; }
  ExecutionState incoming = NotDone;
};

TEST_F(ExecutionTest, EachStepWaitsForTheOneBeforeAndGetsItsResult) {
  const auto first = std::make_shared<ManualStep>(), second = std::make_shared<ManualStep>();
  const auto chain = RunExecute(ExecutionAction<int>::Composite({first, second}), 7);
  const Task<bool> result = ToTask(*chain);
  EXPECT_EQ(first->incoming, True);
  EXPECT_EQ(second->incoming, NotDone);
  first->MarkComplete(false);
  EXPECT_EQ(second->incoming, False);
  EXPECT_FALSE(result.IsDone());
  second->MarkComplete(false);
  // A false result is passed on but does not stop the chain, which itself ends true.
  EXPECT_TRUE(result.Result());
}

TEST_F(ExecutionTest, TheLastStepMayDisposeAndDropItsOwnChain) {
  std::shared_ptr<IExecutionAction<int>> chain;
  Strings seen;
  // At 40 characters the note outgrows the usual in-place string buffer, so reading it after the
  // callback was freed would touch released memory.
  const auto dropChain = [&, note = std::string(40, 'x')](int flow) {
    std::exchange(chain, nullptr)->Dispose();
    seen = {note, std::to_string(flow)};
  };
  const auto start = [&] {
    const auto waiting = std::make_shared<ManualStep>();
    chain = RunExecute(
        ExecutionAction<int>::Composite({waiting, std::make_shared<CallbackExecutionAction<int>>(dropChain)}),
        7);
    // The local shared pointer ends here, leaving the chain as owner; the Ref merely observes.
    return Ref<ManualStep>(waiting);
  };
  const Ref<ManualStep> waiting = start();
  waiting->MarkComplete();
  EXPECT_EQ(seen, (Strings{std::string(40, 'x'), "7"}));
  EXPECT_FALSE(waiting);
}

}  // namespace
}  // namespace Lexora
