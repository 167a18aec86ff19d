/*
 * Plays one install by random actions and throws when the game reports a fault. The constructor
 * launches a game, gives it a random past and starts it; Run then acts and checks in turn, and at
 * intervals puts the world back in order and has a player make a move. Relaunch swaps the running
 * game for a new one over the saved data. The choices made here come from one generator, so
 * adding, dropping or reordering a draw changes what a seed plays.
 */
#include "monkey/monkey.h"

#include <fmt/ranges.h>

#include <array>
#include <cstdio>

#include "drive/player.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/render/painter.h"
#include "engine/ui/input.h"
#include "framework/progress/progress_keys.h"
#include "liveops/api/i_live_ops_service.h"

namespace Lexora {
namespace {

constexpr int ActionsBetweenRecoveries = 250;

// Level indices: a fresh install, the tutorials, the first ads and prompts, the end of the table.
constexpr std::array FirstLevels{0, 0, 1, 4, 5, 10, 13, 14, 29, 56, 80, 98, 99};
// In seconds, from just over a minute to 20 years and then some 31,700 years; used both forwards
// and backwards.
constexpr std::array ClockJumps{61., 601., 4 * 3600., 86400., 40 * 86400., 20 * 365 * 86400., 1e12};

}  // namespace

Monkey::Monkey(uint64_t seed, bool trace, bool debugHalf) : _random(seed), _trace(trace) {
  _options.echoLevel = trace ? LogLevel::Info : LogLevel::Exception;
  // The debug panels, with their tab at the screen's edge, are there for half the installs.
  _options.debug = debugHalf && OneIn(2);
  // Install needs the driver that Launch makes, and its levels, coins and settings must be in
  // place before Start. The draw above happens only with debugHalf, so a seed must be repeated
  // with the same flag.
  Launch();
  Install();
  _game->Start();
}

void Monkey::Launch() {
  _options.dataDir = _data->Path();
  _options.seed = _random.NextBits();
  _game = std::make_unique<Driver>(_options);
  _held = false;
}

void Monkey::Install() {
  // Zero stands twice in the list, so 2 installs in 13 have no level won.
  _game->SetLevelsWon(Pick(FirstLevels));
  if (OneIn(2)) Preferences::Get().Set(CreateResourceKey("Coins"), Pick(std::array{0, 5000}));
  if (OneIn(3))
    Files::Write(Application::DataPath("remote_config.json"), R"({"AdsSettings": {
      "EnableMetica": true, "EnableBanner": true, "EnableMrec": true,
      "FromLevel": 2, "BannerFromLevel": 1, "TimerData": [{"FromLevel": 1, "Seconds": 15}]}})");
}

void Monkey::Run(int actions) {
  try {
    // _done counts checked actions over the object's life, so a fault in the first action is
    // reported at 0, and one in the recovery after the 250th at 250.
    while (_done < actions) {
      Act();
      Check();
      if (++_done % ActionsBetweenRecoveries == 0 || _done == actions) Recover();
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("At action {}: {}", _done, error.what()));
  }
}

void Monkey::Act() {
  // Chances in a thousand.
  static constexpr std::pair<int, void (Monkey::*)()> Actions[] = {
      {330, &Monkey::TapControl},    {60, &Monkey::TapTwice},      {60, &Monkey::TapAnywhere},
      {50, &Monkey::DragAnywhere},   {40, &Monkey::DragTiles},     {150, &Monkey::MakeGoodMove},
      {50, &Monkey::PressOrRelease}, {10, &Monkey::TurnWheel},     {160, &Monkey::WaitBriefly},
      {2, &Monkey::WaitLong},        {2, &Monkey::FinishLevel},    {3, &Monkey::Draw},
      {25, &Monkey::ToggleFocus},    {15, &Monkey::ToggleNetwork}, {15, &Monkey::JumpClock},
      {25, &Monkey::BreakService},   {3, &Monkey::Relaunch}};
  // Rolls run from 0 to 999 and the chances add up to 1000, so an action is always found; keep
  // that sum when changing the table. A roll of 400 becomes 70, then 10, then -50, which is
  // TapAnywhere.
  int roll = _random.Range(0, 1000);
  for (const auto& [chances, action] : Actions) {
    if ((roll -= chances) < 0) return (this->*action)();
  }
}

