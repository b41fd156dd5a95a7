#pragma once

// The result scene on a headless engine from its layout: the envelope server answers the
// result request and the end report, the UI kit is installed, and marker scenes stand in for
// the scenes the result leaves for.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/story/StoryStart.h"
#include "display/DisplayComponents.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "league/result/Main_League2Result.h"
#include "league/result/records/StdLeagueResult.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/SubWnd_GameSkipSSP.h"
#include "league/result/windows/WorkIcon.h"
#include "league/select/LeagueSelectScene.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/ScreenRoadFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/PictureServer.h"
#include "ui/GameMgrUIKit.h"
#include "ui/UIComponents.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace resulttest {

using League2Result::Main_League2Result;

// The text of the label at `path` below `root`, "<none>" when there is none.
inline std::string TextAt(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : "<none>";
}

// The scene root as the layout's instance names it.
inline constexpr const char* kRoot = "League2ResultManager(Clone)/";

// The path of the reward step's icon in slot `slot` (1 to 9), from the scene root.
inline std::string RewardIconPath(int slot) {
  return "RewardConfirmSet/Scene/items/animation_root6/animation_item" + std::to_string(slot) +
         "/reward_confirm_icon(Clone)";
}

inline constexpr const char* kResultPath = "/web/league2/get_league_result_data.php";
inline constexpr const char* kEndPath = "/web/league2/exe_result_end_league_game.php";

// A won league match of two players, with rental points and an owner level-up.
inline const char* kLeagueAnswer = R"({"res_code": 0,
  "league_result_data": {"league_man_id": "0000010102", "result": 1, "score": "2-1",
    "play_mode": 0, "reward_gold": "100,20,5", "reward_fan": "30,0,0", "reward_chara_exp": "10,0,0",
    "user_gold_str": "1000,1125", "day_first_win_flg": 1,
    "reward_join": "2,7,1", "reward_win": "3,0,500|2,8,2",
    "result_chara_info_str": "{\"n\":{\"a\":\"1001-101,3001,0,0,50,0,1,0,100,180,2\",\"b\":\"1001-102,3002,0,0,50,0,0,1,50,60,0\"}}",
    "result_etc_data_json_str": "{\"before_lv\":4,\"after_lv\":4}"},
  "my_user_info_data": {"owner_user_id": 1001, "owner_name": "Sample Owner", "owner_team_name": "Sample Club", "owner_lv": 4, "captain_chara_id": 3001},
  "target_user_info_data": {"owner_user_id": 2002, "owner_name": "Rival", "owner_team_name": "Rival FC", "owner_lv": 6, "captain_chara_id": 3002},
  "rental_point_data": {"before_rental_point": 40, "after_rental_point": 65},
  "rental_owner_data": {"owner_user_id": 3003, "owner_name": "Lender", "owner_lv": 9, "captain_chara_id": 3003}})";

// The league answer with another owner record ("result_etc_data_json_str", its quotes
// escaped as the answer holds them).
inline std::string AnswerWithEtc(const std::string& etc) {
  std::string answer = kLeagueAnswer;
  const std::string from = R"({\"before_lv\":4,\"after_lv\":4})";
  answer.replace(answer.find(from), from.size(), etc);
  return answer;
}

// The league answer with another rental record ("rental_point_data" as `points`) and the
// rental reward chain: reward 1 (item 7) then reward 2 (100 gold) and back, 50 points each.
inline std::string AnswerWithRentalChain(const std::string& points) {
  std::string answer = kLeagueAnswer;
  const std::string from =
      R"("rental_point_data": {"before_rental_point": 40, "after_rental_point": 65})";
  answer.replace(answer.find(from), from.size(),
                 std::string(R"("rental_point_data": )") + points + R"(,
                   "rental_reward_data_ary": {"0": {"reward_id": 1, "reward_next_id": 2,
                     "max_rental_point": 50, "reward_list": "2,7,1"},
                     "1": {"reward_id": 2, "reward_next_id": 1, "max_rental_point": 50,
                     "reward_list": "3,0,100"}})");
  return answer;
}

// The growth step's player icon in slot `n` (from 1), below "CharaConfirmSet".
inline std::string IconPath(int n) {
  return "Scene/animation_root/animation_item" + std::to_string(n) + "/chara_confirm_icon(Clone)";
}

