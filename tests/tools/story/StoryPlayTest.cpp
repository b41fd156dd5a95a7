// The story player against the stand-in server and the sample world: from the home scene a
// scenario plays with its script, its request and its master record; taps complete commands,
// complete the typing and go on; rows without a line follow by themselves; a choice plays its
// branch in a fresh story scene, whose end shows the verdict and the rewards and goes home;
// the skip button and the back key play the rest at once; the opening's name input sends
// both names.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioBackend.h"
#include "story/StoryHooks.h"
#include "story/info/AdvInfoData.h"
#include "story/player/AdvDialogs.h"
#include "story/player/AdvManager.h"
#include "story/player/AdvScript.h"
#include "story/player/ConfirmAdvInputName.h"
#include "story/player/ConfirmAdvSelect.h"
#include "story/player/StdAdv.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using Adv::AdvManager;
using Adv::StdAdv::POS;
using sampletest::ClientStart;
using sampletest::SampleServer;

constexpr const char* kFirst = "30010001";
constexpr const char* kGoodBranch = "30010002";
constexpr const char* kBadBranch = "30010003";
constexpr const char* kOpening = "90010001";

class StoryPlay : public sampletest::BootedClientTest {
 protected:
  void TearDown() override {
    BootedClientTest::TearDown();
    Adv::StoryHooks::Install(nullptr);
  }

  // Starts a scenario from where the client is and waits until its first row plays.
  AdvManager* Play(const std::string& adv_id) {
    EXPECT_TRUE(Adv::StdAdv::LoadLevel(adv_id, std::string("ownerroom"), 0.2f, -0.2f));
    return WaitForPlayer(adv_id);
  }
  AdvManager* WaitForPlayer(const std::string& adv_id) {
    engine::ObjRef<AdvManager> player;
    const bool started = h().StepUntilRealtime([&] {
      AdvManager* active = AdvManager::Active();
      if (active && active->GetAdvId() == adv_id && active->IsStep2End() && !FadeManager::isFade())
        player = active;
      return static_cast<bool>(player) || sampletest::ClientStart::Panel();
    });
    EXPECT_TRUE(started && player) << adv_id << ": " << client->FirstError() << "\n"
                                   << server->Log();
    return player.get();
  }
  bool BackHome() {
    return h().StepUntilRealtime(
        [] { return engine::ActiveSceneName() == app::kHomeSceneV5 && !FadeManager::isFade(); });
  }
  // Taps the balloon (anywhere on the stage).
  void Tap() { h().TapOn("AdvManager/message"); }
  void TapButton(engine::SceneObject* button) {
    ASSERT_NE(button, nullptr);
    h().TapOn(button->Path());
  }
};

