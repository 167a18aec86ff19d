/*
 * Renders two looping tunes from scores written as text, one row to a bar. Each renderer goes
 * through its score twice: first the melody and its answer, then, after the echo, the pad, bass
 * and harp. Meter turns bars and eighths into seconds. The loop is as long as its bars together,
 * so notes that ring past its end are heard at its start.
 */
#include "music.h"

#include <iterator>

namespace Lexora::Sounds {
namespace {

constexpr int SampleRate = 22050;

struct Chord {
  std::string_view root;
  std::string_view fifth;
  std::string_view voicing;  // Three notes, low to high.
};

constexpr Chord C{"C3", "G2", "G3 C4 E4"};
constexpr Chord Dm7{"D3", "A2", "A3 C4 F4"};
constexpr Chord Em7{"E2", "B2", "G3 D4 E4"};
constexpr Chord F{"F2", "C3", "A3 C4 F4"};
constexpr Chord Fmaj7{"F2", "C3", "A3 C4 E4"};
constexpr Chord G{"G2", "D3", "G3 B3 D4"};
constexpr Chord Gsus{"G2", "D3", "G3 C4 D4"};
constexpr Chord Am{"A2", "E3", "A3 C4 E4"};

// Lines have one word for each eighth note; a dot lets the last note ring.
struct Bar {
  Chord chord;
  std::string_view melody;
  // Left empty, it has no words and PlayLine plays nothing.
  std::string_view answer = {};
};

// Eight eighths to a bar. A shorter line just stops early, but a ninth word would sound in the
// next bar. Sixteen bars of 2.31 s make a loop of about 36.9 s.
constexpr Bar MenuScore[] = {
    {C, "E5 .  G5 A5 G5 .  E5 ."},
    {Am, "C5 D5 E5 .  A4 .  .  ."},
    {F, "A4 .  C5 D5 C5 .  A4 C5"},
    {G, "D5 .  .  .  .  .  .  .", ". . . G5 A5 G5 D6 ."},
    {C, "E5 .  G5 A5 G5 .  E5 G5"},
    {Am, "A5 .  G5 E5 C5 .  .  ."},
    {Gsus, "D5 .  E5 D5 G4 .  A4 ."},
    {C, "C5 .  .  .  .  .  E5 G5", ". . G5 C6 E6 . . ."},
    {F, "A5 .  .  G5 A5 .  C6 .", "C6"},
    {G, "G5 .  .  E5 D5 .  .  .", "D6"},
    {Em7, "G5 .  .  E5 G5 .  A5 G5", "E6"},
    {Am, "E5 .  .  D5 C5 .  .  .", "C6 . . . . . A5 ."},
    {Dm7, "D5 .  .  E5 D5 .  A5 ."},
    {G, "G5 .  E5 .  D5 .  E5 D5"},
    {C, "C5 .  .  .  .  .  .  .", ". . E6 D6 C6 . G5 ."},
    {Gsus, ".  .  .  .  G4 .  C5 D5", "D6"},
};

// Six eighths to a bar of 2.4 s, 38.4 s in all.
constexpr Bar LevelScore[] = {
    {Fmaj7, "A4 .  C5 .  E5 ."},
    {C, "G5 .  .  .  E5 ."},
    {Dm7, "D5 .  .  C5 D5 ."},
    {Am, "E5", ". . . A5 C6 ."},
    {Fmaj7, "A4 .  C5 .  E5 ."},
    {C, "G5 .  .  A5 G5 ."},
    {Gsus, "D5 .  .  .  C5 ."},
    {G, "D5", ". . . G5 D6 ."},
    {Am, "E5 .  A5 .  C6 ."},
    {Em7, "G5 .  .  .  E5 ."},
    {F, "A5 .  .  G5 A5 ."},
    {C, "E5", ". . . G5 E6 ."},
    {Dm7, "D5 .  E5 .  A5 ."},
    {G, "G5 .  .  E5 D5 ."},
    {C, "C5"},
    {C, ".  .  .  .  G4 .", "E6 . C6 . . ."},
};

struct Meter {
  double beatsPerMinute;
  int beatsPerBar;
  double swing;  // How late the off-beat eighths fall, in beats.

