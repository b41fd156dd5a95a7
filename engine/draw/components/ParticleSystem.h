// Particles: an emitter that moves small pictures over time, and the drawable that draws them.
#pragma once

// ParticleSystem emits particles at a rate from a box around its object, each living a set
// time, moving at a drawn speed and direction under gravity and growing or fading from its
// start to its end size and colour. Draws come from its own seeded generator, so a seed gives
// the same particles. It steps in Update with the scaled frame time; a system that starts
// with "prewarm" steps its lifetime at once so it opens full. Positions are world units, in
// the object's space when "local", else in the world (particles stay where they were born).
// ParticleSystemRenderer on the same object draws each live particle as a square of its size,
// with its material's main texture (Material::SetMainTexture) or plain.
//
// Template properties, ParticleSystem: "rate" (per second), "lifetime" (seconds), "speed"
// [min, max], "angle" [min, max] (degrees, 0 to the right, counter-clockwise), "gravity"
// [x, y], "shape" [w, h] (the birth box), "startSize", "endSize", "startColor", "endColor",
// "maxParticles", "seed", "prewarm", "local", "playOnAwake".

#include <cstdint>
#include <vector>

#include "engine/draw/components/Drawable.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
  };

  void Play();
  void Stop();  // no new particles; the live ones run out
  void Clear();
  bool isPlaying() const { return _playing; }
  // Advances the system by `seconds` (Update does it with the frame's delta time).
  void Simulate(float seconds);

  const std::vector<Particle>& particles() const { return _particles; }
  // Size and colour of a particle now, by its age.
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;
  bool simulatesLocal() const { return _local; }

  float _rate = 10.0f;
  float _lifetime = 2.0f;
  Vec2 _speed{0.5f, 1.0f};
  Vec2 _angle{0.0f, 360.0f};
  Vec2 _gravity{0.0f, 0.0f};
  Vec2 _shape{0.0f, 0.0f};
  float _start_size = 0.1f;
  float _end_size = 0.1f;
  Color _start_color = Color::White();
  Color _end_color{1.0f, 1.0f, 1.0f, 0.0f};
  int _max_particles = 200;

  void Awake() override;
  void Update() override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  void Emit();

  std::vector<Particle> _particles;
  Random _random{1};
  float _emit_credit = 0;
  bool _playing = false;
  bool _play_on_awake = true;
  bool _prewarm = false;
  bool _local = true;
};

class ParticleSystemRenderer : public Drawable {
 public:
  Bounds bounds() const override;
  void Draw(const DrawContext& context) override;
  void ReadProperties(const PropertyReader& reader) override;
};

}  // namespace engine
