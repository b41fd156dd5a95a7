#pragma once

// The scene "league2_result": what a finished match brought. It fetches the result, keeps the
// answer's records, and shows one step window at a time (score, growth, reward, rental points;
// a match skipped with a ticket shows the skip result instead). A story the match unlocked
// plays first and comes back as "league2_result%1". Leaving shows the owner and promotion
// pop-ups and reports the end of the result.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/scene/CommonManager.h"
#include "data/league/division/League2ResultDataI.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "league/result/League2ResultSubWnd.h"
#include "league/result/records/ResultSideRecords.h"
#include "league/select/windows/division/WorkRewardData.h"

class HttpLoader;
class EventSpecialNode;
class League2DataM;
class League2DivisionDataI;
class League2DivisionDataM;
class Exhibition2DataM;
class ScoreAttackUserDataICls;
class DragonLeague2Data;
namespace StdChara {
class CharaDataEx;
}
namespace League {
class LeaguePopUpWindow;
}

namespace League2Result {

class Item_Lune2EvPt;
class Item_Event_Type5_Effect2;

class Main_League2Result : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "league2_result";
  static constexpr const char* SCENE_TEMPLATE = "League/League2Result";
  static constexpr const char* ASSET_CTRL_KEY = "Main_League2Result";
  static constexpr const char* RESULT_KEY = "get_league_data";
  static constexpr const char* RESULT_PATH = "web/league2/get_league_result_data.php";
  static constexpr const char* END_KEY = "exe_result_end_league_game";
  static constexpr const char* END_PATH = "web/league2/exe_result_end_league_game.php";
  static constexpr const char* OWNER_ROOM_PATH = "web/ownerroom/get_onwer_room_first.php";
  static constexpr const char* SELECT_SCENE = "league2_select";
  static constexpr const char* SELECT_SCENE_EXHIBITION = "league2_select%1";
  static constexpr const char* TUTORIAL_NEXT_SCENE = "treatment";
  static constexpr const char* RETURN_ADDRESS = "league2_result%1";
  static constexpr int32_t LEAGUE_STATE_END = 7;
  // The reward detail's rarity mark moves this far right per character of the name.
  static constexpr float RARITY_SHIFT = 0.493f;
  // The navigator figure sits this low while the footer is hidden and climbs back this far
  // a frame.
  static constexpr float SD_CHARA_LOW_Y = -0.28f;
  static constexpr float SD_CHARA_STEP = 0.05f;
  static constexpr int32_t MAX_LOAD_KEYS = 20;

  // One reward of the reward step with the heading of its kind (the select hub's slots).
  using WorkRewardData = League2Select::WorkRewardData;

  static const std::vector<std::string>& LoadSeList();
  // The sheets the scene's start queues in the delayed-sprite cache.
  static const std::vector<const char*>& DelayImages();

  Main_League2Result();
  ~Main_League2Result() override;

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void StartPreEndScene() override;
  bool IsPreEndSceneOK() override { return _is_back_button_scene_move || _is_pre_end_scene; }
  void StartEndScene() override;
  bool IsEndSceneOK() override { return _is_back_button_scene_move || _is_end_scene; }
  void DestoryScene() override;
  void CallbackBeforeBackButton() override;
  // The back key with no window of the scene open: the back-to-title window.
  void BackButtonFuncSub() override;

  // --- windows ---
  void SetActiveSubWnd(SubWnd* next_wnd);
  template <class T>
  T* GetSubWnd() const {
    for (const auto& wnd : _sub_wnd_list) {
      SubWnd* ptr = wnd.get();
      if (ptr && typeid(*ptr) == typeid(T)) return static_cast<T*>(ptr);
    }
    return nullptr;
  }
  SubWnd* ActiveSubWnd() const { return _active_sub_wnd.get(); }
  void SetActiveFooterMenu(bool active);
  void ActiveFooter() { SetActiveFooterMenu(true); }
  // The tutorial overlay from a page text (ResultSceneTutorial.cpp); a new one replaces it.
  void StartSceneTutorial(std::string a_tutorial_string);
  void DestroySceneTutorial();
  engine::SceneObject* GetSceneTutorial() const { return _tutorialMainObj.get(); }
  // The navigator figure "SDChara" low while the footer is hidden, and its climb back.
  void StartUpSDCharaPos();
  engine::Routine UpdateSDCharaPos();
  void MoveNextScene(const std::string& scene_name);
  void MoveNextScene_FromAppLocalURL(const std::string& scene_app_local_url);
  // Starts the due story; true when it did.
  bool StartADV();
  // A fresh asset key for a window that opens again and again (the player pop-up); the oldest
  // keys' assets go once more than MAX_LOAD_KEYS are out.
  std::string GenerateLoadingKeyAndRelease() {
    return _assetLoadKeyCtrl.GenerateAndRelease(ASSET_CTRL_KEY);
  }