TEST_F(StoryPlay, TapsCompleteCommandsAndTypingRowsWithoutLinesFollowAndAChoicePlaysItsBranch) {
  testsupport::Screenshot shot(h().engine());
  AdvManager* player = Play(kFirst);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->RowCount(), 16u);
  ASSERT_NE(player->GetScenarioInfo(), nullptr) << "the master record came from the pack";
  EXPECT_EQ(player->GetScenarioInfo()->_title, "Evening practice");
  EXPECT_EQ(Adv::StdAdv::_best_scenario_id, kGoodBranch);
  ASSERT_NE(player->GetScenarioUserInfo(), nullptr);
  EXPECT_EQ(player->GetScenarioUserInfo()->_select_state, 1);
  EXPECT_EQ(server->Count("/scenario/30010001"), 1u);
  EXPECT_EQ(server->Count("/web/adv/get_scenario.php"), 1u);
  Adv::AdvMessage* balloon = player->GetMessage();
  Adv::AdvScript* script = player->GetScript();
  ASSERT_TRUE(balloon && script);

  // The opening fade clears the balloon and its row goes on by itself to the first line.
  ASSERT_TRUE(h().StepUntil([&] { return player->RowIndex() == 2 && !script->IsScriptRunning(); }));
  EXPECT_FALSE(balloon->IsMessageWait()) << "the line types";
  Tap();
  EXPECT_TRUE(balloon->IsMessageWait()) << "a tap shows the whole line";
  EXPECT_EQ(balloon->ShownText(), "It was the evening before the first match.");
  EXPECT_EQ(player->GetBg()->GetBg(), 101);

  // Taps during a move: the first ends the move, the second the typing, the third goes on.
  Tap();
  EXPECT_EQ(player->RowIndex(), 3u);
  ASSERT_TRUE(script->IsScriptRunning()) << "MOVE_CENTER_RIGHT_OUT waits";
  Adv::AdvChara* aoi = player->GetChara(Adv::AdvChara::TYPE::CHARA, 3001);
  ASSERT_NE(aoi, nullptr);
  Tap();
  EXPECT_FALSE(script->IsScriptRunning());
  EXPECT_EQ(aoi->GetPos(), POS::CENTER);
  h().Step();
  EXPECT_NEAR(aoi->gameObject()->localPosition().x, 0.0f, 1e-4f);
  EXPECT_EQ(balloon->GetBalloon(), Adv::StdAdv::BALLOON_TYPE::FLUFFY) << "AUTO with JOY";
  EXPECT_EQ(balloon->GetFuchi(), 2) << "the speaker stands at the centre";
  EXPECT_FALSE(balloon->IsMessageWait());
  Tap();
  EXPECT_TRUE(balloon->IsMessageWait());
  EXPECT_NE(balloon->ShownText().find("Sam Hale! There you are."), std::string::npos);
  Tap();
  // The hop ends by itself after 0.54 s and the line then types.
  EXPECT_EQ(player->RowIndex(), 4u);
  EXPECT_TRUE(script->IsScriptRunning());
  ASSERT_TRUE(h().StepUntil([&] { return !script->IsScriptRunning(); }, 60));
  EXPECT_EQ(balloon->GetBalloon(), Adv::StdAdv::BALLOON_TYPE::JAGGY) << "AUTO with SURPRISE";
  Tap();
  Tap();
  // The item picture stands at the right; the next row (CHARA_DELETE, no line) follows by
  // itself, so the tap after the item lands on Beni's row.
  EXPECT_EQ(player->RowIndex(), 5u);
  Tap();
  Tap();
  EXPECT_EQ(player->RowIndex(), 7u) << "the row without a line went on at once";
  ASSERT_TRUE(
      h().StepUntil([&] { return !script->IsScriptRunning() && balloon->IsMessageWait(); }));
  Adv::AdvChara* beni = player->GetChara(Adv::AdvChara::TYPE::CHARA, 3002);
  ASSERT_NE(beni, nullptr);
  EXPECT_EQ(beni->GetPos(), POS::LEFT);
  EXPECT_EQ(balloon->GetFuchi(), 1);
  EXPECT_NE(balloon->ShownText().find("The head coach is watching."), std::string::npos)
      << "the answer's word map";
  h().Step(2);
  const std::string picture = shot.Save("story_stage_balloon");
  EXPECT_FALSE(picture.empty());
  std::printf("story screenshot: %s\n", picture.c_str());

  // Aoi moves right; the thought with its "@" break; then the fades run without a tap.
  Tap();
  ASSERT_TRUE(
      h().StepUntil([&] { return !script->IsScriptRunning() && balloon->IsMessageWait(); }));
  EXPECT_EQ(aoi->GetPos(), POS::RIGHT);
  Tap();
  EXPECT_EQ(player->RowIndex(), 9u);
  ASSERT_TRUE(h().StepUntil([&] { return balloon->IsMessageWait(); }));
  EXPECT_EQ(balloon->ShownText(),
            "(The wind picks up over the river.)\n(Somewhere a whistle blows.)");
  EXPECT_EQ(balloon->GetBalloon(), Adv::StdAdv::BALLOON_TYPE::MIND);
  EXPECT_EQ(balloon->GetFuchi(), Adv::AdvMessage::FRAME_OWN);
  Tap();
  EXPECT_TRUE(script->IsFading());
  ASSERT_TRUE(
      h().StepUntil([&] { return player->RowIndex() == 12u && !script->IsScriptRunning(); }, 120));
  EXPECT_FALSE(script->IsFading()) << "the fade in completed";
  EXPECT_EQ(player->GetBg()->GetBg(), 102) << "the background changed under the black";
  Tap();
  Tap();
  // The choice: three SELECT rows open the window once the last is read.
  ASSERT_TRUE(h().StepUntil([&] { return balloon->IsMessageWait(); }));
  Tap();
  EXPECT_EQ(player->RowIndex(), 16u);
  engine::SceneObject* window = engine::FindObject("AdvManager/confirm/ConfirmSelectText(Clone)");
  ASSERT_NE(window, nullptr) << client->FirstError();
  auto* select = window->GetComponent<Adv::ConfirmAdvSelect>();
  ASSERT_TRUE(select && select->IsActive());
  ASSERT_EQ(select->Units().size(), 3u);
  EXPECT_TRUE(window->Find("window/unit0/already")->activeSelf()) << "bit 0 of the state";
  EXPECT_TRUE(window->Find("window/unit1/not_yet")->activeSelf());
  const engine::ObjRef<AdvManager> first(player);
  TapButton(window->Find("window/unit0/button"));
  EXPECT_EQ(Adv::StdAdv::_prev_adv_id, kFirst);
  EXPECT_EQ(Adv::StdAdv::_prev_select_index, 0);
  EXPECT_EQ(Adv::StdAdv::_adv_id, kGoodBranch);

  // The branch plays in a fresh story scene; the skip plays to its SCENE row at once and the
  // end shows the verdict and the rewards, then goes home.
  AdvManager* branch = WaitForPlayer(kGoodBranch);
  ASSERT_NE(branch, nullptr);
  EXPECT_FALSE(first) << "the first scene's player is gone";
  h().TapOn("AdvManager/btn_skip");
  EXPECT_TRUE(branch->finish_flg());
  EXPECT_EQ(branch->GetEndAddress(), "ownerroom");
  Adv::ConfirmAdvChoiceResult* verdict = branch->GetChoiceResult();
  ASSERT_TRUE(h().StepUntil([&] { return verdict && verdict->IsActive(); }));
  EXPECT_EQ(verdict->GetResult(), Adv::ConfirmAdvChoiceResult::RESULT::GOOD);
  TapButton(engine::FindObject("AdvManager/confirm/choice_result/window/good/btn_ok"));
  ASSERT_TRUE(h().StepUntil(
      [&] { return branch->GetRewardWindow() && branch->GetRewardWindow()->IsActive(); }));
  EXPECT_EQ(branch->GetRewardWindow()->GetContentNum(), 1)
      << "the record's heroine; its board entry opened the board instead";
  engine::SceneObject* board = engine::FindObject("AdvManager/AdvEventboard_open(Clone)");
  ASSERT_NE(board, nullptr) << "the board opening played before the rewards";
  EXPECT_TRUE(board->activeSelf()) << "it stays shown after its animation";
  TapButton(branch->GetRewardWindow()->gameObject()->Find("window/btn_close"));
  EXPECT_TRUE(BackHome());
  EXPECT_TRUE(client->h.errors().empty()) << client->FirstError();
}

