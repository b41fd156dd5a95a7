// The sprite-animation player on the manual clock: key-frame interpolation, play counts and
// the play end, user data, ranges and labels, quick swaps, and refused data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

// Two parts; part 1 moves x 0 -> 100 over frames 0..10 and swaps cell at 5.
const char kData[] = R"({
  "fps": 10,
  "textures": ["tex"],
  "cells": [{"name": "a", "texture": 0, "x": 0, "y": 0, "w": 2, "h": 2},
            {"name": "b", "texture": 0, "x": 2, "y": 0, "w": 2, "h": 2}],
  "parts": [{"name": "root"}, {"name": "arm", "parent": 0, "blend": "ADD"}],
  "animations": [
    {"name": "move", "frames": 11, "labels": {"mid": 5},
     "keys": [{"part": 1, "frame": 0, "x": 0, "cell": 0}, {"part": 1, "frame": 5, "cell": 1},
              {"part": 1, "frame": 10, "x": 100}],
     "userData": [{"frame": 0, "text": "start"}, {"frame": 5, "number": 7},
                  {"frame": 10, "text": "SE:1"}]},
    {"name": "other", "frames": 1}
  ]})";

// Builds one object with a player and records what its callbacks report: seen holds the user data
// in order of arrival, ends counts the play ends, and keep is the answer handed back to the
// player. obj and player are plain pointers to things in the world, so a test that lets the object
// be destroyed must not use them afterwards.
class SpriteAnimationTest : public ::testing::Test {
 protected:
  SpriteAnimationTest() {
    auto data = engine::SpriteAnimData::Parse(kData, "test");
    EXPECT_TRUE(data);
    obj = engine::CreateObject("anim");
    player = obj->AddComponent<engine::SpriteAnimation>();
    texture = engine::Texture::Create(4, 2, engine::Color::White());
    player->SetData(std::make_shared<const engine::SpriteAnimData>(*data), {texture});
    player->Startup();
    // Text is stored as it stands and a number gets a "#" in front, so 7 becomes "#7" and one list
    // keeps the order across both kinds.
    player->SetUserDataCallback([this](const engine::SpriteAnimUserValue& v) {
      if (auto* text = std::get_if<std::string>(&v.value)) seen.push_back(*text);
      if (auto* n = std::get_if<int32_t>(&v.value)) seen.push_back("#" + std::to_string(*n));
    });
    player->SetPlayEndCallback([this](engine::SceneObject*) {
      ++ends;
      return keep;
    });
  }
  engine::SceneObject* Arm() const { return obj->Find("root/arm"); }
  // An empty name stands for an arm that shows no sprite.
  std::string ArmCell() const {
    const auto& sprite = Arm()->GetComponent<engine::SpriteRenderer>()->sprite();
    return sprite ? sprite->name() : "";
  }

  testsupport::Harness harness;
  engine::SceneObject* obj = nullptr;
  engine::SpriteAnimation* player = nullptr;
  std::shared_ptr<engine::Texture> texture;
  std::vector<std::string> seen;
  int ends = 0;
  bool keep = true;
};

