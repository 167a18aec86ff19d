/*
 * Passes messages to the current Logger, which filters them, echoes those severe enough to stderr
 * and keeps the latest 300. Errors, assertions and exceptions are also kept in a second queue of
 * that size, which TakeErrors empties. Without a Logger, Log::Write prints straight to stderr and
 * applies no filter. Guard turns an exception into such a message by way of MessageOf.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Engine {
namespace {

constexpr size_t KeptEntries = 300;
constexpr size_t MostInLine = 16 * 1024;

void Echo(LogLevel level, const std::string& message) {
  // Indexed by the level's number, so the order must match LogLevel.
  constexpr const char* Labels[] = {"exception", "error", "assertion", "warning", "info"};
  std::fprintf(stderr, "%s: %s\n", Labels[static_cast<int>(level)], message.c_str());
}

template <class T>
void Keep(std::deque<T>& entries, T entry) {
  if (entries.size() == KeptEntries) entries.pop_front();
  entries.push_back(std::move(entry));
}

}  // namespace

void Logger::Write(LogLevel level, std::string message) {
  if (level > _filter) return;
  // Whatever a message quotes, a line stays readable.
  if (message.size() > MostInLine) message = Excerpt(message, MostInLine);
  if (level <= _echoLevel) Echo(level, message);
  // Keeps a copy, so it must come before the next line moves the message away.
  if (level <= LogLevel::Assertion) Keep(_errors, message);
  Keep(_history, {level, std::move(message)});
  ++_writtenCount;
}

std::vector<std::string> Logger::TakeErrors() {
  std::vector<std::string> errors(_errors.begin(), _errors.end());
  _errors.clear();
  return errors;
}

std::string Excerpt(std::string_view text, size_t most) {
  if (text.size() <= most) return std::string(text);
  // Steps back over UTF-8 continuation bytes so that no character is split. If byte 200 is the
  // second half of a character, the cut moves to 199 and drops it whole.
  size_t cut = most;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
  return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

void Log::Write(LogLevel level, std::string message) {
  if (Logger* logger = Logger::Find()) return logger->Write(level, std::move(message));
  Echo(level, Excerpt(message, MostInLine));
}

void Log::Exception(std::exception_ptr failure) { Write(LogLevel::Exception, MessageOf(failure)); }

bool Log::Guard(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (...) {
    Exception(std::current_exception());
    return false;
  }
}

std::string MessageOf(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown failure";
  }
}

}  // namespace Engine
