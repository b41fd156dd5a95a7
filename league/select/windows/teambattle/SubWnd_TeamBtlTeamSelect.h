#pragma once

// A team battle's side choice while its entry phase runs: the side-choice picture with one
// button per side (blocked for the entrance's first seconds), a confirmation naming the side,
// the choice sent, the returned record kept, and back to the exhibition select window.

#include <any>
#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"
#include "ui/back/BackButtonInterfaceClass.h"

class Exhibition2DataM;
class TeamBtlDataM;

namespace League2Select {

class Main_League2Select;

class SubWnd_TeamBtlTeamSelect : public SetupSubWnd {
 public:
  static constexpr const char* FOOTER_MESSAGE = "Choose your team!";
  static constexpr const char* SELECT_TEAM_PATH = "web/league2/exe_team_btl_select_team.php";
  static constexpr const char* SELECT_TEAM_KEY = "exe_team_btl_select_team";
  static constexpr float TOUCH_BLOCK_SECONDS = 4.0f;

  SubWnd_TeamBtlTeamSelect() : SetupSubWnd({nullptr, nullptr, FOOTER_MESSAGE}) {}
  void InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data_m) {
    _exhibtion_data_m = std::move(exhibition_data_m);
  }

  void StartupWnd() override;
  bool IsOKStartWnd() override { return _is_startup_wnd; }
  void StartWnd() override;
  void EndWnd(bool is_back) override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;

  void ExeSelctTeamId(int32_t select_team_id);
  void CloseCompetitionEntryDialog();
  void tmp_UpdateImg();

 private:
  engine::Routine BackgroundCoroutine();
  engine::Routine TouchBlockCoroutine();
  engine::Routine tmp_ExeSelectTeamCoroutine(std::shared_ptr<TeamBtlDataM> team_btl_m,
                                             int32_t select_team_id);
  BackButtonAction DialogCloseAction();
  void SetBackKeyEnabled(bool enable);

  std::shared_ptr<Exhibition2DataM> _exhibtion_data_m;
  bool _is_startup_wnd = false;
  // The open confirmation's answer: none while waiting.
  int _answer = 0;
};

}  // namespace League2Select
