/*
 * Hands out the three typed stores and wipes them together with the preferences behind them.
 */
#include "framework/progress/progress_service.h"

#include "engine/core/log.h"

namespace Corvane {

void IProgressService::ReportUnreadable(const std::string& key, const JsonError& error) {
  Log::Error("The stored record {} is unreadable and is ignored: {}", key, error.what());
}

ICachedReactiveDictionary<int>& ProgressService::IntValuesDictionary() { return _ints; }
ICachedReactiveDictionary<bool>& ProgressService::BoolValuesDictionary() { return _bools; }
ICachedReactiveDictionary<std::string>& ProgressService::StringValuesDictionary() { return _strings; }

void ProgressService::ClearProgress() {
  // The event comes last, so its listeners run after the caches and the preferences have both been
  // cleared.
  ClearCaches();
  Preferences::Get().DeleteAll();
  _onClearProgress.OnNext();
}

void ProgressService::ClearCaches() {
  _ints.ClearCache();
  _bools.ClearCache();
  _strings.ClearCache();
}

}  // namespace Corvane
