// The layered portrait: body and face sprites by name, blinking and lip flap frame by frame on
// the manual clock, the flags that wait for a face sheet, packed codes, hops and shakes.

#include <gtest/gtest.h>

#include <string>

#include "display/motion/TransUnit2D.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "navi/portrait/CharaBase.h"
#include "tests/navi/NaviTestSupport.h"

namespace {

using navitest::HoldPortrait;
using navitest::NaviTest;

class Portrait : public NaviTest {
 protected:
  void SetUp() override {
    engine::SceneObject* obj = engine::Instantiate("Prefabs/Navi/CharaPortrait");
    ASSERT_NE(obj, nullptr);
    chara = obj->GetComponent<CharaBase>();
    ASSERT_NE(chara, nullptr);
    h.Step();
  }
  // The sprite name a layer shows; empty for none.
  std::string Shown(const char* layer) const {
    const auto* renderer = chara->gameObject()->Find(layer)->GetComponent<engine::SpriteRenderer>();
    return renderer->sprite() ? renderer->sprite()->name() : std::string();
  }
  bool Active(const char* layer) const { return chara->gameObject()->Find(layer)->activeSelf(); }

  CharaBase* chara = nullptr;
};

TEST_F(Portrait, BlinkingShowsTheFacesEyesOnTheFramesOfItsIntervals) {
  HoldPortrait(12, 1, 2);
  Common::SetRandSeed(7);
  chara->Init(12, 1, 2, 3);
  EXPECT_EQ(Shown("base"), "base00_0102_00");
  EXPECT_EQ(Shown("eye"), "face00_0102_01_16") << "face 3's open eyes are number 15";
  EXPECT_EQ(Shown("mouth"), "face00_0102_01_18") << "the mouth at rest";
  const int open = chara->_anim_eye._animation_interval.at(0);
  EXPECT_GE(open, 120);
  EXPECT_LE(open, 239);
  EXPECT_EQ(chara->_anim_eye._animation_interval.at(1), 6);
  h.Step(open);
  EXPECT_EQ(Shown("eye"), "face00_0102_01_16");
  h.Step();
  EXPECT_EQ(Shown("eye"), "face00_0102_01_17") << "closed on update " << open + 1;
  h.Step(6);
  EXPECT_EQ(Shown("eye"), "face00_0102_01_17");
  h.Step();
  EXPECT_EQ(Shown("eye"), "face00_0102_01_16") << "open again on the 7th update";
  // The same seed draws the same open time.
  Common::SetRandSeed(7);
  chara->SetEyeAnim(false);
  chara->SetEyeAnim(true);
  EXPECT_EQ(chara->_anim_eye._animation_interval.at(0), open);
  chara->SetEyeAnim(false);
  EXPECT_EQ(Shown("eye"), "face00_0102_01_17") << "eyes closed";
}

TEST_F(Portrait, TheLipsFlapThroughThreeSpritesEachShownThreeFrames) {
  HoldPortrait(12, 0, 0);
  chara->Init(12, 0, 0, 1);
  chara->SetMouthAnim(true);
  const char* cycle[] = {"face00_0000_01_05", "face00_0000_01_06", "face00_0000_01_07"};
  for (int round = 0; round < 2; ++round) {
    for (const char* sprite : cycle) {
      EXPECT_EQ(Shown("mouth"), sprite);
      h.Step(3);
      EXPECT_EQ(Shown("mouth"), sprite) << "still after 3 updates";
      h.Step();
    }
  }
  chara->SetMouthAnim(false);
  EXPECT_EQ(Shown("mouth"), "face00_0000_01_04");
  h.Step(10);
  EXPECT_EQ(Shown("mouth"), "face00_0000_01_04") << "at rest";
}

TEST_F(Portrait, UpdatesApplyOnlyWhenAskedOrChanged) {
  HoldPortrait(12, 1, 2);
  chara->Init(12, 1, 2, 1);
  // No face without a heroine, and flags wait for a face sheet.
  auto* fresh = engine::Instantiate("Prefabs/Navi/CharaPortrait")->GetComponent<CharaBase>();
  fresh->SetDere(true);
  fresh->InitFace(2, false);
  EXPECT_EQ(fresh->GetFace(), -1) << "no heroine yet";
  fresh->InitBase(12, 1, 2, false);
  fresh->InitFace(2, false);
  EXPECT_TRUE(fresh->gameObject()->Find("dere")->activeSelf()) << "the early blush took effect";
  EXPECT_EQ(
      fresh->gameObject()->Find("dere")->GetComponent<engine::SpriteRenderer>()->sprite()->name(),
      "face00_0102_01_01")
      << "one blush for every face";

  // The same look without the update flag fetches nothing (its bundle is gone by now).
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(navitest::kPortraitKey);
  chara->ClearSpriteCache();
  chara->InitBase(12, 1, 2, false);
  chara->InitFace(1, false);
  EXPECT_EQ(Shown("base"), "base00_0102_00");
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
  // With the flag it fetches again: the missing bundle is logged and the layer emptied.
  chara->InitBase(12, 1, 2, true);
  EXPECT_EQ(Shown("base"), "");
  EXPECT_FALSE(h.errors().empty());

  // "-1" forgets the face and keeps the face layers; empties on code -1.
  h.ClearErrors();
  HoldPortrait(12, 1, 2);
  chara->ClearSpriteCache();
  chara->Init(12, 1, 2, 2);
  chara->InitFace("-1", false);
  EXPECT_EQ(chara->GetFace(), -1);
  EXPECT_EQ(Shown("eye"), "face00_0102_01_09");
  chara->Init(-1, 1);
  EXPECT_EQ(chara->GetChara(), -1);
  EXPECT_FALSE(Active("base"));
  EXPECT_FALSE(Active("eye"));
}

TEST_F(Portrait, PackedCodesAndHeroineSwitches) {
  HoldPortrait(12, 0, 0);
  HoldPortrait(12, 1, 2);
  HoldPortrait(15, 0, 0);
  chara->Init(12, 1);
  EXPECT_EQ(chara->GetChara(), 12);
  EXPECT_EQ(chara->GetPose(), 0);
  EXPECT_EQ(chara->GetCostume(), 0);
  chara->Init(120102, 2);
  EXPECT_EQ(chara->GetPose(), 1);
  EXPECT_EQ(chara->GetCostume(), 2);
  EXPECT_EQ(Shown("eye"), "face00_0102_01_09");
  // The body alone moves to the new heroine; the face follows only with the update flag.
  chara->InitBase(15, 0, 0, false);
  EXPECT_EQ(Shown("base"), "base00_0000_00");
  EXPECT_EQ(chara->_anim_eye._path, CharaBase::SheetPath(12, 1, 2));
  chara->InitFace(1, true);
  EXPECT_EQ(chara->_anim_eye._path, CharaBase::SheetPath(15, 0, 0));
  // The eyes lie one sorting step above the mouth.
  const auto* eye = chara->gameObject()->Find("eye")->GetComponent<engine::SpriteRenderer>();
  const auto* mouth = chara->gameObject()->Find("mouth")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(eye->sortingOrder(), mouth->sortingOrder() + 1);
}

TEST_F(Portrait, HopsReturnToTheirStartAndShakesStop) {
  HoldPortrait(12, 0, 0);
  chara->Init(12, 0, 0, 1);
  TransUnit2D* trans = chara->GetTrans();
  ASSERT_NE(trans, nullptr);
  const float ground = chara->gameObject()->position().y;
  chara->Jump(0.2f, 0.09f, 1);
  h.Step(2);
  EXPECT_TRUE(trans->IsMoveOffset());
  EXPECT_GT(chara->gameObject()->position().y, ground) << "in the air";
  h.StepSeconds(0.3);
  EXPECT_FALSE(trans->IsMoveOffset()) << "one loop, there and back";
  EXPECT_NEAR(chara->gameObject()->position().y, ground, 1e-4);
  chara->Jump(0.2f, 0.09f, -1);
  h.Step(2);
  chara->JumpComp();
  h.Step();
  EXPECT_FALSE(trans->IsMoveOffset());
  EXPECT_NEAR(chara->gameObject()->position().y, ground, 1e-4);
  chara->Shake(2.0f);
  h.Step(2);
  EXPECT_TRUE(trans->IsShake());
  chara->ShakeComp();
  EXPECT_FALSE(trans->IsShake());
  // The rate scales the portrait.
  chara->SetRate({0.5f, 0.6f});
  h.Step();
  EXPECT_FLOAT_EQ(chara->gameObject()->localScale().y, 0.6f);
}

}  // namespace
