// The character viewer: its number fields, pages, zoom view and cut-in.

#include <string>

#include "chara/navi/navi/NaviChara.h"
#include "data/debug/DebugConnectionFolder.h"
#include "debug/viewer/DebugCharaManager.h"
#include "foundation/common/Common.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace {

using debugtest::DebugTest;

TEST(DebugCharaFields, StepperAndGettersTreatEmptyAndBadFields) {
  struct Step {
    const char* before;
    int delta;
    const char* after;
  };
  const Step steps[] = {{"", -1, "0"},   {"0", -1, "0"}, {"", 1, "1"},
                        {"41", 1, "42"}, {"7", -1, "6"}, {"abc", 1, "1"}};
  for (const Step& s : steps) {
    std::string field = s.before;
    DebugCharaManager::StepField(field, s.delta);
    EXPECT_EQ(field, s.after) << '"' << s.before << "\" " << s.delta;
  }
  DebugCharaManager manager;
  EXPECT_EQ(manager.GetCharaId(), 3001);
  EXPECT_EQ(manager.GetPoseId(), 0);
  EXPECT_EQ(manager.GetCostumeId(), 0);
  manager._input_chara_num = "x12";
  manager._input_pose_num = "2";
  EXPECT_EQ(manager.GetCharaId(), 0);
  EXPECT_EQ(manager.GetPoseId(), 2);
  EXPECT_EQ(manager.GetAppearanceId(), 1);

  const std::pair<int, int> sets[] = {{0, 1},    {5999, 1}, {6000, 3}, {6999, 3},
                                      {7000, 4}, {7999, 4}, {8000, 5}};
  for (const auto& [voice, set] : sets)
    EXPECT_EQ(DebugCharaManager::VoiceSetOf(voice), set) << voice;
}

TEST(DebugCharaFields, TownPicturePathIsPaddedBelowTheAssetAddress) {
  const std::string base = Common::RequestDomainAsset();
  struct Case {
    int id, pose, costume;
    const char* tail;
  };
  const Case cases[] = {{3001, 0, 0, "web/lumentown/chara/3001/0000.png"},
                        {7, 1, 12, "web/lumentown/chara/0007/0112.png"}};
  for (const Case& c : cases) {
    const std::string url = DebugCharaManager::GetLumentownWebDataPath(c.id, c.pose, c.costume);
    EXPECT_EQ(url, base + c.tail);
    EXPECT_TRUE(DebugCharaManager::IsLumentownWebDataPath(url));
  }
  EXPECT_FALSE(DebugCharaManager::IsLumentownWebDataPath(base + "chara/3001/chara_3001_0000"));
}

class DebugCharaViewerTest : public DebugTest {
 protected:
  DebugCharaManager* Open() {
    CommonManager* before = CommonManager::Instance();
    engine::LoadSceneAsync(DebugCharaManager::kSceneName);
    DebugCharaManager* manager = nullptr;
    EXPECT_TRUE(StepUntil([&manager, before] {
      manager = dynamic_cast<DebugCharaManager*>(CommonManager::Instance());
      return manager && manager != before && manager->IsPreparationEnd();
    }));
    return manager;
  }
  static bool Shown(const engine::SceneObject* obj) { return obj && obj->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::ObjRef<T>& part) {
    return part && part->gameObject()->activeInHierarchy();
  }
  // "L" / "R" for the arrows shown.
  std::string Arrows(DebugCharaManager& m) {
    h.Step();
    return std::string(Shown(m._csr_left) ? "L" : "") + (Shown(m._csr_right) ? "R" : "");
  }
};

