/*
 * Loads materials by path and checks their values, then follows one material as drawables share
 * it, copy it and pass it on to a cloned object. Each test gets a fresh resource root and engine
 * from the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Material.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/engine/ResourceRoot.h"

namespace {

// Test materials live next to this file.
class MaterialTest : public ::testing::Test {
 protected:
  // Declared before the engine, so it is set up first and torn down last.
  ScopedTestResources resources;
  engine::Engine engine;
};

TEST_F(MaterialTest, ShippedMaterialsLoadByPath) {
  auto glow = engine::Material::Load("Test/Glow");
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->name(), "Test/Glow");
  EXPECT_EQ(glow->shaderName(), "Sprites/AddWhite");
  EXPECT_FLOAT_EQ(glow->GetFloat("_AddWhiteVal"), 0.25f);
  EXPECT_FALSE(glow->HasProperty("_Other"));
  // The second argument is what comes back when the material lacks the property.
  EXPECT_FLOAT_EQ(glow->GetFloat("_Other", 2), 2);
  // Each load is a material of its own.
  EXPECT_NE(engine::Material::Load("Test/Glow"), glow);
  for (const char* bad : {"Test/Missing", "Test/BadShader", "Test/BadFloat"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(engine::Material::Load(bad));
  }
}

TEST_F(MaterialTest, ADrawableCopiesItsSharedMaterialOnFirstUse) {
  auto shared = engine::Material::Load("Test/Glow");
  auto* a = engine::CreateObject("a")->AddComponent<engine::SpriteRenderer>();
  auto* b = engine::CreateObject("b")->AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(a->material(), nullptr);
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Asking for material() makes the copy; b never asks, so it still holds shared at the end.
  engine::Material* own = a->material();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own, a->material());  // made once
  EXPECT_EQ(own->name(), "Test/Glow (Instance)");
  own->SetFloat("_AddWhiteVal", 1);
  EXPECT_FLOAT_EQ(shared->GetFloat("_AddWhiteVal"), 0.25f);
  EXPECT_EQ(b->sharedMaterial(), shared);

  // A copied object shares its original's material until it asks for its own.
  engine::SceneObject* copy = engine::Instantiate(a->gameObject());
  auto* c = copy->GetComponent<engine::SpriteRenderer>();
  // The clone shares a's instance, not the loaded Glow material, so its own copy starts from the 1
  // set above; a copy of Glow would give 0.25.
  EXPECT_EQ(c->sharedMaterial().get(), own);
  EXPECT_NE(c->material(), own);
  EXPECT_FLOAT_EQ(c->material()->GetFloat("_AddWhiteVal"), 1);
}

}  // namespace
