#pragma once

// The uniform colour the user's team wears in league and exhibition matches: the unlocked
// uniforms (and those open for a while) in a pull-down, a lock message for locked ones, and on
// OK the new colour sent to the server. The colour in force stays the cached settings block's;
// the reply's system step replaces the block.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/user/UserDataRecords.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class UniformDataM;
class BackButtonInterfaceClass;
struct BackButtonAction;

namespace League2Select {

class LeagueUniformSettingDialog : public engine::Component {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "LeagueUniformSettingDialog";
  static constexpr const char* TEMPLATE = "Prefabs/Other/Canvas_LeagueUniformSettingDialog";
  static constexpr const char* GET_SETTING_PATH = "web/league2/get_league_setting2.php";
  static constexpr const char* SET_UNIFORM_PATH = "web/league2/exe_set_uniform_setting.php";

  struct UNIFORM_NODE {
    UNIFORM_NODE() = default;
    UNIFORM_NODE(std::shared_ptr<const UniformDataM> row, bool is_unlock)
        : _uniform_data_m(std::move(row)), _is_unlock(is_unlock) {}
    std::shared_ptr<const UniformDataM> _uniform_data_m;
    bool _is_unlock = false;
    std::shared_ptr<engine::Sprite> _sprite;
  };

  // Instantiates the template when src_obj is null.
  static LeagueUniformSettingDialog* Create(engine::SceneObject* parent_obj,
                                            engine::SceneObject* src_obj);
  void Init();
  // With is_auto_destroy off the caller destroys the dialog once IsEnd.
  void StartDlg(bool is_auto_destroy);
  bool IsEnd() const { return _is_end; }
  void Destroy();
  void OnDestroy() override;

  std::shared_ptr<const UniformDataM> GetUniformDataM(UNIFORM_COLOR_TYPE type) const;
  std::shared_ptr<engine::Sprite> GetUniformSprite(UNIFORM_COLOR_TYPE type) const;
  bool IsUnlockUniformColorType(UNIFORM_COLOR_TYPE type) const;
  // A colour no uniform has falls back to TYPE_0.
  void SetSelectUniform(UNIFORM_COLOR_TYPE type);
  UNIFORM_COLOR_TYPE GetSelectUniform() const { return _select_uniform_color_type; }
  void StartSelectUniformPullDown();
  void StartLockMsgDlg(const UNIFORM_NODE& node);
  const std::vector<UNIFORM_NODE>& GetUniformNodeList() const { return _uniform_node_list; }

 private:
  engine::Routine MainCoroutine();
  engine::Routine OkCoroutine();
  void BuildNodes();
  void SetupButtons();
  void EndDialog(bool is_ok);
  void HidePullDown();
  UNIFORM_COLOR_TYPE ColourInForce() const;

  engine::SceneObject* _top_obj = nullptr;
  bool _is_end = true;
  bool _is_ok = false;
  bool _is_cancel = false;
  bool _is_auto_destroy = false;
  UNIFORM_COLOR_TYPE _select_uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_0;
  std::vector<UNIFORM_NODE> _uniform_node_list;
  std::vector<UNIFORM_COLOR_TYPE> _unlock_uniform_type_list;
  std::shared_ptr<BackButtonInterfaceClass> _dialog_back;
  std::shared_ptr<BackButtonInterfaceClass> _pull_down_back;
  std::shared_ptr<BackButtonInterfaceClass> _lock_msg_back;
};

}  // namespace League2Select
