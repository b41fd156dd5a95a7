#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/pictures/Screenshot.h"

// A headless engine drawing into an offscreen screen, with one camera of 100 px per unit
// looking at the origin over a black background.
class DrawTest : public ::testing::Test {
 protected:
  explicit DrawTest(int width = 1138, int height = 640) : screen(engine, width, height) {
    engine::Time::SetManualClock(true);
    camera_object = engine::CreateObject("Main Camera");
    camera_object->SetTag("MainCamera");
    camera_object->SetLocalPosition(engine::Vec3{0, 0, -10});
    camera = camera_object->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color::Black());
  }

  // A plain rectangle of w x h world units centred at (x, y, z).
  engine::SpriteRenderer* Box(const char* name, engine::Color color, float x, float y, float w,
                              float h, float z = 0) {
    engine::SceneObject* o = engine::CreateObject(name);
    o->SetLocalPosition(engine::Vec3{x, y, z});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(screen.renderer().sprites().WhiteSprite());
    r->SetSize(engine::Vec2{w, h});
    r->SetColor(color);
    return r;
  }

  // The pixel at a layout point given in world units (100 px per unit, origin at the centre).
  engine::Color At(float world_x, float world_y) {
    return screen.Pixel(static_cast<int>(569 + world_x * 100),
                        static_cast<int>(320 + world_y * 100));
  }

  engine::Engine engine;
  testsupport::Screenshot screen;
  engine::SceneObject* camera_object = nullptr;
  engine::Camera* camera = nullptr;
};

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};

inline ::testing::AssertionResult ColorMatches(engine::Color a, engine::Color e) {
  if (testsupport::SameColor(a, e)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") want (" << e.r << ", "
         << e.g << ", " << e.b << ", " << e.a << ")";
}

#define EXPECT_COLOR(actual, expected) EXPECT_TRUE(ColorMatches((actual), (expected)))
