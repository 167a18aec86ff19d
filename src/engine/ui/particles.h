#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/art_primer.h"
#include "engine/ui/graphic.h"

namespace Engine {

// Ranges are {least, most}. Particles shrink and fade as they age.
struct ParticleSettings {
  Sprite sprite;
  std::vector<Color> colors = {Color::White()};
  // Per second while playing, and at once on Play.
  float rate = 0;
  int burst = 0;
  // Seconds of emission; 0 goes on until Stop.
  float duration = 0;
  bool playOnEnable = false;
  Vec2 lifetime{0.5f, 0.9f};
  Vec2 speed{150, 400};
  // Degrees, anticlockwise from the right.
  Vec2 direction{0, 360};
  Vec2 size{20, 40};
  Vec2 spin{-180, 180};
  float gravity = 0;
  float drag = 0;
  // Particles start within this distance of the pivot; along x only for a line.
  float radius = 0;
  bool line = false;
  // A slow idle drift, posed on the ticks that the idle sways share rather than every frame.
  bool slow = false;
  // Of a slow system: posed on every so many of those ticks.
  int slowEvery = 1;
};

class ParticleSystem : public Graphic {
 public:
  explicit ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {}

  ParticleSettings& Settings() { return _settings; }
  void Play();
  // Living particles run out.
  void Stop() { _playing = false; }
  void Emit(int count);
  bool IsPlaying() const { return _playing || !_particles.empty(); }

  void Draw(Painter& painter) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age, lifetime, size, angle, spin;
    Color color;
  };

  void Update() override;

  ParticleSettings _settings;
  std::vector<Particle> _particles;
  // Its own, so that decoration never shifts the game's draws.
  RandomGenerator _random{1};
  // Particles come all at once, so their picture is rasterised ahead.
  ArtPrimer::Hold _ready;
  bool _playing = false;
  float _elapsed = 0;
  float _owed = 0;
  // Of a slow system: the time since it was last posed, and the tick it is on.
  float _pending = 0;
  int64_t _tick = 0;
};

}  // namespace Engine
