// The notice dialog against a loopback information server: rows with their "new" signs, the
// detail pane and the back key, the read record across openings, tab loads, the error path and
// the banner carousel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/Engine.h"
#include "engine/input/Physics2D.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "home/notice/InformationControll.h"
#include "home/notice/InformationDialog.h"
#include "home/notice/InformationLoader.h"
#include "home/notice/InformationLocalData.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/pictures/DrawDepth.h"
#include "ui/control/ButtonAction2.h"
#include "ui/window/DialogLayer.h"

namespace {

std::string Answer(int notices, int banners) {
  std::string lines, pictures;
  for (int i = 1; i <= notices; ++i)
    lines += std::to_string(i) + "\\rNotice " + std::to_string(i) +
             "\\r2024-03-01 12:00:00\\r2\\r" + std::to_string(i) + "\\r1\\r" +
             std::to_string(1 + i % 3) + "\\n";
  for (int i = 1; i <= banners; ++i)
    pictures += std::to_string(i) + "\\r2024-01-01 00:00:00\\r2030-01-01 00:00:00\\rbanner/b" +
                std::to_string(i) + ".png\\r./detail.php?title_id=" + std::to_string(i) + "\\r" +
                std::to_string(i) + "\\r2\\r1\\n";
  return R"({"error_msg":"","response_str":"x\tweb/html\tinformation\tdetail.php\t)" + lines +
         "\\t" + pictures + R"("})";
}

class NoticeDialog : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    h.MakeCamera();
  }
  std::unique_ptr<InformationControll> OpenList() {
    auto list = std::make_unique<InformationControll>();
    list->Open();
    EXPECT_TRUE(StepUntil([&] { return Shown("info_list/mask"); }));
    return list;
  }
  static engine::SceneObject* Window() { return engine::FindObject("Canvas_information(Clone)"); }
  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = Window() ? Window()->Find(path) : nullptr;
    return obj && obj->activeInHierarchy();
  }
  static InformationDialog& Dialog(InformationControll& list) {
    return *list.GetInformationDialog();
  }
  static void Press(ButtonAction2* button) {
    ASSERT_NE(button, nullptr);
    button->Action();
  }
  // The stand-by picture at each banner's path of Answer.
  void ServeBannerPictures(int banners) {
    const auto picture = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                                 "/Texture/Common/noimage_640x200.png");
    ASSERT_TRUE(picture);
    for (int i = 1; i <= banners; ++i)
      info.Serve("GET", "/web/html/information/banner/b" + std::to_string(i) + ".png",
                 testsupport::LoopbackResponse(std::string(picture->begin(), picture->end())));
  }
  size_t PictureRequests() const {
    size_t n = 0;
    for (const auto& r : info.Requests()) n += r.path.find("/banner/b1.png") != std::string::npos;
    return n;
  }
  size_t InfoRequests(const std::string& query_part) const {
    size_t n = 0;
    for (const auto& r : info.Requests()) n += r.query.find(query_part) != std::string::npos;
    return n;
  }
};

// The list is a pop-up like the others: drawn through the dialog layer, above the home screen
// and a tutorial running on it.
TEST_F(NoticeDialog, TheListIsDrawnAsAPopUp) {
  ServeInfo(Answer(2, 0));
  auto list = OpenList();
  EXPECT_EQ(testsupport::DrawnAtDepth(*Window()->Find("info_list/mask")), DialogLayer::kDepth);
}