TEST_F(DebugCharaViewerTest, PagesArrowsAndFieldsFollowThePageShown) {
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  struct Case {
    int page;
    const char* arrows;
    size_t fields;
  };
  const Case cases[] = {{1, "R", 3}, {2, "LR", 1}, {3, "LR", 0}, {4, "LR", 0}, {5, "L", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    m->pageMove(c.page);
    EXPECT_EQ(m->_now_page_number, c.page);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(Shown(m->_page_obj[p - 1].get()), p == c.page) << p;
    EXPECT_EQ(Shown(m->_zoom_obj.get()), c.page == 1);
    EXPECT_EQ(Arrows(*m), c.arrows);
    EXPECT_EQ(m->ShownFieldRects().size(), c.fields);
  }
  // The arrow buttons step the pages and stop at the ends; other numbers change nothing.
  m->_csr_right->Action();
  EXPECT_EQ(m->_now_page_number, 5);
  m->_csr_left->Action();
  EXPECT_EQ(m->_now_page_number, 4);
  m->pageMove(0);
  EXPECT_EQ(m->_now_page_number, 4);

  // The cut-in and the zoom view hide the arrows and the fields.
  m->pageMove(1);
  m->showCutin();
  EXPECT_EQ(Arrows(*m), "");
  EXPECT_TRUE(m->ShownFieldRects().empty());
  EXPECT_TRUE(Shown(m->_cutin_obj.get()));
  m->showCutin();
  EXPECT_EQ(Arrows(*m), "R");
  m->btn_rotation->Action();
  EXPECT_EQ(Arrows(*m), "");
  EXPECT_TRUE(m->ShownFieldRects().empty());
}

TEST_F(DebugCharaViewerTest, LeavingTheZoomViewShowsThePortraitOnlyFromItsOwnButton) {
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  for (bool zoom_button : {false, true}) {
    SCOPED_TRACE(zoom_button);
    m->btn_rotation->Action();
    EXPECT_TRUE(m->chara_stand_flg);
    EXPECT_TRUE(Shown(m->_navi_chara_zoom));
    EXPECT_FALSE(Shown(m->_navichara));
    EXPECT_FALSE(Shown(m->_page_obj[0].get()));
    // The empty fields were filled and heroine 3001 is shown.
    EXPECT_EQ(m->_input_pose_num, "0");
    EXPECT_EQ(m->_navi_chara_zoom->GetChara(), 3001);
    (zoom_button ? m->btn_rotation_zoom : m->btn_rotation)->Action();
    EXPECT_FALSE(m->chara_stand_flg);
    EXPECT_FALSE(Shown(m->_navi_chara_zoom));
    EXPECT_EQ(Shown(m->_navichara), zoom_button);
    EXPECT_TRUE(Shown(m->_page_obj[0].get()));
    EXPECT_FLOAT_EQ(m->_obj_back->localEulerZ(), 0.0f);
  }
  // The voice button fills the empty fields before it queues the voice set.
  m->_voice_btn->Action();
  h.Step();
  EXPECT_EQ(m->_input_voice_num, "0");
  EXPECT_EQ(m->_input_cos_num, "0");
  // A face button sets the face on both portraits.
  m->_sabun[4]->Action();
  EXPECT_EQ(m->_chara_face, 5);
}

TEST_F(DebugCharaViewerTest, FirstPageScreenshotShowsTheFieldsAndTheBackground) {
  testsupport::Screenshot shot(h.engine());
  DebugCharaManager* m = Open();
  ASSERT_NE(m, nullptr);
  m->_input_chara_num = "3001";
  h.Step(3);
  EXPECT_FALSE(shot.Save("debug_chara_page1").empty());
  // Away from the buttons the screen shows the background of connection 1, "back2".
  EXPECT_TRUE(testsupport::SameColor(shot.Pixel(560, 40),
                                     engine::Color{0.118f, 0.165f, 0.141f, 1.0f}, 0.05f));
}

TEST_F(DebugCharaViewerTest, BackgroundFollowsTheConnectionNumber) {
  for (int connection : {2, 1}) {
    SCOPED_TRACE(connection);
    DebugConnectionFolder::GetInstance().SetConnectionNo(connection);
    DebugCharaManager* m = Open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Shown(m->_obj_back.get()), connection == 2);
    EXPECT_EQ(Shown(m->_obj_back2.get()), connection != 2);
  }
}

}  // namespace
