// The heroine tutorial against a stand-in server: one request for the heroine, then the five
// steps driven through the real widgets' buttons in tutorial mode, none of which sends, and the
// end of the opening stage.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "chara/detail/CharaDetailComponents.h"
#include "chara/growth/GrowthTabs.h"
#include "chara/tutorial/TutorialCharaManager.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "core/scene/SceneInterruptController.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "data/training/TrainingMenuParam.h"
#include "data/user/UserData.h"
#include "display/DisplayKitHooks.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "home/HomeScenes.h"
#include "home/footers/MenuHiddenFooterManager.h"
#include "home/footers/MenuHiddenFooters.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "tests/home/HomeFixture.h"
#include "tests/rankings/HeldAssets.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace {

constexpr const char* kRequest = "/web/chara/get_tutorial.php";
// The scene's background, as its layout names it.
constexpr int32_t kBackground = 2;
// Heroine 3001's card as the server sends it (tabs escaped for the JSON text).
constexpr const char* kCard =
    "1001,104,3001,1,5,150,64,0,0,0,1,0,2,30,5000,300,0,0,0,20,0,0,0,0,0,0,0,3,4,5,6,7,8,9,2,"
    "700,700,700,700,900,100,0\\t0\\t40\\t0\\t0\\t1\\t0\\t-1\\t-1,104\\t0\\t-1,1\\t2,50,1,40,3,4,5,"
    "5,5,5,5,"
    "5,5";

class TutorialChara : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterCharaDetailComponents();
    RegisterCharaGrowthComponents();
    // The scene's background and music go through the display kit, as in the app.
    InstallDisplayKitHooks();
    // The home's footer manager, so the scene gets its character footer.
    RegisterHomeScenes();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kRequest, std::string(R"({"res_code":0,"chara_data":{"_":")") + kCard +
                                R"("},"training_menu":{"menu":"1"}})");
    // Menu 1 trains shoot by 10 and pass by 5.
    ASSERT_TRUE(GameLib::TrainingMenuParamHolder::GetInstance()
                    ->SetData(Dict{{"1", Value(Dict{{"menu", "1"},
                                                    {"type", "1"},
                                                    {"menu_name", "Shooting"},
                                                    {"menu_text", "Shots on goal."},
                                                    {"shoot", "10"},
                                                    {"dribble", "0"},
                                                    {"pass", "5"},
                                                    {"technic", "0"},
                                                    {"stamina", "0"},
                                                    {"recovery", "0"},
                                                    {"league_game_num", "0"},
                                                    {"ssp_name", "training_shoot"},
                                                    {"sort_lv", "1"},
                                                    {"sort_type", "1"}})}})
                    .ok());
    ASSERT_TRUE(ItemManager::SetItemData(Dict{{"401", Value(Dict{{"item_id", 401},
                                                                 {"item_category", 8},
                                                                 {"item_name", "Costume Ribbon"},
                                                                 {"item_text", ""},
                                                                 {"max_num", "999"},
                                                                 {"effect", 100},
                                                                 {"g_ball", -1},
                                                                 {"sort_no", 40}})}})
                    .ok());
    // Every picture the scene asks for is held as loaded.
    rankingtest::HoldCharaAssets(GameLib::GameAssetMgr::ASSET_TYPE_CHARA, "TutorialCharaTest");
    rankingtest::HoldCharaAssets(GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON, "TutorialCharaTest");
    for (int32_t item : {401, 801}) {
      auto texture = engine::Texture::Create(4, 4, {0.9f, 0.6f, 0.7f, 1}, "item");
      GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
          GameLib::GameAssetMgr::ASSET_TYPE_ITEM,
          GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_item(item),
                               {engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f})}),
          "TutorialCharaTest");
    }
    // The background's bundle lies in the download cache, as an earlier visit leaves it; the
    // scene loads it from there under its own key.
    const auto picture = engine::Files::ReadText(std::string(PITCH_RESOURCES_DIR) +
                                                 "/Texture/Common/noimage_640x200.png");
    ASSERT_TRUE(picture);
    const std::string bg_path = GameLib::GameAssetMgr::GetPath_bg(kBackground);  // "bg/bg_NNNN"
    const std::string bg_name = bg_path.substr(bg_path.find('/') + 1);
    ASSERT_TRUE(engine::Files::MakeDirs(data.path() + "/Cache/bg"));
    ASSERT_TRUE(engine::Files::WriteFile(
        data.path() + "/Cache/" + bg_path + ".dat",
        GameLib::AssetBundle::Pack({{bg_name + ".png", *picture}})));
    OpeningTutorial::GetInstance()->SetStartOpeningStep(
        OpeningTutorial::OpeningTutorialStep::Treatment);
    RegisterWithoutStartChecks<TutorialCharaManager>("TutorialCharaManager");
  }
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    GameLib::TrainingMenuParamHolder::FreeInstance();
    GameLib::DisplayHooks::Install(nullptr);
    HomeTest::TearDown();
  }
  TutorialCharaManager* Enter() { return LoadScene<TutorialCharaManager>("the training scene"); }
  // The steps run on frames alone once the heroine has arrived.
  bool Frames(const std::function<bool()>& done) { return h.StepUntil(done, 3000); }
  static ButtonAction* Button(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject("TutorialCharaManager/" + path);
    return obj ? obj->GetComponent<ButtonAction>() : nullptr;
  }
  // Presses the button at the path and lets the frame run.
  bool Press(const std::string& path) {
    ButtonAction* button = Button(path);
    if (!button) return false;
    button->Action();
    h.Step(2);
    return true;
  }
  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject("TutorialCharaManager/" + path);
    return obj && obj->activeInHierarchy();
  }
};

