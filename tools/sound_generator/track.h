#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "voices.h"

namespace Lexora::Sounds {

// A band of noise that swells and fades while its centre moves.
struct Breath {
  double length;
  double fromHz;
  double toHz;
  double swell = 0.4;  // The share of the length spent rising.
};

// A mono buffer to play notes into. Times are in seconds; notes are spelled like "C5".
class Track {
 public:
  static Track OneShot(int sampleRate);
  // Whatever rings past the end of a loop wraps round to its start, so there is no seam.
  static Track Loop(int sampleRate, double seconds);

  void Play(double start, const Voice& voice, std::string_view note, double gain = 1);
  // Plays space-separated notes `step` apart; a step of zero makes a chord.
  void Run(double start, double step, const Voice& voice, std::string_view notes, double gain = 1);
  void Blow(double start, const Breath& breath, double gain = 1);

  // Adds darkening repeats at each of the delays.
  void Echo(std::initializer_list<double> delays, double feedback, double mix);
  void Room(double mix);
  // Scales to `peak`; a one-shot also loses its inaudible tail and fades to zero.
  void Finish(double peak);

  int SampleRate() const { return _sampleRate; }
  std::span<const double> Samples() const { return _samples; }

 private:
  Track(int sampleRate, bool loops) : _sampleRate(sampleRate), _loops(loops) {}

  std::size_t Frames(double seconds) const;
  void Mix(std::size_t frame, double value);
  void TrimTail(double threshold);

  int _sampleRate;
  bool _loops;
  std::vector<double> _samples;
  std::minstd_rand _noise;  // Default seed: every run writes the same files.
};

std::vector<std::string_view> Words(std::string_view text);

}  // namespace Lexora::Sounds
