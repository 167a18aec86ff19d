#pragma once

#include <string>

#include "engine/core/object.h"

namespace Sdk {

class ICrashReporter : public virtual Engine::Object {
 public:
  virtual void ReportNonFatal(const std::string& message) = 0;
  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

// For code that is not injected. Does nothing while no reporter is installed.
void ReportNonFatal(const std::string& message);
void InstallCrashReporter(Engine::Ref<ICrashReporter> reporter);

}  // namespace Sdk
