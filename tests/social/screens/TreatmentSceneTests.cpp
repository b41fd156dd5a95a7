// The treatment scene on the sample world's answers: the three lists, the countdown of a row on
// the manual clock, the heal and shop choice by hearts held, a friend's treatment replacing the
// friends' list, a friend request updating the log, the navigator's line, the wait for the card
// icons, and the screenshots.

#include <gtest/gtest.h>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/chara/CharaDataEx.h"
#include "data/user/UserData.h"
#include "display/DisplayComponents.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonConfig.h"
#include "home/HomeScenes.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/treatment/TreatmentDialogs.h"
#include "social/screens/treatment/TreatmentManager.h"
#include "social/screens/treatment/TreatmentRows.h"
#include "social_data/SocialDataComponents.h"
#include "social_data/treatment/TreatmentLists.h"
#include "tests/social/screens/SocialSceneFixture.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/SampleWorldFile.h"
#include "tests/support/pictures/DrawDepth.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/scene/FadeManager.h"

namespace {

using namespace Treatment;

using testsupport::SampleFile;

class TreatmentScene : public socialscreentest::SocialSceneTest {
 protected:
  void SetUp() override {
    SocialSceneTest::SetUp();
    for (const char* name : {"get_treatment_data", "exe_treatment", "exe_friend_applicate"})
      Serve(std::string("web/treatment/") + name + ".php");
    // The sample friends' injuries end at noon on the first day of 2030.
    TimeManager::SetBaseTime("2030-01-01 10:00:00");
    // No install and no login: the test's server answers the scene's requests only.
    RegisterWithoutStartChecks<TreatmentManager>("TreatmentManager");
  }
  static std::shared_ptr<StdChara::CharaDataEx> Card(int32_t man_id, int32_t chara_id,
                                                     std::optional<std::string> end) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = man_id;
    card->_chara_id = chara_id;
    card->_pose = 1;
    card->_lv = 10;
    card->_max_lv = 40;
    if (end) {
      card->_injury = 1;
      card->_injury_time = TimeManager::String2DateTime(*end);
    }
    return card;
  }
  // The heroine icons the sample answers name, held as loaded (under a key of the test, so the
  // scene's release keeps them) in one colour per heroine.
  static void HoldIcons(int32_t last_chara = 3005) {
    const engine::Color colours[] = {{0.9f, 0.6f, 0.7f, 1},
                                     {0.6f, 0.8f, 0.95f, 1},
                                     {0.7f, 0.9f, 0.6f, 1},
                                     {0.95f, 0.85f, 0.5f, 1},
                                     {0.8f, 0.7f, 0.95f, 1}};
    for (int32_t chara = 3001; chara <= last_chara; ++chara) {
      auto texture = engine::Texture::Create(4, 4, colours[chara - 3001], "icon");
      auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f, "icon");
      for (int32_t pose = 0; pose <= 1; ++pose)
        for (int32_t costume = 0; costume <= 2; ++costume)
          GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
              GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
              GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara_icon(chara, pose, costume),
                                   {sprite}),
              "TreatmentSceneTests");
    }
  }
  TreatmentManager* Enter() {
    HoldIcons();
    engine::LoadSceneAsync(TreatmentManager::SCENE_NAME);
    TreatmentManager* scene = nullptr;
    const bool started = StepUntil([&scene] {
      scene = dynamic_cast<TreatmentManager*>(CommonManager::Instance());
      // The first tab is chosen once the lists are built.
      return scene && scene->IsLoad() && scene->_tab_control &&
             scene->_tab_control->getTabIndex() == 0;
    });
    EXPECT_TRUE(started);
    h.Step(2);
    return started ? scene : nullptr;
  }
  // The texts of the active rows of a list's content, top first.
  template <class Row>
  static std::vector<Row*> Rows(const char* panel) {
    std::vector<Row*> rows;
    engine::SceneObject* root = CommonManager::Instance()->gameObject();
    engine::SceneObject* content = root->Find(std::string(panel) + "/anchor/content");
    if (!content) return rows;
    for (engine::SceneObject* child : content->children())
      if (child->activeSelf())
        if (auto* row = child->GetComponent<Row>()) rows.push_back(row);
    return rows;
  }
  static std::string Label(engine::SceneObject* root, const char* path) {
    engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    if (auto* unit = obj ? obj->GetComponent<TextUnit>() : nullptr) return unit->_text;
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
};

