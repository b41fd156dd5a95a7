// The particle emitter's simulation and the drawing of its particles.
#include "engine/draw/components/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Material.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

PITCH_REGISTER_COMPONENT(ParticleSystem)
PITCH_REGISTER_COMPONENT(ParticleSystemRenderer)

namespace {

// A longer frame (a pause, a slow start) is stepped in pieces of this size.
constexpr float kMaxStep = 0.1f;

Color Mix(Color a, Color b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

Texture& WhiteTexture() {
  static std::shared_ptr<Texture> white = Texture::Create(1, 1, Color::White());
  return *white;
}

}  // namespace

void ParticleSystem::Play() {
  _playing = true;
}

// This stops emission alone: Update keeps moving and ageing the living particles until they
// expire.
void ParticleSystem::Stop() {
  _playing = false;
}

void ParticleSystem::Clear() {
  _particles.clear();
  _emit_credit = 0;
}

void ParticleSystem::Awake() {
  if (!_play_on_awake) return;
  Play();
  // Running one whole lifetime up front fills the system as if it had been emitting already. Play
  // has to come first, because Simulate emits nothing while stopped.
  if (_prewarm) Simulate(_lifetime);
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

// Splits the time into steps, so 0.25 s runs as 0.1, 0.1 and 0.05. Within a step, living particles
// move first, then expired ones go, then new ones appear at age 0.
void ParticleSystem::Simulate(float seconds) {
  while (seconds > 0) {
    const float dt = std::min(seconds, kMaxStep);
    seconds -= dt;
    for (Particle& p : _particles) {
      p.age += dt;
      p.velocity += _gravity * dt;
      p.position += p.velocity * dt;
    }
    // Removal precedes emission so that the freed places count toward the maximum in the same
    // step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Skips just the emission; the remaining steps must still age the particles.
    if (!_playing || _rate <= 0) continue;
    // Fractions of a particle carry over between steps: a rate of 25 over 0.1 s earns 2.5,
    // emitting two and keeping 0.5. Without this, low rates at short frames would never emit.
    _emit_credit += _rate * dt;
    while (_emit_credit >= 1.0f) {
      _emit_credit -= 1.0f;
      // Credit is spent even when the system is full, so no burst follows once places free up.
      if (static_cast<int>(_particles.size()) < _max_particles) Emit();
    }
  }
}

void ParticleSystem::Emit() {
  Particle p;
  p.position = Vec2{_random.Range(-0.5f, 0.5f) * _shape.x, _random.Range(-0.5f, 0.5f) * _shape.y};
  // World-space particles record the object's position at birth and stay behind when it moves.
  // Local ones hold an offset, to which the renderer adds the current position.
  if (!_local) p.position += gameObject()->position().xy();
  const float angle = _random.Range(_angle.x, _angle.y) * kDeg2Rad;
  const float speed = _random.Range(_speed.x, _speed.y);
  p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
  // The floor keeps the division by lifetime in SizeOf and ColorOf away from zero.
  p.lifetime = std::max(0.01f, _lifetime);
  _particles.push_back(p);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  // A particle aged 0.5 of a 2 s lifetime has t = 0.25, so a size going from 1 to 0 is 0.75.
  const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return _start_size + (_end_size - _start_size) * t;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return Mix(_start_color, _end_color, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

void ParticleSystem::ReadProperties(const PropertyReader& reader) {
  _rate = reader.GetFloat("rate", _rate);
  _lifetime = reader.GetFloat("lifetime", _lifetime);
  _speed = reader.GetVec2("speed", _speed);
  _angle = reader.GetVec2("angle", _angle);
  _gravity = reader.GetVec2("gravity", _gravity);
  _shape = reader.GetVec2("shape", _shape);
  _start_size = reader.GetFloat("startSize", _start_size);
  _end_size = reader.GetFloat("endSize", _end_size);
  _start_color = reader.GetColor("startColor", _start_color);
  _end_color = reader.GetColor("endColor", _end_color);
  _max_particles = reader.GetInt("maxParticles", _max_particles);
  // Without the key the seed is 1, not the current state, so reading the properties restarts the
  // random sequence.
  _random.SetSeed(reader.GetInt("seed", 1));
  _prewarm = reader.GetBool("prewarm", _prewarm);
  _local = reader.GetBool("local", _local);
  _play_on_awake = reader.GetBool("playOnAwake", _play_on_awake);
  // Bad values are reported but stay set.
  if (_lifetime <= 0 || _rate < 0 || _max_particles < 0 || _speed.x > _speed.y)
    reader.Error(
        "a particle system needs a positive \"lifetime\", a \"rate\" and "
        "\"maxParticles\" of 0 or more and \"speed\" as [min, max]");
}

Bounds ParticleSystemRenderer::bounds() const {
  const auto* system = gameObject()->GetComponent<ParticleSystem>();
  const Vec3 at = gameObject()->position();
  // Returning early when empty keeps the infinite starting limits out of the box.
  if (!system || system->particles().empty()) return Bounds{at, Vec3{}};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  const Vec3 base = system->simulatesLocal() ? at : Vec3{};
  for (const ParticleSystem::Particle& p : system->particles()) {
    const float h = system->SizeOf(p) * 0.5f;
    x0 = std::min(x0, base.x + p.position.x - h);
    y0 = std::min(y0, base.y + p.position.y - h);
    x1 = std::max(x1, base.x + p.position.x + h);
    y1 = std::max(y1, base.y + p.position.y + h);
  }
  return Bounds{Vec3{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, at.z},
                Vec3{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f, 0}};
}

void ParticleSystemRenderer::Draw(const DrawContext& context) {
  const auto* system = gameObject()->GetComponent<ParticleSystem>();
  if (!system) return;
  const std::shared_ptr<Material>& material = sharedMaterial();
  Texture* picture = material && material->mainTexture() ? material->mainTexture().get() : nullptr;
  Texture& texture = picture ? *picture : WhiteTexture();
  const Rect source{0, 0, static_cast<float>(texture.width()),
                    static_cast<float>(texture.height())};
  const Vec3 at = gameObject()->position();
  // World-space positions are already absolute, so the object supplies just the z.
  const Vec3 base = system->simulatesLocal() ? at : Vec3{0, 0, at.z};
  const float scale = std::fabs(gameObject()->lossyScale().x);
  for (const ParticleSystem::Particle& p : system->particles()) {
    // The object's scale applies in local mode alone: size 0.5 at scale 2 and 100 px per unit is
    // 100 px wide there, but 50 px in world mode.
    const float side =
        system->SizeOf(p) * (system->simulatesLocal() ? scale : 1.0f) * context.pixels_per_unit;
    if (side <= 0) continue;
    const Vec2 local = system->simulatesLocal() ? p.position * scale : p.position;
    const Vec2 device = context.ToDevice(Vec3{base.x + local.x, base.y + local.y, base.z});
    // The full side is a generous radius, since a square's corners lie about 0.71 of a side from
    // its centre.
    if (!context.MayShow(device, side)) continue;
    DeviceQuad quad;
    quad.dst = Rect{device.x - side * 0.5f, device.y - side * 0.5f, side, side};
    quad.pivot = Vec2{side * 0.5f, side * 0.5f};
    quad.color = system->ColorOf(p);
    quad.add_white = addWhite();
    context.renderer->DrawTexture(texture, source, quad);
  }
}

void ParticleSystemRenderer::ReadProperties(const PropertyReader& reader) {
  ReadSortingProperties(reader);
}

}  // namespace engine
