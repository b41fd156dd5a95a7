/*
 * Checks the lookup from scene names to ids, the rule for which scenes a link may open, and the
 * values one scene leaves for the next. The first two are static lookups by exact name. The
 * hand-over values live in a singleton, so they last until the singletons are removed.
 */
#include <gtest/gtest.h>

#include "core/scene/SceneID.h"
#include "core/scene/SceneManager.h"
#include "foundation/singleton/Singleton.h"

namespace {

using GameLib::SceneID;

TEST(SceneIds, FixedTableComparedExactly) {
  const struct {
    const char* name;
    int32_t id;
  } cases[] = {
      {"adv_scenario", 1},    {"ownerroom", 28}, {"ownerroom_v5", 51},
      {"title", 44},          {"_common", 47},   {"login_bonus_v5", 54},
      {"league2_select", -1}, {"Title", -1},     {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(SceneID::SceneNameToSceneID(c.name), c.id) << c.name;
  EXPECT_EQ(SceneID::GetSceneIdList().size(), 54u);
}

TEST(SceneIds, LinksOpenScenesThatStandAloneWithOrWithoutAnId) {
  const struct {
    const char* name;
    bool player;
  } cases[] = {
      {"ownerroom", true},
      {"manage2", true},
      {"bingo", true},
      {"league2_select", true},
      {"vote", true},
      {"lumenboard_list", true},
      {"my_stamem", true},
      {"other_menu", true},
      {"scout_ver5", true},
      {"_common", false},
      {"title", false},
      {"adv_scenario", false},
      {"league_game2", false},
      {"league_game_halftime2", false},
      {"league2_result", false},
      {"login_bonus_v5", false},
      {"scout_production", false},
      {"scout_lune", false},
      {"scout_result_0505_v5", false},
      {"downloading", false},
      {"debug", false},
      {"debug_chara", false},
      {"Bingo", false},
      {"", false},
  };
  // Having an id does not decide this: "league2_select" has none and opens, while "title" has 44
  // and does not.
  for (const auto& c : cases) EXPECT_EQ(SceneID::IsLinkScene(c.name), c.player) << c.name;
  // A scene without an id keeps -1: no tutorial progress of its own.
  EXPECT_EQ(SceneID::SceneNameToSceneID("bingo"), -1);
}

TEST(SceneIds, HandOverValuesStartAfreshAfterAReset) {
  auto values = SceneManager::GetInstance();
  values->SetEventLumenBoardId(123456, 2);
  values->SetLumenBoardFocusNode(7);
  // The board id comes back 30000 lower than the number put in: 123456 gives 93456.
  EXPECT_EQ(values->GetLMDBoardId(), 93456);
  EXPECT_EQ(values->GetLMDBoardNumber(), 2);
  SingletonDestroyer::RemoveAllInheritancedClass();
  // The instance has to be fetched again, as the reset removed the one behind the earlier handle.
  const auto fresh = SceneManager::GetInstance();
  EXPECT_EQ(fresh->GetLMDBoardId(), -1);
  EXPECT_EQ(fresh->GetLMDBoardNumber(), -1);
  EXPECT_EQ(fresh->GetLMDBoardNodeId(), -1);
  EXPECT_EQ(fresh->_scout_init_id, -1);
}

}  // namespace