TEST_F(TutorialChara, TheBackgroundIsLoadedUnderTheScenesKeyAndShownOnceItStarts) {
  ASSERT_NE(Enter(), nullptr);
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  EXPECT_TRUE(assets->IsLoadAsset(GameLib::GameAssetMgr::GetPath_bg(kBackground)));
  const auto sprites = assets->LoadAll2_bg(kBackground);
  ASSERT_EQ(sprites.size(), 1u);
  engine::SceneObject* bg = engine::FindObject("TutorialCharaManager/background");
  ASSERT_NE(bg, nullptr);
  auto* renderer = bg->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sprite(), sprites.front());
}

TEST_F(TutorialChara, FiveStepsOnPreparedDataSendNothingButTheHeroineRequest) {
  testsupport::Screenshot shot(h.engine());
  TutorialCharaManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->Card());
  EXPECT_EQ(scene->Step(), 0);
  // The card shows the values before the training; the result adds the menu's gains back.
  ReadStatus status;
  Dict record;
  std::string text = kCard;
  for (size_t at = text.find("\\t"); at != std::string::npos; at = text.find("\\t", at))
    text.replace(at, 2, "\t");
  record.Set("_", text);
  const StdChara::CharaDataEx arrived(record, status);
  const std::pair<int32_t, int32_t> gains[] = {{0, 10}, {1, 0}, {2, 5}, {3, 0}, {4, 0}, {5, 0}};
  for (const auto& [k, gain] : gains) {
    EXPECT_EQ(scene->Card()->_param[k], arrived._param.at(k) - gain) << k;
    EXPECT_EQ(scene->Card()->_base_param[k], arrived._base_param.at(k) - gain) << k;
    EXPECT_EQ(scene->PreparedResult()._exe_chara_param[k], arrived._param.at(k) - gain) << k;
  }
  EXPECT_EQ(scene->PreparedResult()._param_up, (std::vector<int32_t>{10, 0, 5, 0, 0, 0}));
  EXPECT_FALSE(shot.Save("tutorial_chara_status").empty());
  for (int page = 0; page < 4; ++page) {
    engine::SceneObject* balloon = scene->gameObject()->Find(
        "Carousel/Scroll/page" + std::to_string(page) + "/navi/Window");
    ASSERT_NE(balloon, nullptr) << page;
    EXPECT_FALSE(balloon->activeInHierarchy()) << "page " << page << ": she says nothing here";
  }

  // The character footer's training button moves on; its other buttons stay as they were.
  auto* footers =
      dynamic_cast<MenuHiddenFooterManager*>(GameLib::GameMgr::GetInstance()->GetFooterManager());
  ASSERT_NE(footers, nullptr);
  MenuHiddenFooter_Chara* footer = footers->GetCreateFooter_Chara();
  ASSERT_EQ(footers->GetNowFooter(), footer->gameObject());
  engine::SceneObject* training =
      footer->gameObject()->Find("bar_black/buttons/footerButton_training/button_content");
  ASSERT_NE(training, nullptr);
  EXPECT_FALSE(footer->gameObject()->Find("bar_black/buttons/footerButton_exStatus")->activeSelf());
  training->GetComponent<ButtonAction2>()->Action();
  h.Step(2);
  ASSERT_EQ(scene->Step(), 1);
  const std::string page1 = "Carousel/Scroll/page1/";
  // The training button stays off until the menu row is chosen.
  ASSERT_NE(Button(page1 + "btn_training"), nullptr);
  EXPECT_FALSE(Button(page1 + "btn_training")->GetActive());
  ASSERT_TRUE(Press(page1 + "menu/training/btn_off"));
  EXPECT_TRUE(Button(page1 + "btn_training")->GetActive());
  EXPECT_FALSE(shot.Save("tutorial_chara_training").empty());
  ASSERT_TRUE(Press(page1 + "btn_training"));
  EXPECT_TRUE(Shown("DialogCharaTraining/Dialog"));
  ASSERT_TRUE(Press("DialogCharaTraining/Dialog/btn_submit/btn_submit"));
  EXPECT_FALSE(Shown("DialogCharaTraining/Dialog"));
  // The prepared result plays; its end moves on.
  const std::string result = "DialogCharaTrainingResult/Dialog/";
  ASSERT_TRUE(Frames(
      [&] { return Shown(result + "btn_skip") || Shown(result + "result_no_staff/btn_ok"); }));
  if (Shown(result + "btn_skip")) {
    ASSERT_TRUE(Press(result + "btn_skip"));
  }
  ASSERT_TRUE(Frames([&] { return Shown(result + "result_no_staff/btn_ok"); }));
  ASSERT_TRUE(Press(result + "result_no_staff/btn_ok"));
  ASSERT_TRUE(Frames([scene] { return scene->Step() == 2; }));

  // The present: the row's button, the confirmation's give, the result's close.
  ASSERT_TRUE(Press("Carousel/Scroll/page2/item/btn_use"));
  EXPECT_TRUE(Shown("DialogCharaPresent/Dialog"));
  // One held item gives through whichever give button the dialog shows.
  ASSERT_TRUE(Press(Shown("DialogCharaPresent/Dialog/single")
                        ? "DialogCharaPresent/Dialog/single/btn_give"
                        : "DialogCharaPresent/Dialog/multi/btn_give"));
  EXPECT_EQ(scene->Card()->_now_appearance_user_data->_favor, 100);
  EXPECT_TRUE(Shown("DialogCharaResult/Dialog"));
  ASSERT_TRUE(Press("DialogCharaResult/Dialog/Close"));
  ASSERT_EQ(scene->Step(), 3);

  // The costume: the new look after the effect, then the help.
  ASSERT_TRUE(Press("Carousel/Scroll/page3/costume/costume_btn"));
  ASSERT_TRUE(Frames([scene] { return scene->Step() == 4; }));
  EXPECT_EQ(scene->Card()->_pose, 0);
  EXPECT_EQ(scene->Card()->_costume, 1);
  EXPECT_TRUE(Shown("DialogHelp/Dialog"));
  EXPECT_FALSE(shot.Save("tutorial_chara_help").empty());

  for (const char* path : {"/web/chara/exe_chara_training.php", "/web/chara/exe_chara_item.php",
                           "/web/chara/exe_chara_appearance.php"})
    EXPECT_TRUE(server.Calls(path).empty()) << path;
  EXPECT_EQ(server.Calls(kRequest).size(), 1u);
  const auto asked = server.Calls(kRequest).front();
  EXPECT_EQ(asked.Field("chara_id"), "3001");
  EXPECT_EQ(asked.Field("menu"), "1");

  // Closing the help ends the opening stage.
  ASSERT_TRUE(Press("DialogHelp/Dialog/Close"));
  EXPECT_EQ(UserData::GetOpeningStep(),
            static_cast<int32_t>(OpeningTutorial::OpeningTutorialStep::Training));
  // The after-tutorial guide is queued for the way out.
  EXPECT_TRUE(GameLib::GameMgr::GetInstance()->GetSceneInterruptController()->IsInterrupt());
}

TEST_F(TutorialChara, AnAnswerWithoutAReadableHeroineEndsOnTheUnreadableAnswerPanel) {
  const std::string card = std::string(R"("chara_data":{"_":")") + kCard + R"("})";
  const struct {
    const char* what;
    std::string answer;
  } cases[] = {
      {"no card", R"({"res_code":0,"training_menu":{"menu":"1"}})"},
      {"a menu the master lacks", "{\"res_code\":0," + card + R"(,"training_menu":{"menu":"9"}})"},
      {"no training menu", "{\"res_code\":0," + card + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Answer(kRequest, c.answer);
    engine::LoadSceneAsync(TutorialCharaManager::SCENE_NAME);
    ASSERT_TRUE(StepUntil([this] { return Panel() != nullptr; }));
    EXPECT_EQ(PanelText("Window/CaseCancel/ErrorCode"), "Error Code: 1003");
    auto* scene = dynamic_cast<TutorialCharaManager*>(CommonManager::Instance());
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->IsStartSceneOK());
    EXPECT_FALSE(scene->Card());
    GameLib::ErrorPanelCtrl::GetInstance()->EndErrorPanel();
  }
}

}  // namespace