TEST_F(StoryPlay, TheBackKeySkipsToTheEndAndAWrongBranchShowsTheBadVerdict) {
  AdvManager* player = Play(kBadBranch);
  ASSERT_NE(player, nullptr);
  h().PressBack();
  EXPECT_TRUE(player->GetSkip());
  EXPECT_TRUE(player->finish_flg());
  Adv::ConfirmAdvChoiceResult* verdict = player->GetChoiceResult();
  ASSERT_TRUE(h().StepUntil([&] { return verdict->IsActive(); }));
  EXPECT_EQ(verdict->GetResult(), Adv::ConfirmAdvChoiceResult::RESULT::BAD);
  EXPECT_NE(Adv::ConfirmAdvChoiceResult::VerdictText(verdict->GetResult()).find("Sorry, Sam Hale."),
            std::string::npos);
  h().PressBack();
  EXPECT_TRUE(BackHome()) << "no reward: the verdict's close leads home";
  EXPECT_TRUE(client->h.errors().empty()) << client->FirstError();
}

// A script row of the data server's, one line each field a story row needs.
std::string Row(const std::string& serif, const std::string& script, const std::string& param) {
  return R"({"bg":-1,"chara":-1,"face":-1,"appearance":0,"balloon":2,"serif":")" + serif +
         R"(","script":")" + script + R"(","script_param0":")" + param + R"("})";
}