TEST_F(NoticeDialog, ARowOpensItsPageThenReadsAsReadAndTheBackKeyClosesPaneThenDialog) {
  ServeInfo(Answer(5, 0));
  auto list = OpenList();
  const auto& rows = Dialog(*list).GetRecords();
  ASSERT_EQ(rows.size(), 30u);
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i]._sceneObject->activeSelf(), i < 5) << "row " << i;
  EXPECT_TRUE(rows[1]._objNew->activeSelf());
  EXPECT_EQ(InfoRequests("tab_type=0"), 1u);

  Press(rows[1]._btn.get());
  EXPECT_FALSE(rows[1]._objNew->activeSelf());
  EXPECT_TRUE(rows[0]._objNew->activeSelf());
  ASSERT_FALSE(engine::WebViewObject::ShownPages().empty());
  EXPECT_EQ(engine::WebViewObject::ShownPages().back(),
            info.Url("/") + "web/html/information/detail.php?title_id=2&platform=2");
  EXPECT_TRUE(Dialog(*list).GetInformationDetail().IsOpen());

  h.PressBack();
  EXPECT_FALSE(Dialog(*list).GetInformationDetail().IsOpen());
  EXPECT_TRUE(list->IsOpen()) << "the first back key closes only the pane";
  h.PressBack();
  EXPECT_FALSE(list->IsOpen());
  h.Step();
  EXPECT_EQ(Window(), nullptr);

  auto again = OpenList();
  EXPECT_FALSE(Dialog(*again).GetRecords()[1]._objNew->activeSelf()) << "read in the last opening";
  EXPECT_TRUE(Dialog(*again).GetRecords()[2]._objNew->activeSelf());
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(NoticeDialog, ATabLoadsOnceAndAServerErrorShowsItsPanelThenCloses) {
  ServeInfo(Answer(4, 0));
  auto list = OpenList();
  auto* tab2 =
      Window()->Find(std::string(InformationDialog::kContentPath) + "/grp_tab/tab2/notSelected");
  Press(tab2->GetComponent<ButtonAction2>());
  ASSERT_TRUE(StepUntil([&] { return InfoRequests("tab_type=1") == 1; }));
  EXPECT_EQ(Dialog(*list).GetNowTabType(), InformationDefine::TabType::Important);
  h.Step(5);
  EXPECT_TRUE(Shown(std::string(InformationDialog::kContentPath) + "/grp_tab/tab2/selected"));
  list.reset();
  h.Step();

  ServeInfo(R"({"error_msg":"Maintenance"})");
  auto failing = std::make_unique<InformationControll>();
  failing->Open();
  ErrorPanelGeneralPurpose* panel = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    panel = engine::FindObjectOfType<ErrorPanelGeneralPurpose>();
    return panel != nullptr;
  }));
  engine::SceneObject* message = panel->gameObject()->Find("Window/Message");
  EXPECT_EQ(message->GetComponent<engine::TextLabel>()->text(), "Maintenance");
  EXPECT_TRUE(failing->IsOpen()) << "the list waits for the panel";
  panel->Hide();
  ASSERT_TRUE(StepUntil([&] { return !failing->IsOpen(); }));
}

TEST_F(NoticeDialog, TheCarouselTurnsAfter120FramesAndJumpsBackInSteps) {
  ServeInfo(Answer(2, 5));
  ServeBannerPictures(5);
  auto list = OpenList();
  InformationDialogBannerControll& carousel = Dialog(*list).GetBannerControll();
  ASSERT_TRUE(carousel.IsSetuped());
  EXPECT_EQ(carousel.ShownIndex(), 0);
  h.Step(118);
  EXPECT_EQ(carousel.ShownIndex(), 0);
  ASSERT_TRUE(StepUntil([&] { return carousel.ShownIndex() == 1 && !carousel.IsChangingPage(); }));
  const std::vector<engine::SceneObject*> icons =
      Window()->Find(std::string(InformationDialog::kContentPath) + "/grp_points")->children();
  ASSERT_EQ(icons.size(), 5u);

  // Page 1 to page 4: three steps of 0.4 / 3 s each at 30 frames a second.
  auto* last = icons[4]->GetComponent<ButtonAction2>();
  Press(last);
  int frames = 0;
  while (carousel.ShownIndex() != 4 && frames < 100) {
    h.Step();
    ++frames;
  }
  EXPECT_EQ(frames, 12) << "3 steps of 4 frames";
  struct Link {
    const char* link;
    const char* address;
  } links[] = {{"./detail.php?title_id=3", "web/html/information/detail.php?title_id=3"},
               {"../event/top.html", "web/html/event/top.html"},
               {"https://example.com/x", "https://example.com/x"}};
  for (const Link& l : links)
    EXPECT_EQ(InformationDialogBannerControll::LinkAddress(l.link, "web/html", "information"),
              l.address);
}

