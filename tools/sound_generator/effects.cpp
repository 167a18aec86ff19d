/*
 * Holds the sound effects as a table of short recipes and renders any one of them to a finished
 * track. A recipe only adds notes and breaths at times in seconds; Render then adds the room and
 * scales the whole. Gains inside a recipe therefore set only the balance between its parts, and
 * the peak in its row sets how loud the result is.
 */
#include "effects.h"

namespace Lexora::Sounds {
namespace {

// Play leaves out overtones above 0.45 of this, here 14,400 Hz.
constexpr int SampleRate = 32000;

// Only C, D, E, G and A, so that effects agree with each other and with the music however they overlap.
// clang-format off
constexpr Effect Table[] = {
  // Interface.
  {"click_ui_button", 0.3, 0, [](Track& t) {
    t.Play(0, Bubble, "G5");
    t.Play(0, Wood, "G4", 0.4);
  }},
  {"play_click", 0.42, 0.2, [](Track& t) {
    // The second bubble falls at 0.07 too, so C5 and the marimba's C6 sound as one.
    t.Run(0, 0.07, Bubble, "G4 C5");
    t.Play(0.07, Marimba, "C6", 0.4);
  }},
  {"language_switch", 0.32, 0.1, [](Track& t) { t.Run(0, 0.06, Bubble, "A5 E5 A5"); }},
  {"book_flip", 0.28, 0.1, [](Track& t) {
    // Rises from 700 to 2800 Hz and is loudest 65% of the way, at 0.156 s; the falling breath
    // after it starts 0.04 s before this one ends.
    t.Blow(0, {0.24, 700, 2800, 0.65});
    t.Blow(0.2, {0.1, 1800, 900, 0.15}, 0.8);
    t.Play(0.22, Thud, "A3", 0.12);
  }},

  // The board.
  {"level_start", 0.42, 0.4, [](Track& t) {
    t.Run(0, 0.065, Harp, "C4 G4 C5 D5 E5", 0.7);
    t.Play(0.36, Chime, "G5");
  }},
  {"level_win", 0.62, 0.5, [](Track& t) {
    // The tune keeps to steps of 0.11: four notes, a rest at 0.44, three notes from 0.55, and the
    // strummed chords at 0.88, where the next note would fall.
    t.Run(0, 0.11, Marimba, "G4 C5 E5 G5");
    t.Run(0.55, 0.11, Marimba, "E5 G5 A5");
    t.Run(0.88, 0.015, MusicBox, "E5 G5 C6", 0.6);
    t.Run(0.88, 0.02, Harp, "C3 G3 E4", 0.5);
    t.Run(1.05, 0.07, Chime, "E6 G6 A6 C7", 0.2);
  }},
  {"word_touch", 0.28, 0, [](Track& t) { t.Play(0, Bubble, "D5"); }},
  {"word_drop", 0.3, 0, [](Track& t) {
    t.Play(0, Thud, "G3");
    t.Play(0, Wood, "G4", 0.7);
  }},
  {"swap", 0.3, 0.1, [](Track& t) {
    t.Blow(0, {0.16, 600, 1800}, 0.9);
    t.Run(0.01, 0.075, Wood, "A4 E5");
  }},
  {"dropdown", 0.3, 0.1, [](Track& t) {
    t.Run(0, 0.06, Wood, "E5 C5 A4", 0.7);
    t.Play(0.18, Thud, "E4");
  }},
  {"category_done", 0.52, 0.4, [](Track& t) {
    t.Run(0, 0.07, Marimba, "C5 E5 G5");
    // 0.21 is three steps of 0.07, so the chimes carry on the run without a gap.
    t.Run(0.21, 0.04, Chime, "C6 E6", 0.7);
    t.Play(0, Harp, "C4", 0.5);
  }},
  {"sub_category_done", 0.45, 0.3, [](Track& t) {
    t.Blow(0, {0.2, 2000, 600, 0.6}, 0.7);
    t.Run(0, 0.06, Marimba, "G4 A4 D5");
    t.Play(0.2, Bubble, "A5");
  }},

  // Coins and rewards.
  {"collect_coins", 0.36, 0.25, [](Track& t) {
    t.Play(0, Held(Chime, 0.22), "G6", 0.6);
    t.Play(0.065, Chime, "C7", 0.8);
    t.Play(0.065, Chime, "C6", 0.4);
  }},
  {"coin_appearance", 0.28, 0.25, [](Track& t) { t.Run(0, 0.04, Held(Chime, 0.3), "E6 C6 G6 D6 A6"); }},
  {"event_reward", 0.5, 0.45, [](Track& t) {
    t.Run(0, 0.08, Marimba, "E5 G5 A5");
    t.Run(0.26, 0.025, Chime, "G5 C6 G6", 0.7);
  }},
  {"gift_view_open", 0.48, 0.5, [](Track& t) {
    t.Play(0, Thud, "C4");
    // Loudest at about 0.44, just after the last harp note at 0.43.
    t.Blow(0.03, {0.55, 400, 3000, 0.75}, 0.7);
    t.Run(0.08, 0.05, Harp, "C4 E4 G4 A4 C5 E5 G5 A5", 0.45);
    t.Run(0.52, 0.05, Chime, "C6 G6", 0.6);
  }},
  {"gift_item_show", 0.4, 0.35, [](Track& t) {
    t.Play(0, Bubble, "E5");
    t.Run(0.05, 0.05, Chime, "A5 E6", 0.6);
  }},

  // Events.
  {"event_points_start", 0.32, 0.3, [](Track& t) {
    t.Blow(0, {0.3, 800, 2600}, 0.8);
    t.Run(0, 0.05, Bubble, "C5 E5 A5");
  }},
  {"event_points_end", 0.34, 0.25, [](Track& t) {
    t.Play(0, Wood, "D5");
    t.Play(0.02, Chime, "D6", 0.7);
  }},
  {"progress_bar_fill", 0.3, 0.2, [](Track& t) { t.Run(0, 0.06, Wood, "C5 D5 E5 G5 A5 C6 D6 E6"); }},
  {"word_streak_progress_fill", 0.36, 0.3, [](Track& t) {
    t.Run(0, 0.075, Bubble, "A4 C5 D5 E5 G5");
    t.Play(0.38, Chime, "A5", 0.8);
  }},
  {"word_pass_activated", 0.58, 0.55, [](Track& t) {
    t.Run(0, 0.03, Harp, "A3 E4 C5", 0.7);
    t.Run(0.25, 0.03, Harp, "G3 D4 D5", 0.7);
    t.Run(0.5, 0.03, Harp, "C4 G4 E5", 0.8);
    t.Run(0.6, 0.08, MusicBox, "G5 C6 E6 G6", 0.45);
  }},
  {"word_race_balloon_move", 0.26, 0.3, [](Track& t) {
    // The gain of 2 only lifts the breath over the whistle, since Finish scales the loudest sample
    // to 0.26.
    t.Blow(0, {0.6, 350, 1100}, 2);
    t.Play(0.08, Whistle, "G5", 0.4);
  }},
  {"word_race_congrats", 0.6, 0.5, [](Track& t) {
    t.Run(0, 0.1, Marimba, "G5 G5 G5");
    // These fall at 0.4 and 0.6, so the chord at 0.8 comes in as a third step.
    t.Run(0.4, 0.2, Marimba, "A5 G5");
    t.Run(0.8, 0.01, Harp, "C4 G4 E5", 0.5);
    t.Play(0.8, MusicBox, "C6", 0.8);
    t.Run(0.95, 0.09, Bubble, "G6 E6 A6 G6", 0.25);
  }},

  // The bonus coin.
  {"coin_timer_tick", 0.22, 0, [](Track& t) { t.Play(0, Wood, "A5"); }},
  {"coin_timer_start", 0.36, 0.25, [](Track& t) {
    t.Run(0, 0.09, Wood, "G5 D5 G5");
    t.Play(0.27, Chime, "G6", 0.6);
  }},
  {"coin_timer_end", 0.34, 0.25, [](Track& t) {
    t.Run(0, 0.13, Marimba, "E5 D5 A4");
    t.Play(0.26, Thud, "A3", 0.5);
  }},
  {"coin_timer_collect", 0.46, 0.4, [](Track& t) {
    t.Run(0, 0.055, Chime, "G5 C6 E6 G6 C7");
    t.Play(0, Marimba, "C5", 0.8);
  }},

  // Pre-boosts.
  {"preboosts_core_show", 0.38, 0.45, [](Track& t) {
    t.Play(0, Whistle, "D5", 0.6);
    t.Run(0.18, 0.06, Chime, "A5 D6 G6", 0.7);
  }},
  {"preboosts_core_land", 0.42, 0.3, [](Track& t) {
    t.Play(0, Thud, "A3");
    t.Run(0.01, 0.04, Chime, "E5 A5", 0.5);
  }},
  {"preboosts_menu_land", 0.38, 0.25, [](Track& t) {
    t.Play(0, Thud, "D4");
    t.Play(0.03, Bubble, "A5", 0.6);
    t.Play(0.09, Chime, "E6", 0.35);
  }},
};
// clang-format on

}  // namespace

// The table lasts as long as the program, so the span stays valid.
std::span<const Effect> Effects() { return Table; }

Track Render(const Effect& effect) {
  Track track = Track::OneShot(SampleRate);
  effect.play(track);
  // The room comes before Finish, which has to measure and trim the echo as well. With a room of 0
  // this still adds 1.5 s of silence, which Finish cuts off again.
  track.Room(effect.room);
  track.Finish(effect.peak);
  return track;
}

}  // namespace Lexora::Sounds
