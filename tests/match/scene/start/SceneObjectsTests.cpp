// The scene layout's objects the match binds at start-up: found by path under their roots or
// by name, absent ones skipped, and the start-up's settings of them by play mode.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/scene/start/LeagueSceneObjects.h"
#include "match/sim/Chara.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

using OBJ = LeagueSceneObjects::OBJ;

// Creates the chain of children named by a path under `root`; returns the last.
engine::SceneObject* Make(engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* at = root;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    engine::SceneObject* child = at->Find(name);
    at = child ? child : engine::CreateObject(std::string(name), at);
    start = end + 1;
  }
  return at;
}

// A partial layout: the objects below exist, every other one is missing.
struct PartialLayout {
  PartialLayout() {
    Make(main_ui, "Footer/FieldMap/map_base/1P");
    Make(main_ui, "Footer/FieldMap/arrow_left/center");
    Make(main_ui, "Footer/FieldMap/arrow_right/side_right");
    Make(main_ui, "Footer/Tactic/SkillBtn_motionBase");
    Make(main_ui, "Footer/back");
    Make(ui_item, "league_cancel_dlg");
    Make(commentator, "chara_position/Mask/motion_base/chara");
    Make(scene_root, "deep/inside/command_node");
    Make(scene_root, "panels/status2");
    // Named like a by-name object, but laid out under the main UI only.
    Make(main_ui, "enable_sp_action");
    layout = {main_ui, ui_item, {commentator, nullptr}, mask, scene_root};
  }
  engine::SceneObject* main_ui = engine::CreateObject("MainUI");
  engine::SceneObject* ui_item = engine::CreateObject("UIItem");
  engine::SceneObject* commentator = engine::CreateObject("Commentary_L");
  engine::SceneObject* mask = engine::CreateObject("CommentaryMask");
  engine::SceneObject* scene_root = engine::CreateObject("Scene");
  LeagueSceneLayout layout;
};

TEST(SceneObjects, ObjectsAreFoundUnderTheirRootsAndMissingOnesStayUnbound) {
  testsupport::Harness harness;
  PartialLayout l;
  LeagueSceneObjects objects;
  objects.Bind(l.layout);
  const std::set<OBJ> bound = {OBJ::FIELD_MAP,
                               OBJ::FIELD_MAP_BASE,
                               OBJ::FIELD_MAP_DOT_1P,
                               OBJ::FIELD_MAP_STRATEGY_BASE_R,
                               OBJ::FIELD_MAP_STRATEGY_FRONT_R,
                               OBJ::FIELD_MAP_STRATEGY_BASE_L,
                               OBJ::FIELD_MAP_STRATEGY_SIDE_L_LOWER,
                               OBJ::LEAGUE_CANCEL_DLG,
                               OBJ::SP_ACTION_BTN,
                               OBJ::COMMENTARY_FIGURE_L,
                               OBJ::BACK_BUTTON,
                               OBJ::COMMAND_NODE_ORG,
                               OBJ::STATUS2};
  for (size_t i = 0; i < LeagueSceneObjects::OBJ_NUM; ++i) {
    const OBJ obj = static_cast<OBJ>(i);
    engine::SceneObject* found = objects.Get(obj);
    SCOPED_TRACE(std::string(LeagueSceneObjects::GetPath(obj)));
    EXPECT_EQ(found != nullptr, bound.count(obj) == 1);
    // Each is the object its path names (the last segment is its name).
    if (found) {
      const std::string_view path = LeagueSceneObjects::GetPath(obj);
      EXPECT_EQ(found->name(), path.substr(path.find_last_of('/') + 1));
    }
  }
  // The crossed arrows: the right side's fields take "arrow_left".
  EXPECT_EQ(objects.Get(OBJ::FIELD_MAP_STRATEGY_FRONT_R)->parent()->name(), "arrow_left");
  EXPECT_EQ(objects.Get(OBJ::LEAGUE_CANCEL_DLG)->parent(), l.ui_item);

  // Binding again forgets what was bound; a destroyed object reads as unbound.
  engine::DestroyImmediate(l.ui_item);
  EXPECT_EQ(objects.Get(OBJ::LEAGUE_CANCEL_DLG), nullptr);
  objects.Bind({});
  EXPECT_EQ(objects.Get(OBJ::FIELD_MAP), nullptr);
  EXPECT_EQ(objects.Get(OBJ::NUM), nullptr);
}

