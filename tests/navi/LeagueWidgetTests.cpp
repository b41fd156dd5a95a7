// The match heroine widgets: the small running heroine's slots, and the speech pop-up that
// types one line, completes it on a first tap and closes on a second.

#include <gtest/gtest.h>

#include <memory>

#include "display/anim/SSPUnit.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "navi/league/LeagueCharaEffect.h"
#include "navi/league/LeagueCharaSd.h"
#include "tests/navi/NaviTestSupport.h"
#include "ui/text/Message.h"

namespace {

using League::LeagueCharaEffect;
using League::LeagueCharaSd;
using TYPE = LeagueCharaSd::ANIMATION_TYPE;
using navitest::NaviTest;

// Checks how the running heroine's animation slots take their objects, and how the speech pop-up
// moves from typing to waiting to closed. The slot test builds its hierarchy by hand, fills the
// slots and then looks at parents, transforms and the current animation type. The pop-up tests
// rest on a fixture that puts one line straight into the shared line store before the window is
// created from its prefab. The window's single button then drives it, and its effect depends on
// whether the line is still being typed.
TEST_F(NaviTest, TheRunningHeroinesSlotsAndTheirParents) {
  engine::SceneObject* root = engine::CreateObject("sd");
  auto* sd = root->AddComponent<LeagueCharaSd>();
  // Every slot receives a parent, so a null answer for index 3 or NONE comes from the range check
  // and not from a slot left empty.
  for (int i = 0; i < LeagueCharaSd::ANIMATION_NUM; ++i)
    sd->_chara_parent[i] = engine::CreateObject("parent" + std::to_string(i), root);
  EXPECT_EQ(sd->GetCharaParent(static_cast<TYPE>(3)), nullptr);
  EXPECT_EQ(sd->GetCharaParent(TYPE::NONE), nullptr);
  // NONE has no slot behind it and counts as paused and not playing, so callers may ask without
  // testing the type first.
  EXPECT_TRUE(sd->CheckPauseSdChara(TYPE::NONE));
  EXPECT_FALSE(sd->CheckPlaySdChara(TYPE::NONE));

  engine::SceneObject* holder = engine::CreateObject("holder");
  // SetSSP looks for a child of this name under the holder and scales it to 100, so the child must
  // exist before the call.
  engine::CreateObject("SSP_Parent", holder);
  sd->SetSSP(std::make_shared<SSPUnit>(), {1.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 1.0f}, holder,
             TYPE::JUMP2);
  EXPECT_EQ(holder->parent(), sd->GetCharaParent(TYPE::RUN)) << "always under the run slot";
  EXPECT_FLOAT_EQ(sd->GetCharaParent(TYPE::RUN)->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(holder->Find("SSP_Parent")->localScale().x, 100.0f);
  EXPECT_EQ(sd->GetAnimationType(), TYPE::JUMP2);
  ASSERT_NE(sd->GetSSP(TYPE::JUMP2), nullptr);

  engine::SceneObject* run_holder = engine::CreateObject("run");
  // Unlike SetSSP, this call hangs the holder under the slot of the type it is given. The four
  // null arguments are accepted and, as the last check shows, log no error.
  sd->SetSdChara(std::make_shared<SSPUnit>(), nullptr, nullptr, nullptr, nullptr,
                 {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, run_holder, TYPE::JUMP1);
  EXPECT_EQ(run_holder->parent(), sd->GetCharaParent(TYPE::JUMP1));
  sd->ChangeAnimationType(TYPE::RUN);
  EXPECT_EQ(sd->GetAnimationType(), TYPE::RUN);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

class SpeechPopup : public NaviTest {
 protected:
  void SetUp() override {
    navitest::HoldPortrait(12, 0, 0);
    // Heroine 12 gets a line for the MVP place alone; opening the window for her as CAPTAIN
    // therefore exercises the case without a line.
    auto line =
        navitest::Line(1, 12, static_cast<int32_t>(NaviChara::PLACE_ID::LEAGUE_MVP), "I did it!");
    SerifDataManager::GetInstance()->_charaSerifDataManager._serifDataListDic[12].Add(line);
    window =
        engine::Instantiate("Prefabs/League/LeagueCharaEffect")->GetComponent<LeagueCharaEffect>();
    ASSERT_NE(window, nullptr);
    window->Init();
    h.Step();
  }
  bool WaitShown() const { return window->_obj_wait->activeSelf(); }
  LeagueCharaEffect* window = nullptr;
};

TEST_F(SpeechPopup, AFirstTapCompletesTheLineAndASecondCloses) {
  EXPECT_FALSE(window->gameObject()->activeSelf()) << "closed after Init";
  int closed = 0;
  window->SetFunctionCloseButton([&] { ++closed; });
  window->Open(LeagueCharaEffect::TYPE::MVP, 12);
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_TRUE(window->_obj_mvp->activeSelf());
  EXPECT_FALSE(window->_obj_captain->activeSelf());
  EXPECT_EQ(window->_text_type->_text, "MVP");
  Message* msg = window->_navi_chara_mvp->GetMessage();
  EXPECT_EQ(msg->GetPreparedMessage(), "I did it!");
  // No frame has run since Open, so the line is still being typed and the mark must stay off.
  EXPECT_FALSE(WaitShown());
  window->_button->Action();
  EXPECT_TRUE(msg->IsMessageWait()) << "the whole line at once";
  EXPECT_TRUE(WaitShown());
  window->_button->Action();
  EXPECT_FALSE(window->gameObject()->activeSelf());
  // One call after two taps: the tap that completed the line did not report a close.
  EXPECT_EQ(closed, 1);
  // Typed out on its own, the line shows the wait mark.
  window->Open(LeagueCharaEffect::TYPE::MVP, 12);
  // No tap is made here; frames run until the typing ends by itself, and StepUntil returns false
  // if the mark does not appear.
  EXPECT_TRUE(h.StepUntil([&] { return WaitShown(); }));
  window->Close();
  // She has no captain line: her portrait stays, no empty balloon shows, and the wait mark asks
  // for the one tap that closes the window.
  window->Open(LeagueCharaEffect::TYPE::CAPTAIN, 12);
  NaviChara* captain = window->_navi_chara_captain.get();
  // Asks for visibility through the whole hierarchy, so the balloon may be hidden by itself or
  // through a parent.
  EXPECT_FALSE(captain->GetMessage()->gameObject()->activeInHierarchy()) << "an empty balloon";
  EXPECT_EQ(captain->GetChara(), 12) << "the portrait of heroine 0, nobody";
  EXPECT_TRUE(WaitShown());
  // Nothing is being typed, so this first tap already closes instead of completing a line.
  window->_button->Action();
  EXPECT_FALSE(window->gameObject()->activeSelf());
  // The next heroine with a line has her balloon again.
  window->Open(LeagueCharaEffect::TYPE::MVP, 12);
  EXPECT_TRUE(window->_navi_chara_mvp->GetMessage()->gameObject()->activeInHierarchy());
}

}  // namespace
