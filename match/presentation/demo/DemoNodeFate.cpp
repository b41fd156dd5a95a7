// The comment-exchange and action-point steps of a cut-in timeline.
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonLog.h"
#include "match/presentation/demo/DemoCmdData.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/demo/DemoLeague.h"
#include "match/presentation/demo/DemoNodes.h"
#include "match/presentation/demo/DemoSides.h"
#include "match/presentation/demo/DemoStage.h"
#include "match/sim/Chara.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {

// Each read passes the field's current value as its fallback, so the class defaults stand for what
// an entry does not give. The base call also reads the frame that StartComment uses as an offset.
void DemoNode_CommentFate::SetMetaData(const Dict& entry, ReadStatus& status) {
  DemoNodeBase::SetMetaData(entry, status);
  _fate_cmd_type = CastMethod::GetInt(entry, "fate_cmd_type", _fate_cmd_type, status);
  _chara_act_type = CastMethod::GetInt(entry, "chara_act_type", _chara_act_type, status);
}

// Returns false whenever no exchange goes on screen, and Exe then releases the animations it has
// just held. Without that release, a START that finds no comment would leave them held until some
// later step let them go.
bool DemoNode_CommentFate::StartComment(DemoLeague& league, DemoStage& stage) {
  // An exchange needs a speaker and an addressee; with fewer the step closes as END does.
  const Chara* speaker = DemoSideEntry(stage.GetFateCharaAry(), 0);
  const Chara* addressee = DemoSideEntry(stage.GetFateCharaAry(), 1);
  if (!speaker || !addressee) return false;
  const auto comment = league.CreateLeagueCharaCommentData(*speaker, *addressee, _chara_act_type);
  if (!comment) return false;
  // The exchange may name a timeline of its own. It is inserted before the text is checked, so it
  // is added even when the comment is not valid and the step closes. A step at frame 120 passes
  // the offset -120, taken from its own frame and not from the moment it fired.
  DemoDataMgr* mgr = league.GetDemoDataMgr();
  if (DemoCmdData* inserted = mgr ? mgr->GetDemoCommandData(comment->_demo_id) : nullptr) {
    stage.SetExDemoCmdDataActive(inserted, -_frame);
  }
  if (!comment->IsValid()) return false;
  league.PlayCharaComment(*speaker, *addressee, comment->_my_comment, comment->_target_comment,
                          0.0f);
  return true;
}

void DemoNode_CommentFate::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  if (!stage) return;
  if (_fate_cmd_type == static_cast<int32_t>(FATE_TYPE::START)) {
    // The hold comes before the comment starts, and the early return on success keeps it in place
    // for a later closing step. Any number other than START takes the closing path below.
    stage->PauseSSP(true);
    if (StartComment(league, *stage)) return;
  }
  stage->PauseSSP(false);
  league.HideCharaComment();
}

void DemoNode_ActionPoint::SetMetaData(const Dict& entry, ReadStatus& status) {
  DemoNodeBase::SetMetaData(entry, status);
  _base_point = CastMethod::GetInt(entry, "base_point", _base_point, status);
  _rate_val = CastMethod::GetFloat(entry, "rate_val", _rate_val, status);
  _param_type = CastMethod::GetInt(entry, "param_type", _param_type, status);
  _sampling_index = CastMethod::GetInt(entry, "sampling_index", _sampling_index, status);
  _sampling_type = CastMethod::GetInt(entry, "sampling_type", _sampling_type, status);
  _sampling_condition_type =
      CastMethod::GetInt(entry, "sampling_condition_type", _sampling_condition_type, status);
}

// Factor for the _SP kinds. A player without active skills gets 1.0 even if the demo shows a
// skill. Otherwise the demo's skill decides, and the first skill in the player's list is a logged
// fallback, which gives 1.0 when that entry is null.
float DemoNode_ActionPoint::GetSkillScale(const Chara& chara, const DemoStage& stage) const {
  const auto& skills = chara.GetActiveTypeSkillList();
  if (skills.empty()) return 1.0f;
  if (const SkillDataActive* skill = stage.GetActiveSkillData()) return skill->GetLeagueSkillVal();
  const std::string demo_id = _demo_cmd_data ? _demo_cmd_data->GetDemoId() : std::string();
  CommonLog::LogError("旧仕様を確認。どうするか要検討 :" + demo_id);
  return skills.front() ? skills.front()->GetLeagueSkillVal() : 1.0f;
}

void DemoNode_ActionPoint::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  if (!stage) return;
  const auto& side = _sampling_type != 0 ? stage->Get2P_Ary() : stage->Get1P_Ary();
  Chara* chara = DemoSideEntry(side, _sampling_index);
  // Any condition number but PLAYER, ENEMY included, ends the step here: it counts as run but
  // gives no points and no combo.
  if (!chara || chara->IsEnemy() ||
      _sampling_condition_type != static_cast<int32_t>(SAMPLING_CONDITION_TYPE::PLAYER)) {
    return;
  }
  league.AddActionComboCntCheck(*chara, 1);
  float value = 0;
  // A number outside the enum matches no case, so value stays 0 and the base points count alone.
  switch (static_cast<PARAM_TYPE>(_param_type)) {
    case PARAM_TYPE::SHOOT:
      value = static_cast<float>(chara->GetShoot());
      break;
    case PARAM_TYPE::DRIBBLE:
      value = static_cast<float>(chara->GetDribble());
      break;
    case PARAM_TYPE::PASS:
      value = static_cast<float>(chara->GetPass());
      break;
    case PARAM_TYPE::DEFENSE:
      value = static_cast<float>(chara->GetTec());
      break;
    case PARAM_TYPE::SHOOT_SP:
      value = static_cast<float>(chara->GetShoot()) * GetSkillScale(*chara, *stage);
      break;
    case PARAM_TYPE::DRIBBLE_SP:
      value = static_cast<float>(chara->GetDribble()) * GetSkillScale(*chara, *stage);
      break;
    case PARAM_TYPE::PASS_SP:
      value = static_cast<float>(chara->GetPass()) * GetSkillScale(*chara, *stage);
      break;
    case PARAM_TYPE::DEFENSE_SP:
      value = static_cast<float>(chara->GetTec()) * GetSkillScale(*chara, *stage);
      break;
  }
  // The sum stays a float for both calls, and each cast cuts the fraction on its own. With
  // GetShoot 101, skill scale 1.5, base 10 and rate 0.5 the sum is 161.5: the player is credited
  // with 161, and AddActionPoint gets 80, from 80.75.
  const float points = value + static_cast<float>(_base_point);
  league.AddEarnedActionPoint(*chara, static_cast<int32_t>(points));
  league.AddActionPoint(static_cast<int32_t>(_rate_val * points), true);
}

}  // namespace LeagueGame2
