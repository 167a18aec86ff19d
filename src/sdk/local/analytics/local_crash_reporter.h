/*
 * Records non-fatal reports and the choice about uncaught exceptions; that choice is only written
 * down and changes nothing in how this class behaves.
 */
#pragma once

#include "sdk/crash_reporter.h"
#include "sdk/local/stand_in.h"

namespace Sdk {

class LocalCrashReporter : public StandIn, public ICrashReporter {
 public:
  LocalCrashReporter() : StandIn("crash", {"ok"}) {}

  void ReportNonFatal(const std::string& message) override {
    Record("ReportNonFatal", Args()("message", message));
  }
  void SetReportUncaughtExceptionsAsFatal(bool fatal) override {
    Record("SetReportUncaughtExceptionsAsFatal", Args()("fatal", fatal));
  }
};

}  // namespace Sdk