TEST_F(NoticeDialog, ABannerOpensItsPageOnAQuickClickAsOnAHeldPress) {
  ServeInfo(Answer(2, 2));
  ServeBannerPictures(2);
  struct Case {
    const char* what;
    int held_frames;  // 0: pressed and lifted before the same frame
  } cases[] = {{"quick click", 0}, {"press held over frames", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::WebViewObject::ClearShownPages();
    auto list = OpenList();
    ASSERT_TRUE(Dialog(*list).GetBannerControll().IsSetuped());
    engine::SceneObject* banner = Window()->Find(std::string(InformationDialog::kContentPath) +
                                                 "/grp_banners/mask/frontBanner");
    ASSERT_NE(banner, nullptr);
    // A point of the banner that no page mark covers.
    std::string why;
    const std::optional<engine::Vec2> point = engine::TapPointOf(*banner, &why, true);
    ASSERT_TRUE(point) << why;
    engine::Input& input = h.engine().input();
    input.PointerDown(*point);
    h.Step(c.held_frames);
    input.PointerUp(*point);
    ASSERT_TRUE(StepUntil([&] { return Dialog(*list).GetInformationDetail().IsOpen(); }, 5));
    ASSERT_FALSE(engine::WebViewObject::ShownPages().empty());
    EXPECT_EQ(engine::WebViewObject::ShownPages().back(),
              info.Url("/") + "web/html/information/detail.php?title_id=1&platform=2");
    h.PressBack();
    h.PressBack();
    ASSERT_TRUE(StepUntil([&] { return Window() == nullptr; }, 5));
  }
}

TEST_F(NoticeDialog, AListArrivingAfterItsSceneEndedLeavesNothingOverTheNextScreen) {
  // The player moves on before the list and its banners come; the scene takes the window with
  // it. Nothing of the dialog may be left at the top of the next scene, where a page icon's
  // collider would take every tap meant for that screen.
  ServeInfo(Answer(2, 3));
  ServeBannerPictures(3);
  auto list = std::make_unique<InformationControll>();
  list->Open();
  ASSERT_NE(Window(), nullptr);
  engine::Destroy(Window());
  ASSERT_TRUE(StepUntil([&] { return !list->IsOpen() && InfoRequests("tab_type=0") == 1; }));
  h.Step(30);
  EXPECT_EQ(engine::FindObject("InformationPageIcon(Clone)"), nullptr);
  EXPECT_EQ(engine::Physics2D::HitTestScreen({569.0f, 320.0f}), nullptr);
}

TEST_F(NoticeDialog, LeavingTheSceneWithTheListOpenClosesItAsItsCloseWouldAndItOpensAgain) {
  // The window goes with the scene; the dialog's routines run on. The controller must end
  // closed (its waiter goes on, a later press opens the list again), with the read record
  // saved and nothing left running on what the caller then drops.
  engine::RegisterScene("next", [] {});
  ServeInfo(Answer(3, 2));
  ServeBannerPictures(2);
  auto list = OpenList();
  Press(Dialog(*list).GetRecords()[1]._btn.get());
  ASSERT_TRUE(Dialog(*list).GetInformationDetail().IsOpen());

  engine::LoadSceneAsync("next");
  ASSERT_TRUE(StepUntil([&] { return !list->IsOpen(); }));
  EXPECT_EQ(Window(), nullptr);
  InformationLocalData saved;
  ASSERT_TRUE(saved.Load());
  EXPECT_TRUE(saved.IsSaved(Dialog(*list).GetRecords()[1]._infoListDataM));

  list->Open();
  ASSERT_TRUE(StepUntil([&] { return Shown("info_list/mask"); })) << "a second press opens it";
  EXPECT_TRUE(list->IsOpen());
  EXPECT_FALSE(Dialog(*list).GetRecords()[1]._objNew->activeSelf());
  EXPECT_TRUE(Dialog(*list).GetRecords()[0]._objNew->activeSelf());

  // Gone again while the next tab loads, and the caller drops the controller at once.
  auto* tab2 =
      Window()->Find(std::string(InformationDialog::kContentPath) + "/grp_tab/tab2/notSelected");
  Press(tab2->GetComponent<ButtonAction2>());
  engine::LoadSceneAsync("next");
  ASSERT_TRUE(StepUntil([&] { return !list->IsOpen(); }));
  list.reset();
  h.Step(30);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(NoticeDialog, BannerPicturesCutOffByLeavingAreAskedForAgainAtTheNextOpening) {
  engine::RegisterScene("next", [] {});
  ServeInfo(Answer(2, 1));
  const auto picture = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                               "/Texture/Common/noimage_640x200.png");
  ASSERT_TRUE(picture);
  info.Serve(
      "GET", "/web/html/information/banner/b1.png",
      testsupport::LoopbackResponse(std::string(picture->begin(), picture->end())).HoldAfter(0));
  auto list = std::make_unique<InformationControll>();
  list->Open();
  ASSERT_TRUE(StepUntil([&] { return InfoRequests("") >= 1 && PictureRequests() == 1; }));
  engine::LoadSceneAsync("next");
  ASSERT_TRUE(StepUntil([&] { return !list->IsOpen(); }));

  // The first picture is still held: the second opening asks for it again (the loader runs
  // two loads at once) instead of taking the cut-off load as under way.
  list->Open();
  ASSERT_TRUE(StepUntil([&] { return PictureRequests() == 2; }));
  info.ReleaseHeld();
  ASSERT_TRUE(StepUntil([&] { return Shown("info_list/mask"); }));
  EXPECT_TRUE(Dialog(*list).GetBannerControll().IsSetuped());
}

}  // namespace
