/*
 * Checks that server boot values given to the manager replace the built-in defaults read through
 * Def, and that system objects are created under the manager's persistent object.
 */
#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "engine/scene/SceneObject.h"
#include "foundation/singleton/SysObjects.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;
using GameLib::Def;
using GameLib::GameMgr;

TEST_F(CoreTest, BootDataOverridesDefaults) {
  const auto mgr = GameMgr::GetInstance();
  EXPECT_TRUE(GameMgr::IsCreated());
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_LV_NOVA), "50") << "no server entry: the default";

  // Null is accepted and changes nothing.
  mgr->SetConstData(nullptr);
  // Covers a number, an empty text, a fraction and a value beyond 32 bits; each is read back as
  // text.
  const Dict boot{{"MAX_CHARA_RARITY", 8},
                  {"HOUSE_MAX", ""},
                  {"ADJUST_VALUE_EVENT_PT_RENTAL", 50.5},
                  {"OBJECT_MAX_G", int64_t{9999999999}}};
  mgr->SetConstData(&boot);
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_RARITY), "8");
  EXPECT_EQ(std::stoi(*Def::GetConstData(Def::MAX_CHARA_RARITY)), 8);
  EXPECT_EQ(Def::GetConstData(Def::HOUSE_MAX), "") << "an empty server text still wins";
  EXPECT_EQ(Def::GetConstData(Def::ADJUST_VALUE_EVENT_PT_RENTAL), "50.5");
  EXPECT_EQ(Def::GetConstData(Def::OBJECT_MAX_G), "9999999999");
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_RANK), "1");

  // Entries are merged by key: the rarity goes from 8 to 9 and HOUSE_MAX keeps its empty text.
  const Dict later{{"MAX_CHARA_RARITY", 9}};
  mgr->SetConstData(&later);
  EXPECT_EQ(Def::GetConstData(Def::MAX_CHARA_RARITY), "9");
  EXPECT_EQ(Def::GetConstData(Def::HOUSE_MAX), "") << "nothing removes an entry";
}

TEST_F(CoreTest, SysObjectsHangUnderTheManagersKeptObject) {
  // Called for its effect: it creates the parent that the new object is attached to.
  GameMgr::GetInstance();
  engine::SceneObject* obj = SysObjects::Create("TimeCounter2Mgr");
  ASSERT_NE(obj, nullptr);
  ASSERT_NE(obj->parent(), nullptr);
  EXPECT_EQ(obj->parent()->name(), "sys:GameMgr");
  EXPECT_TRUE(obj->parent()->dontDestroyOnLoad());
}

}  // namespace
