#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "drive/driver.h"
#include "engine/core/random.h"

namespace Lexora {

// Abuses one install of the game at random: taps, drags, focus, network, clock, outside services,
// quits and kills. The seed decides everything, so a longer run repeats a shorter one.
class Monkey {
 public:
  // With `trace`, every action goes to standard error. With `debugHalf`, half the installs run with
  // the debug panels.
  explicit Monkey(uint64_t seed, bool trace = false, bool debugHalf = false);

  // Throws at the first exception in the game, negative balance, or screen with no way back to a board.
  void Run(int actions);
  Driver& Game() const { return *_game; }

 private:
  void Install();
  void Launch();
  void Act();
  void Recover();
  void Check();

  void TapControl();
  void TapTwice();
  void TapAnywhere();
  void DragAnywhere();
  void DragTiles();
  void MakeGoodMove();
  void PressOrRelease();
  void TurnWheel();
  void WaitBriefly();
  void WaitLong();
  void FinishLevel();
  void Draw();
  void ToggleFocus();
  void ToggleNetwork();
  void JumpClock();
  void BreakService();
  void Relaunch();

  bool OneIn(int chances) { return _random.Range(0, chances) == 0; }
  template <class List>
  auto Pick(const List& list) {
    return list[_random.Range(0, static_cast<int>(std::size(list)))];
  }
  Vec2 AnyPixel();
  Vec2 AnyTarget();
  void Note(const std::string& action) const;

  RandomGenerator _random;
  bool _trace;
  int _done = 0;
  bool _held = false;
  DriverOptions _options;
  std::unique_ptr<TempFolder> _data = std::make_unique<TempFolder>();
  std::unique_ptr<Driver> _game;
};

}  // namespace Lexora
