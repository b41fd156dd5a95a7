// The day-change dialog (due strictly after the next login-bonus time; every way of closing
// leads to the login bonus, once) and the reward detail pop-up (a heroine's portrait, name,
// costume and badge, an item's large icon and explanation).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/object/ObjectData.h"
#include "data/object/ObjectManager.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "rewards/RewardsComponents.h"
#include "rewards/dialog/ConfirmLoiginBonus.h"
#include "rewards/dialog/ConfirmRewardDetail.h"
#include "tests/navi/NaviTestSupport.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

// Drives two pop-ups through their own calls and buttons and reads the outcome off the scene.
// DayChange starts in scene A, sets the next login-bonus time one second back and opens the
// dialog; LoginBonusStarts then waits out the fade and counts the login bonus scene's InitScene
// entries in the log. RewardDetail holds one window per test and opens it repeatedly with
// different records, so its tests also check that nothing of an earlier record stays on show.
class DayChange : public uitest::UITest {
 protected:
  DayChange() {
    RegisterRewardsComponents();
    // Both scenes are added in the constructor because SetUp already loads A.
    for (const char* scene : {"A", ConfirmLoiginBonus::kLoginBonusScene}) AddScene(scene);
  }
  void SetUp() override {
    FadeManager::GetInstance()->LoadLevel("A", 0.2f, -0.2f, false);
    ASSERT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
    // Cleared after the fade into A, so that LoginBonusStarts counts only what the test itself
    // sets off.
    log.clear();
  }
  ConfirmLoiginBonus* Show() {
    // The dialog is due only when now is later than this time, so one second back makes it due at
    // once.
    UserData::SetNextLoginBonusDate(TimeManager::GetNowDateTime().AddSeconds(-1));
    EXPECT_TRUE(ConfirmLoiginBonus::ShowLoginBonusNotification());
    return engine::FindObjectOfType<ConfirmLoiginBonus>();
  }
  // Waits for the switch and counts the login bonus scene's starts.
  int LoginBonusStarts() {
    EXPECT_TRUE(h.StepUntil([] { return !FadeManager::isFade(); }));
    // The extra steps give an unwanted second start the time to reach the log before the count is
    // taken.
    h.Step(5);
    return static_cast<int>(std::count(log.begin(), log.end(), "login_bonus_v5.InitScene"));
  }
};

TEST_F(DayChange, DueOnlyStrictlyAfterTheNextLoginBonusTime) {
  UserData::SetNextLoginBonusDate(TimeManager::GetNowDateTime());
  EXPECT_FALSE(ConfirmLoiginBonus::IsShowLoginBonusNotification()) << "equal is not due";
  EXPECT_FALSE(ConfirmLoiginBonus::ShowLoginBonusNotification());
  EXPECT_EQ(engine::FindObjectOfType<ConfirmLoiginBonus>(), nullptr);
  // Nothing but the clock changes here: one second on, now is later than the stored time and the
  // same check turns true.
  h.StepSeconds(1.0);
  EXPECT_TRUE(ConfirmLoiginBonus::IsShowLoginBonusNotification()) << "one second later it is";
}

TEST_F(DayChange, TwoPressesOfTheGoButtonSwitchOnce) {
  ConfirmLoiginBonus* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsActive());
  dialog->_button_goto->Action();
  // No step runs between the presses, so the second one meets a switch that has only just been
  // asked for.
  dialog->_button_goto->Action();
  EXPECT_EQ(LoginBonusStarts(), 1);
  EXPECT_EQ(engine::ActiveSceneName(), "login_bonus_v5");
}

TEST_F(DayChange, TheBackKeyAlsoLeadsToTheLoginBonus) {
  ASSERT_NE(Show(), nullptr);
  h.Step(12);
  h.PressBack();
  EXPECT_EQ(LoginBonusStarts(), 1);
}

