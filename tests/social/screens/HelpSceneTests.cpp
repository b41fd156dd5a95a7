// The help category grid and the help detail list on the sample world's answers, with the
// screenshots of both.

#include <gtest/gtest.h>

#include "core/scene/CommonManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/help/HelpButtonAction.h"
#include "social/screens/help/HelpDetailManager.h"
#include "social/screens/help/HelpManager.h"
#include "social/screens/help/StdHelp.h"
#include "social_data/SocialDataComponents.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/SampleWorldFile.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/snap/ScrollListCamera.h"

namespace {

using testsupport::SampleFile;

// Each test enters a scene through Enter, which drives the frames until the scene's manager is
// ready. The scenes registered here build themselves from their layout templates, and the help
// requests are answered from sample files.
class HelpScenes : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSocialDataComponents();
    RegisterSocialScreensComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    // The sample files mirror the request paths: a call to /web/help/get_help_category.php is
    // answered from answers/web/help/get_help_category.php.json. An answer depends on the path
    // alone, so a request gets the same body whichever category it names.
    for (const char* name : {"get_help_category", "get_help_subcategory", "get_help_detail"}) {
      const std::string path = std::string("web/help/") + name + ".php";
      server.Answer("/" + path, SampleFile("answers/" + path + ".json"));
    }
    for (const char* scene :
         {help::HelpManager::SCENE_NAME, helpdetail::HelpDetailManager::SCENE_NAME}) {
      // A std::string copy lets the stored lambda own its name after the loop has ended, and makes
      // the comparison below one of content, not of pointers.
      const std::string name = scene;
      engine::RegisterScene(name, [name] {
        const char* layout = name == help::HelpManager::SCENE_NAME
                                 ? help::HelpManager::LAYOUT_TEMPLATE
                                 : helpdetail::HelpDetailManager::LAYOUT_TEMPLATE;
        engine::SceneObject* root = engine::Instantiate(layout);
        // Inside the lambda a failed assertion leaves only the lambda, so a layout that can't be
        // made shows up again as a failed start in Enter.
        ASSERT_NE(root, nullptr);
        auto* mgr = root->GetComponent<CommonManager>();
        // Both flags are cleared on the fresh instance as the scene is built, before Enter begins
        // to wait for the manager's start.
        mgr->_install_start = false;
        mgr->_check_login = false;
      });
    }
  }
  // Loads the scene and steps until its manager is ready; null, with a recorded failure, if that
  // never happens, so callers assert on the result.
  template <class Manager>
  Manager* Enter(const char* scene) {
    engine::LoadSceneAsync(scene);
    Manager* manager = nullptr;
    // The instance is read anew on every step. While the manager of the scene being left is still
    // current, the cast to another manager type gives null, so a test that goes from the grid to
    // the detail scene doesn't get the old one back.
    const bool started = StepUntil([&manager] {
      manager = dynamic_cast<Manager*>(CommonManager::Instance());
      return manager && manager->IsStartSceneAllOK() && manager->IsPreparationEnd();
    });
    EXPECT_TRUE(started);
    // The manager may have been found without finishing its start, so the pointer alone is no sign
    // of success.
    return started ? manager : nullptr;
  }
  static std::string Text(engine::SceneObject* obj, const char* path) {
    engine::SceneObject* found = obj->Find(path);
    auto* unit = found ? found->GetComponent<TextUnit>() : nullptr;
    return unit ? unit->_text : "<none>";
  }
};

