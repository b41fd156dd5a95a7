// The sub-passive value view's row text: the three value lines for each parameter and the
// position names of the first line; its first frame pauses the bound match's cut-in demo; the
// match's developer aids place it closed, one row per player.

#include <gtest/gtest.h>

#include <string>

#include "debug/match/DebugSubPassiveSkillView.h"
#include "debug/match/SubPassiveSkillViewPlacement.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/Chara.h"
#include "match/scene/debug/DebugLayout.h"
#include "match/scene/game/LeagueGame2.h"
#include "tests/debug/DebugFixture.h"
#include "tests/match/scene/game/StartResponse.h"

namespace {

using debugtest::DebugTest;
using View = LeagueGame2::DebugSubPassiveSkillView;

TEST(DebugSubPassiveSkillView, ValueLinesShowEachStepOfTheSum) {
  // The values are, in order, the name, the formation rate, the base value, the position factor,
  // the final value and the skill bonus.
  struct Case {
    View::NodeValues values;
    const char* text;
  };
  // The first case runs through all steps: 100 * 1.1 = 110, then 110 + 110 * 0.1 = 121, then 121 +
  // 5 = 126, which matches the final value given. The second shows that zeros and an empty name
  // still give all three lines.
  const Case cases[] = {
      {{"Shoot", 0.1f, 100, 1.1f, 126, 5},
       "ShootVal1(110) = 100*1.1(Pro position etc.)\n"
       "ShootVal2(121) = 110+110*0.1(Formation adjustment)\n"
       "Shoot(126) = 126 = 121+5(Skill adjustment)\n"},
      {{"", 0, 0, 0, 0, 0},
       "Val1(0) = 0*0(Pro position etc.)\n"
       "Val2(0) = 0+0*0(Formation adjustment)\n"
       "(0) = 0 = 0+0(Skill adjustment)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(View::FormatValueLines(c.values), c.text);
}

TEST(DebugSubPassiveSkillView, PositionNamesFollowTheTypes) {
  // Types 0 to 13 have names. Just outside on both sides, 14 and -1 give an empty string and not
  // null, so the result can be put straight into text.
  EXPECT_STREQ(View::PositionName(0), "FW");
  EXPECT_STREQ(View::PositionName(4), "FW_CF");
  EXPECT_STREQ(View::PositionName(13), "DF_SW");
  EXPECT_STREQ(View::PositionName(14), "");
  EXPECT_STREQ(View::PositionName(-1), "");
}

TEST_F(DebugTest, FirstFrameShowsTheViewAndPausesTheBoundMatchsCutIn) {
  LeagueGame2::LeagueGame2 game({}, 7, 77);
  LeagueGame2::LeagueCutInStage& stage = game.GetParts().GetCutInStage();
  // The stage must start unpaused, or the last check would pass without the view doing anything.
  ASSERT_FALSE(stage.IsDemoPause());

  // The unbound view runs first; once the bound one has paused the stage, nothing could be said
  // about the unbound one.
  engine::CreateObject("unbound")->AddComponent<View>();
  h.Step(2);
  EXPECT_FALSE(stage.IsDemoPause()) << "a view bound to no match pauses nothing";
  engine::SceneObject* bound = engine::CreateObject("bound");
  // The match is bound before the next step, so the view already has it on its first frame.
  bound->AddComponent<View>()->Startup(&game);
  h.Step(2);
  EXPECT_TRUE(bound->activeSelf());
  EXPECT_TRUE(stage.IsDemoPause());
}

TEST_F(DebugTest, TheMatchsAidsPlaceTheViewClosedWithARowPerPlayer) {
  LeagueGame2::LeagueGame2 game({}, 7, 77);
  // The match is started with a full response because the rows are made from the characters on its
  // pitch.
  ASSERT_TRUE(game.Startup(LeagueGame2::testing::StartResponse(7), false));
  // The row count is compared with the match's own list, which may hold more than the two elevens
  // that the next line demands.
  const size_t players = game.GetPitch().GetAllCharaList().size();
  ASSERT_GE(players, 22u);
  engine::SceneObject* screen = engine::CreateObject("MatchView");

  // Installing only fills a hook; the view is created when the hook is called with a match and a
  // screen, as done by hand below.
  LeagueGame2::InstallSubPassiveSkillView();
  const auto& place = LeagueGame2::DebugAidsHooks::Installed().place_debug_aids;
  ASSERT_TRUE(place);
  place(game, screen);
  // The hook is shared by the whole process, so it is emptied before later tests can start a match
  // with it. The name place refers to this same hook and cannot be called after this line.
  LeagueGame2::DebugAidsHooks::Installed().place_debug_aids = nullptr;
  h.Step(2);
  engine::SceneObject* root = screen->Find("DebugSubPassiveSkillView(Clone)");
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->activeSelf()) << "closed: the match's demo runs on";
  EXPECT_FALSE(game.GetParts().GetCutInStage().IsDemoPause());
  auto* view = root->GetComponent<View>();
  // The rows are already there while the view is closed; opening it fills in their objects and
  // text.
  ASSERT_EQ(view->_item_node_list.size(), players);

  // Shown, it fills every row and pauses the match's cut-in; rows stand apart in columns.
  root->SetActive(true);
  h.Step(2);
  EXPECT_TRUE(game.GetParts().GetCutInStage().IsDemoPause());
  std::vector<engine::Vec3> spots;
  for (size_t k = 0; k < view->_item_node_list.size(); ++k) {
    const auto& node = view->_item_node_list[k];
    engine::SceneObject* row = node._node_obj.get();
    ASSERT_NE(row, nullptr) << k;
    const std::string text = row->Find("Text")->GetComponent<engine::TextLabel>()->text();
    EXPECT_EQ(text, View::ItemNode::createNodeText(*node._chara, View::ITEM_NODE_TYPE::SHOOT))
        << k;
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test:
    // the id, then ":[E]" for an enemy or ":[P]" for a player.
    EXPECT_EQ(text.rfind(std::to_string(node._chara->GetLgManId()) + ":[" +
                             (node._chara->IsEnemy() ? "E" : "P") + "]",
                         0),
              0u)
        << text;
    spots.push_back(row->localPosition());
  }
  // Compares each pair once. Two rows may share a column or a height, but not both.
  for (size_t a = 0; a < spots.size(); ++a)
    for (size_t b = a + 1; b < spots.size(); ++b)
      EXPECT_FALSE(spots[a].x == spots[b].x && spots[a].y == spots[b].y) << a << " " << b;
}

}  // namespace
