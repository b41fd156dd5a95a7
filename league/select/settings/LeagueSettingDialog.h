#pragma once

// All the league settings on one page: the match's half-time window (on or off, seconds; kept
// on the device) and the team's uniform colour from a grid of colour buttons, some locked
// (kept on the server). A self-contained pop-up with a create, start and end-query interface.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/user/UserDataRecords.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class ConfirmBase;

namespace League2Select {

class LeagueSettingDialog : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Other/LeagueSettingDialog";
  static constexpr const char* REQUEST_KEY = "LeagueSettingDialog";
  static constexpr const char* GET_SETTING_PATH = "web/league2/get_league_setting.php";
  static constexpr const char* SET_SETTING_PATH = "web/league2/exe_set_league_setting.php";
  static constexpr int32_t TIME_MAX = 99;

  struct UniformUnlockData {
    bool _is_unlock = false;
    UNIFORM_COLOR_TYPE _uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_0;
    std::string _msg;
  };
  struct UniformObj {
    std::shared_ptr<UniformUnlockData> _unlock_data;  // none when the server sent none
    engine::SceneObject* _icon_obj = nullptr;
    UNIFORM_COLOR_TYPE _uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_0;
  };

  // Instantiates the template when src_obj is null.
  static LeagueSettingDialog* Create(engine::SceneObject* parent_obj, engine::SceneObject* src_obj,
                                     bool is_auto_destroy);
  void StartDlg();
  bool IsEndDlg() const { return _is_end; }

  static std::string GetLocalUniformIconObjPath(UNIFORM_COLOR_TYPE colour);
  bool IsCanOpenUniformColorType(UNIFORM_COLOR_TYPE colour) const;
  std::shared_ptr<UniformUnlockData> GetUniformUnlockData(UNIFORM_COLOR_TYPE colour) const;
  const UniformObj* GetFindUniformObj(UNIFORM_COLOR_TYPE colour) const;
  void SetSelectUniformIconObj(engine::SceneObject* button);
  void SetSelectUniformIconObj_fromUniformColorType(UNIFORM_COLOR_TYPE colour);
  void SetActiveAllUniformButton(bool visible);
  void SetActiveUniformButton(UNIFORM_COLOR_TYPE colour, bool visible);
  // The request-free OK: closes the page and saves the half-time values.
  void tmp_Action_Ok();

  // Reads the settings answer into the dialog's lists and the user's settings record.
  void ReadSettingAnswer(const Dict& response);
  UNIFORM_COLOR_TYPE GetSelectUniformColorType() const { return _select_uniform_color_type; }
  bool IsEnableUniformSelect() const { return _is_enable_uniform_select; }
  const std::vector<UNIFORM_COLOR_TYPE>& OpenUniformTypeList() const {
    return _open_uniform_type_list;
  }
  const std::vector<UniformObj>& UniformObjList() const { return _uniform_obj_list; }

 private:
  engine::Routine MainCoroutine();
  engine::Routine OkCoroutine();
  void BuildUniformButtons();
  void OnUniformPressed(engine::SceneObject* button);
  void SetupHalfTime();
  // Saves the switch and the seconds (clamped; a text that is not a number keeps the stored).
  void SaveHalfTime();
  void EndDlg();
  engine::SceneObject* Page() const;

  ConfirmBase* _dlg_obj = nullptr;
  engine::SceneObject* _window_top_obj = nullptr;
  engine::SceneObject* _mask_top_obj = nullptr;
  engine::SceneObject* _view_half_time_wnd_check_obj = nullptr;
  engine::SceneObject* _view_half_time_wnd_input_obj = nullptr;
  std::vector<std::shared_ptr<UniformUnlockData>> _uniform_unlock_data_list;
  std::vector<UniformObj> _uniform_obj_list;
  engine::RoutineHandle _main_routine;
  bool _is_end = true;
  bool _is_auto_destroy = false;
  bool _is_sending = false;
  bool _is_enable_uniform_select = false;
  UNIFORM_COLOR_TYPE _select_uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_0;
  std::vector<UNIFORM_COLOR_TYPE> _open_uniform_type_list;
};

}  // namespace League2Select