void Monkey::Check() {
  const std::vector<std::string> faults = _game->TakeFaults();
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
}

// With the world back in order, a player must be able to play on.
void Monkey::Recover() {
  Note("recover");
  if (_held) PressOrRelease();
  Device::Get().online = true;
  _game->GetRuntime().SetFocus(true);
  for (const auto& standIn : _game->StandIns().All()) standIn->SetMode(standIn->Modes().front());
  Player(*_game).Move();
  Check();
}

Vec2 Monkey::AnyPixel() {
  // A little beyond the window too, as a drag can end there.
  const float x = _random.Range(-0.05f, 1.05f);
  // x has its own statement because C++ leaves the order of arguments open, and swapped draws
  // would make a seed play differently under another compiler. The drags below fix their start
  // first for the same reason.
  return Vec2(x, _random.Range(-0.05f, 1.05f)) * _options.size;
}

Vec2 Monkey::AnyTarget() {
  if (_game->HasBoard() && OneIn(2)) {
    const BoardState board = _game->Board();
    // Pick needs a list with something in it, so an empty board or row falls through to the
    // controls, and no controls to any pixel.
    const auto row = board.rows.empty() ? std::vector<BoardTile>() : Pick(board.rows);
    if (!row.empty()) return _game->TilePixel(Pick(row).id);
  }
  const std::vector<ScreenItem> controls = _game->Tappables();
  return controls.empty() ? AnyPixel() : Pick(controls).Center();
}

void Monkey::TapControl() {
  const std::vector<ScreenItem> controls = _game->Tappables();
  if (controls.empty()) return WaitBriefly();
  const ScreenItem control = Pick(controls);
  Note("tap " + control.name);
  _game->Tap(control.Center());
}

// The second tap is aimed at the screen as it was before the first.
void Monkey::TapTwice() {
  const std::vector<ScreenItem> controls = _game->Tappables();
  if (controls.empty()) return WaitBriefly();
  const ScreenItem first = Pick(controls);
  const ScreenItem second = OneIn(2) ? first : Pick(controls);
  Note("tap " + first.name + " and " + second.name);
  _game->Tap(first.Center());
  _game->Tap(second.Center());
}

void Monkey::TapAnywhere() {
  Note("tap anywhere");
  _game->Tap(AnyPixel());
}

void Monkey::DragAnywhere() {
  Note("drag anywhere");
  const Vec2 from = AnyPixel();
  _game->Drag(from, AnyPixel());
}

void Monkey::DragTiles() {
  Note("drag between targets");
  const Vec2 from = AnyTarget();
  _game->Drag(from, AnyTarget());
}

// Whether or not the board takes input.
void Monkey::MakeGoodMove() {
  const std::optional<BoardMove> move = _game->HasBoard() ? _game->NextMove() : std::nullopt;
  if (!move) return TapControl();
  Note("drag " + move->from + " to " + move->to);
  _game->Drag(*move);
}

// Other things happen while the pointer is held.
void Monkey::PressOrRelease() {
  // Input takes world coordinates, where Tap and Drag take pixels.
  const Vec2 point = Viewport{_options.size}.ToWorld(AnyTarget());
  _held = !_held;
  Note(_held ? "press" : "release");
  _held ? Input::Get().PushPress(point, OneIn(2)) : Input::Get().PushRelease(point, OneIn(2));
  _game->Step();
}

void Monkey::TurnWheel() {
  Note("wheel");
  Input::Get().PushWheel(_random.Range(-20.f, 20.f));
  _game->Step();
}

// Sometimes as one long frame, as on a stalled machine.
void Monkey::WaitBriefly() {
  Note("wait");
  OneIn(2) ? _game->GetRuntime().Step(0.1f) : _game->Step(_random.Range(1, 20));
}

