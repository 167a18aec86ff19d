#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace Lexora {

// Plays as a person would, by taps and drags only, from whatever the screen shows.
// When it gets stuck it throws, with a description of the screen.
class Player {
 public:
  explicit Player(Driver& game) : _game(game) {}

  // Starts the game if need be, then answers dialogs, ads and popups and goes on towards the next
  // board until `arrived` holds.
  void GoOnUntil(const std::function<bool()>& arrived);
  // From now on taps that control whenever it shows, before any other way on.
  void AlwaysTap(const std::string& name) { _eager.push_back(name); }
  // Goes on until that control can be tapped, and taps it.
  void Tap(const std::string& name);
  // Taps the controls named with one of these beginnings while any shows, accepting the boxes they open.
  void TapEvery(const std::vector<std::string>& beginnings);
  // Pays for an offer of the shop, which stays open. Nothing else here spends money.
  void Buy(const std::string& offerKey);
  // Pays on the store's sheet, which a price button has opened.
  void Pay();
  // Ends when an unfinished board takes input and nothing covers it.
  void ReachBoard();
  // Reaches the board and makes one useful swap.
  void Move();
  // Ends in the frame of the last step, before the level-end screen opens. Answers the level's name.
  std::string WinLevel();
  // Wins that many levels, from a fresh install too, and reaches the board after them.
  void PlayLevels(int count);
  // An unfinished board takes input and nothing covers it.
  bool IsBoardFree() const;

 private:
  // Taps the most direct control on; false when none leads on yet.
  bool TapOnward(double seconds);
  // Whether the home screen is still showing its live-ops, or has not stood still for long.
  bool IsHomeBusy(double seconds);
  [[noreturn]] void GiveUp(const std::string& why) const;

  Driver& _game;
  double _homeStill = 0;
  std::vector<std::string> _eager;
};

}  // namespace Lexora