TEST_F(HelpScenes, CategoriesFillTwoColumnsAndEachButtonCarriesItsCategory) {
  auto* scene = Enter<help::HelpManager>(help::HelpManager::SCENE_NAME);
  ASSERT_NE(scene, nullptr);
  h.Step(2);
  // The shot is made before the step, so that one whole frame runs while it exists.
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("help_categories"), "");
  const auto& buttons = scene->_obj_list_parent->children();
  // The size is asserted first because the loop below indexes five buttons. Positions follow from
  // the index: the column is i % 2 and the row i / 2, each row 0.95 lower. Button 4 is thus in the
  // left column of row 2, at 0.95 - 2 * 0.95 = -0.95.
  ASSERT_EQ(buttons.size(), 5u);
  const struct {
    float x, y;
    int32_t id;
    const char* name;
  } expected[] = {{-3.35f, 0.95f, 1, "Getting Started"},
                  {0.84f, 0.95f, 2, "Leagues"},
                  {-3.35f, 0.0f, 3, "Treatment"},
                  {0.84f, 0.0f, 4, "Friends"},
                  {-3.35f, -0.95f, 5, "Account Transfer"}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(buttons[i]->localPosition().x, expected[i].x, 1e-4) << i;
    EXPECT_NEAR(buttons[i]->localPosition().y, expected[i].y, 1e-4) << i;
    auto* action = buttons[i]->GetComponent<help::HelpButtonAction>();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->_id, expected[i].id);
    EXPECT_EQ(action->GetName(), expected[i].name);
    EXPECT_EQ(Text(buttons[i], "name"), expected[i].name);
    EXPECT_NE(action->_confirm.get(), nullptr) << "the scene's help dialog";
  }
  // Five buttons in pairs give 5 / 2 = 2 full rows; the lone fifth button adds no entry here,
  // though it does count as a page below.
  EXPECT_EQ(scene->_scroll_list->GetNum(), 2) << "the two full rows are the list's entries";
  ASSERT_NE(scene->_scroll.get(), nullptr);
  EXPECT_EQ(scene->_scroll->PageCount(), 5) << "every button is a page of the carousel";
}

// The grid and the detail scene share no object: the button leaves its id and name in StdHelp's
// static fields, and the detail scene takes its heading and its request from them.
TEST_F(HelpScenes, AnOpenedCategoryIsTheOneTheDetailSceneShows) {
  auto* scene = Enter<help::HelpManager>(help::HelpManager::SCENE_NAME);
  ASSERT_NE(scene, nullptr);
  h.Step(2);
  // The fourth button: "Friends", category 4.
  scene->_obj_list_parent->children()[3]->GetComponent<help::HelpButtonAction>()->ActionScene();
  EXPECT_EQ(StdHelp::_select_id, 4);
  EXPECT_EQ(StdHelp::_select_name, "Friends");
  auto* detail = Enter<helpdetail::HelpDetailManager>(helpdetail::HelpDetailManager::SCENE_NAME);
  // The static selection outlives the test, so it is cleared before the assertions, which can
  // leave the test early, and after the scene has been entered with it.
  StdHelp::_select_id = 0;
  StdHelp::_select_name.reset();
  ASSERT_NE(detail, nullptr);
  // The request must have arrived before the next check takes element 0 of the calls.
  ASSERT_TRUE(
      StepUntil([&] { return !server.Calls("/web/help/get_help_subcategory.php").empty(); }));
  EXPECT_EQ(server.Calls("/web/help/get_help_subcategory.php")[0].Field("category"), "4");
  EXPECT_EQ(detail->_category_name->_text, "Friends");
}

