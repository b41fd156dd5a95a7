// The developer-build gate, the demo tool's keys and index, the debug overlay and the removal
// of the debug aids, the developer test button.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/debug/DebugLayout.h"
#include "match/scene/debug/DemoInfoText.h"
#include "match/scene/debug/TestButton.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/demo/DemoToolKeys.h"
#include "match/scene/game/LeagueGame2.h"
#include "tests/match/scene/PitchSetup.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingText.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// Checks the developer aids through text, flags and recorded calls, so no real screen is needed.
// Key presses pass through DemoToolKeys::Apply into a requested index, which AdvanceDemoIndex then
// turns into a valid one. The overlay tests compare text built from players on a real pitch, and a
// logging layout shows which aids are hidden. Expectations that depend on the build are worked out
// from IsDeveloperBuild(), so the same tests hold in either kind of build.
TEST(DeveloperBuild, DemoModesResolveToANormalMatchOutsideDeveloperBuilds) {
  for (DEMO_PLAYER_MODE mode :
       {DEMO_PLAYER_MODE::NONE, DEMO_PLAYER_MODE::DEMO_PLAYER, DEMO_PLAYER_MODE::FATE_PLAYER}) {
    EXPECT_EQ(ResolveDemoPlayerMode(mode), IsDeveloperBuild() ? mode : DEMO_PLAYER_MODE::NONE);
  }
}

TEST(DemoTool, KeysMoveTheRequestAndFlipTheFlags) {
  struct Case {
    std::vector<DemoToolKey> keys;
    int32_t req;
  };
  using K = DemoToolKey;
  // A bare arrow moves the request by 1, control makes that 10, and shift with control 100: left
  // with both gives 50 - 100 = -50, as Apply does no wrapping. Both arrows give 51, not 50,
  // because right counts from _index and overwrites what left asked for.
  for (const Case& c : std::vector<Case>{{{K::LEFT}, 49},
                                         {{K::RIGHT, K::LEFT_CONTROL}, 60},
                                         {{K::LEFT, K::RIGHT_SHIFT, K::LEFT_CONTROL}, -50},
                                         {{K::LEFT, K::RIGHT}, 51},  // right applies last
                                         {{K::LEFT_SHIFT}, 50}}) {
    DemoToolKeys keys;
    for (K k : c.keys) keys.Record(k);
    DemoToolState state;
    state._index = state._req_index = 50;
    EXPECT_EQ(keys.Apply(state), c.req != 50);
    EXPECT_EQ(state._req_index, c.req);
  }
  DemoToolKeys keys;
  keys.Record(K::UP);
  keys.Record(K::SPACE);
  keys.Record(K::Z);
  keys.Record(K::A);
  DemoToolState state;
  ASSERT_TRUE(keys.Apply(state));
  EXPECT_TRUE(state._demo_tool_demo_rev && state._demo_tool_player_rev && state._is_auto_next);
  EXPECT_EQ(state._demo_tool_disp_mode, 1);
  // Nothing is recorded again, yet the display mode flips back: Apply keeps the recorded keys, so
  // the same set acts once more on each call.
  keys.Apply(state);
  EXPECT_EQ(state._demo_tool_disp_mode, 0);
}

TEST(DemoTool, IndexWrapsAndAutoNextAddsOne) {
  DemoToolState state;
  // One before the first of 5 records wraps to 4; a plain C++ remainder would leave -1.
  state._req_index = -1;
  AdvanceDemoIndex(state, 5);
  EXPECT_EQ(state._index, 4);
  state._req_index = 5;
  AdvanceDemoIndex(state, 5);
  EXPECT_EQ(state._index, 0);
  state._is_auto_next = true;
  state._req_index = 1;  // a key asked for 1: auto-next makes it 2
  AdvanceDemoIndex(state, 5);
  EXPECT_EQ(state._index, 2);
  // Auto-next is still on, so an empty set has to stop the add as well as the wrap.
  AdvanceDemoIndex(state, 0);  // no records: nothing
  EXPECT_EQ(state._index, 2);
  EXPECT_EQ(DemoToolInfoText(3, "sp_shoot_0001_01"), "setup. No.3 sp_shoot_0001_01");
  // The last entry, e2, is expected twice: in its own place and again after the player counts.
  EXPECT_EQ(DemoToolDebugText(2, {"d", "n", "m", "b", "t", "e1", "e2"}, 1, 0),
            "No.2 d  (n)\nm\nb\nt\ne1\ne2\nPlayerNum 1:0\ne2\n");
}

