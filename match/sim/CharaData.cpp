// The match player's identity, card data, skills, lineup and statistics.

#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaSkillData.h"
#include "data/charamaster/CharaDataM.h"
#include "data/deck/FormationMasterData.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataParamUp.h"
#include "data/skill/SkillTable.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonDraws.h"
#include "match/sim/Chara.h"
#include "match/sim/CharaPresenter.h"
#include "match/sim/Def.h"
#include "match/sim/FormationData.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/LeagueUtil.h"
#include "match/sim/ai/CharaAI.h"

namespace LeagueGame2 {

// Turns a card into the values a match player is simulated with. SetData or its debug twin stores
// the base stats first, then SetSkillList sorts the skills and derives move speed and shoot range.
// Startup places the player on a formation slot and builds its AI with the individual value that
// Init draws, so Init has to come before Startup. Without a card or a slot, the queries fall back
// to fixed values such as 0 or FW_CF. The use, shoot and ball counters gathered here are what the
// save record later carries.
Chara::Chara(bool is_enemy) : _is_enemy(is_enemy) {}

Chara::~Chara() = default;

void Chara::Init(LeagueContext* league) {
  _league = league;
  if (_league != nullptr) {
    // The draw comes from the league's own generator, so calling Init on players in another order
    // changes their values and all later draws. A drawn 10 gives 1.0, a drawn 7 gives 0.7. Without
    // a league nothing is drawn and the field keeps what it had.
    _ai_individual_val =
        static_cast<float>(CommonDraws::GetRandVal(7, 12, &_league->GetRand())) * 0.1f;
  }
}

// A null card is logged and leaves the player untouched. The base stats are stored before
// SetSkillList runs, because that call works out speed and shoot range from them.
void Chara::SetData(std::shared_ptr<StdChara::CharaDataEx> card) {
  if (card == nullptr) {
    engine::LogError("Chara::SetData: no card");
    return;
  }
  _man_id = card->_man_id;
  _name = card->_charaDataM != nullptr ? card->_charaDataM->_name : std::string();
  _stamina = _stamina_max = card->_stamina();
  _shoot_base = card->_shoot();
  _dribble_base = card->_dribble();
  _pass_base = card->_pass();
  _tec_base = card->_technic();
  _condition = card->GetCondition();
  _chara_id = card->_chara_id;
  _ai_skill_use_per = card->_ai_skill_use_per;
  _rare = card->_rarity;
  _lg_man_id = card->GetLeagueManId();
  _pass_range_base = Def::CHARA_PASS_RANGE;

  // Order matters here: learned skills, then costume, sub and nova skill. The SP look-up takes the
  // first match in list order, so a learned skill wins over a costume skill of the same type.
  std::vector<std::shared_ptr<SkillData>> skills;
  for (const StdChara::CharaSkillData& learned : card->_lern_skill) {
    if (learned._skillData != nullptr) skills.push_back(learned._skillData);
  }
  if (const auto& look = card->_now_appearance_user_data) {
    std::shared_ptr<SkillData> costume = SkillTable::GetSkillData(look->_skill_id);
    if (costume != nullptr && SkillData::IsUse(*costume, *card)) skills.push_back(costume);
    if (std::shared_ptr<SkillData> sub = SkillTable::GetSkillData(look->_sub_skill_id)) {
      skills.push_back(std::move(sub));
    }
  }
  if (card->_nova_skill != nullptr) skills.push_back(card->_nova_skill);
  // The card is moved away here, so everything that reads it through the parameter has to stand
  // above this line.
  _chara_data_ex = std::move(card);
  SetSkillList(std::move(skills));
  // The card's own recovery value plays no part in the match.
  _stamina_rec_base = Def::CHARA_REC_VAL;
}

// Builds a player without a card. _chara_data_ex is not set here, so on a fresh player the
// card-based queries give empty text or 0. The empty skill list is still passed on, since
// SetSkillList also computes speed and shoot range.
void Chara::SetData_fromDebugToolMetaObj(const DebugToolCharaData& data) {
  _chara_id = data.chara_id;
  _name = data.name;
  _rare = data.rarity;
  _stamina = _stamina_max = data.stamina;
  _shoot_base = data.shoot;
  _dribble_base = data.dribble;
  _pass_base = data.pass;
  _tec_base = data.technic;
  _pass_range_base = Def::CHARA_PASS_RANGE;
  _stamina_rec_base = Def::CHARA_REC_VAL;
  SetSkillList({});
}

// Replaces all skill state at once. The two derived members hold raw pointers obtained from the
// skills in _skill_list, so they are rebuilt together with it and must not outlive it.
void Chara::SetSkillList(std::vector<std::shared_ptr<SkillData>> skills) {
  _skill_list = std::move(skills);
  _active_type_skill_list.clear();
  _param_up_type_skill = nullptr;
  for (const std::shared_ptr<SkillData>& skill : _skill_list) {
    if (skill->IsActive() && skill->ActiveData() != nullptr) {
      _active_type_skill_list.push_back(skill->ActiveData());
    } else if (const SkillDataParamUp* up = skill->ParamUpData()) {
      // With several param-up skills in the list, the last one is kept.
      _param_up_type_skill = up;
    }
  }
  _speed = LeagueUtil::GetCalcCharaMapMoveSpeed(static_cast<float>(GetDribbleBase(true)));
  _shoot_range_base =
      LeagueUtil::GetCalcCharaShootRangeBase(static_cast<float>(GetShootBase(true)));
}

std::string Chara::ToString() const {
  return std::to_string(_member_index) + ":" + std::to_string(_lg_man_id) + ":" + _name + ":" +
         (_is_enemy ? "LeagueGame2.Enemy" : "LeagueGame2.Player");
}

std::string Chara::GetGlobalManId() const {
  return _chara_data_ex != nullptr ? _chara_data_ex->GetGlobalManId() : std::string();
}

int32_t Chara::GetPose() const {
  return _chara_data_ex != nullptr ? _chara_data_ex->_pose : 0;
}

int32_t Chara::GetCostume() const {
  return _chara_data_ex != nullptr ? _chara_data_ex->_costume : 0;
}

// An enemy whose costume is 0 gets 99 instead; an own player keeps 0, and a non-zero costume
// passes through for both sides.
int32_t Chara::GetCostumeCutin() const {
  const int32_t costume = GetCostume();
  if (costume != 0) return costume;
  return _is_enemy ? 99 : 0;
}

// The seed is part of the key, so one player can have several entries side by side: id 12 with
// seed 3 ends in "_chara_12_3".
std::string Chara::GetWorkAssetCtrlKey(int32_t lg_man_id, int32_t seed) {
  return std::string(LeagueContext::ASSET_KEY) + "_chara_" + std::to_string(lg_man_id) + "_" +
         std::to_string(seed);
}

void Chara::Startup(const FormationData* slot) {
  if (_league != nullptr && _league->GetCharaPresenter() != nullptr) {
    _league->GetCharaPresenter()->OnStartup(*this);
  }
  // _formation_data is a bare pointer, so a default slot must be owned by the player itself to
  // stay alive after this call. A slot passed in stays the caller's and has to live as long as the
  // player uses it.
  if (slot == nullptr) {
    _own_formation_data = std::make_unique<FormationData>();
    slot = _own_formation_data.get();
  }
  SetFormationPosData(slot);
  UpdateInvolved_WithPositonChanage();
}

// Looks up the card's aptitude for the position the current slot stands for. Slot index 0 is asked
// for as position 1. A missing card, slot or formation node gives level 0.
int32_t Chara::GetCalcPositionProperLv() const {
  if (_chara_data_ex == nullptr || _formation_data == nullptr) return 0;
  const GameLib::FormationMasterData::Node node =
      GameLib::FormationMasterData::Get()->GetFormationDataNode(_formation_data->GetFormationId());
  if (node == nullptr) return 0;
  const std::string position =
      node->GetPositionId_fromPositionIndex(_formation_data->GetPositionIndex() + 1);
  // Cards carry no aptitude entry for some positions: that is level 0, not an error.
  const auto it = _chara_data_ex->_proper.find(position);
  return it != _chara_data_ex->_proper.end() ? it->second : 0;
}

// Has to follow each change of slot, since both the AI and the aptitude bonus depend on it. Level
// 0 gives a rate of 1.0 and level 3 gives 1.15.
void Chara::UpdateInvolved_WithPositonChanage() {
  ResetCharaAI();
  _bounus_proper_rate = 1.0f + 0.05f * static_cast<float>(GetCalcPositionProperLv());
}

// Replaces the AI object outright, so whatever state the previous one held is gone.
void Chara::ResetCharaAI() {
  _ai = CharaAI::CreateCharaAI(_league, this, _ai_individual_val);
}

POSITION_CATEGORY Chara::GetPositionCategory() const {
  return _formation_data != nullptr ? _formation_data->GetPositionCategory()
                                    : POSITION_CATEGORY::FW;
}

POSITION_TYPE Chara::GetPositionType() const {
  return _formation_data != nullptr ? _formation_data->GetPositionType() : POSITION_TYPE::FW_CF;
}

std::string Chara::GetAiName() const {
  return _formation_data != nullptr ? _formation_data->GetAiName() : "FW_CF";
}

void Chara::UpdateMapActive() {
  if (_league != nullptr && _league->GetCharaPresenter() != nullptr) {
    _league->GetCharaPresenter()->UpdateMapActive(*this);
  }
}

void Chara::AddSkillUseCount(const SkillDataActive& skill) {
  ++_skill_use_cnt[skill._skill_id];
}

// Uses find instead of the index operator, so asking about an unused skill adds no zero entry to
// the map.
int32_t Chara::GetSkillUseCount(const SkillDataActive& skill) const {
  const auto it = _skill_use_cnt.find(skill._skill_id);
  return it != _skill_use_cnt.end() ? it->second : 0;
}

// An order of -1 means "leave the order as it is"; the other values are overwritten even when they
// are -1 or empty.
void Chara::SetExchange(int32_t order, int32_t field, int32_t bench, std::string chara_man_id,
                        std::string time, int32_t stamina) {
  if (order != -1) _exchange_order = order;
  _exchange_field = field;
  _exchange_bench = bench;
  _exchange_chara_man_id = std::move(chara_man_id);
  _exchange_time = std::move(time);
  _exchange_stamina = stamina;
}

void Chara::AddBallGetCnt() {
  ++_ball_get_cnt;
  ++_total_ball_get_cnt;
}

// A goal also counts as an attempt, so callers report each shot once, with its outcome.
void Chara::AddShootCnt(bool success) {
  ++_shoot_cnt;
  if (success) ++_shoot_success_cnt;
}

}  // namespace LeagueGame2
