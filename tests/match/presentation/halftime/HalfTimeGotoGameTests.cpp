// The go-to-game button of half time against the loopback game server: the line-up is sent
// once, the match follows on success, and a failure keeps the line-up and the button.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/World.h"
#include "match/presentation/halftime/HalfTimeGotoGame.h"
#include "tests/net/RoadFixture.h"
#include "ui/control/ButtonAction2.h"

namespace {

using LeagueHalfTime2::HalfTimeGotoGame;

constexpr const char* kPath = "/web/halftime2/exe_update_deck_halftime.php";

struct FixedLineup : LeagueHalfTime2::HalfTimeLineup {
  std::string text = "QUotsaW5lLXVw";
  std::string CreateHttpParamString() const override { return text; }
};

class HalfTimeGotoGameTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    engine::SceneObject* obj = engine::CreateObject("GotoGameButton");
    // The error panel's cancel loads the boot scene of the fixture; the button stands for the
    // scene that the user comes back to.
    engine::DontDestroyOnLoad(obj);
    obj->AddComponent<ButtonAction2>();
    collider = obj->AddComponent<engine::BoxCollider2D>();
    button = obj->AddComponent<HalfTimeGotoGame>();
    button->Setup(&lineup, [this] { ++switches; });
  }
  void Press() { button->gameObject()->GetComponent<ButtonAction2>()->Action(); }

  FixedLineup lineup;
  engine::BoxCollider2D* collider = nullptr;
  HalfTimeGotoGame* button = nullptr;
  int switches = 0;
};

TEST_F(HalfTimeGotoGameTest, SendsTheLineUpOnceAndGoesBackToTheMatch) {
  server.Answer(kPath, R"({"res_code":0})");
  Press();
  EXPECT_FALSE(collider->enabled());
  Press();  // a second tap while sending sends nothing more
  ASSERT_TRUE(StepUntil([&] { return switches > 0; }));
  ASSERT_EQ(server.Calls(kPath).size(), 1u);
  EXPECT_EQ(server.Calls(kPath)[0].Field("member_change_data"), lineup.text);
  EXPECT_EQ(switches, 1);
}

TEST_F(HalfTimeGotoGameTest, AFailedRequestKeepsTheLineUpAndEnablesTheButtonAgain) {
  server.Answer(kPath, R"({"res_code":4})");
  Press();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  ASSERT_TRUE(h.TapOn(PanelName() + "/Window/CaseCancel/CancelButton"));
  ASSERT_TRUE(StepUntil([&] { return !button->IsSending(); }));
  h.Step(3);
  EXPECT_EQ(switches, 0);  // no switch to the match
  EXPECT_TRUE(collider->enabled());

  // The button takes the next press for another try.
  Press();
  EXPECT_TRUE(button->IsSending());
  EXPECT_FALSE(collider->enabled());
}

}  // namespace