TEST_F(SpriteAnimationTest, KeyFramesInterpolateAndAFinitePlayEndsOnce) {
  ASSERT_TRUE(player->Play(0, 1, -1, 0.0f));
  // Play itself reports the user data of frame 0, before any time has passed.
  EXPECT_EQ(seen, std::vector<std::string>{"start"});
  struct Step {
    float seconds;
    float x;
    const char* cell;
  };
  // At 10 fps the steps reach frames 2.5, 5 and 9, so x, which gains 10 a frame, reads 25, 50 and
  // 90. The key at frame 5 names no x and leaves that ramp alone; the cell is not blended but
  // switches once frame 5 is reached.
  for (const Step& s : {Step{0.25f, 25.0f, "a"}, Step{0.25f, 50.0f, "b"}, Step{0.4f, 90.0f, "b"}}) {
    player->Advance(s.seconds);
    EXPECT_NEAR(Arm()->localPosition().x, s.x, 1e-3) << player->CurrentFrame();
    EXPECT_EQ(ArmCell(), s.cell);
  }
  EXPECT_TRUE(player->IsPlaying());
  // 0.9 s have already run, so this step would land on frame 14, past the last frame 10. The
  // overshoot must still report frame 10's user data and hold x at 100.
  player->Advance(0.5f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(Arm()->localPosition().x, 100.0f, 1e-3) << "the last frame holds";
  EXPECT_EQ(seen, (std::vector<std::string>{"start", "#7", "SE:1"}));
  // Time that passes after the end must not report it a second time.
  player->Advance(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpriteAnimationTest, CountsLabelsPauseAndTheEndCallbackDestroyingItsObject) {
  // A play count of 0 loops without end. The range begins at the label "mid", which is frame 5,
  // and the INT_MAX end is held to the last frame, 10.
  ASSERT_TRUE(player->Play(0, 0, -1, 0.0f, -1, "mid", 0, "", INT_MAX));
  EXPECT_EQ(player->CurrentFrame(), 5);
  EXPECT_EQ(player->LastFrame(), 10);
  // 3 seconds are 30 frames at 10 fps, several passes over the six frames of the range.
  harness.StepSeconds(3.0);  // frames 5..10 loop without end
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(ends, 0);

  player->Pause(true);
  const int frame = player->CurrentFrame();
  harness.Step(5);
  EXPECT_EQ(player->CurrentFrame(), frame);
  EXPECT_TRUE(player->IsPaused());

  EXPECT_EQ(player->IndexOfAnimation("other"), 1);
  EXPECT_EQ(player->IndexOfAnimation("none"), -1);
  // The data holds animations 0 and 1, so index 2 is refused with a false return.
  EXPECT_FALSE(player->Play(2, 1, -1, 0.0f));

  keep = false;
  // The player is still paused from above, so the end can only come if Play also sets it running
  // again.
  ASSERT_TRUE(player->Play(0, 2, -1, 2.0f));
  ASSERT_TRUE(harness.StepUntil([&] { return ends == 1; }, 60));
  // The object is looked up by path one step after the callback answered, since obj may no longer
  // be read.
  harness.Step();
  EXPECT_EQ(engine::FindObject("/anim"), nullptr) << "a false answer destroys the object";
}

TEST_F(SpriteAnimationTest, CallbacksMayReplaceThemselvesWhileTheyRun) {
  // Each callback reads its own captured state after installing the next one: called in
  // place, the replaced function's state would be gone by then.
  std::vector<std::string> log;
  // The captured strings are copies owned by the callbacks themselves, so reading them after the
  // replacement shows whether the running function is still alive.
  const std::string first_end = "first end";
  player->SetPlayEndCallback([this, &log, first_end](engine::SceneObject*) {
    player->SetPlayEndCallback([&log](engine::SceneObject*) {
      log.push_back("second end");
      return true;
    });
    log.push_back(first_end);
    // Starts the one-frame animation "other" from inside the end callback; its end goes to the
    // callback installed just above, which adds the third entry.
    player->Play(1, 1, -1, 0.0f);
    return true;
  });
  const std::string tag = "user data";
  player->SetUserDataCallback([this, &log, tag](const engine::SpriteAnimUserValue&) {
    // The replacement logs nothing, so the user data at frames 5 and 10 leaves no entry and "user
    // data" appears once.
    player->SetUserDataCallback([](const engine::SpriteAnimUserValue&) {});
    log.push_back(tag);
  });
  ASSERT_TRUE(player->Play(0, 1, -1, 0.0f));
  ASSERT_TRUE(harness.StepUntil([&] { return log.size() >= 3; }, 120));
  EXPECT_EQ(log, (std::vector<std::string>{"user data", "first end", "second end"}));
}

TEST_F(SpriteAnimationTest, QuickSwapsReplaceTheRememberedMaterials) {
  ASSERT_TRUE(player->Play(0, 1, -1, 0.0f));
  EXPECT_EQ(player->materials().size(), 4u);
  player->SetupQuickSwap({"tex"});
  ASSERT_EQ(player->quickSwapMap()->at("tex").size(), 4u);
  auto other = engine::Texture::Create(4, 2, engine::Color::Black());
  // Taken before the swap, so the loop below compares each material with the one that stood at the
  // same index earlier.
  const auto before = player->MaterialsCopy();
  player->QuickSwap("tex", other);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NE(player->materials()[i], before[i]) << "a copy, not the old material";
    EXPECT_EQ(player->materials()[i]->mainTexture, other);
  }
  // The swap must also reach the sprite the arm is showing, not just the list of materials.
  EXPECT_EQ(Arm()->GetComponent<engine::SpriteRenderer>()->sprite()->texture(), other);
}

TEST(SpriteAnimData, RefusesIndexesOutOfRange) {
  testsupport::Harness harness;
  // Each entry breaks one rule: a cell's texture index with no textures, a part that is its own
  // parent, a key's part and then its frame one past the end, a label beyond the frames, an
  // animation without frames, no animations, and a root that is not an object.
  const char* bad[] = {
      R"({"textures": [], "cells": [{"texture": 0}], "animations": [{"frames": 1}]})",
      R"({"parts": [{"name": "a", "parent": 0}], "animations": [{"frames": 1}]})",
      R"({"parts": [{"name": "a"}], "animations": [{"frames": 2, "keys": [{"part": 1, "frame": 0}]}]})",
      R"({"parts": [{"name": "a"}], "animations": [{"frames": 2, "keys": [{"part": 0, "frame": 2}]}]})",
      R"({"animations": [{"frames": 2, "labels": {"x": 9}}]})",
      R"({"animations": [{"frames": 0}]})",
      R"({"animations": []})",
      R"([1, 2])",
  };
  for (const char* json : bad) EXPECT_FALSE(engine::SpriteAnimData::Parse(json, "bad")) << json;
  // One logged error for each refused text: none fails silently and none reports twice.
  EXPECT_EQ(harness.errors().size(), std::size(bad));
}

}  // namespace
