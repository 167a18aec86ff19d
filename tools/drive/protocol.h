#pragma once

#include <string>

#include "drive/driver.h"

namespace Lexora {

// The line protocol of lexora-drive: one command in, one line of JSON out. See docs/driver.md.
class Protocol {
 public:
  enum class State { Running, Quit, Killed };

  // The process exits just before the Nth preference commit after `start`; 0 for never.
  explicit Protocol(Driver& driver, int killAtWrite = 0) : _driver(driver), _killAtWrite(killAtWrite) {}

  std::string Execute(const std::string& line);
  State GetState() const { return _state; }

 private:
  using Words = std::vector<std::string>;
  void Run(const Words& words, JsonFields& answer);
  void Start();

  Driver& _driver;
  int _killAtWrite;
  State _state = State::Running;
};

inline constexpr int KilledStatus = 137;

}  // namespace Lexora
