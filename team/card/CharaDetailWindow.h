// The pop-up that shows one player card in full: portrait, rarity, name and level, totals,
// favour, condition or injury, and on a second page the skills and the costume name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BackButtonInterface.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "display/widget/RarityEmblem.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"

namespace StdChara {
class CharaDataEx;
}
class SkillData;

namespace Team {

class CharaDetailWindow : public engine::Component, public BackButtonInterface {
 public:
  // Template fields: each part below by its field name, as a path.
  void ReadProperties(const engine::PropertyReader& reader) override;
  enum class DETAIL_TYPE : int32_t { NONE = -1, STATUS = 0, SKILL = 1 };
  using DelegateFunc = std::function<void()>;
  static constexpr int32_t CONDITION_MARK_NUM = 6;

  // The control key portraits load under; each caller sets its own before opening.
  static const std::string& asset_key();
  static void asset_key(std::string key);

  // The load routine runs on `runner`; `affi_pos` 0..9 raises the totals by that position's
  // aptitude, -1 for none.
  void OpenDetailWindow(engine::Component* runner, std::shared_ptr<StdChara::CharaDataEx> card,
                        DETAIL_TYPE a_detail_type, int32_t affi_pos, DelegateFunc a_close_action,
                        bool is_half_time);
  void CloseDetailWindow();
  void ChangeDetailInfo(DETAIL_TYPE a_detail_type);
  void SetActiveCondition(bool a_active);
  void SetActiveInjury(bool a_active);
  void SetActiveConditionTimeText(bool active);
  void SetStaminaGauge(int32_t a_now, int32_t a_max);
  void SetCharaDetailData(bool is_half_time, int32_t affiliation_position_index);
  void SetConditionStatus();
  void BackButtonFunc() override { CloseDetailWindow(); }

  void Update() override;

  // The portrait key of a card: heroine id, pose and costume ("{0:D4}{1:D2}{2:D2}").
  static std::string PortraitKey(const StdChara::CharaDataEx& card);
  DETAIL_TYPE now_detail_type() const { return _now_detail_type; }
  const std::vector<std::shared_ptr<SkillData>>& skill_data_list() const {
    return _skill_data_list;
  }
  bool condition_cure_flg() const { return _conditionCureFlg; }

  DelegateFunc _close_action;
  engine::ObjRef<engine::SceneObject> _charaStatusSet;
  engine::ObjRef<RarityEmblem> _charaRarity;
  engine::ObjRef<PresetName> _charaNameSet;
  engine::ObjRef<PresetParam> _charaParam;
  engine::ObjRef<engine::SceneObject> _charaSkillSet;
  std::vector<engine::ObjRef<engine::SceneObject>> _charaSkillList;
  // The portrait, drawn through the character screens' hook.
  engine::ObjRef<engine::SceneObject> _naviChara;
  engine::ObjRef<engine::SceneObject> _conditionSet;
  engine::ObjRef<engine::SceneObject> _objBarCondition;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_condition;
  engine::ObjRef<TextUnit> _conditionTime;
  std::array<engine::ObjRef<engine::SceneObject>, CONDITION_MARK_NUM> _obj_condition_max;
  engine::ObjRef<TextUnit> _text_stamina;
  engine::ObjRef<SpriteUtil::BarSpriteRenderer> _bar_stamina;
  engine::ObjRef<TextUnit> _text_favor;
  engine::ObjRef<engine::SceneObject> _injuryDetailObj;
  engine::ObjRef<TextUnit> _text_injury_time;

 private:
  engine::Routine LoadRoutine(engine::Component* runner, DETAIL_TYPE a_detail_type);
  // Listed and still held by the asset bank: a key controller may have released it.
  bool IsPortraitLoaded(const std::string& key) const;
  void ShowPortrait();
  void RefreshInjuryTime();
  void RefreshCondition();
  void FillSkillRows();
  void BindButton(const char* path, std::function<void()> action);

  std::vector<std::shared_ptr<SkillData>> _skill_data_list;
  DETAIL_TYPE _now_detail_type = DETAIL_TYPE::NONE;
  std::shared_ptr<StdChara::CharaDataEx> _charaData;
  std::vector<std::string> _loaded_chara;
  bool _isHalfTime = false;
  bool _injuryFlg = false;
  bool _conditionCureFlg = false;
};

}  // namespace Team