class RewardDetail : public navitest::NaviTest {
 protected:
  RewardDetail() { RegisterRewardsComponents(); }
  void SetUp() override {
    window =
        engine::Instantiate("Prefabs/Common/RewardDetail")->GetComponent<ConfirmRewardDetail>();
    ASSERT_NE(window, nullptr);
    // Hidden first, so that a later IsActive can only be the work of Open.
    window->gameObject()->SetActive(false);
    // The same id, pose and costume that Heroine writes into its record; change them together.
    navitest::HoldPortrait(3001, 1, 2);
  }
  static GameLib::ObjectData Heroine(std::string name, int32_t rarity) {
    GameLib::ObjectData record;
    record._type = ObjectManager::OBJECT_TYPE_CHARA;
    record._id = 3001;
    record._chara_pose = 1;
    record._chara_costume = 2;
    // For a heroine this field carries the rarity; -1 means none and keeps the badge hidden.
    record._extra = rarity;
    record._object_name = std::move(name);
    return record;
  }
  std::string Label(const char* name) const {
    // The name must exist under the window and carry a TextUnit, as neither lookup is checked
    // before use.
    return Common::GetFindGameObj(window->gameObject(), name)->GetComponent<TextUnit>()->_text;
  }
  bool Shown(const char* name) const {
    return Common::GetFindGameObj(window->gameObject(), name)->activeSelf();
  }
  ConfirmRewardDetail* window = nullptr;
};

TEST_F(RewardDetail, AHeroineShowsHerPortraitNameAndBadgeBesideHerName) {
  int closed = 0;
  window->Open(Heroine("Aoi!", 5), "Reward", [&] { ++closed; });
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(Label("_dytext_type"), "Reward");
  EXPECT_EQ(Label("_dytext_name"), "Aoi!");
  ASSERT_TRUE(Shown("NaviChara"));
  EXPECT_FALSE(Shown("large_icon"));
  auto* navi = Common::GetFindGameObj(window->gameObject(), "NaviChara")->GetComponent<NaviChara>();
  EXPECT_EQ(navi->GetChara(), 3001);
  EXPECT_EQ(navi->GetPose(), 1);
  EXPECT_EQ(navi->GetCostume(), 2);
  ASSERT_TRUE(window->_reward_rarity);
  EXPECT_TRUE(window->_reward_rarity->activeSelf());
  // The badge's place follows the length of the name: "Aoi!" has 4 characters, so x = 1.972 - 2.11
  // = -0.138.
  EXPECT_NEAR(window->_reward_rarity->localPosition().x, 4 * 0.493f - 2.11f, 1e-5f);
  // Without a costume row the explanation stays as it was.
  EXPECT_EQ(Label("_dytext_explain"), "");
  Common::GetFindGameObj(window->gameObject(), "Close")->GetComponent<ButtonAction>()->Action();
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(closed, 1);

  // The same window showed the badge for rarity 5 above, so this checks that opening without a
  // rarity turns it off again.
  window->Open(Heroine("Aoi", -1), "Reward", nullptr);
  EXPECT_FALSE(window->_reward_rarity->activeSelf()) << "no rarity, no badge";
}

TEST_F(RewardDetail, AnItemAfterAHeroineHidesHerAndShowsItsIcon) {
  // The heroine comes first and is not closed, so her portrait and badge are still on show when
  // the item's record arrives.
  window->Open(Heroine("Aoi", 5), "", nullptr);
  GameLib::ObjectData gold;
  gold._type = ObjectManager::OBJECT_TYPE_G;
  gold._object_name = "Gold";
  window->Open(gold, "", nullptr);
  EXPECT_FALSE(Shown("NaviChara"));
  EXPECT_FALSE(window->_reward_rarity->activeSelf());
  EXPECT_TRUE(Shown("large_icon"));
  EXPECT_EQ(Label("_dytext_name"), "Gold");
  // Training and unknown types open with the kind text only.
  GameLib::ObjectData training;
  training._type = ObjectManager::OBJECT_TYPE_TRAINING;
  window->Open(training, "Training", nullptr);
  EXPECT_TRUE(window->IsActive());
  EXPECT_EQ(Label("_dytext_type"), "Training");
  EXPECT_FALSE(Shown("large_icon"));
  // The back key closes without the close callback.
  int closed = 0;
  // The window is still open with the training record, so it is switched off before the heroine is
  // opened for the back key check.
  window->Off();
  window->Open(Heroine("Aoi", 5), "", [&] { ++closed; });
  h.Step(12);
  h.PressBack();
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(closed, 0);
}

}  // namespace
