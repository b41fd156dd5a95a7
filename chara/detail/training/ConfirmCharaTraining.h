#pragma once

// The training confirmation: the chosen menus' icons, the capped before/after preview of the
// four parameters and the game count, the normal training (with a running campaign) and the
// sure-success training for hearts, and the request "web/chara/exe_chara_training.php". With
// the tutorial flag it sends nothing and hands the step back to its owner.
//
// Template fields (child paths): "_btn_submit_obj", "_btn_submit_obj_campaign" (each with
// "btn_submit"; the campaign one with "_dytext_campaign_text"), "_button_token",
// "_obj_button_token_ng", "_obj_confirm_token", "_button_confirm_token",
// "_button_confirm_close", "_token", "_text_cost_token", "_text_cost_token_ng",
// "_text_confirm_cost_token", "_text_confirm_cost_before", "_text_confirm_cost_after",
// "_text_param_before" / "_text_param_after" / "_text_param_after_none" / "_text_param_max" /
// "_obj_pram_max" (four each), "_obj_icon"; the game count under "Dialog/set/status/status_4":
// "_dytext_status", "status/_dytext_status_change", "status/_dytext_status_no_change".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chara/detail/training/TrainingRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class CampaignDataM;
class NumberDisp;
class ObjectIcon;
namespace StdChara {
class CharaDataEx;
}

namespace Chara {

class TrainingOwner;

class ConfirmCharaTraining : public ConfirmBase {
 public:
  using UpdateRoutine = std::function<engine::Routine()>;
  static constexpr const char* EXE_URL = "web/chara/exe_chara_training.php";
  static constexpr const char* ASSET_KEY = "CharaManager";

  void Init(TrainingOwner* owner, bool tutorial);
  void SetCharaUpdateCoroutine(UpdateRoutine routine) {
    _charaUpdateCoroutine = std::move(routine);
  }
  void Open(int32_t man_id, const Training::MenuList& menus);
  void Open(std::shared_ptr<StdChara::CharaDataEx> card, const Training::MenuList& menus);
  void ExeTraining(std::shared_ptr<StdChara::CharaDataEx> card, const Training::MenuList& menus,
                   bool token, std::shared_ptr<const CampaignDataM> campaign);
  // The hearts the sure-success training costs.
  static int32_t TokenCost();
  bool IsUnderWebAccess() const { return _isUnderWebAccess; }
  const std::shared_ptr<const CampaignDataM>& GetCampaign() const { return _campaign_data_m; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine TrainingRoutine(std::shared_ptr<StdChara::CharaDataEx> card,
                                  Training::MenuList menus, bool token,
                                  std::shared_ptr<const CampaignDataM> campaign);
  void SetupParam(const StdChara::CharaDataEx& card, const Training::MenuList& menus);
  void SetupIcons(const Training::MenuList& menus);
  void TutorialStep();

  TrainingOwner* _owner = nullptr;
  bool _tutorial_flg = false;
  std::shared_ptr<const CampaignDataM> _campaign_data_m;
  bool _isUnderWebAccess = false;
  UpdateRoutine _charaUpdateCoroutine;
  std::vector<engine::ObjRef<ObjectIcon>> _icon;
  engine::ObjRef<ButtonAction> _button_normal;
  engine::ObjRef<engine::SceneObject> _btn_submit_obj, _btn_submit_obj_campaign;
  engine::ObjRef<ButtonAction> _button_token, _button_confirm_token, _button_confirm_close;
  engine::ObjRef<engine::SceneObject> _obj_button_token_ng, _obj_confirm_token, _obj_icon;
  engine::ObjRef<NumberDisp> _token;
  engine::ObjRef<engine::TextLabel> _text_cost_token, _text_cost_token_ng, _text_confirm_cost_token,
      _text_confirm_cost_before, _text_confirm_cost_after;
  std::array<engine::ObjRef<engine::TextLabel>, 4> _text_param_before, _text_param_after,
      _text_param_after_none, _text_param_max;
  std::array<engine::ObjRef<engine::SceneObject>, 4> _obj_pram_max;
  engine::ObjRef<engine::TextLabel> _textGameNumBefore, _textGameNumAfter, _textGameNumAfterNone;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

 public:
  ~ConfirmCharaTraining() override { *_alive = false; }
};

}  // namespace Chara