// Scripts are data: a row's scene must be one a link may open, else the story goes home; a
// scenario naming itself as the next would play for ever, and a skip would replay it; a skip
// before the rows may play is dropped, and its button shows only once they may.
TEST_F(StoryPlay, ScriptsEndTheStoryOnlyWhereItMayGoAndOnce) {
  const std::string scripts = folder / "world/files/scenario/";
  ASSERT_TRUE(engine::Files::WriteFile(
      scripts + "39990001",
      "{\"0\":" + Row("One", "", "") + ",\"1\":" + Row("", "SCENE", "takeover") + "}"));
  ASSERT_TRUE(engine::Files::WriteFile(
      scripts + "39990002",
      "{\"0\":" + Row("Two", "", "") + ",\"1\":" + Row("", "SCENARIO", "39990002") + "}"));

  ASSERT_TRUE(Adv::StdAdv::LoadLevel("39990001", std::string("ownerroom"), 0.2f, -0.2f));
  engine::ObjRef<AdvManager> loading;
  ASSERT_TRUE(h().StepUntilRealtime([&] {
    AdvManager* active = AdvManager::Active();
    if (active && active->GetAdvId() == "39990001" && !active->IsStep2End()) loading = active;
    return static_cast<bool>(loading);
  }));
  engine::SceneObject* skip = engine::FindObject("AdvManager")->Find("btn_skip");
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->activeSelf()) << "not live yet";
  loading->Skip();
  EXPECT_FALSE(loading->GetSkip()) << "nothing to skip before the rows may play";
  AdvManager* player = WaitForPlayer("39990001");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(skip->activeSelf());
  ASSERT_TRUE(h().StepUntil([&] { return player->GetMessage()->IsMessageWait(); }));
  client->h.ClearErrors();
  Tap();
  EXPECT_TRUE(player->finish_flg());
  EXPECT_EQ(player->GetEndAddress(), "ownerroom") << "no scene \"takeover\" in this build";
  ASSERT_EQ(client->h.errors().size(), 1u);
  EXPECT_NE(client->h.errors()[0].find("\"takeover\""), std::string::npos);
  EXPECT_TRUE(BackHome());

  client->h.ClearErrors();
  player = Play("39990002");
  ASSERT_NE(player, nullptr);
  h().PressBack();
  EXPECT_TRUE(player->finish_flg());
  EXPECT_EQ(player->GetEndAddress(), "ownerroom") << "where its caller asked, not itself";
  EXPECT_EQ(client->h.errors().size(), 1u);
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(server->Count("/scenario/39990002"), 1u) << "played once";
}

// The opening sequence runs: the skip stops at the name input, which sends the owner's and
// then the team's name and lets the story go on.
class Opening : public Adv::StoryHooks {
 public:
  bool IsNowOpening() const override { return true; }
  void SetStartOpeningStep(int32_t step) override { steps.push_back(step); }
  std::vector<int32_t> steps;
};

TEST_F(StoryPlay, TheOpeningSkipStopsAtTheNameInputWhichSendsBothNames) {
  auto opening = std::make_shared<Opening>();
  Adv::StoryHooks::Install(opening);
  // Names held from before the eight-character rule: the input offers them cut.
  UserData::SetOwnerName("Sample Owner");
  UserData::SetTeamName("Sample Club");
  AdvManager* player = Play(kOpening);
  ASSERT_NE(player, nullptr);
  Adv::ConfirmAdvInputName* input = player->GetConfirmInputName();
  ASSERT_NE(input, nullptr) << "made at set-up for the opening";
  h().TapOn("AdvManager/btn_skip");
  EXPECT_FALSE(player->GetSkip()) << "the skip stopped at the name input";
  EXPECT_TRUE(engine::FindObject("AdvManager/btn_skip")->activeSelf());
  EXPECT_TRUE(input->IsActive());
  EXPECT_EQ(input->GetStage(), Adv::ConfirmAdvInputName::Stage::OWNER);
  EXPECT_EQ(input->GetInputName(), "Sample O") << "the owner's name, cut to eight characters";
  h().PressBack();
  EXPECT_TRUE(input->IsActive()) << "the back key does not close the name input";
  EXPECT_FALSE(player->finish_flg());
  h().TapOn(input->gameObject()->Find("window/btn_ok")->Path());
  ASSERT_TRUE(h().StepUntilRealtime(
      [&] { return input->GetStage() == Adv::ConfirmAdvInputName::Stage::TEAM; }));
  EXPECT_EQ(UserData::GetOwnerName(), "Sample O");
  EXPECT_EQ(input->GetInputName(), "Sample C");
  h().TapOn(input->gameObject()->Find("window/btn_ok")->Path());
  ASSERT_TRUE(h().StepUntilRealtime([&] { return !input->IsActive(); }));
  EXPECT_EQ(UserData::GetTeamName(), "Sample C");
  EXPECT_EQ(server->Count("/web/namechange/exe_name_change.php"), 2u);
  ASSERT_TRUE(h().StepUntil([&] { return player->GetMessage()->IsMessageWait(); }));
  EXPECT_EQ(player->GetMessage()->ShownText(), "Nice to meet you, Sample O of Sample C!");
  Tap();
  EXPECT_TRUE(player->finish_flg());
  EXPECT_TRUE(BackHome());
  EXPECT_EQ(opening->steps, std::vector<int32_t>{1});
  EXPECT_TRUE(client->h.errors().empty()) << client->FirstError();
}

}  // namespace