void Monkey::WaitLong() {
  Note("wait long");
  for (int tenths = _random.Range(10, 400); tenths > 0; --tenths) _game->GetRuntime().Step(0.1f);
}

// Random play alone would seldom see the screens that follow a win.
void Monkey::FinishLevel() {
  Note("finish the level");
  // A turn without a move counts too, so a stuck board ends the loop after 100 turns.
  for (int moves = 0; moves < 100 && _game->HasBoard() && !_game->Board().IsWon(); ++moves) {
    if (!_game->WaitForBoard(3) || _game->IsBoardCovered()) return;
    if (const std::optional<BoardMove> move = _game->NextMove()) _game->Drag(*move);
  }
}

void Monkey::Draw() {
  Note("draw");
  _game->GetRuntime().Paint({_options.size / 4.f});
}

void Monkey::ToggleFocus() {
  const bool focused = !Application::IsFocused();
  Note(focused ? "focus on" : "focus off");
  _game->GetRuntime().SetFocus(focused);
}

void Monkey::ToggleNetwork() {
  // Offline always turns to online, while online stays so half the time.
  const bool online = !Application::IsOnline() || OneIn(2);
  Note(online ? "online" : "offline");
  Device::Get().online = online;
}

void Monkey::JumpClock() {
  const DateTime now = Clock::UtcNow();
  if (OneIn(3)) {
    // Just short of a boundary, for the frames to cross it: a UTC midnight, or a live-op's end.
    DateTime boundary = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    if (const auto liveOps = _game->Services().TryResolve<LiveOps::ILiveOpsService>(); liveOps && OneIn(2)) {
      const auto& all = liveOps->LiveOps();
      if (!all.empty()) boundary = Pick(all)->EndTime();
    }
    // A live-op already over, or one that ends at MaxDateTime, leaves the clock alone.
    if (boundary > now && boundary < MaxDateTime) WallClock::Get().Set(boundary - std::chrono::seconds(1));
  } else {
    const double seconds = Pick(ClockJumps);
    WallClock::Get().Set(now + FromSeconds(OneIn(2) ? seconds : -seconds));
  }
  Note("clock " + FormatIso(Clock::UtcNow()));
}

void Monkey::BreakService() {
  const Ref<Sdk::StandIn> standIn = Pick(_game->StandIns().All());
  standIn->SetMode(Pick(standIn->Modes()));
  Note("sdk " + standIn->Name() + " " + standIn->Mode());
}

void Monkey::Relaunch() {
  const bool killed = OneIn(2);
  Note(killed ? "kill" : "quit");
  // A kill keeps the data as it was before Quit, so what Quit saves is lost; the copy takes over
  // only once the old game is gone.
  auto remains = killed ? std::make_unique<TempFolder>(_data->Path()) : nullptr;
  const bool online = Application::IsOnline();
  // Carried into the next launch through the options, so that earlier clock jumps last.
  _options.clock = Clock::UtcNow();
  _game->GetRuntime().Quit();
  // Faults from quitting must be collected now, as the driver goes next.
  Check();
  _game = nullptr;
  if (remains) _data = std::move(remains);

  // A reinstall, which finds the cloud copy and the store's orders.
  if (OneIn(8)) {
    Note("reinstall");
    // SQLite may hold recent writes in the -wal file, so it goes with the database, as does its
    // -shm index.
    for (const char* suffix : {"", "-wal", "-shm"}) Files::Remove(_data->Path() + "/preferences.db" + suffix);
  }
  // The network and, on average, three service changes are set between Launch and Start, so that
  // startup meets them.
  Launch();
  Device::Get().online = online;
  while (!OneIn(4)) BreakService();
  _game->Start();
}

void Monkey::Note(const std::string& action) const {
  if (_trace) std::fprintf(stderr, "%d: %s\n", _done, action.c_str());
}

}  // namespace Lexora
