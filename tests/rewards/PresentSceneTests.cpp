// The present box against the sample world's answers: both tabs filled in arrival order,
// the sort toggle, receiving one present (it leaves the tab, the result window lists it) and
// a refused receipt (the nothing-received notice); the tabs as pages of a carousel.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "data/user/UserInfo.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/record/Json.h"
#include "navi/navi/NaviChara.h"
#include "rewards/RewardsComponents.h"
#include "rewards/present/ConfirmPresentResult.h"
#include "rewards/present/PresentGetConfirm.h"
#include "rewards/present/PresentManager.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"

namespace {

using Present::PresentManager;

constexpr const char* kGet = "web/present/get_present_data.php";
constexpr const char* kExe = "web/present/exe_get_present.php";

class PresentScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    RegisterRewardsComponents();
    RegisterWithoutStartChecks<PresentManager>("PresentManager");
    // The names come from the item and heroine masters of the sample world.
    LoadSampleItemsAndCharas();
    Serve(kGet);
    Serve(kExe);
    HoldPictures({1, 4, 13, 101, 201, 301}, {{3002, 0, 0}});
  }
  PresentManager* Enter() { return LoadScene<PresentManager>("the present box"); }
  static std::vector<int64_t> Ids(const Present::PresentList& list) { return list.GetPresentID(); }
};

TEST_F(PresentScene, TabsSortAndReceiveOne) {
  PresentManager* scene = Enter();
  ASSERT_TRUE(scene);
  Present::PresentList* general = scene->_general.get();
  ASSERT_TRUE(general && scene->_admin);
  EXPECT_EQ(Ids(*general), (std::vector<int64_t>{1001, 1002, 1003, 1004, 1005, 1006}));
  EXPECT_EQ(Ids(*scene->_admin), (std::vector<int64_t>{1007, 1008}));
  EXPECT_TRUE(general->gameObject()->activeSelf());
  EXPECT_FALSE(scene->_admin->gameObject()->activeSelf());
  EXPECT_EQ(Text(scene->gameObject(), "page_general/_dytext_present_num"), "6");
  EXPECT_EQ(Text(general->_scroll_list->gameObject(), "Set2(Clone)(Clone)/_dytext_name"),
            "Cheer Cake×3");
  EXPECT_FALSE(Shown(scene->gameObject(), "page_general/List/IfEmptyList"));

  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("present_box").empty());

  // The shown face of the toggle turns the order over.
  ASSERT_TRUE(Press(scene->gameObject(), "page_general/btn_sort_desc"));
  h.Step(1);
  EXPECT_EQ(Ids(*general).front(), 1006);
  EXPECT_TRUE(Shown(scene->gameObject(), "page_general/btn_sort_asc"));
  ASSERT_TRUE(Press(scene->gameObject(), "page_general/btn_sort_asc"));
  h.Step(1);
  EXPECT_EQ(Ids(*general).front(), 1001);

  // The sample answer takes 1001 and 1002 whatever is asked.
  scene->ExeGetPresent(1001, 0);
  ASSERT_TRUE(StepUntil([&] { return !scene->IsBusy(); }));
  h.Step(3);
  const auto calls = server.Calls("/" + std::string(kExe));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("present_ids"), "1001");
  EXPECT_EQ(Ids(*general), (std::vector<int64_t>{1003, 1004, 1005, 1006}));
  EXPECT_EQ(Ids(*scene->_admin).size(), 2u) << "the other tab is untouched";
  ASSERT_TRUE(scene->Result());
  EXPECT_TRUE(scene->Result()->IsActive());
  EXPECT_EQ(scene->Result()->GetContentNum(), 2);
  h.Step(20);
  EXPECT_FALSE(shot.Save("present_result").empty());
}

