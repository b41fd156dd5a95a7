/*
 * Fills the costume pop-up from one costume and its card, and puts it on the dialog layer when it
 * opens. SetParam writes the parameter panel for any costume, then either hides the skill groups
 * or leaves the skill part to CharaSkillDetail.
 */
#include "chara/growth/costume/CharaAppearanceDetail.h"

#include <vector>

#include "core/game/GameMgr.h"
#include "foundation/common/CommonScene.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

void CharaAppearanceDetail::SetParam(const StdChara::AppearanceUserData& costume,
                                     StdChara::CharaDataEx& card) {
  if (_param) {
    _param->SetParam(card, true, false, -1);
    // A costume without a master row still gets its bonus line, as four zeros.
    const CharaAppearanceDataM* row = costume._dataM.get();
    _param->SetPlusParam({row ? row->_shoot : 0, row ? row->_dribble : 0, row ? row->_pass : 0,
                          row ? row->_technic : 0},
                         false, PresetParam::PARAM_TYPE::APPEARANCE);
  }
  const auto skill = GameLib::GameMgr::GetSkillData(costume._skill_id);
  // The base SetParam is not reached without a skill, so both groups have to be hidden here.
  if (!skill) {
    if (_obj_passive) _obj_passive->SetActive(false);
    if (_obj_active) _obj_active->SetActive(false);
    return;
  }
  CharaSkillDetail::SetParam(skill, card);
}

void CharaAppearanceDetail::On() {
  // A pop-up already open keeps its layer, and the base On does not run twice.
  if (IsActive()) return;
  // Over the tab's list, which its own camera draws.
  CommonScene::SetLayer2(gameObject(), engine::Layers::NameToLayer("Dialog"), "ConfirmList");
  CharaSkillDetail::On();
}

PITCH_REGISTER_COMPONENT(CharaAppearanceDetail)

}  // namespace Chara
