/*
 * Emits, moves and draws short-lived particles. Play and Update add them through Emit, Update ages
 * them and drops the expired, and Draw derives size and fading from the age alone. A slow system
 * saves up its time and takes it in one step on a shared tick.
 */
#include "engine/ui/particles.h"

#include "engine/core/game_time.h"
#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace Engine {

void ParticleSystem::OnEnable() {
  // Seeded before Play, whose burst already draws from it. Position and frame both count, so
  // systems enabled together at different places differ.
  _random = RandomGenerator(Saturate<int64_t>(GetNode().Position().x * 1000) + Time::FrameCount());
  // The greatest size, the same that Draw asks for.
  if (ArtPrimer* primer = ArtPrimer::Find()) _ready = primer->Keep(_settings.sprite, Vec2(_settings.size.y));
  if (_settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  // Stop alone would let the living particles run out.
  _particles.clear();
  _pending = 0;
}

void ParticleSystem::Play() {
  _playing = _settings.rate > 0;
  _elapsed = 0;
  Emit(_settings.burst);
}

void ParticleSystem::Emit(int count) {
  const auto within = [&](Vec2 range) { return _random.Range(range.x, range.y); };
  for (int i = 0; i < count; ++i) {
    // The distance is drawn evenly, so a round source is denser towards its middle.
    const Vec2 axis = _settings.line ? Vec2(1, 0) : Direction(within({0, 360}));
    _particles.push_back({
        .position = axis * within({-_settings.radius, _settings.radius}),
        .velocity = Direction(within(_settings.direction)) * within(_settings.speed),
        .age = 0,
        .lifetime = within(_settings.lifetime),
        .size = within(_settings.size),
        .angle = within({0, 360}),
        .spin = within(_settings.spin),
        .color = _settings.colors.at(_random.Range(0, static_cast<int>(_settings.colors.size()))),
    });
  }
}

void ParticleSystem::Update() {
  float seconds = Time::DeltaTime();
  if (_settings.slow) {
    _pending += seconds;
    if (!Stage::IsSlowMotionTick(Time::Now(), _tick, _settings.slowEvery)) return;
    seconds = std::exchange(_pending, 0.f);
  }
  const Stage::SlowMotion slow(_settings.slow);
  if (_playing) {
    // The part not yet emitted is carried over: at 10 per second, frames of 0.02 seconds owe 0.2
    // each and give one particle in about five frames.
    const int due = Saturate(_owed += _settings.rate * seconds);
    _owed -= static_cast<float>(due);
    Emit(due);
    if (_settings.duration > 0 && (_elapsed += seconds) >= _settings.duration) Stop();
  }
  if (_particles.empty()) return;

  for (Particle& particle : _particles) {
    // Dividing by the drag slows without ever reversing, however long the step: drag 2 over half a
    // second halves the velocity.
    particle.velocity =
        (particle.velocity - Vec2(0, _settings.gravity * seconds)) / (1 + _settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  // Reached also when the last particle has just expired, so that it leaves the screen.
  GetNode().Invalidate();
}

void ParticleSystem::Draw(Painter& painter) {
  if (_particles.empty()) return;
  const auto texture =
      _settings.sprite ? painter.GetTexture(_settings.sprite, Vec2(_settings.size.y)) : nullptr;
  // A sprite that is not ready draws nothing, since a null texture means plain squares.
  if (_settings.sprite && !texture) return;
  for (const Particle& particle : _particles) {
    // Stays 1 for two thirds of the life, then falls to 0: at 0.8 of the lifetime it is 0.6.
    const float left = Clamp01((1 - particle.age / particle.lifetime) * 3);
    // Half of the quad's edge, so the quad goes from the full size down to half of it.
    const Vec2 right = Direction(particle.angle) * particle.size * (0.25f + 0.25f * left),
               up(-right.y, right.x);
    const Vec2 center = particle.position;
    // A particle's quad reaches less than its size from its centre, however it turns.
    if (!painter.MayShow(Rect::Around(center, Vec2(2 * particle.size)))) continue;
    const Color color = particle.color * GetColor() * Color().WithAlpha(left);
    painter.Triangle(texture, {center - right - up, center + right - up, center + right + up},
                     {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}, {color, color, color});
    painter.Triangle(texture, {center - right - up, center + right + up, center - right + up},
                     {Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}, {color, color, color});
  }
}

}  // namespace Engine