  double Beat() const { return 60 / beatsPerMinute; }
  double BarLength() const { return Beat() * beatsPerBar; }
  // Only odd eighths are late: at 104 beats a minute with a swing of 0.07, eighth 3 falls at 1.57
  // beats, or 0.906 s.
  double Eighth(int index) const { return Beat() * (index / 2.0 + index % 2 * swing); }
};

void PlayLine(Track& track, const Meter& meter, double start, const Voice& voice, std::string_view line,
              double gain) {
  int eighth = 0;
  for (const std::string_view note : Words(line)) {
    // Loudest on the bar's first eighth, softest between the beats. A dot still counts, so in ". .
    // . G5" the note is eighth 3 and gets 0.7.
    const double accent = eighth == 0 ? 1 : (eighth % 2 == 0 ? 0.86 : 0.7);
    if (note != ".") track.Play(start + meter.Eighth(eighth), voice, note, gain * accent);
    ++eighth;
  }
}

void PlayPad(Track& track, const Meter& meter, double start, const Chord& chord, double gain) {
  // A step of 0 sounds the notes together. The added attack time holds a chord on while the next
  // one swells in.
  track.Run(start, 0, Held(Pad, meter.BarLength() + Pad.attack), chord.voicing, gain);
}

}  // namespace

Track RenderMenuMusic() {
  constexpr Meter Stroll{.beatsPerMinute = 104, .beatsPerBar = 4, .swing = 0.07};
  const double beat = Stroll.Beat();
  Track track = Track::Loop(SampleRate, Stroll.BarLength() * std::size(MenuScore));

  double start = 0;
  for (const Bar& bar : MenuScore) {
    PlayLine(track, Stroll, start, Marimba, bar.melody, 1);
    PlayLine(track, Stroll, start, MusicBox, bar.answer, 0.3);
    start += Stroll.BarLength();
  }
  // The backing goes in after the echo, which would muddy it.
  track.Echo({beat}, 0.3, 0.2);

  start = 0;
  for (const Bar& bar : MenuScore) {
    PlayPad(track, Stroll, start, bar.chord, 0.06);
    track.Play(start, Held(Bass, 1.8 * beat), bar.chord.root, 0.42);
    track.Play(start + 2 * beat, Held(Bass, 1.6 * beat), bar.chord.fifth, 0.3);
    // Beats 2 and 4, as eighths count from 0; the breath follows on the off-beat after each.
    for (const int eighth : {2, 6}) {
      track.Run(start + Stroll.Eighth(eighth), 0.014, Held(Harp, beat), bar.chord.voicing, 0.15);
      track.Blow(start + Stroll.Eighth(eighth + 1), {0.07, 3000, 3400, 0.2}, 0.06);
    }
    start += Stroll.BarLength();
  }
  track.Room(0.4);
  track.Finish(0.45);
  return track;
}

Track RenderLevelMusic() {
  constexpr Meter Waltz{.beatsPerMinute = 75, .beatsPerBar = 3, .swing = 0};
  Track track = Track::Loop(SampleRate, Waltz.BarLength() * std::size(LevelScore));

  double start = 0;
  for (const Bar& bar : LevelScore) {
    PlayLine(track, Waltz, start, MusicBox, bar.melody, 0.7);
    PlayLine(track, Waltz, start, MusicBox, bar.answer, 0.2);
    start += Waltz.BarLength();
  }
  // One eighth, 0.4 s, so the repeats land on the beat grid.
  track.Echo({Waltz.Eighth(1)}, 0.35, 0.22);

  start = 0;
  for (const Bar& bar : LevelScore) {
    PlayPad(track, Waltz, start, bar.chord, 0.075);
    track.Play(start, Held(Bass, Waltz.BarLength()), bar.chord.root, 0.38);
    // Eighths 1, 2 and 3 climb the chord and eighth 4 returns to its middle note: G3 C4 E4 C4 for
    // the chord C.
    track.Run(start + Waltz.Eighth(1), Waltz.Eighth(1), Harp, bar.chord.voicing, 0.2);
    track.Play(start + Waltz.Eighth(4), Harp, Words(bar.chord.voicing)[1], 0.14);
    start += Waltz.BarLength();
  }
  track.Room(0.55);
  track.Finish(0.34);
  return track;
}

}  // namespace Lexora::Sounds