TEST(DebugOverlay, DemoInfoListsFramesFlagsAndPlayers) {
  LeaguePitch pitch(3);
  ASSERT_EQ(pitch.CreateSide(false, testing::Cards(11, 100)), "");
  ASSERT_EQ(pitch.CreateSide(true, testing::Cards(11, 200)), "");
  pitch.SetupSides(testing::Slots(true), testing::Slots(false), true);
  const Chara* mine = pitch.GetPlayerAry()[10];
  const Chara* theirs = pitch.GetEnemyAry()[10];
  // Frames are cut toward zero, so -3.7 gives -3 where rounding down would give -4.
  const std::string plain = BuildDemoInfoText(12.9f, -3.7f, {true, false, 0}, {mine}, {theirs});
  EXPECT_EQ(plain, "frame:12:-3\r\nPlyRev:True DemoRev:False\r\n1P[0]:PLY:" +
                       std::to_string(mine->GetLgManId()) + ":" + mine->GetName() +
                       "\r\n2P[0]:EMY:" + std::to_string(theirs->GetLgManId()) + ":" +
                       theirs->GetName() + "\r\n");
  const std::string values = DemoInfoPlayerLine(*mine, 1);
  EXPECT_NE(values.find(" SK:-1"), std::string::npos);  // no active skill
  // Converting NaN or 1e30 straight to an integer is undefined in C++, so both have to come out as
  // 0.
  EXPECT_EQ(
      BuildDemoInfoText(std::numeric_limits<float>::quiet_NaN(), 1e30f, {}, {}, {}).substr(0, 11),
      "frame:0:0\r\n");
}

// A layout kept as a map from path to shown state; a path exists when it has an entry.
class LayoutLog : public DebugLayout {
 public:
  explicit LayoutLog(std::vector<std::string> present) {
    for (auto& p : present) visible[p] = true;
  }
  bool Exists(const std::string& p) const override { return visible.count(p) != 0; }
  // Hiding an absent path would add an entry, which the size check in the demo case below would
  // catch.
  void Hide(const std::string& p) override { visible[p] = false; }
  void DeleteChildren(const std::string& p) override { emptied.push_back(p); }
  void HideDebugPanel() override { panel_hidden = true; }
  std::map<std::string, bool> visible;
  std::vector<std::string> emptied;
  bool panel_hidden = false;
};

TEST(DebugOverlay, StartRemovesTheAidsTheLayoutHas) {
  LayoutLog full({"DebugItems", "DebugBtn", "DebugBtn/map", "demo_info"});
  RemoveDebugAids(full, false);
  for (const auto& [path, shown] : full.visible) EXPECT_FALSE(shown) << path;
  EXPECT_EQ(full.emptied, std::vector<std::string>{"DebugBtn"});
  EXPECT_TRUE(full.panel_hidden);

  LayoutLog demo({"demo_info"});
  RemoveDebugAids(demo, true);
  EXPECT_TRUE(demo.visible["demo_info"]);  // the demo players keep it
  EXPECT_FALSE(demo.panel_hidden);         // no "DebugBtn": the panel stays as laid out
  EXPECT_EQ(demo.visible.size(), 1u);
}

TEST(DebugOverlay, TestButtonsNeedTheirLabelAndExistOnlyInDeveloperBuilds) {
  testsupport::Harness harness;
  LeagueGame2 game({}, 7, 77);
  engine::SceneObject* no_child = engine::CreateObject("enable_sp_action");
  engine::SceneObject* plain_child = engine::CreateObject("enable_side_attack");
  engine::CreateObject("text", plain_child);  // a "text" child without a label
  engine::SceneObject* full = engine::CreateObject("auto_next");
  ButtonAction* action = full->AddComponent<ButtonAction>();
  auto* label = engine::CreateObject("text", full)->AddComponent<testsupport::RecordingText>();
  label->text = "as laid out";

  // The cast gives all three entries one type; a bare nullptr would stop the list's type from
  // being deduced.
  for (engine::SceneObject* bad :
       {static_cast<engine::SceneObject*>(nullptr), no_child, plain_child}) {
    TestButton button;
    EXPECT_FALSE(button.Startup(game, bad));
    EXPECT_EQ(button.GetBtnAction(), nullptr);
  }

  // Even a complete button is refused outside developer builds, and SetText must then leave the
  // laid-out label alone.
  TestButton button;
  EXPECT_EQ(button.Startup(game, full), IsDeveloperBuild());
  button.SetText("SP:ON");
  if (!IsDeveloperBuild()) {
    EXPECT_EQ(button.GetBtnAction(), nullptr);
    EXPECT_EQ(label->text, "as laid out");
    return;
  }
  EXPECT_EQ(button.GetBtnAction(), action);
  EXPECT_EQ(label->text, "SP:ON");
  // From here on action and label dangle, so only the button itself may be asked.
  engine::DestroyImmediate(full);
  EXPECT_EQ(button.GetBtnAction(), nullptr);
  button.SetText("gone");  // the label went with its button
}

}  // namespace
}  // namespace LeagueGame2
