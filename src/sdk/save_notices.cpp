/*
 * Turns the save notices of Preferences into toasts shown one after another. TellSaveNotices
 * subscribes and appends localized texts to a queue, and ShowNext takes them off it, calling
 * itself again after each delay until the queue is empty. The callbacks share the queue, which
 * keeps it alive.
 */
#include "sdk/save_notices.h"

#include <deque>
#include <memory>

#include "engine/assets/string_tables.h"
#include "engine/async/waits.h"
#include "engine/platform/preferences.h"
#include "sdk/toast.h"

namespace Sdk {
namespace {

using namespace Engine;

// A little longer than a long toast stays, so that each is read before the next replaces it.
constexpr float SecondsEach = 3.6f;

const char* TextOf(SaveNotice notice, SaveProblem problem) {
  if (notice == SaveNotice::SetAside) return "save_unreadable";
  if (notice == SaveNotice::SavingAgain) return "save_working";
  if (notice == SaveNotice::NotSetAside)
    return problem == SaveProblem::NoPermission ? "save_damaged_read_only" : "save_damaged_not_set_aside";
  switch (problem) {
    case SaveProblem::DiskFull:
      return "save_disk_full";
    case SaveProblem::NoPermission:
      return "save_no_permission";
    case SaveProblem::Damaged:
      return "save_damaged";
    default:
      return "save_failed";
  }
}

struct Queue {
  std::deque<std::string> waiting;
  bool showing = false;
};

// `showing` stays true through the delay after the last toast, and the call that follows clears
// it. Without an installed toast the texts stay queued until the next notice tries again.
void ShowNext(const std::shared_ptr<Queue>& queue) {
  IToast* toast = IToast::Find();
  queue->showing = toast && !queue->waiting.empty();
  if (!queue->showing) return;
  toast->Show(queue->waiting.front(), true);
  queue->waiting.pop_front();
  DelayRealtime(SecondsEach).WhenDone([queue] { ShowNext(queue); });
}

}  // namespace

void TellSaveNotices() {
  auto queue = std::make_shared<Queue>();
  Preferences::Get().OnNotice([queue](SaveNotice notice, SaveProblem problem) {
    queue->waiting.push_back(LocalizedString{"UI", TextOf(notice, problem)}.Resolve());
    if (!queue->showing) ShowNext(queue);
  });
}

}  // namespace Sdk