// The change button jumps to the other tab; a drag slides back, both pages showing on the way
// with the lists' cameras off, since those cannot slide.
TEST_F(PresentScene, TheTabsArePagesOfACarousel) {
  PresentManager* scene = Enter();
  ASSERT_TRUE(scene && scene->_scroll);
  ScrollControl* scroll = scene->_scroll.get();
  EXPECT_EQ(scroll->PageCount(), 2);
  EXPECT_EQ(scroll->GetSelectListIndex(), 0);
  const auto list_camera = [](const Present::PresentList& page) {
    return page.gameObject()->Find("list_camera")->GetComponent<engine::Camera>();
  };
  ASSERT_TRUE(scene->_tabs && scene->_tab_unit1 && scene->_tab_unit2);
  const auto user = UserInfo::GetInstance();
  EXPECT_EQ(scene->_tab_unit1->checkNum(), user->PresentGeneralNum);
  EXPECT_EQ(scene->_tab_unit2->checkNum(), user->PresentAdministrationNum);
  EXPECT_EQ(scene->_tabs->getTabIndex(), 0);
  struct Look {
    bool general, admin, general_rows, admin_rows;
    bool operator==(const Look&) const = default;
  };
  const auto look = [&] {
    return Look{scene->_general->gameObject()->activeSelf(),
                scene->_admin->gameObject()->activeSelf(),
                list_camera(*scene->_general)->isActiveAndEnabled(),
                list_camera(*scene->_admin)->isActiveAndEnabled()};
  };
  // A tap on the page's button reaches it through the carousel's camera, above its drag area.
  ASSERT_TRUE(h.TapOn("PresentManager/page_general/btn_change"));
  h.Step(1);
  EXPECT_EQ(scroll->GetSelectListIndex(), 1);
  EXPECT_EQ(look(), (Look{false, true, false, true}));
  EXPECT_FLOAT_EQ(scene->_admin->gameObject()->position().x, 0.0f) << "laid where the pages show";
  // The admin page was hidden when its rows were filled; its list's camera draws them whole.
  int row_parts = 0;
  const std::function<void(const engine::SceneObject*)> seen = [&](const engine::SceneObject* o) {
    EXPECT_TRUE(list_camera(*scene->_admin)->SeesLayer(o->layer())) << o->Path();
    ++row_parts;
    for (const engine::SceneObject* child : o->children()) seen(child);
  };
  for (const engine::SceneObject* row :
       scene->_admin->gameObject()->Find("anchor/content")->children())
    if (row->activeSelf()) seen(row);
  EXPECT_GT(row_parts, 10);
  EXPECT_EQ(scene->_tabs->getTabIndex(), 1) << "the tab heads follow";

  // A drag to the right beside the buttons goes back to the general tab.
  const auto layout = [scroll](engine::Vec3 world) {
    const engine::Vec3 screen =
        scroll->gameObject()->GetComponent<engine::Camera>()->WorldToScreen(world);
    const engine::Rect box = engine::Camera::LetterboxRect();
    const float scale = box.w / engine::kLayoutWidth;
    return engine::Vec2{(screen.x - box.x) / scale, (screen.y - box.y) / scale};
  };
  h.Flick(layout({0.1f, 2.0f, 0.0f}), layout({3.5f, 2.0f, 0.0f}));
  EXPECT_TRUE(scroll->IsMoving());
  EXPECT_EQ(look(), (Look{true, true, false, false}));
  testsupport::Screenshot shot(h.engine());
  h.Step(4);
  EXPECT_FALSE(shot.Save("present_box_slide").empty());
  ASSERT_TRUE(StepUntil([scroll] { return !scroll->IsMoving(); }));
  h.Step(1);
  EXPECT_EQ(scroll->GetSelectListIndex(), 0);
  EXPECT_EQ(look(), (Look{true, false, true, false}));
  EXPECT_EQ(scene->_tabs->getTabIndex(), 0);

  // The tab heads at the top jump as the change button does.
  ASSERT_TRUE(h.TapOn("PresentManager/tabs/tab2/off"));
  h.Step(1);
  EXPECT_EQ(scroll->GetSelectListIndex(), 1);
  EXPECT_EQ(scene->_tabs->getTabIndex(), 1);
  ASSERT_TRUE(h.TapOn("PresentManager/tabs/tab1/off"));
  h.Step(1);
  EXPECT_EQ(scroll->GetSelectListIndex(), 0);
}

TEST_F(PresentScene, TheNavigatorSpeaksTheBoxLine) {
  WriteMaster("navi_serif_data_m");
  HoldStanding({{3001, 0, 0}});  // the line's heroine
  PresentManager* scene = Enter();
  ASSERT_TRUE(scene && scene->_navi_chara);
  ASSERT_TRUE(StepUntil([&] {
    return Text(scene->_navi_chara->gameObject(), "Window/Message").starts_with("Presents arr");
  })) << Text(scene->_navi_chara->gameObject(), "Window/Message");
  EXPECT_FALSE(NaviChara::RegisteredNavigators().empty());
}

TEST_F(PresentScene, RefusedReceiptShowsTheNoticeAndKeepsTheRows) {
  server.Answer("/" + std::string(kExe), R"({"res_code":0,"over_man_id":{}})");
  PresentManager* scene = Enter();
  ASSERT_TRUE(scene);
  scene->ExeGetPresent(Ids(*scene->_admin), 1, false);
  ASSERT_TRUE(StepUntil([&] { return !scene->IsBusy(); }));
  EXPECT_EQ(server.Calls("/" + std::string(kExe))[0].Field("present_ids"), "1007,1008");
  EXPECT_TRUE(Shown(scene->gameObject(), "PresentOverConfirm"));
  EXPECT_EQ(Ids(*scene->_admin).size(), 2u);
  EXPECT_FALSE(scene->Result()->IsActive());
}

// Nothing in the box opens the list window; it is driven here as a caller would.
TEST_F(PresentScene, TheListWindowShowsOneRowPerPresentOnceItHasOpened) {
  PresentManager* scene = Enter();
  ASSERT_TRUE(scene);
  Present::PresentGetConfirm* window = scene->_present_get_confirm.get();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->IsActive()) << "closed after the scene's set-up";
  engine::SceneObject* rows = window->_obj_list_parent.get();
  ASSERT_TRUE(rows);

  const std::vector<Present::PresentData> presents = scene->_general->Shown();
  ASSERT_GE(presents.size(), 3u);
  window->ShowWindow(presents);
  EXPECT_FALSE(rows->activeSelf()) << "the rows wait for the opening animation";
  EXPECT_EQ(rows->children().size(), presents.size());
  ASSERT_TRUE(StepUntil([&] { return rows->activeSelf(); }));
  EXPECT_EQ(window->_scroll_control_list->GetNum(), static_cast<int>(presents.size()));
  EXPECT_FLOAT_EQ(rows->children()[2]->localPosition().y, -1.1f);
  EXPECT_EQ(Text(rows->children()[0], "_dytext_recieve_item"), "Cheer Cake×3");
  EXPECT_EQ(rows->children()[0]->layer(), rows->layer());

  // A second showing replaces the rows rather than adding to them.
  window->HideWindow();
  window->ShowWindow({presents[1]});
  h.Step(1);
  EXPECT_EQ(window->_scroll_control_list->GetNum(), 1);
  ASSERT_TRUE(StepUntil([&] { return rows->children().size() == 1u; }));
  window->HideWindow();
  EXPECT_FALSE(window->IsActive());
}

}  // namespace
