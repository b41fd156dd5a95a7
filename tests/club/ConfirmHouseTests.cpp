// The dorm choice pop-up: released dorms up to the dorm items, unlock texts from the clubhouse
// rows (or the boot data without a master), occupancy of HOUSE_MAX, and the choice reported
// once and written into the holder's label.

#include <gtest/gtest.h>

#include "club/manage/ConfirmHouse.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/draw/components/Camera.h"
#include "tests/club/ClubFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

class ConfirmHouseTest : public clubtest::ClubTest {
 protected:
  void SetUp() override {
    ClubTest::SetUp();
    // Two of item 12 are what releases home0 and home1 in these tests; home2 and those after it
    // stay locked.
    UserItemHolder::GetInstance()->SetItemNum("12", 2, std::nullopt);
    // Five players in dorm 1, one in dorm 2.
    GameLib::GameMgr::CharaDataMap cards;
    for (int32_t i = 0; i < 6; ++i) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_man_id = 101 + i;
      // House ids count from 0 while the dorms' names count from 1. Players 101 to 105 get house 0
      // and player 106 gets house 1, which later reads as (5/18) and (1/18).
      card->_house_id = i < 5 ? 0 : 1;
      cards.emplace(card->_man_id, card);
    }
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    label = engine::CreateObject("label")->AddComponent<TextUnit>();
  }
  // The prefab's root holds a child "Window" that carries the dialog, so the dialog's parent is
  // the root to destroy. The checks are EXPECT because a fatal gtest assertion cannot stand in a
  // function that returns a value; a failure therefore comes back as null, and each caller asserts
  // on the result.
  ConfirmHouse* Build() {
    engine::SceneObject* root = engine::Instantiate("Prefabs/Manage2/ConfirmHouse");
    EXPECT_TRUE(root);
    engine::SceneObject* window = root ? root->Find("Window") : nullptr;
    auto* dialog = window ? window->GetComponent<ConfirmHouse>() : nullptr;
    EXPECT_TRUE(dialog);
    h.Step(1);
    if (dialog) dialog->Init(label);
    return dialog;
  }
  // Set to show, while the closed dialog hides all.
  static bool Set(const engine::SceneObject* dorm, const char* part) {
    // A dorm or part that is not found reads as not set.
    const engine::SceneObject* obj = dorm ? dorm->Find(part) : nullptr;
    return obj && obj->activeSelf();
  }
  static engine::SceneObject* Dorm(ConfirmHouse& dialog, int i) {
    return dialog.gameObject()->Find("Dialog/Houses/home" + std::to_string(i));
  }

  TextUnit* label = nullptr;
};

TEST_F(ConfirmHouseTest, DormsOpenUpToTheItemsAndNameTheirUnlockLevel) {
  struct Case {
    bool withMaster;
    const char* third;  // the unlock text of dorm 3
  };
  // The sample clubhouse adds dorms at levels 2 and 4; the boot data at 3 (twice) and 6.
  const Case cases[] = {{true, "Clubhouse level 4 unlocked!"},
                        {false, "Clubhouse level 3 unlocked!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withMaster ? "master" : "boot data");
    // The loop's first case writes this file. It has to be gone before the second case, or dorm 3
    // would again be named from the clubhouse rows (level 4) and not from the boot data (level 3).
    ASSERT_TRUE(
        engine::Files::DeleteFile(Common::GetLocalInstallFilePath("db/manage_build_data_m.dat")));
    if (c.withMaster) WriteMaster("manage_build_data_m");
    // Dorm 1 needs no unlock, so the added dorms count from dorm 2. The two added at level 3 are
    // dorms 2 and 3, and the one at level 6 is dorm 4. In the sample clubhouse, level 2 adds dorm
    // 2 and level 4 adds dorm 3, which leaves dorm 4 without a level.
    const Dict boot{{"a", Value(Dict{{"lv", Value("3")}, {"add", Value("2")}})},
                    {"b", Value(Dict{{"lv", Value("6")}, {"add", Value("1")}})}};
    // The boot data is set in both cases, so the first one also shows that the clubhouse rows win
    // when both are there.
    ASSERT_TRUE(GameLib::GameMgr::GetInstance()->SetAddHouseData(&boot));
    ConfirmHouse* dialog = Build();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsActive()) << "Init closes the dialog";
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(Set(Dorm(*dialog, i), "released")) << i;
      EXPECT_FALSE(Dorm(*dialog, i)->GetComponent<ButtonAction>()->_invalid_flg) << i;
    }
    EXPECT_TRUE(Set(Dorm(*dialog, 2), "lock"));
    EXPECT_FALSE(Set(Dorm(*dialog, 2), "released"));
    EXPECT_TRUE(Dorm(*dialog, 2)->GetComponent<ButtonAction>()->_invalid_flg);
    EXPECT_EQ(Text(Dorm(*dialog, 2), "lock/_dytext_release"), c.third);
    const char* fourth = c.withMaster ? "????" : "Clubhouse level 6 unlocked!";
    EXPECT_EQ(Text(Dorm(*dialog, 3), "lock/_dytext_release"), fourth);
    // The eighth dorm lies beyond what either source adds, so its level is unknown in both cases.
    EXPECT_EQ(Text(Dorm(*dialog, 7), "lock/_dytext_release"), "????");
    // Destroying the root takes the whole pop-up with it, and the frame after it lets that finish
    // before the next case builds its own. The label is a separate object and lives on.
    engine::Destroy(dialog->gameObject()->parent());
    h.Step(1);
  }
}