TEST_F(TreatmentScene, ListsCountDownAndTheOwnDialogOffersHealOrShopByHearts) {
  GameLib::GameMgr::CharaDataMap cards;
  cards.emplace(1, Card(101, 3001, "2030-01-01 11:30:00"));  // 1 h 30 min left
  cards.emplace(2, Card(102, 3002, std::nullopt));
  cards.emplace(3, Card(103, 3003, "2030-01-01 10:00:10"));  // 10 s left
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);

  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("treatment_own"), "");
  auto own = Rows<TreatmentListItemSelf>("Panel_self");
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(Label(own[0]->gameObject(), "time"), "2 Hrs");
  EXPECT_EQ(Label(own[0]->gameObject(), "cost"), "2");
  // Ten seconds at the base time; entering the scene takes frames of the clock, more on a
  // busy machine, so the count may have moved on.
  const std::string short_left = Label(own[1]->gameObject(), "time");
  EXPECT_TRUE(short_left == "0:10" ||
              (short_left.size() == 4 && short_left.starts_with("0:0") && short_left[3] > '0'))
      << short_left;
  EXPECT_EQ(Rows<TreatmentListItemFriend>("Panel_friend").size(), 6u);
  EXPECT_EQ(Rows<TreatmentListItemLog>("Panel_log").size(), 3u);
  EXPECT_EQ(scene->_tab_check_treatment_log->num(), 3);
  EXPECT_FALSE(scene->gameObject()->Find("Panel_self/IfEmptyList")->activeSelf());

  // Her injury ends on screen: 0:00, nothing to pay, no heal button.
  ASSERT_TRUE(h.StepUntil([&] { return own[1]->IsCure(); }, 900));
  EXPECT_EQ(Label(own[1]->gameObject(), "time"), "0:00");
  EXPECT_EQ(Label(own[1]->gameObject(), "cost"), "0");
  EXPECT_TRUE(own[1]->IsCure());
  EXPECT_FALSE(own[1]->_button->gameObject()->activeSelf());

  // The dialog of the first row: hearts equal to the cost heal, one fewer sends to the shop.
  TreatmentDialogSelf* dialog = scene->_dialog_self_obj.get();
  own[0]->_button->Action();
  ASSERT_TRUE(dialog->IsShown());
  // It and the heroine's icon on it are drawn over the list, which its own camera draws over
  // the scene's main one.
  const float list_depth = testsupport::DrawnAtDepth(*own[0]->gameObject());
  EXPECT_GT(testsupport::DrawnAtDepth(*dialog->gameObject()), list_depth);
  for (const auto* icon : dialog->gameObject()->GetComponentsInChildren<ObjectIcon>())
    EXPECT_GT(testsupport::DrawnAtDepth(*icon->gameObject()), list_depth);
  for (const auto& [held, heal] : {std::pair{2, true}, std::pair{1, false}}) {
    dialog->SetButtonState(held);
    EXPECT_EQ(dialog->_treatment_button_obj->activeSelf(), heal) << held;
    EXPECT_EQ(dialog->_shop_button_obj->activeSelf(), !heal) << held;
  }
  h.PressBack();
  h.Step(2);
  EXPECT_FALSE(dialog->IsShown()) << "the back key closes the dialog first";
  EXPECT_EQ(engine::ActiveSceneName(), TreatmentManager::SCENE_NAME);
}

// Both heal dialogs draw the card's rarity emblem: the one of her rarity, its picture set.
TEST_F(TreatmentScene, TheHealDialogsShowTheCardsRarityEmblem) {
  GameLib::GameMgr::CharaDataMap cards;
  auto card = Card(101, 3001, "2030-01-01 11:30:00");
  card->_rarity = 3;
  cards.emplace(card->_man_id, card);
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  h.ClearErrors();
  const auto shown_emblems = [](engine::SceneObject* dialog) {
    std::vector<std::string> shown;
    engine::SceneObject* emblem = dialog->Find("rarity/emblem");
    if (!emblem) return shown;
    for (engine::SceneObject* child : emblem->children()) {
      const auto* img = child->Find("img");
      const auto* sprite = img ? img->GetComponent<engine::SpriteRenderer>() : nullptr;
      if (child->activeSelf() && sprite && sprite->sprite()) shown.push_back(child->name());
    }
    return shown;
  };
  Rows<TreatmentListItemSelf>("Panel_self")[0]->_button->Action();
  h.Step();
  EXPECT_EQ(shown_emblems(scene->_dialog_self_obj->gameObject()), std::vector<std::string>{"r3"});
  h.PressBack();
  h.Step(2);
  auto friends = Rows<TreatmentListItemFriend>("Panel_friend");
  ASSERT_FALSE(friends.empty());
  friends[0]->_button->Action();
  h.Step();
  // The sample friend's player is of rarity 5.
  EXPECT_EQ(shown_emblems(scene->_dialog_friend_obj->gameObject()), std::vector<std::string>{"r5"});
  for (const std::string& error : h.errors())
    EXPECT_EQ(error.find("RarityEmblem"), std::string::npos) << error;
}