// The selection is written straight into StdHelp, as a pressed category button would do, so this
// test doesn't need the grid.
TEST_F(HelpScenes, DetailRowsFollowTheSectionsOfEveryAnswer) {
  StdHelp::_select_id = 3;
  StdHelp::_select_name = "Treatment";
  auto* scene = Enter<helpdetail::HelpDetailManager>(helpdetail::HelpDetailManager::SCENE_NAME);
  StdHelp::_select_id = 0;
  StdHelp::_select_name.reset();
  ASSERT_NE(scene, nullptr);
  // Both conditions are needed: the second detail request can be recorded before its answer has
  // been turned into rows.
  ASSERT_TRUE(StepUntil([&] {
    return server.Calls("/web/help/get_help_detail.php").size() == 2 &&
           scene->_obj_list_parent->children().size() == 7;
  }));
  h.Step(2);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("help_detail"), "");
  EXPECT_EQ(server.Calls("/web/help/get_help_subcategory.php")[0].Field("category"), "3");
  const auto details = server.Calls("/web/help/get_help_detail.php");
  // The calls are listed in the order they came, so this also checks that the details are asked
  // for one subcategory after the other.
  EXPECT_EQ(details[0].Field("title"), "Healing players");
  EXPECT_EQ(details[1].Field("title"), "Friends' players");
  EXPECT_EQ(scene->_category_name->_text, "Treatment");
  // Both answers carry the one section: its title row once (the second answer's first entry
  // shows nothing), then per answer the picture and text of the second entry and the text of
  // the third (its picture is a single space).
  const char* kinds[] = {"helptitle", "cateimg",    "catedetail", "catedetail",
                         "cateimg",   "catedetail", "catedetail"};
  // The list line on which each row starts; the gaps show the heights. A picture takes ten lines
  // (1 to 11, 14 to 24), the title one, and a text as many as it fills: the one at 12 takes two,
  // so the next picture starts at 14.
  const int32_t lines[] = {0, 1, 11, 12, 14, 24, 25};
  const auto& rows = scene->_obj_list_parent->children();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->name(), std::string(kinds[i]) + "(Clone)") << i;
    EXPECT_NEAR(rows[i]->localPosition().y, (lines[i] - 1) * -0.23f, 1e-4) << i;
  }
  EXPECT_EQ(Text(rows[0], "title"), "Healing players");
  EXPECT_EQ(Text(rows[3], "text"), "One heart for each started hour left.");
  // Each row is a page of the carousel, which slid in before they came and leaves them shown.
  ASSERT_NE(scene->_scroll.get(), nullptr);
  EXPECT_EQ(scene->_scroll->PageCount(), 7);
  // The extra frames give the carousel time to act on its new pages before each row is checked to
  // be still switched on.
  h.Step(40);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i]->activeSelf()) << i;
}

// A drag on the list area reaches the list camera: it follows the pointer down the list, and
// a pull past the top springs back.
TEST_F(HelpScenes, DraggingTheDetailListMovesItsCamera) {
  // No category is chosen here, yet the same seven rows come, since the answers don't depend on
  // it.
  auto* scene = Enter<helpdetail::HelpDetailManager>(helpdetail::HelpDetailManager::SCENE_NAME);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(StepUntil([&] { return scene->_obj_list_parent->children().size() == 7; }));
  ScrollListCamera* camera = scene->_camera.get();
  ASSERT_NE(camera, nullptr);
  // One title, two pictures (five each) and four texts.
  EXPECT_EQ(camera->GetNum(), 15);
  // Moving down the list lowers the camera's y, so the start value is the highest one at which it
  // may rest.
  const float top = camera->gameObject()->position().y;
  // A fling lasts at most 61 frames and a snap 0.4 s: 90 frames settle either.
  h.Flick({569, 200}, {569, 330}, 5);
  h.Step(90);
  const float moved = camera->gameObject()->position().y;
  // A line is 0.23 high, so the drag has to carry the camera nearly one whole line.
  EXPECT_LT(moved, top - 0.2f) << "the camera went down the list";
  // The lowest resting place is GetMaxIndex() lines below the top; the small slack only covers
  // float rounding.
  EXPECT_GE(moved, top + camera->GetMaxIndex() * -0.23f - 1e-3f) << "not past the end";
  h.Flick({569, 330}, {569, 200}, 5);
  h.Step(90);
  // The first drag back may already have reached the top. The same pull once more leaves nothing
  // to scroll, so the camera has to return from beyond the end.
  h.Flick({569, 330}, {569, 200}, 5);
  h.Step(90);
  EXPECT_NEAR(camera->gameObject()->position().y, top, 1e-3f) << "back at the top";
}

}  // namespace
