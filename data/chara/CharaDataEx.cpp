/*
 * Builds a card from its server record and derives what the record does not hold: level cap,
 * master row, current costume, passive skill sums, nova skill and position aptitudes. The
 * constructor drives the private steps in a fixed order: the record is read first, since the
 * lookups use its ids and rarity, and the current costume is found before CalcParam adds its
 * bonus. The user's own card has all its parameters computed, while another user's card keeps the
 * sent ones and gets its training gains by subtraction.
 */
#include "data/chara/CharaDataEx.h"

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterRowRead.h"
#include "data/skill/SkillDataPassive.h"
#include "data/skill/SkillTable.h"
#include "engine/io/Log.h"
#include "net/device/CrashReport.h"

namespace StdChara {

CharaDataEx::CharaDataEx(const Dict& record, ReadStatus& status) {
  const Value* own = record.Find("_");
  // "_" wins when a record has both keys; "n" is then not looked at.
  const Value* other = own ? nullptr : record.Find("n");
  int32_t base_stamina = 0;
  if (own) {
    base_stamina = ReadOwnRecord(own->ToText(), status);
  } else if (other) {
    ReadOtherRecord(other->ToText(), status);
  } else {
    status.Fail("card record has neither \"_\" nor \"n\"");
  }
  if (!status) return;
  _max_lv = GetMaxLevel(_rarity);

  _charaDataM = CharaMasters::GetCharaDataM(_chara_id);
  if (!_charaDataM) engine::LogError("card " + ToString() + ": heroine not in the master");
  _base_param = CharaMasters::GetCharaUtil()->GetCharaBaseParam(_charaDataM.get(), _rarity);
  FindNowAppearance();
  SumPassiveSkills();
  ReadNovaSkill();
  if (own) {
    // Set only now because the assignment from the master above replaces the whole dictionary.
    _base_param[4] = base_stamina;
    _param = CalcParam();
  } else {
    // The record's parameters 0 to 4 stay; the rest and the training gains follow from them.
    const ParamDict computed = CalcParam();
    for (int32_t k = 5; k <= 8; ++k) _param[k] = ParamAt(computed, k);
    for (int32_t k = 0; k <= 3; ++k) {
      // The gain is what the sent value has above the base: 500 over a base of 420 gives 80. The
      // 64-bit subtraction cannot overflow before ClampParam narrows the result.
      _training_param[k] = ClampParam(int64_t{ParamAt(_param, k)} - ParamAt(_base_param, k));
    }
  }
  MakeProper();
  if (record.Contains("ai_skill_use_per")) {
    _ai_skill_use_per =
        GameLib::MasterRowRead::ParsedInt(record, "ai_skill_use_per", _ai_skill_use_per, status);
  }
}

std::string CharaDataEx::ToString() const {
  return (_charaDataM ? _charaDataM->_name : std::string()) + "[id:" + std::to_string(_chara_id) +
         ",man_id:" + std::to_string(_man_id) + "]";
}

// The costume entry is shared with `source`, so a later change to it shows on both cards. The list
// of owned costumes is not copied and may lack the current one.
void CharaDataEx::CopyParamDebug(const CharaDataEx& source) {
  _chara_id = source._chara_id;
  _costume = source._costume;
  _pose = source._pose;
  for (int32_t k = 0; k <= 4; ++k) _param[k] = ParamAt(source._param, k);
  _lern_skill = source._lern_skill;
  _now_appearance_user_data = source._now_appearance_user_data;
  _charaDataM = source._charaDataM;
}

void CharaDataEx::FindNowAppearance() {
  const std::string appearance = CharaFormat(_pose, _costume);
  const auto now = _appearance_data.find(appearance);
  if (now != _appearance_data.end()) _now_appearance_user_data = now->second;
  // An entry without its master row stays set as the current costume, so code using `_dataM` must
  // check it for null.
  if (_now_appearance_user_data && _now_appearance_user_data->_dataM) return;
  // The server lists the current costume among the owned ones; without it (or without its
  // master row) the costume adds nothing to the parameters.
  const std::string what = "card " + ToString() + ": current costume " + appearance +
                           (_now_appearance_user_data ? " is not in the costume master"
                                                      : " is not among the owned costumes");
  CrashReport::ReportLocalLogicalError("CharaDataEx costume error", what);
  engine::LogError(what);
}

void CharaDataEx::SumPassiveSkills() {
  _skill_param.clear();
  for (int32_t k = 0; k < PARAM_NUM; ++k) _skill_param[k] = 0;
  for (const CharaSkillData& lern : _lern_skill) {
    // An id of -1 is passed over in silence, unlike an id the skill master lacks, which is logged.
    if (lern._skill_id == -1) continue;
    if (!lern._skillData) {
      engine::LogError("card " + ToString() + ": learned skill " + std::to_string(lern._skill_id) +
                       " is not in the skill master");
      continue;
    }
    if (!lern._skillData->IsPassive()) continue;
    const SkillDataPassive* passive = lern._skillData->PassiveData();
    if (!passive) continue;
    for (int32_t k = 0; k <= 3; ++k) {
      // The sum is clamped after each skill, not once at the end, and is widened first so that the
      // addition cannot overflow.
      _skill_param[k] = ClampParam(int64_t{_skill_param[k]} + passive->GetParam(k));
    }
  }
}

void CharaDataEx::ReadNovaSkill() {
  if (_rarity < ConstInt(GameLib::Def::MAX_CHARA_RARITY_LIMIT)) return;
  const auto master = GameLib::CharaMasterData::GetCharaMasterData(_chara_id);
  if (master) _nova_skill = SkillTable::GetSkillData(master->_nova_skill_id);
}

void CharaDataEx::MakeProper() {
  _proper.clear();
  // The map keeps insertion order, so iteration runs from the highest position number down to
  // "position1".
  for (int32_t n = POSITION_KEY_NUM; n >= 1; --n) _proper[PositionKey(n)] = 0;
  for (int32_t id : _properIdList) {
    const auto type = CharaMasters::GetGrowTypeData(id);
    if (!type) {
      engine::LogError("card " + ToString() + ": aptitude type " + std::to_string(id) +
                       " is not in the master");
      continue;
    }
    for (auto it = _proper.begin(); it != _proper.end(); ++it) {
      const auto level = type->_proper.find(it->first);
      // Types combine by the highest level for each position, not by sum: levels 2 and 4 give 4.
      // Writing goes through `it.value()` because this map's iterators expose the pair as const.
      if (level != type->_proper.end() && level->second > it->second) it.value() = level->second;
    }
  }
}

}  // namespace StdChara
