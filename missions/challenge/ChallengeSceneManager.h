/*
 * Declares the manager that holds the state behind all three tabs. The masters say what a
 * challenge asks, _user_data_ary says how far the user has come, and a refresh combines the two
 * for one tab. The new marks are kept apart from the records, so they can be cleared without
 * touching the progress. Success has to run before a refresh has anything to show, since
 * UpdateList returns early without masters.
 */
#pragma once

// The scene "challenge": the user's challenges in the daily, total and event tabs. Fetches
// the state ("web/challenge/get_challenge.php"), builds the tab lists from the masters and the
// user's records, keeps the new marks and reports them when the scene ends
// ("exe_after_challenge.php"), and runs receive-all ("exe_present_challenge_all.php").
//
// Layout: "Prefabs/Challenge/Challenge", whose root carries this component.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "missions/challenge/ChallengeMasters.h"

class ButtonAction;
class HttpLoader;
class NaviChara;
class ScrollControlListBar;
class TabControl;

namespace Challenge {

class ChallengeTabList;
class ChallengeDetail;
class ChallengeRecieveReward;
class ChallengeRecieveDialog;

class ChallengeSceneManager : public CommonManager {
 public:
  // The values index _lists, _bar and _recieve_all_chk and are looped over as 0 to 2, so a new tab
  // needs those arrays and loops widened too.
  enum ChallengeType : int32_t { DAILY = 0, TOTAL = 1, EVENT = 2 };
  enum ChallengeId : int32_t { NH_PASS_1 = 36, NH_PASS_2 = 37 };
  // _new_flg is the pending state that SendNewFlg reports. _draw_new_flg is what GetNewFlg
  // answers, and it lags behind until UpdateDrawNewFlg copies the first over it.
  struct NewFlgData {
    int32_t _challenge_id = 0;
    bool _new_flg = false;
    bool _draw_new_flg = false;
  };

  static constexpr const char* SCENE_NAME = "challenge";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Challenge/Challenge";
  // One key covers the background, the reward icons and their release. An icon loaded under
  // another key would be neither waited for nor released by this scene.
  static constexpr const char* ASSET_KEY = "ChallengeSceneManager";
  static constexpr const char* GET_URL = "web/challenge/get_challenge.php";
  static constexpr const char* RECIEVE_URL = "web/challenge/exe_present_challenge.php";
  static constexpr const char* RECIEVE_ALL_URL = "web/challenge/exe_present_challenge_all.php";
  static constexpr const char* AFTER_URL = "web/challenge/exe_after_challenge.php";
  static constexpr const char* RECIEVE_SE = "se_0107";
  static constexpr int32_t NAVI_PLACE = 103;

  // Null while the current manager is of another kind, so callers have to test the result.
  static ChallengeSceneManager* Active();

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void Preparation() override;
  void DestoryScene() override;

  // The answer of "get_challenge" read at `now`: masters loaded and filtered, records filed.
  void Success(const Dict& answer, DateTime now);

  void SetNewFlg(int32_t challenge_id, bool flag);
  bool GetNewFlg(int32_t challenge_id) const;
  void SetDrawNewFlg(int32_t challenge_id, bool flag);
  // Null for an id without an entry. The pointer leads into _new_flg_data_ary and must not be kept
  // across a call of Success, which refills that vector.
  const NewFlgData* GetNewFlgData(int32_t challenge_id) const;
  std::shared_ptr<const ChallengeTypeDataM> GetChallengeTypeDataM(int32_t challenge_id) const;
  ChallengeDetail* GetChallengeDetail() const;
  ChallengeRecieveReward* GetChallengeRecieveReward() const;

  void AfterRecieve(int32_t tab, const std::string& challenge_id);
  void UpdateUserStage(const std::string& challenge_id);
  void UpdateList(int32_t tab);
  void UpdateAllList();
  void UpdateTabNumber(int32_t tab);
  void ShowChallenge(int32_t tab);
  void UpdateDrawNewFlg();
  void ChangeTab(int32_t tab);
  void RecieveAll();
  // Shows the open rows (true) or the cleared rows (false) of every tab, scrolled to the top.
  void ChangeClearTab(bool open_view);
  void SuccessRecieveAll(const Dict& answer);
  void SendNewFlg();
  DateTime GetDailyEndTime(DateTime time) const;
  // Null for a tab outside 0 to 2 and for a list the layout did not bind.
  ChallengeTabList* List(int32_t tab) const;

  int32_t NowTab() const { return _now_tab_id; }
  bool IsRecieveAllArmed() const { return _recieve_all_flg; }
  const Dict& UserData() const { return _user_data_ary; }
  const ChallengeCondiitonDataMManager* Masters() const {
    return _challenge_condition_data_m_manager.get();
  }
  const std::vector<std::pair<int32_t, NewFlgData>>& NewFlags() const { return _new_flg_data_ary; }
  NaviChara* Navigator() const { return _navi_chara.get(); }
  ScrollControlListBar* Bar(int32_t tab) const;

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine FetchRoutine();
  void LoadSprite(const Dict& answer);
  void ShowRecieveAll();
  NewFlgData* FindFlags(int32_t challenge_id);

  engine::ObjRef<TabControl> _tab_control;
  std::array<engine::ObjRef<ScrollControlListBar>, 3> _bar;
  engine::ObjRef<NaviChara> _navi_chara;
  engine::ObjRef<engine::SceneObject> _clear_noclear_num;
  engine::ObjRef<ButtonAction> _recieve_all;
  engine::ObjRef<engine::SceneObject> _recieve_all_disable;
  engine::ObjRef<ChallengeRecieveDialog> _dialog_all_recieve;
  engine::ObjRef<ChallengeRecieveReward> _challenge_recieve_reward;
  engine::ObjRef<ChallengeDetail> _challenge_detail;
  std::array<engine::ObjRef<ChallengeTabList>, 3> _lists;

  bool _success_flg = false;
  int32_t _now_tab_id = 0;
  bool _recieve_all_flg = false;
  // One answer per tab from its last InitItemList; a single true is enough to show the receive-all
  // button.
  std::array<bool, 3> _recieve_all_chk{};
  std::vector<std::pair<int32_t, NewFlgData>> _new_flg_data_ary;
  // Keyed by the challenge id as text, so numeric ids go through std::to_string before a look-up.
  Dict _user_data_ary;
  Dict _dairyData, _totalData, _eventData;
  std::shared_ptr<ChallengeCondiitonDataMManager> _challenge_condition_data_m_manager;
  std::map<int32_t, std::shared_ptr<const ChallengeTypeDataM>> _challenge_type_data_m_dic;
  // Stays 0 until Success reads daily_update_time, so daily ends worked out earlier would fall on
  // midnight.
  int32_t _dailyEndHour = 0;
};

void RegisterChallengeScene();

}  // namespace Challenge
