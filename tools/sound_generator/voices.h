/*
 * Describes instruments as compile-time constants that Track takes by const reference in Play and
 * Run. Each Voice pairs up to four Overtones with one envelope and an optional pitch bend, and
 * names only the fields that differ from the defaults, in declaration order as designated
 * initializers require. Held derives a copy with another length.
 */
#pragma once

#include <array>

namespace Lexora::Sounds {

// Slots that a voice leaves out of its array keep these defaults, so their gain is 0.
struct Overtone {
  double ratio = 1;
  double gain = 0;
  double decay = 1;  // Seconds to fall to 1/e.
};

// An instrument: a few decaying sines under one envelope. Times are in seconds.
struct Voice {
  std::array<Overtone, 4> overtones;
  double attack = 0.003;
  double length = 1;
  double release = 0.1;
  double bend = 0;  // Semitones off pitch at the onset; the note then slides home.
  double bendTime = 0.02;
};

inline constexpr Voice Marimba{.overtones = {{{1, 1, 0.22}, {2, 0.08, 0.1}, {4, 0.22, 0.04}}}, .length = 0.9};

// The length is four decay times of the fundamental (2.2 / 0.55), by which point it has fallen to
// about 2%.
inline constexpr Voice MusicBox{
    .overtones = {{{1, 1, 0.55}, {2, 0.2, 0.3}, {3, 0.06, 0.15}, {5.4, 0.06, 0.03}}},
    .length = 2.2,
    .release = 0.5};

// The 1.004 partial beats slowly against the fundamental: at 500 Hz they lie 2 Hz apart.
inline constexpr Voice Chime{
    .overtones = {{{1, 1, 0.16}, {1.004, 0.3, 0.2}, {2, 0.18, 0.08}, {2.76, 0.1, 0.03}}},
    .attack = 0.002,
    .length = 0.7,
    .release = 0.2};

inline constexpr Voice Harp{.overtones = {{{1, 1, 0.4}, {2, 0.35, 0.2}, {3, 0.14, 0.11}, {4, 0.05, 0.07}}},
                            .attack = 0.006,
                            .length = 1.4,
                            .release = 0.4};

inline constexpr Voice Wood{.overtones = {{{1, 1, 0.028}, {2.4, 0.3, 0.01}, {4.1, 0.1, 0.005}}},
                            .attack = 0.0015,
                            .length = 0.16,
                            .release = 0.05};

// A bend of -8 semitones starts the note at about 0.63 of its pitch.
inline constexpr Voice Bubble{.overtones = {{{1, 1, 0.04}, {2, 0.12, 0.025}}},
                              .attack = 0.004,
                              .length = 0.22,
                              .release = 0.06,
                              .bend = -8,
                              .bendTime = 0.012};

inline constexpr Voice Thud{.overtones = {{{1, 1, 0.05}, {2, 0.35, 0.03}, {3, 0.1, 0.015}}},
                            .length = 0.26,
                            .release = 0.08,
                            .bend = 7,
                            .bendTime = 0.012};

inline constexpr Voice Whistle{.overtones = {{{1, 1, 0.4}, {2, 0.1, 0.3}}},
                               .attack = 0.06,
                               .length = 0.45,
                               .release = 0.2,
                               .bend = -9,
                               .bendTime = 0.09};

// Rich in overtones, so that it carries on a phone's speaker.
inline constexpr Voice Bass{.overtones = {{{1, 1, 0.7}, {2, 0.45, 0.4}, {3, 0.16, 0.25}, {4, 0.05, 0.15}}},
                            .attack = 0.012,
                            .release = 0.15};

// Decays this long barely show within a second (the fundamental keeps about 88%), which leaves the
// shape to attack and release.
inline constexpr Voice Pad{.overtones = {{{1, 1, 8}, {1.003, 0.45, 8}, {2.002, 0.2, 4}, {3, 0.05, 3}}},
                           .attack = 0.45,
                           .release = 0.6};

// Takes the voice by value, so the shared constant stays unchanged. Decays, attack and release are
// not stretched with the length.
constexpr Voice Held(Voice voice, double seconds) {
  voice.length = seconds;
  return voice;
}

}  // namespace Lexora::Sounds