TEST_F(TreatmentScene, TheNavigatorSpeaksTheTreatmentLineBesideTheLists) {
  testsupport::WriteInstallMaster("db/navi_serif_data_m.dat",
                                  SampleFile("masters/navi_serif_data_m.json"));
  // The line's heroine, standing, as loaded.
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "standing");
  auto sprite = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "standing");
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameLib::GameAssetMgr::ASSET_TYPE_CHARA,
      GameLib::AssetBundle(GameLib::GameAssetMgr::GetPath_chara(3001, 0, 0), {sprite}),
      "TreatmentSceneTests");
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->_navi_chara);
  engine::SceneObject* root = scene->gameObject();
  ASSERT_TRUE(StepUntil([&] {
    return Label(root, "NaviChara/Window/Message").starts_with("Rest up");
  })) << Label(root, "NaviChara/Window/Message");
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("treatment_navigator"), "");
  EXPECT_EQ(scene->_scroll.get(), nullptr) << "this layout has no page carousel";
}

TEST_F(TreatmentScene, FriendTreatmentReplacesTheListAndRequestsUpdateTheLog) {
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  auto friends = Rows<TreatmentListItemFriend>("Panel_friend");
  ASSERT_EQ(friends.size(), 6u);
  friends[0]->_button->Action();
  TreatmentDialogFriend* dialog = scene->_dialog_friend_obj.get();
  ASSERT_TRUE(dialog->IsShown());
  dialog->_button->Action();
  EXPECT_TRUE(scene->IsBusy());
  dialog->_button->Action();  // ignored while the first runs
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
  const auto calls = server.Calls("/web/treatment/exe_treatment.php");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("user_id"), "2001");
  EXPECT_EQ(calls[0].Field("man_id"), "511");
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_TRUE(scene->FriendList()->FindAll().empty()) << "the answer's list is empty";
  EXPECT_TRUE(scene->gameObject()->Find("Panel_friend/IfEmptyList")->activeSelf());
  EXPECT_EQ(scene->_tab_check_treatment_friend->num(), 0);

  // A log row of state 0 sends the request; the answer's state 2 reaches every row of that user.
  auto logs = Rows<TreatmentListItemLog>("Panel_log");
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_FALSE(logs[0]->_button->_invalid_flg);
  EXPECT_TRUE(logs[1]->_button->_invalid_flg);
  EXPECT_EQ(Label(logs[1]->gameObject(), "state"), "Already Friends");
  logs[0]->_button->Action();
  scene->_dialog_applicate_obj->_button->Action();
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
  EXPECT_EQ(server.Calls("/web/treatment/exe_friend_applicate.php")[0].Field("target_user_id"),
            "2001");
  EXPECT_TRUE(scene->_dialog_applicate_result_obj->IsShown());
  EXPECT_FALSE(scene->_dialog_applicate_obj->IsShown());
  logs = Rows<TreatmentListItemLog>("Panel_log");
  EXPECT_EQ(Label(logs[0]->gameObject(), "state"), "Already Sent");
  EXPECT_TRUE(logs[0]->_button->_invalid_flg);
}

TEST_F(TreatmentScene, TheStartWaitsForTheCardIconsButNotForOneTheServerLacks) {
  // Two cards whose icons are not held: 3004's arrives slowly, 3005's is not on the server.
  const auto icon_path = [](int32_t chara) {
    return "/" + CommonConfig::PLATFORM_NAME + "/" +
           GameLib::GameAssetMgr::GetPath_chara_icon(chara, 1, 0) + ".dat";
  };
  auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
  ASSERT_TRUE(png);
  const auto bundle = GameLib::AssetBundle::Pack({{"icon.png", *png}});
  testsupport::LoopbackResponse slow(std::string(bundle.begin(), bundle.end()));
  slow.hold_after = 0;
  info.Serve("GET", icon_path(3004), slow);
  info.Serve("GET", icon_path(3005), testsupport::LoopbackResponse("", 404));
  GameLib::GameMgr::CharaDataMap cards;
  cards.emplace(1, Card(101, 3001, std::nullopt));
  cards.emplace(2, Card(104, 3004, std::nullopt));
  cards.emplace(3, Card(105, 3005, "2030-01-01 11:30:00"));
  GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  // The own cards' heroines 3004 and 3005 are not held: one comes slowly, one not at all.
  HoldIcons(3003);
  engine::LoadSceneAsync(TreatmentManager::SCENE_NAME);
  const auto asked = [&](int32_t chara) {
    for (const auto& request : info.Requests())
      if (request.path == icon_path(chara)) return true;
    return false;
  };
  ASSERT_TRUE(StepUntil([&] { return asked(3004) && asked(3005); }));
  h.Step(30);
  auto* scene = dynamic_cast<TreatmentManager*>(CommonManager::Instance());
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->_tab_control->getTabIndex(), -1) << "the lists wait for the slow icon";
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel())
      << "the missing icon raises no retry panel";
  info.ReleaseHeld();
  ASSERT_TRUE(StepUntil([&] { return scene->_tab_control->getTabIndex() == 0; }));
  EXPECT_FALSE(GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel());
  const auto held = [](int32_t chara) {
    const auto node = GameLib::GameAssetMgr::GetInstance()->GetAssetBank().GetNode(
        GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON,
        GameLib::GameAssetMgr::GetPath_chara_icon(chara, 1, 0));
    return node && node->asset;
  };
  EXPECT_TRUE(held(3004));
  EXPECT_FALSE(held(3005));
  EXPECT_EQ(Rows<TreatmentListItemSelf>("Panel_self").size(), 1u) << "her row stands iconless";
}

