/*
 * Carries out one text command at a time on the driver and answers in JSON. Execute() splits the
 * line into words and hands them to Run(), which chooses a branch by the first word and the number
 * of arguments. An exception from either becomes an answer with ok false, so a bad command does
 * not end the session. Quit and kill only set a state, which the caller reads after printing the
 * answer.
 */
#include "drive/protocol.h"

#include <charconv>
#include <cstdlib>

#include "drive/player.h"
#include "engine/assets/string_tables.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input.h"

namespace Lexora {
namespace {

// Shell-style: quotes group, and a backslash escapes outside single quotes.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  bool inWord = false;
  char quote = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!quote && std::isspace(static_cast<unsigned char>(c))) {
      inWord = false;
      continue;
    }
    // An opening quote starts a word as well, so "" gives an empty word and "a b" a single one.
    if (!std::exchange(inWord, true)) words.emplace_back();
    // Outside quotes a backslash takes the next character as it is; inside double quotes it does
    // so only before a double quote or another backslash. At the end of the line it stands for
    // itself.
    const bool escapes = c == '\\' && i + 1 < line.size() &&
                         (!quote || (quote == '"' && (line[i + 1] == '"' || line[i + 1] == '\\')));
    if (escapes) {
      words.back() += line[++i];
    } else if (quote ? c == quote : c == '"' || c == '\'') {
      quote = quote ? 0 : c;
    } else {
      words.back() += c;
    }
  }
  if (quote) throw std::invalid_argument("Unclosed quote");
  return words;
}

template <class T = double>
std::optional<T> TryNumber(std::string_view word) {
  // std::from_chars does not accept a leading plus sign.
  if (word.starts_with('+')) word.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up, so 5x is no number. The last test refuses inf and nan, which
  // from_chars reads as valid floating-point values.
  return error == std::errc() && end == word.data() + word.size() && std::isfinite(number)
             ? std::optional(number)
             : std::nullopt;
}

double Number(const std::string& word) {
  const std::optional<double> number = TryNumber(word);
  return number ? *number : throw std::invalid_argument("Not a number: " + word);
}

bool Switch(const std::string& word) {
  if (word != "on" && word != "off") throw std::invalid_argument("Expected on or off");
  return word == "on";
}

// A word whose JSON quotes were taken for shell quotes still counts as a text.
PreferenceValue ParseValue(const std::string& word) {
  // The order decides the stored type: 3 becomes an int, 3.5 a float, and 3000000000 a float too,
  // because it overflows an int. To store digits as text, the JSON quotes must survive Split(), as
  // in '"5"'.
  if (const auto whole = TryNumber<int>(word)) return *whole;
  if (const auto real = TryNumber<float>(word)) return *real;
  return word.starts_with('"') ? FromJsonText<std::string>(word) : word;
}

JsonDocument AllPreferences() {
  JsonDocument all;
  JsonTree::MakeObject(all.Root());
  for (const auto& [key, value] : Preferences::Get().All()) {
    std::visit([&](const auto& held) { WriteJson(JsonTree::AddMember(all.Root(), key), held); }, value);
  }
  return all;
}

// The device names its language in English ("German"); a locale's code ("de") says the same.
std::string LanguageName(const std::string& word) {
  for (const Locale& locale : StringTables::Get().Locales()) {
    // Keeps the name up to its first space, or all of it when there is none, as substr accepts
    // npos as a length.
    const std::string name = locale.displayName.substr(0, locale.displayName.find(' '));
    if (word == locale.code || word == name) return name;
  }
  return word;
}

}  // namespace

std::string Protocol::Execute(const std::string& line) {
  JsonDocument document;
  bool ok = true;
  try {
    JsonFields answer(&document.Root());
    answer("ok", ok);
    Run(Split(line), answer);
  } catch (const std::exception& error) {
    JsonFields answer(&document.Root());
    std::string message = error.what();
    // Replaces the true that was written before the command ran.
    answer("ok", ok = false);
    answer("error", message);
  }
  return document.Text();
}

void Protocol::Start() {
  if (_killAtWrite > 0) {
    // The hook keeps its own countdown: with 3, two commits pass and the process exits before the
    // third. It is set before the driver starts so that commits made during the start count as
    // well. Exiting here leaves the running command without an answer.
    Preferences::Get().SetBeforeCommit([left = _killAtWrite]() mutable {
      if (--left == 0) std::_Exit(KilledStatus);
    });
  }
  _driver.Start();
}