  // --- data ---
  League2ResultDataI& GetLeagueResultData() { return _league_result_data; }
  League2ResultEtcData& GetLeagueResultEtcData() { return _league_result_data.GetResultEtcData(); }
  const League2UserInfoData& GetMyUserData() const { return _my_user_data; }
  const League2UserInfoData& GetTargetUserData() const { return _target_user_data; }
  const std::shared_ptr<League2UserInfoData>& GetRentalOwnerData() const {
    return _rental_owner_data;
  }
  const std::shared_ptr<League2DataM>& GetLeagueDataM() const { return _league_data_m; }
  const std::shared_ptr<League2DivisionDataM>& GetDivisionDataM() const { return _division_data_m; }
  const std::shared_ptr<League2DivisionDataI>& GetDivisionDataI() const { return _division_data_i; }
  const std::shared_ptr<Exhibition2DataM>& GetExhibitionDataM() const { return _exhibition_data_m; }
  const std::shared_ptr<RentalPointData>& GetRentalPointData() const { return _rental_point_data; }
  const ResultFrindData& GetResultFrindData() const { return _result_friend_data; }
  const std::shared_ptr<DragonLeague2ResultData>& GetDragonLeagueResultData() const {
    return _dragon_league_result_data;
  }
  const std::shared_ptr<ScoreAttackUserDataICls>& GetScoreAttackUserDataICls() const {
    return _score_attack_user_data_i_cls;
  }
  const std::vector<EventPointCnvDataM>& GetEventPointCnvMList() const {
    return _event_point_cnv_m_list;
  }
  const std::vector<EventPointRewardData>& GetEventPointRewardData() const {
    return _event_point_reward_data_list;
  }
  void SetEventPointRewardData(std::vector<EventPointRewardData> list) {
    _event_point_reward_data_list = std::move(list);
  }
  const RentalRewardDataM* GetRentalRewardData(int32_t reward_id) const;
  std::shared_ptr<League2DivisionDataM> GetRentalUserDeepestDivisionM(int32_t user_id) const;
  std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx(int32_t owner_user_id,
                                                        int32_t chara_man_id) const;
  bool IsTutorial() const { return _is_tutorial; }
  bool Is2YearBonusReward() const { return _enable_2year_bonus_reward; }
  bool IsStartupCmp() const { return _is_startup_cmp; }
  const std::optional<std::string>& GetEndAdvId() const { return _end_adv_id; }

  // Whether the last visit's skip path opened with a story due.
  static bool& IsJumpAdv() {
    static bool is_jump_adv = false;
    return is_jump_adv;
  }

  // The answer of the result request, read into the records (exposed for the readers' tests).
  void ReadResultAnswer(const Dict& answer, ReadStatus& status);
  // The panel pick's answer: the renewed result and, when present, the event point rewards.
  void ReadPickAnswer(const Dict& answer, ReadStatus& status);

