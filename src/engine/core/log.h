#pragma once

#include <fmt/core.h>

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"

namespace Engine {

// A message passes when its level is at or below the filter; exceptions always do.
enum class LogLevel { Exception, Error, Assertion, Warning, Info };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Logger : public Current<Logger> {
 public:
  explicit Logger(LogLevel echoLevel) : _echoLevel(echoLevel) {}

  void Write(LogLevel level, std::string message);
  LogLevel Filter() const { return _filter; }
  void SetFilter(LogLevel filter) { _filter = filter; }

  // The latest entries, oldest first, and a count that changes with every entry.
  const std::deque<LogEntry>& History() const { return _history; }
  size_t WrittenCount() const { return _writtenCount; }
  // Errors, assertions and exceptions since the last call.
  std::vector<std::string> TakeErrors();

 private:
  LogLevel _echoLevel;
  LogLevel _filter = LogLevel::Info;
  std::deque<LogEntry> _history;
  std::deque<std::string> _errors;
  size_t _writtenCount = 0;
};

namespace Log {

void Write(LogLevel level, std::string message);
void Exception(std::exception_ptr failure);
// Runs `work` and logs what it throws. False when it threw.
bool Guard(const std::function<void()>& work);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

std::string MessageOf(std::exception_ptr failure);

// A value from outside, cut to what a log line can hold, with its full length.
std::string Excerpt(std::string_view text, size_t most = 200);

}  // namespace Engine
