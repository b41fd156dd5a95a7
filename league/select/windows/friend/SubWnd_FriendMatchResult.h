#pragma once

// The day's friendly matches in two tabs, those the user played and those played against the
// user, three rows each: the other owner, both scores, the shoot-out when there was one, and
// won or lost from the user's side.

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "league/select/windows/friend/FriendMatchResultData.h"

class Exhibition2DataM;
class TabUnit;

namespace League2Select {

class Main_League2Select;
class SubWnd_FriendMatchResult;

class FriendMatchResultOne : public engine::Component {
 public:
  void Init(Main_League2Select& root, SubWnd_FriendMatchResult& parent_wnd);
  // my_index: 0 when the user is the record's first side, 1 when the second.
  void SetData(const FriendMatchResultData& a_result_data, int32_t a_my_index);

 private:
  Main_League2Select* _root = nullptr;
  SubWnd_FriendMatchResult* _parent_wnd = nullptr;
  FriendMatchResultData _result_data;
};

class SubWnd_FriendMatchResult : public SetupSubWnd {
 public:
  static constexpr const char* FOOTER_MESSAGE = "Today's friendly match history!";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_FriendMatchResult";
  static constexpr const char* RESULT_DATA_PATH = "web/league2/get_friendmatch_result_data.php";
  static constexpr int32_t NAVI_PLACE_ID = 109;
  static constexpr size_t kRows = 3;

  SubWnd_FriendMatchResult() : SetupSubWnd({ASSET_CTRL_KEY, nullptr, FOOTER_MESSAGE}) {}

  void Startup(Main_League2Select& root);
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data) {
    _exhibition_data_m = std::move(exhibition_data);
  }

  void StartupWnd() override;
  void StartWnd() override;
  void DestoryWnd() override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;

  void SetTab(int32_t a_tab);
  const std::vector<FriendMatchResultData>& AttackLog() const { return _attack_log; }
  const std::vector<FriendMatchResultData>& DefenseLog() const { return _defense_log; }

 private:
  engine::Routine LoadingCoroutine();
  void MoveToFriendWnd(bool quick);

  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  bool _is_loaded = false;
  std::vector<FriendMatchResultData> _attack_log;
  std::vector<FriendMatchResultData> _defense_log;
  std::vector<FriendMatchResultOne*> _result_list;
  TabUnit* _tab1 = nullptr;
  TabUnit* _tab2 = nullptr;
};

}  // namespace League2Select
