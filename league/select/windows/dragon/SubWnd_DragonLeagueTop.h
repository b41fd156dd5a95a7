#pragma once

// The dragon league's window: the user's stage, best total, the period's five counted games,
// the next rank change and the standing bar with its eased marker. Its start button asks for
// opponents (once per visit) and moves on to the lineup deck window with the first.

#include <any>
#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"

class DragonLeague2Data;
class Exhibition2DataM;
class League2UserInfoData;

namespace League2Select {

class Main_League2Select;

class SubWnd_DragonLeagueTop : public SetupSubWnd {
 public:
  static constexpr const char* FOOTER_MESSAGE = "Current Dragon League status";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_DragonLeagueTop";

  SubWnd_DragonLeagueTop();

  void Startup(Main_League2Select& root);
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data);

  void StartupWnd() override;
  void StartWnd() override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;
  bool IsShowMotivation() override { return true; }

  void StartMyPointBarAnm();
  // Once at a time: a press while the matching runs is ignored.
  void StartMatching();
  bool IsMatching() const { return _matching_routine.IsRunning(); }
  bool IsJoin() const { return _isJoin; }
  double MyPointX() const { return _my_point_pos_x; }
  const std::vector<std::shared_ptr<League2UserInfoData>>& TargetUsers() const {
    return _target_user_data_list;
  }

 private:
  void SetDragonLeagueOwnerInfo(DragonLeague2Data& data);
  void SetDragonLeagueUpDownInfo(DragonLeague2Data& data);
  engine::Routine MyPointBarCoroutine();
  engine::Routine MatchingCoroutine();

  std::shared_ptr<Exhibition2DataM> _exhibition_data_m;
  std::vector<std::shared_ptr<League2UserInfoData>> _target_user_data_list;
  bool _isJoin = false;
  engine::SceneObject* _my_point_obj = nullptr;
  double _my_point_angle = 0.0;
  double _my_point_pos_x = 0.0;
  double _my_point_pos_x_max = 0.0;
  engine::RoutineHandle _bar_routine;
  engine::RoutineHandle _matching_routine;
};

}  // namespace League2Select
