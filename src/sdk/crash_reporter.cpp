#include "sdk/crash_reporter.h"

namespace Sdk {
namespace {
Engine::Ref<ICrashReporter> installed;
}

void InstallCrashReporter(Engine::Ref<ICrashReporter> reporter) { installed = std::move(reporter); }

void ReportNonFatal(const std::string& message) {
  if (installed) installed->ReportNonFatal(message);
}

}  // namespace Sdk
