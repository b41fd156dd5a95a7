// Particles: the emitter's steady count, its cap, stopping and prewarm, the same particles for
// the same seed, and the renderer drawing them with its material's picture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/ParticleSystem.h"
#include "engine/draw/pictures/Material.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

engine::ParticleSystem* MakeSystem(float rate, float lifetime) {
  auto* system = engine::CreateObject("particles")->AddComponent<engine::ParticleSystem>();
  system->_rate = rate;
  system->_lifetime = lifetime;
  system->_speed = {0.5f, 1.0f};
  system->_shape = {2, 1};
  return system;
}

TEST(ParticleSystem, KeepsRateTimesLifetimeAliveUnderItsCapAndRunsOutWhenStopped) {
  testsupport::Harness h;
  engine::ParticleSystem* system = MakeSystem(10, 2);
  system->Simulate(5);
  // Five seconds is well past the 2 second lifetime, so births and deaths balance at 10 * 2 = 20;
  // the tolerance of 1 leaves room for a particle right at the edge of its life.
  EXPECT_NEAR(static_cast<int>(system->particles().size()), 20, 1);
  system->_max_particles = 5;
  // Drops the particles already alive, so the count below comes from emission under the new cap
  // and not from the earlier 20.
  system->Clear();
  system->Simulate(5);
  EXPECT_EQ(system->particles().size(), 5u);
  system->Stop();
  // Longer than the 2 second lifetime, so even a particle born just before Stop has run out.
  system->Simulate(2.5f);
  EXPECT_TRUE(system->particles().empty());
}

TEST(ParticleSystem, SizeAndColourFollowTheAgeAndASeedGivesTheSameParticles) {
  testsupport::Harness h;
  engine::ParticleSystem* a = MakeSystem(20, 1);
  engine::ParticleSystem* b = MakeSystem(20, 1);
  for (engine::ParticleSystem* s : {a, b}) {
    s->_start_size = 0.2f;
    s->_end_size = 0.6f;
    s->_start_color = {1, 0, 0, 1};
    s->_end_color = {1, 0, 0, 0};
    // Half of the 1 second lifetime at 20 a second leaves about 10 particles alive to compare.
    s->Simulate(0.5f);
  }
  ASSERT_EQ(a->particles().size(), b->particles().size());
  ASSERT_FALSE(a->particles().empty());
  // Compared index by index, so the order of the particles has to match as well as their places.
  // No seed is set here, so both new systems must start from the same one.
  for (size_t i = 0; i < a->particles().size(); ++i) {
    EXPECT_EQ(a->particles()[i].position, b->particles()[i].position) << i;
  }
  // Age 1 of 2 is halfway: the size is 0.2 + (0.6 - 0.2) * 0.5 = 0.4, and alpha has gone from 1 to
  // 0.5.
  engine::ParticleSystem::Particle half;
  half.lifetime = 2;
  half.age = 1;
  EXPECT_FLOAT_EQ(a->SizeOf(half), 0.4f);
  EXPECT_FLOAT_EQ(a->ColorOf(half).a, 0.5f);
}

TEST(ParticleSystem, TheRendererDrawsEachParticleWithItsMaterialPicture) {
  testsupport::Harness h;
  h.MakeCamera();
  testsupport::Screenshot shot(h.engine());
  // The lifetime of 100 keeps the single particle alive through the rest of the test.
  engine::ParticleSystem* system = MakeSystem(0, 100);
  system->_speed = {0, 0};
  system->_shape = {0, 0};
  system->_start_size = system->_end_size = 1.0f;
  system->_start_color = system->_end_color = engine::Color::White();
  system->_rate = 1;
  system->Simulate(1.0f);  // one particle at the object, standing still
  // Emission is off again, so the frame stepped below adds no second particle.
  system->_rate = 0;
  auto* renderer = system->gameObject()->AddComponent<engine::ParticleSystemRenderer>();
  auto material = std::make_shared<engine::Material>("spark");
  material->SetMainTexture(engine::Texture::Create(4, 4, engine::Color{0, 1, 0, 1}));
  renderer->SetSharedMaterial(material);
  h.Step();
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(569, 320), engine::Color{0, 1, 0, 1}));
  // With 100 px centred on the object, the particle ends about 50 px to the right, and 80 px is
  // clear of it.
  EXPECT_FALSE(testsupport::SameColor(shot.Pixel(569 + 80, 320), engine::Color{0, 1, 0, 1}))
      << "a particle of 1 unit covers 100 px";
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
