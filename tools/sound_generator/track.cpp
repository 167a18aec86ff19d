/*
 * Builds a sound sample by sample. Play and Blow add notes and noise through Mix, Echo and Room
 * lay repeats over what is there so far, and Finish scales the result, so it belongs last. A
 * one-shot grows as sounds are added and has its quiet end cut; a loop has its length from the
 * start and wraps what runs past it.
 */
#include "track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Lexora::Sounds {
namespace {

constexpr double Pi = std::numbers::pi;

double Frequency(std::string_view note) {
  constexpr std::string_view Semitones = "C D EF G A B";
  if (note.size() != 2 || note[0] < 'A' || note[0] > 'G' || note[1] < '0' || note[1] > '8') {
    throw std::invalid_argument("not a note: " + std::string(note));
  }
  // A letter's place in Semitones is its distance from C in semitones, and key 69 is A4: 12 * 5 +
  // 9 = 69, so 440 Hz. There are no sharps.
  const int key = 12 * (note[1] - '0' + 1) + static_cast<int>(Semitones.find(note[0]));
  return 440 * std::exp2((key - 69) / 12.0);
}

// From 0 to 1 without a corner at either end, since a corner is heard as a click.
double Ramp(double progress) { return 0.5 - 0.5 * std::cos(Pi * std::clamp(progress, 0.0, 1.0)); }

}  // namespace

Track Track::OneShot(int sampleRate) { return Track(sampleRate, false); }

Track Track::Loop(int sampleRate, double seconds) {
  Track track(sampleRate, true);
  // Must come to at least one frame, as Mix takes the remainder by this size.
  track._samples.resize(track.Frames(seconds));
  return track;
}

void Track::Play(double start, const Voice& voice, std::string_view note, double gain) {
  const double frequency = Frequency(note);
  const std::size_t first = Frames(start);
  const std::size_t count = Frames(voice.length);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / _sampleRate;
    double value = 0;
    for (const Overtone& overtone : voice.overtones) {
      const bool aliases = overtone.ratio * frequency > 0.45 * _sampleRate;
      if (aliases) continue;
      value += overtone.gain * std::exp(-time / overtone.decay) * std::sin(phase * overtone.ratio);
    }
    Mix(first + i, gain * value * Ramp(time / voice.attack) * Ramp((voice.length - time) / voice.release));
    // In semitones, dying away: a bend of 12 starts an octave high and is down to about 4.4 after
    // bendTime.
    const double bend = voice.bend * std::exp(-time / voice.bendTime);
    phase += 2 * Pi * frequency * std::exp2(bend / 12) / _sampleRate;
  }
}

void Track::Run(double start, double step, const Voice& voice, std::string_view notes, double gain) {
  for (const std::string_view note : Words(notes)) {
    Play(start, voice, note, gain);
    start += step;
  }
}

void Track::Blow(double start, const Breath& breath, double gain) {
  constexpr double Damping = 0.6;
  const std::size_t first = Frames(start);
  const std::size_t count = Frames(breath.length);
  double low = 0;
  double band = 0;
  double smooth = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(count);
    // Moves by equal ratios: from 700 to 2800 Hz, the halfway point is 1400.
    const double centre = breath.fromHz * std::pow(breath.toHz / breath.fromHz, progress);
    const double tuning = 2 * std::sin(Pi * centre / _sampleRate);
    const double white = 2 * static_cast<double>(_noise()) / std::minstd_rand::max() - 1;
    // A state-variable band-pass, then a low-pass that takes the hiss off.
    low += tuning * band;
    band += tuning * (white - low - Damping * band);
    smooth += std::min(tuning, 1.0) * (band - smooth);
    // swell must lie strictly between 0 and 1, as the rise divides by it and the fall by what it
    // leaves.
    const double envelope = Ramp(progress / breath.swell) * Ramp((1 - progress) / (1 - breath.swell));
    Mix(first + i, gain * smooth * envelope);
  }
}

void Track::Echo(std::initializer_list<double> delays, double feedback, double mix) {
  constexpr double TailSeconds = 1.5;
  constexpr double Brightness = 0.45;
  if (!_loops) _samples.resize(_samples.size() + Frames(TailSeconds));
  // A copy, so that one delay does not echo the repeats of another.
  const std::vector<double> dry = _samples;
  // A loop goes round once unheard, to carry its last repeats into its first bar.
  const std::size_t warmUp = _loops ? dry.size() : 0;
  for (const double delay : delays) {
    std::vector<double> line(Frames(delay));
    double wet = 0;
    for (std::size_t i = 0; i < warmUp + dry.size(); ++i) {
      // Read before it is overwritten, the slot holds what went in one delay ago; a delay
      // therefore needs at least one frame.
      double& slot = line[i % line.size()];
      wet += Brightness * (slot - wet);
      slot = dry[i % dry.size()] + feedback * wet;
      if (i >= warmUp) _samples[i - warmUp] += mix * wet;
    }
  }
}

// The mix is shared among the six delays; change the divisor with the list.
void Track::Room(double mix) { Echo({0.0297, 0.0371, 0.0437, 0.0533, 0.0677, 0.0793}, 0.66, mix / 6); }

void Track::Finish(double peak) {
  double loudest = 0;
  for (const double sample : _samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) throw std::logic_error("silent track");
  for (double& sample : _samples) sample *= peak / loudest;
  // A loop must keep its length to stay in time. For the rest, 1/200 of the peak is about 46 dB
  // down.
  if (!_loops) TrimTail(peak / 200);
}

std::size_t Track::Frames(double seconds) const {
  return static_cast<std::size_t>(std::lround(seconds * _sampleRate));
}

void Track::Mix(std::size_t frame, double value) {
  if (!_loops && frame >= _samples.size()) _samples.resize(frame + 1);
  _samples[frame % _samples.size()] += value;
}

// Finish has scaled the loudest sample to the peak, far above the threshold, so the loop stops
// before the track is empty. The last fifth then fades to 0.
void Track::TrimTail(double threshold) {
  while (std::abs(_samples.back()) < threshold) _samples.pop_back();
  const std::size_t fade = _samples.size() / 5;
  for (std::size_t i = 0; i < fade; ++i) {
    _samples[_samples.size() - 1 - i] *= Ramp(static_cast<double>(i) / static_cast<double>(fade));
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    // Two spaces in a row make an empty word, which is skipped, so scores can be padded into
    // columns.
    if (end > 0) words.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

}  // namespace Lexora::Sounds