TEST(SceneObjects, TheStartUpSetsThemByPlayModeAndTheSpecialActionButtonSwitches) {
  testsupport::Harness harness;
  using MODE = LeaguePitch::LEAGUE_PLAY_MODE;
  for (const MODE mode : {MODE::MANUAL, MODE::SEMI_AUTO, MODE::SEMI_AUTO_ARCHE_LUNE}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const bool semi = mode != MODE::MANUAL;
    PartialLayout l;
    l.mask->SetActive(false);
    LeaguePitch pitch(3);
    pitch.SetLeaguePlayMode(mode);
    pitch.SetEnableSPAction(true);
    ButtonAction* button = nullptr;
    {
      LeagueSceneObjects objects;
      objects.Bind(l.layout);
      objects.Setup(pitch);
      EXPECT_TRUE(l.mask->activeSelf());
      EXPECT_FALSE(objects.Get(OBJ::LEAGUE_CANCEL_DLG)->activeSelf());
      EXPECT_FALSE(objects.Get(OBJ::COMMAND_NODE_ORG)->activeSelf());
      for (const OBJ obj : {OBJ::SP_ACTION_BTN, OBJ::BACK_BUTTON}) {
        EXPECT_EQ(objects.Get(obj)->activeSelf(), semi) << LeagueSceneObjects::GetPath(obj);
      }
      // The strategy view's own: left as laid out.
      EXPECT_TRUE(objects.Get(OBJ::FIELD_MAP_STRATEGY_BASE_R)->activeSelf());
      button = objects.Get(OBJ::SP_ACTION_BTN)->GetComponent<ButtonAction>();
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->GetPlaySe(), "se_0008");
      button->Action();
      EXPECT_FALSE(pitch.IsEnableSPAction2());
      button->Action();
      EXPECT_TRUE(pitch.IsEnableSPAction2());
    }
    // The layout outlives the match's binding: its button no longer reaches the pitch.
    EXPECT_FALSE(button->GetActionFunctionFlg());
  }
}

class SceneObjectsGameTest : public charatest::CharaMasterFixture {};

TEST_F(SceneObjectsGameTest, TheMatchSetsUpTheLayoutTheScreenGives) {
  testsupport::Harness harness;
  testing::RecordedGame g(1);
  ASSERT_TRUE(g.Start(testing::StartResponse(3)));  // semi-automatic
  PartialLayout l;
  Make(l.main_ui, "Footer/back")->SetActive(false);
  g.game.SetSceneLayout(l.layout);
  EXPECT_TRUE(g.game.GetSceneObjects().Get(OBJ::BACK_BUTTON)->activeSelf());
  EXPECT_FALSE(g.game.GetSceneObjects().Get(OBJ::LEAGUE_CANCEL_DLG)->activeSelf());
}

TEST_F(SceneObjectsGameTest, EveryOpponentPlaysInCondition60WhateverItsCardSays) {
  testing::RecordedGame g(1);
  ASSERT_TRUE(g.Start(testing::StartResponse(3)));
  const auto& theirs = g.game.GetPitch().GetAllAry(true);
  ASSERT_EQ(theirs.size(), 11u);
  for (const auto& c : theirs) EXPECT_EQ(c->GetCondition(), 60) << c->GetLgManId();
  // The user's side keeps its cards' own.
  for (const auto& c : g.game.GetPitch().GetAllAry(false)) {
    for (const auto& card : g.game.GetStartData()._my_deck) {
      if (card->GetLeagueManId() == c->GetLgManId()) {
        EXPECT_EQ(c->GetCondition(), card->GetCondition()) << c->GetLgManId();
      }
    }
  }
}

}  // namespace
}  // namespace LeagueGame2