TEST_F(ConfirmHouseTest, OpenShowsOccupancyAndAChoiceIsReportedOnce) {
  WriteMaster("manage_build_data_m");
  ConfirmHouse* dialog = Build();
  ASSERT_TRUE(dialog);
  int redraws = 0;
  dialog->Open(0, [&] { ++redraws; });
  h.Step(2);
  EXPECT_TRUE(dialog->IsActive());
  EXPECT_EQ(Text(Dorm(*dialog, 0), "released/_dytext_num"), "(5/18)");
  EXPECT_EQ(Text(Dorm(*dialog, 1), "released/_dytext_num"), "(1/18)");
  engine::SceneObject* camera = engine::CreateObject("Main Camera");
  camera->SetLocalPosition({0.0f, 0.0f, -10.0f});
  camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.2f);
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("club_dorms").empty());
  // The dorm already chosen closes the dialog without a redraw.
  ASSERT_TRUE(Press(Dorm(*dialog, 0), ""));
  // Dorm 0 was passed to Open as the current choice, so pressing home0 changes nothing and the
  // callback must not run.
  EXPECT_EQ(redraws, 0);
  EXPECT_FALSE(dialog->IsActive());
  EXPECT_EQ(label->_text, "");
  struct Step {
    const char* button;
    int32_t id;
    const char* text;
  };
  // The button home1 gives id 1 but writes "Dorm 2", since the text counts from 1. The button for
  // all dorms gives -1.
  const Step steps[] = {{"Dialog/Houses/home1", 1, "Dorm 2"}, {"Dialog/btn_all", -1, "All"}};
  for (const Step& step : steps) {
    // Each pass opens on the choice made before it, and each button differs from that choice: 0 to
    // 1, then 1 to -1. That makes two real changes and so two redraws.
    dialog->Open(dialog->select_home_id(), [&] { ++redraws; });
    h.Step(2);
    ASSERT_TRUE(Press(dialog->gameObject(), step.button)) << step.button;
    EXPECT_EQ(dialog->select_home_id(), step.id);
    EXPECT_EQ(label->_text, step.text);
    EXPECT_FALSE(dialog->IsActive());
  }
  EXPECT_EQ(redraws, 2);
  // A locked dorm cannot be chosen.
  dialog->Open(-1, [&] { ++redraws; });
  h.Step(2);
  // The result of the press is left unchecked on purpose of the case: what counts is that the
  // choice stays at -1 and the redraws stay at 2.
  Press(Dorm(*dialog, 2), "");
  EXPECT_EQ(dialog->select_home_id(), -1);
  EXPECT_EQ(redraws, 2);
}

}  // namespace