// A friend treatment builds the answer's new rows once their icons are held, then plays the
// "Healed!" effect three times its animation's length with the back key off.
TEST_F(TreatmentScene, AFriendTreatmentWaitsForTheNewIconsThenPlaysItsEffect) {
  const std::string newcomer = "/" + CommonConfig::PLATFORM_NAME + "/" +
                               GameLib::GameAssetMgr::GetPath_chara_icon(3009, 1, 2) + ".dat";
  auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
  ASSERT_TRUE(png);
  const auto bundle = GameLib::AssetBundle::Pack({{"icon_0102.png", *png}});
  testsupport::LoopbackResponse slow(std::string(bundle.begin(), bundle.end()));
  slow.hold_after = 0;
  info.Serve("GET", newcomer, slow);
  server.Answer("/web/treatment/exe_treatment.php",
                R"({"res_code":0,"injury":0,"injury_time":null,"is_update":1,"rental_point":30,)"
                R"("injury_friend_response":"1\t2002,522,3009,1,2,12,40,300,3,1,1,)"
                R"(2030-01-01 10:30:00,4,2,Harbor Kickers","use_act_ver_response":1})");
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  Rows<TreatmentListItemFriend>("Panel_friend")[0]->_button->Action();
  scene->_dialog_friend_obj->_button->Action();
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& request : info.Requests())
      if (request.path == newcomer) return true;
    return false;
  }));
  h.Step(30);
  EXPECT_EQ(Rows<TreatmentListItemFriend>("Panel_friend").size(), 6u) << "the old rows wait";
  EXPECT_FALSE(scene->_firend_result_obj->activeSelf());
  info.ReleaseHeld();
  ASSERT_TRUE(StepUntil([scene] { return scene->_firend_result_obj->activeSelf(); }));
  const auto rows = Rows<TreatmentListItemFriend>("Panel_friend");
  ASSERT_EQ(rows.size(), 1u);
  ObjectIcon* icon = rows[0]->_icon.get();
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetIconRenderer()->sprite(), nullptr);
  h.Step(2);
  EXPECT_EQ(Label(scene->_firend_result_obj.get(), "pop/_dytext_get_ball"), "30");
  auto* animation = scene->_firend_result_obj->GetComponent<engine::Animator>();
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(animation->isPlaying());
  // The result lies over the row that stays, which its list's camera draws over the screen.
  EXPECT_GT(testsupport::DrawnAtDepth(*scene->_firend_result_obj),
            testsupport::DrawnAtDepth(*rows[0]->_button->gameObject()));
  h.Step(30);
  EXPECT_TRUE(scene->_firend_result_obj->activeSelf());
  EXPECT_TRUE(scene->IsBusy());
  ASSERT_TRUE(StepUntil([scene] { return !scene->_firend_result_obj->activeSelf(); }));
  EXPECT_GE(animation->normalizedTime(), 3.0f);
  ASSERT_TRUE(StepUntil([scene] { return !scene->IsBusy(); }));
}

// An answer that does not read opens the scene with its own rows only.
TEST_F(TreatmentScene, AnUnreadableAnswerOpensWithoutFriendsOrLog) {
  server.Answer(
      "/web/treatment/get_treatment_data.php",
      R"({"res_code":0,"injury_friend_response":"1\t2001,511","use_act_ver_response":"x"})");
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->FriendList()->FindAll().empty());
  EXPECT_TRUE(Rows<TreatmentListItemLog>("Panel_log").empty());
  EXPECT_TRUE(scene->gameObject()->Find("Panel_friend/IfEmptyList")->activeSelf());
}

TEST_F(TreatmentScene, BackKeyAndFooterButtonGoHome) {
  TreatmentManager* scene = Enter();
  ASSERT_NE(scene, nullptr);
  engine::SceneObject* home = engine::FindObject("TreatmentManager/header/btn_home");
  ASSERT_NE(home, nullptr);
  home->GetComponent<ButtonAction>()->Action();
  ASSERT_TRUE(StepUntil([] { return engine::FindObject("HomeStandIn") != nullptr; }));
}

}  // namespace