class ResultTest : public testsupport::ScreenRoadTest {
 protected:
  void SetUp() override {
    // A game manager left by another test has lost its system objects with its engine.
    GameLib::GameMgr::FreeInstance();
    ScreenRoadTest::SetUp();
    League2Select::RegisterLeagueSelectComponents();
    League::StdLeagueResult::Reset();
    Main_League2Result::IsJumpAdv() = false;
    for (const char* scene : {"league2_select", "treatment", "ownerroom_v5"}) {
      engine::RegisterScene(scene, [] { engine::CreateObject("Marker"); });
    }
    Adv::StoryStart::Install(
        [this](const std::string& adv_id, std::optional<std::string> scene, float, float) {
          stories.push_back(adv_id + ">" + scene.value_or(""));
          return true;
        });
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kResultPath, kLeagueAnswer);
    server.Answer(kEndPath, R"({"res_code": 0, "is_go_review": 1})");
    // The picture server has none of the scene's pictures (see `pictures`); a test that
    // follows the preloads holds the bundles itself.
    // The skip production's pack, as the install holds it.
    using League2Result::SubWnd_GameSkipSSP;
    ASSERT_TRUE(testsupport::AddSspPack(
        std::string("ssp5/") + SubWnd_GameSkipSSP::SSP_ID,
        {SubWnd_GameSkipSSP::PASS_NAME, SubWnd_GameSkipSSP::SHOOT_NAME}, kPackKey));
  }
  void TearDown() override {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kPackKey, true);
    Adv::StoryStart::Install(nullptr);
    League::StdLeagueResult::Reset();
    FadeManager::InstanceRelease();
    ScreenRoadTest::TearDown();
  }
  void ResetHooks() override { SceneSwitchHooks::Installed() = {}; }

  // Builds the scene from its layout with the given address parameters; true once it shows a
  // window or has handed over to a story.
  bool Open(std::vector<std::string> params = {}) {
    h.MakeScene(Main_League2Result::SCENE_NAME, [this, params] {
      engine::SceneObject* root = engine::Instantiate(Main_League2Result::SCENE_TEMPLATE);
      manager = root->AddComponent<Main_League2Result>();
      manager->_install_start = false;
      manager->_check_login = false;
      manager->SetParamList(params);
    });
    EXPECT_TRUE(h.LoadScene(Main_League2Result::SCENE_NAME));
    // Loaded directly, not through the switcher: it is the scene the switcher leaves next.
    if (manager) GameLib::GameMgr::GetInstance()->SetActiveCommonMgr(manager.get());
    return StepUntil([this] { return manager && (manager->ActiveSubWnd() || !stories.empty()); });
  }

  // A tap on the MVP pop-up's mask, in a corner clear of her portrait and balloon.
  void TapMvpMask() { h.TapAt({5.2f, 2.9f}); }

  // True while a scorer's goal count waits for its tap.
  bool GoalsWait() const {
    engine::SceneObject* growth = manager->gameObject()->Find("CharaConfirmSet");
    for (int n = 1; growth && growth->Find(IconPath(n)); ++n) {
      engine::SceneObject* mark = growth->Find(IconPath(n) + "/phase1_stars_reasons");
      if (mark && mark->activeInHierarchy()) return true;
    }
    return false;
  }
  // True while the filled player gauges wait for their closing tap.
  bool FilledGaugesWait() const {
    engine::SceneObject* growth = manager->gameObject()->Find("CharaConfirmSet");
    engine::SceneObject* touch = growth ? growth->Find("Scene/TouchScreen") : nullptr;
    engine::SceneObject* summary = growth ? growth->Find("Scene/exp") : nullptr;
    const auto& icons = manager->GetSubWnd<League2Result::SubWnd2>()->GetWorkIconList();
    return touch && touch->activeInHierarchy() && summary && summary->activeSelf() &&
           std::all_of(icons.begin(), icons.end(), [](auto* icon) { return icon->IsEndMvpAnim(); });
  }

  // Steps until `done`, tapping the MVP's pop-up, the goal counts, the filled gauges and the
  // owner's panel away whenever they show; counts the frames the pop-up showed in `mvp_frames`.
  template <class F>
  bool PassGrowthPopUpsUntil(F done, int* mvp_frames = nullptr) {
    for (int frame = 0; frame < 20000; ++frame) {
      if (done()) return true;
      engine::SceneObject* popup = manager->gameObject()->Find("CharaConfirmSet/mvp");
      engine::SceneObject* owner = manager->gameObject()->Find("Canvas_exp_gage/TouchScreen");
      if (popup && popup->activeInHierarchy()) {
        if (mvp_frames) ++*mvp_frames;
        TapMvpMask();
      } else if (GoalsWait() || FilledGaugesWait()) {
        if (!h.TapOn(std::string(kRoot) + "CharaConfirmSet/Scene/TouchScreen")) return false;
      } else if (owner && owner->activeInHierarchy()) {
        if (!h.TapOn(std::string(kRoot) + "Canvas_exp_gage/TouchScreen")) return false;
      } else {
        h.Step();
      }
    }
    return false;
  }
  // The same until the growth step's run has ended.
  bool PassGrowth(int* mvp_frames = nullptr) {
    return PassGrowthPopUpsUntil(
        [this] { return manager->GetSubWnd<League2Result::SubWnd2>()->IsAnimEnd(); }, mvp_frames);
  }

  template <class T>
  bool Shows() const {
    return manager && manager->ActiveSubWnd() && manager->ActiveSubWnd() == manager->GetSubWnd<T>();
  }
  std::string Next() const { return FadeManager::GetInstance()->getSceneNext(); }

  static constexpr const char* kPackKey = "ResultFixturePack";
  testsupport::PictureServer pictures;
  engine::ObjRef<Main_League2Result> manager;
  std::vector<std::string> stories;
};

}  // namespace resulttest