void Protocol::Run(const Words& words, JsonFields& answer) {
  // Matches the exact number of arguments, so the branches can index their words without a check,
  // and tap or drag can mean different things by count. A wrong count falls through to the error
  // at the end.
  const auto is = [&](const char* command, size_t arguments) {
    return words.size() == arguments + 1 && words[0] == command;
  };
  const auto put = [&](const char* name, auto value) { answer(name, value); };
  const auto point = [&](size_t at) { return Vec2(Number(words[at]), Number(words[at + 1])); };

  if (is("set", 2)) {
    if (_driver.IsStarted()) throw std::logic_error("set works only before start");
    Preferences::Get().Set(words[1], ParseValue(words[2]));
    Preferences::Get().Flush();
  } else if (is("device", 2) && (words[1] == "dark" || words[1] == "locale")) {
    if (_driver.IsStarted()) throw std::logic_error("device works only before start");
    if (words[1] == "dark") {
      Device::Get().darkMode = Switch(words[2]);
    } else {
      Device::Get().language = LanguageName(words[2]);
    }
  } else if (is("start", 0)) {
    Start();
  } else if (is("wait", 1)) {
    _driver.Wait(Number(words[1]));
  } else if (is("screen", 0)) {
    put("views", _driver.Views());
    put("items", _driver.Items());
  } else if (is("tap", 1)) {
    _driver.Tap(words[1]);
  } else if (is("tap", 2)) {
    _driver.Tap(point(1));
  } else if (is("board", 0)) {
    const BoardState board = _driver.Board();
    put("level", board.level);
    put("steps", std::vector{board.stepsDone, board.stepsTotal});
    put("blocked", board.blocked);
    put("rows", board.rows);
  } else if (is("move", 0)) {
    put("moved", _driver.PlayMove());
  } else if (is("solve", 0)) {
    _driver.PlayToWin();
  } else if (is("solve", 1)) {
    _driver.PlayToStep(Saturate(Number(words[1])));
  } else if (is("play", 1)) {
    // The player lives for this one command, so nothing it remembers carries over to the next
    // play.
    Player(_driver).PlayLevels(Saturate(Number(words[1])));
  } else if (is("drag", 2)) {
    _driver.Drag({words[1], words[2]});
  } else if (is("drag", 4)) {
    _driver.Drag(point(1), point(3));
  } else if (is("type", 1)) {
    Input::Get().textTyped.OnNext(words[1]);
    // The event is pushed straight into the input, so a frame is stepped here for the game to
    // respond before the answer goes out.
    _driver.Step();
  } else if (is("key", 1)) {
    if (words[1] == "enter") {
      Input::Get().enterPressed.OnNext();
    } else if (words[1] == "backspace") {
      Input::Get().backspacePressed.OnNext();
    } else {
      throw std::invalid_argument("Expected enter or backspace");
    }
    _driver.Step();
  } else if (is("wheel", 1)) {
    Input::Get().PushWheel(static_cast<float>(Number(words[1])));
    _driver.Step();
  } else if (is("prefs", 0)) {
    put("prefs", AllPreferences());
  } else if (is("calls", 0)) {
    put("calls", _driver.StandIns().TakeCalls());
  } else if (is("sounds", 0)) {
    put("sounds", _driver.TakeSounds());
  } else if (is("errors", 0)) {
    put("errors", Logger::Get().TakeErrors());
  } else if (is("shot", 1)) {
    _driver.Shot(words[1]);
  } else if (is("clock", 1)) {
    const std::optional<DateTime> time = ParseIso(words[1]);
    // What is not an ISO time is read as seconds from now: 3600 sets the clock an hour ahead, and
    // a negative number sets it back.
    WallClock::Get().Set(time ? *time : Clock::UtcNow() + FromSeconds(Number(words[1])));
  } else if (is("focus", 1)) {
    _driver.GetRuntime().SetFocus(Switch(words[1]));
  } else if (is("online", 1)) {
    Device::Get().online = Switch(words[1]);
  } else if (is("link", 1)) {
    // Before the start there is nobody to receive an event, so the link is left as the launch URL
    // instead.
    if (_driver.IsStarted()) {
      Device::Get().deepLinkActivated.OnNext(words[1]);
    } else {
      Device::Get().launchUrl = words[1];
    }
  } else if (is("sdk", 0)) {
    std::map<std::string, std::vector<std::string>> modes;
    for (const auto& standIn : _driver.StandIns().All()) modes[standIn->Name()] = standIn->Modes();
    put("sdks", modes);
  } else if (is("sdk", 2)) {
    _driver.StandIns().Named(words[1]).SetMode(words[2]);
  } else if (is("quit", 0)) {
    _driver.GetRuntime().Quit();
    _state = State::Quit;
  } else if (is("kill", 0)) {
    _state = State::Killed;
  } else {
    throw std::invalid_argument("Unknown command, or wrong arguments");
  }
}

}  // namespace Lexora
