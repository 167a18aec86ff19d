/*
 * Plays the game through the driver by looking at the screen, tapping at most one control that
 * leads on, and stepping some frames. GoOnUntil() is that loop, and Tap(), ReachBoard() and Move()
 * give it their goals. WinLevel() repeats Move(), and PlayLevels() repeats WinLevel(). Whatever
 * gets stuck ends in GiveUp(), which throws.
 */
#include "drive/player.h"

#include <fmt/ranges.h>

#include "engine/scene/stage.h"
#include "engine/ui/input.h"

namespace Lexora {
namespace {

constexpr int FramesBetweenLooks = 6;
// Longer than any time-out of a silent outside service.
constexpr double PatienceSeconds = 120;
// A board that is blocked for longer than this may be waiting for the hint button.
constexpr double HintAfterSeconds = 5;
constexpr int MostMovesPerLevel = 500;
// How long a player looks at the home screen before playing on: its popups and icons come first.
constexpr double HomeLookSeconds = 1;

// What leads on, the most direct first. The store's list of failures has only its reasons.
constexpr const char* OnwardControls[] = {
    "BubbleDismiss", "Accept",   "Claim", "Next",     "Day1",    "Day2", "Day3", "Day4",
    "Day5",          "Day6",     "Day7",  "Close",    "Decline", "Skip", "Ok",   "Retry",
    "Unknown",       "Continue", "Play",  "Prestige", "Home"};

}  // namespace

void Player::GoOnUntil(const std::function<bool()>& arrived) {
  if (!_game.IsStarted()) _game.Start();
  constexpr double LookSeconds = FramesBetweenLooks * Driver::FrameSeconds;
  double idle = 0;
  // The goal is tested before anything is tapped. Tap("Play") therefore finds its control still
  // there, although the loop itself would tap Play as a way on.
  for (double spent = 0; !arrived(); spent += LookSeconds) {
    if (spent > PatienceSeconds) GiveUp("No way on");
    // A tap restarts the idle time but not the time spent, so the limit also ends a run of taps
    // that leads nowhere.
    idle = TapOnward(LookSeconds) ? 0 : idle + LookSeconds;
    if (idle > HintAfterSeconds && _game.FindTappable("Hint")) {
      _game.Tap("Hint");
      idle = 0;
    }
    _game.Step(FramesBetweenLooks);
  }
}

void Player::Tap(const std::string& name) {
  GoOnUntil([&] { return _game.FindTappable(name).has_value(); });
  _game.Tap(name);
}

void Player::TapEvery(const std::vector<std::string>& beginnings) {
  constexpr int MostTaps = 100, ScrollsEachWay = 5;
  constexpr float ScrollPixels = 250;
  // A list shows a few of its controls at a time: it is scrolled one way, then back past its start.
  int scrolls = 0;
  for (int taps = 0; taps < MostTaps; ++taps) {
    _game.Wait(0.5);
    const std::vector<ScreenItem> controls = _game.Tappables();
    const auto control = std::ranges::find_if(controls, [&](const ScreenItem& item) {
      return std::ranges::any_of(beginnings,
                                 [&](const std::string& start) { return item.name.starts_with(start); });
    });
    if (control != controls.end()) {
      _game.Tap(control->Center());
      // When no box to accept opens within a second, the next pass simply reads the screen again.
      if (!_game.WaitUntil([&] { return _game.FindTappable("Accept").has_value(); }, 1)) continue;
      _game.Tap("Accept");
      _game.WaitUntil([&] {
        const std::vector<std::string> views = _game.Views();
        return std::ranges::find(views, "GiftPopupUIView") == views.end();
      });
      continue;
    }
    // What comes in between: a box to accept, a tutorial's pages.
    const auto between = std::ranges::find_if(controls, [](const ScreenItem& item) {
      return item.name == "Accept" || item.name == "Next" || item.name == "BubbleDismiss";
    });
    if (between != controls.end()) {
      _game.Tap(between->Center());
      continue;
    }
    // The first 5 drags go one way and the next 10 the other, which ends 5 drags beyond the start.
    // The count is not reset by a tap, so it limits the scrolling of the whole call.
    if (scrolls == 3 * ScrollsEachWay) return;
    const Vec2 way(0, scrolls++ < ScrollsEachWay ? ScrollPixels : -ScrollPixels);
    _game.Drag(_game.ToPixel(CanvasRect.Center()), _game.ToPixel(CanvasRect.Center() + way));
  }
  GiveUp("The controls do not go away");
}

void Player::Buy(const std::string& offerKey) {
  constexpr int MostScrolls = 20;
  Tap("Shop");
  _game.Wait(1);
  const Ref<Node> button = Stage::Get().Root().Find(offerKey)->Find("Buy");
  // Tests that a press at the button's position would really reach it, not merely that the node
  // exists: it may be scrolled out of view or lie under something else. The position is read again
  // after each drag.
  for (int scrolls = 0; Input::PressTargetAt(button->Position()) != button; ++scrolls) {
    if (scrolls == MostScrolls) GiveUp("The shop does not show " + offerKey);
    _game.Drag(_game.ToPixel(CanvasRect.Center()), _game.ToPixel(CanvasRect.Center() + Vec2(0, 200)));
    _game.Wait(1);
  }
  _game.Tap(_game.ToPixel(button->Position()));
  Pay();
}

void Player::Pay() {
  // Decline is what tells that the sheet is open. Buy would not do, because the shop's offers have
  // a node of that name too.
  if (!_game.WaitUntil([&] { return _game.FindTappable("Decline").has_value(); })) GiveUp("No payment sheet");
  _game.Tap("Buy");
}

bool Player::IsHomeBusy(double seconds) {
  const Ref<Node> strip = Stage::Get().Root().Find("LiveOpsBlocker");
  // Adds up the time since the strip was last active, so this must be asked just once per look.
  // TapOnward() sets the sum back to 0 whenever Play is not among the controls.
  _homeStill = strip && strip->ActiveInHierarchy() ? 0 : _homeStill + seconds;
  return _homeStill < HomeLookSeconds;
}

bool Player::TapOnward(double seconds) {
  const std::vector<ScreenItem> controls = _game.Tappables();
  // The debug log covers every screen until its tab is tapped again.
  if (const Ref<Node> log = Stage::Get().Root().Find("LogConsole")) {
    if (const Ref<Node> window = log->Find("Window"); window && window->ActiveInHierarchy()) {
      _game.Tap("Console");
      return true;
    }
  }
  for (const std::string& name : _eager) {
    if (const auto eager = std::ranges::find(controls, name, &ScreenItem::name); eager != controls.end()) {
      _game.Tap(eager->Center());
      return true;
    }
  }
  if (std::ranges::find(controls, "Play", &ScreenItem::name) == controls.end()) _homeStill = 0;
  for (const char* name : OnwardControls) {
    // Searches from the end, so that of several controls with the same name the last one listed is
    // tapped.
    const auto front = std::ranges::find(controls.rbegin(), controls.rend(), name, &ScreenItem::name);
    if (front == controls.rend()) continue;
    // Returns instead of trying the next name, since Prestige and Home come after Play and would
    // otherwise be tapped while the home screen settles.
    if (std::string_view(name) == "Play" && IsHomeBusy(seconds)) return false;
    _game.Tap(front->Center());
    return true;
  }
  return false;
}

bool Player::IsBoardFree() const {
  // Has to come first: Board() throws without a level, and IsBoardCovered() uses the level's data
  // untested.
  if (!_game.HasBoard()) return false;
  const BoardState board = _game.Board();
  return !board.blocked && !board.IsWon() && !_game.IsBoardCovered();
}

void Player::ReachBoard() {
  GoOnUntil([this] { return IsBoardFree(); });
}

void Player::Move() {
  ReachBoard();
  const std::optional<BoardMove> move = _game.NextMove();
  if (!move) GiveUp("No category can fill a row");
  _game.Drag(*move);
  // A won board is not free, so it needs its own test here. Without it the loop would tap on past
  // the level's end, and WinLevel() would not see the win.
  GoOnUntil([this] { return IsBoardFree() || _game.Board().IsWon(); });
}

std::string Player::WinLevel() {
  for (int moves = 0; moves < MostMovesPerLevel; ++moves) {
    // Starts with ReachBoard(), which also leads from a level just won to the next one. That is
    // why PlayLevels() can call WinLevel() in a row.
    Move();
    if (const BoardState board = _game.Board(); board.IsWon()) return board.level;
  }
  GiveUp("The level does not end");
}

void Player::PlayLevels(int count) {
  for (int i = 0; i < count; ++i) WinLevel();
  ReachBoard();
}

void Player::GiveUp(const std::string& why) const {
  std::vector<std::string> controls;
  for (const ScreenItem& item : _game.Tappables()) controls.push_back(item.name);
  std::string message = fmt::format("{}. Views: {}. Controls: {}.", why, _game.Views(), controls);
  if (_game.HasBoard()) {
    const BoardState board = _game.Board();
    message += fmt::format(" Level {}, step {} of {}{}: {}", board.level, board.stepsDone, board.stepsTotal,
                           board.blocked ? ", blocked" : "", ToJsonText(board.rows));
  }
  throw std::runtime_error(message);
}

}  // namespace Lexora