  // --- event windows (ResultEventWindows.cpp); each routine ends when its window closed ---
  engine::Routine StartEventPointResultWnd();
  engine::Routine StartEventPointResultWnd_tmp(EventSpecialNode special_node);
  void CloseEventPointResult();
  engine::Routine StartTeamBtlResultWnd();
  void HideTeamBattleResult();
  engine::Routine StartEventPointRewardWnd(EventPointRewardData reward_data,
                                           RewardNode reward_node);
  void HideEventPointRewardEffect();
  // The objects the event league gave, in the reward list dialog (the arche or the Lune form);
  // ends once the dialog is hidden, at once without objects.
  engine::Routine StartEventRotonWnd(bool is_arche_mode);
  engine::SceneObject* StartLuneLeagueWnd();
  engine::Routine StartLuneLeagueWnd_Coroutine();
  void EndLuneResult() { _LuneIsEffectEnd = true; }
  // Shows the window and returns it at once; `ok_call_back` runs once it is hidden.
  engine::SceneObject* StartDragonLeagueWnd(std::function<void()> ok_call_back);
  void HideDragonLeagueResultEffect();
  void SetRewardWindow(const WorkRewardData& reward_data);
  void CloseRewardWindow();
  void CloseRewardWindowSub();
  // "x1.5".
  static std::string TeamRateText(float rate);
  // A reward's name line from the masters ("<item> x<count>", a heroine's name); empty for
  // other kinds and for an id without a master row.
  static std::string RewardName(const RewardNode& reward);
  // The reward's own name (an item's or a heroine's); empty without a master row.
  static std::string RewardObjectName(const RewardNode& reward);
  Item_Lune2EvPt* GetEventPointPanel() const;
  Item_Event_Type5_Effect2* GetPanelPick() const;

 private:
  engine::Routine PreStartupRoutine();
  // Every picture the steps can show, under the scene's key (ResultPreloads.cpp).
  engine::Routine LoadResultPictures();
  engine::Routine PreEndRoutine();
  engine::Routine OwnerPopUpRoutine();
  engine::Routine PromotionPopUpRoutine();
  engine::Routine EndSceneRoutine();
  engine::Routine WaitAnimation(engine::SceneObject* pop_up);
  engine::Routine tmp_unlcok_formation_popup_coroutine();
  engine::Routine UpdateSceneTutorial(engine::ObjRef<engine::SceneObject> overlay);
  void StartStepPath();
  // Finds the event windows and the reward detail dialog and hides them.
  void SetupEventWindows();
  void StartSkipPath();
  template <class T>
  T* AddSubWnd(const char* path);

  engine::SceneObject* FindWindow(const char* name) const;
  // The score-attack event's entry of kind AC point in the result; null without one.
  const EventSpecialNode* LuneEntry() const;

  bool _is_startup_cmp = false;
  bool _isEndEventPointResult = false;
  bool _isEndTeamBattleResult = false;
  bool _isEndEventPointRewardEffect = false;
  bool _LuneIsEffectEnd = false;
  std::function<void()> _dragonLeagueEffectCallback;
  engine::Vec3 _chara_rarity_obj_base_pos;
  engine::ObjRef<Item_Lune2EvPt> _item_lune2_ev_pt_wnd;
  engine::ObjRef<SubWnd> _active_sub_wnd;
  std::vector<engine::ObjRef<SubWnd>> _sub_wnd_list;
  League::LeaguePopUpWindow* _pop_up_window = nullptr;
  League2ResultDataI _league_result_data;
  League2UserInfoData _my_user_data;
  League2UserInfoData _target_user_data;
  std::shared_ptr<League2UserInfoData> _rental_owner_data;
  std::shared_ptr<League2DataM> _league_data_m;
  std::shared_ptr<League2DivisionDataM> _division_data_m;
  std::shared_ptr<League2DivisionDataI> _division_data_i;
  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  std::shared_ptr<RentalPointData> _rental_point_data;
  std::map<int32_t, RentalRewardDataM> _rental_reward_data_dic;
  ResultFrindData _result_friend_data;
  std::shared_ptr<ScoreAttackUserDataICls> _score_attack_user_data_i_cls;
  std::shared_ptr<DragonLeague2Data> _dragon_league_data;
  std::shared_ptr<DragonLeague2ResultData> _dragon_league_result_data;
  std::vector<EventPointCnvDataM> _event_point_cnv_m_list;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _rental_chara_data_list;
  std::vector<EventPointRewardData> _event_point_reward_data_list;
  std::map<int32_t, std::string> _rental_user_id_deepest_division_id_map;
  std::optional<std::string> _end_adv_id;
  bool _is_tutorial = false;
  bool _is_pre_end_scene = false;
  bool _is_end_scene = false;
  bool _enable_2year_bonus_reward = false;
  bool _isClosePopupWindow = false;
  bool _is_back_button_scene_move = false;
  engine::ObjRef<engine::SceneObject> _tutorialMainObj;
  std::shared_ptr<HttpLoader> _http_loader;
  GameLib::AssetLoadKeyController _assetLoadKeyCtrl{MAX_LOAD_KEYS};
};

}  // namespace League2Result
