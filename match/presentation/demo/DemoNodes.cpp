// The display and sound steps of a cut-in timeline, and the factory of all seven kinds.
#include "match/presentation/demo/DemoNodes.h"

#include <vector>

#include "engine/text/Strings.h"
#include "foundation/common/CommonLog.h"
#include "foundation/record/Value.h"
#include "match/presentation/demo/DemoLeague.h"
#include "match/presentation/demo/DemoSides.h"
#include "match/presentation/demo/DemoStage.h"
#include "match/sim/Chara.h"
#include "net/codec/CastMethod.h"

namespace LeagueGame2 {

namespace {

// Sound groups used when a step does not name one. The comment group is fixed for commentary
// voices, while the other two give way to an entry's "snd_group".
constexpr const char* kCommentVoiceGroup = "league_voice_comment";
constexpr const char* kVoiceGroup = "league_voice";
constexpr const char* kSeGroup = "league_se";

// Leaves the optional empty when the key is missing or null, so that Exe can tell "not given" from
// a given group and put in the default of its own kind.
void ReadGroup(const Dict& entry, std::optional<std::string>& group, ReadStatus& status) {
  const Value* value = entry.Find("snd_group");
  if (value && !value->IsNull()) group = CastMethod::GetString(entry, "snd_group", "", status);
}

// Tags carry the position within the side, so entry 1 of the first side replaces "#PLAYER_1#". The
// closing "#" keeps index 1 from matching inside "#PLAYER_10#". A null entry is skipped without
// shifting the numbers after it, and its tag stays in the text.
void PutNames(std::string& text, std::string_view tag, const std::vector<Chara*>& side) {
  for (std::size_t i = 0; i < side.size(); ++i) {
    if (!side[i]) continue;
    engine::ReplaceAll(text, std::string(tag) + std::to_string(i) + "#", side[i]->GetName());
  }
}

}  // namespace

// The enum has a fixed underlying type, so casting any file number to it is well defined, and an
// unknown one falls through to null. A new kind needs its enum value, its class and a case here.
// The step comes back with default fields, to be filled through SetMetaData.
std::unique_ptr<DemoNodeBase> CreateDemoNode(int32_t cmd_type) {
  switch (static_cast<DEMO_CMD_TYPE>(cmd_type)) {
    case DEMO_CMD_TYPE::COMMENTARY:
      return std::make_unique<DemoNode_Commentary>();
    case DEMO_CMD_TYPE::BATTLE_UI:
      return std::make_unique<DemoNode_BattleUI>();
    case DEMO_CMD_TYPE::SKILL_UI:
      return std::make_unique<DemoNode_SkillUI>();
    case DEMO_CMD_TYPE::VOICE:
      return std::make_unique<DemoNode_Voice>();
    case DEMO_CMD_TYPE::SE:
      return std::make_unique<DemoNode_Se>();
    case DEMO_CMD_TYPE::COMMENT_FATE:
      return std::make_unique<DemoNode_CommentFate>();
    case DEMO_CMD_TYPE::ACTION_POINT:
      return std::make_unique<DemoNode_ActionPoint>();
  }
  return nullptr;
}

void DemoNode_Commentary::SetMetaData(const Dict& entry, ReadStatus& status) {
  DemoNodeBase::SetMetaData(entry, status);
  _target = CastMethod::GetInt(entry, "target", _target, status);
  _anim_no = CastMethod::GetInt(entry, "anim_no", _anim_no, status);
  _time = CastMethod::GetInt(entry, "time", _time, status);
  _vary_type = CastMethod::GetInt(entry, "vary_type", _vary_type, status);
  _msg = CastMethod::GetString(entry, "msg", _msg, status);
  _cmt_cmd_type = CastMethod::GetInt(entry, "cmt_cmd_type", _cmt_cmd_type, status);
}

// Works on a copy, so the stored line keeps its tags and a later run can put in other names.
// Without a stage the player tags stay as written and the owner's name is still filled in.
std::string DemoNode_Commentary::BuildMessage(const DemoLeague& league,
                                              const DemoStage* stage) const {
  std::string text = _msg;
  if (stage) {
    PutNames(text, "#PLAYER_", stage->Get1P_Ary());
    PutNames(text, "#ENEMY_", stage->Get2P_Ary());
  }
  engine::ReplaceAll(text, "#NAME#", league.GetOwnerName());
  return text;
}

void DemoNode_Commentary::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  switch (static_cast<CMT_CMD_TYPE>(_cmt_cmd_type)) {
    case CMT_CMD_TYPE::COMMENT:
      league.SetCommentary(_target, BuildMessage(league, stage), _anim_no, _time);
      break;
    case CMT_CMD_TYPE::VOISE:
      // Here _anim_no serves as the voice number, and the speaker is whichever character the scene
      // reports for the panel when the step fires. The message and the display time are not used.
      league.PlayVoice(league.GetCommentaryCharaId(_target), _anim_no, kCommentVoiceGroup, true, 0);
      break;
  }
}

void DemoNodeDisplayBase::SetMetaData(const Dict& entry, ReadStatus& status) {
  DemoNodeBase::SetMetaData(entry, status);
  _type = CastMethod::GetInt(entry, "type", _type, status);
  _param_val = CastMethod::GetInt(entry, "param_val", _param_val, status);
}

void DemoNode_BattleUI::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  // TYPE numbers are local to each display step: 0 applies damage here but skill values in
  // DemoNode_SkillUI. DAMAGE_APPLY covers both sides and ignores _param_val.
  switch (static_cast<TYPE>(_type)) {
    case TYPE::ACTIVE:
      league.SetBattleUIActive(_param_val != 0);
      break;
    case TYPE::DAMAGE_APPLY:
      league.SetBattleUIApplyDamage(0);
      league.SetBattleUIApplyDamage(1);
      break;
  }
}

void DemoNode_SkillUI::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  // ACTIVE takes any nonzero _param_val as "show". SPVAL_APPLY ignores that value and makes both
  // calls, the used skill value before the gauge.
  switch (static_cast<TYPE>(_type)) {
    case TYPE::ACTIVE:
      league.SetSkillUIActive(_param_val != 0);
      break;
    case TYPE::SPVAL_APPLY:
      league.ApplyUseSkillVal();
      league.ApplyForceSPGauge();
      break;
  }
}

void DemoNode_Voice::SetMetaData(const Dict& entry, ReadStatus& status) {
  DemoNodeBase::SetMetaData(entry, status);
  _resource_type = CastMethod::GetInt(entry, "resource_type", _resource_type, status);
  _data_no = CastMethod::GetInt(entry, "data_no", _data_no, status);
  _player_type = CastMethod::GetInt(entry, "player_type", _player_type, status);
  _player_index = CastMethod::GetInt(entry, "player_index", _player_index, status);
  _play_ctrl = CastMethod::GetInt(entry, "play_ctrl", _play_ctrl, status);
  ReadGroup(entry, _snd_group, status);
}

void DemoNode_Voice::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  // The sides come from the stage, so a step fired by the scene itself counts as run but plays
  // nothing.
  if (!stage) return;
  const std::vector<Chara*>* side = _player_type != 0 ? &stage->Get2P_Ary() : &stage->Get1P_Ary();
  const Chara* sampled = DemoSideEntry(*side, _player_index);
  // Decides whether the voice may play and from which list the speaker comes. PLAYER_PLAY and
  // ENEMEY_PLAY test the sampled player and stay silent when that place is empty. FATE_CHARA swaps
  // the list but keeps the index, so _player_type no longer matters: index 1 is then the addressee
  // of a comment exchange. Unknown numbers play nothing.
  switch (static_cast<PLAY_CTRL>(_play_ctrl)) {
    case PLAY_CTRL::NONE:
      break;
    case PLAY_CTRL::PLAYER_PLAY:
      if (!sampled || sampled->IsEnemy()) return;
      break;
    case PLAY_CTRL::ENEMEY_PLAY:
      if (!sampled || !sampled->IsEnemy()) return;
      break;
    case PLAY_CTRL::FATE_CHARA:
      side = &stage->GetFateCharaAry();
      break;
    default:
      return;
  }
  // Looked up again because FATE_CHARA may have changed the list; the earlier result belongs to
  // the 1P or 2P side.
  const Chara* chara = DemoSideEntry(*side, _player_index);
  if (!chara || _resource_type != static_cast<int32_t>(RESOURCE_TYPE_TYPE::CHARA_LEAGUE)) return;
  league.PlayVoice(chara->GetCharaId(), _data_no, _snd_group.value_or(kVoiceGroup), true,
                   chara->GetCostumeCutin());
}

void DemoNode_Se::SetMetaData(const Dict& entry, ReadStatus& status) {
  DemoNodeBase::SetMetaData(entry, status);
  // The key is spelled "resurce_type" here, while the voice step reads "resource_type". Making the
  // two alike would stop one of them from finding its value in the command files.
  _resurce_type = CastMethod::GetInt(entry, "resurce_type", _resurce_type, status);
  _snd_act_type = CastMethod::GetInt(entry, "snd_act_type", _snd_act_type, status);
  _data_name = CastMethod::GetString(entry, "data_name", _data_name, status);
  ReadGroup(entry, _snd_group, status);
}

// Needs no stage, so the match scene can also fire this step on its own. STOP goes by the sound's
// name alone and leaves the group unused.
void DemoNode_Se::Exe(DemoLeague& league, DemoStage* stage) {
  DemoNodeBase::Exe(league, stage);
  if (_resurce_type != static_cast<int32_t>(RESOURCE_TYPE_TYPE::SE)) return;
  const std::string group = _snd_group.value_or(kSeGroup);
  switch (static_cast<SND_ACT_TYPE>(_snd_act_type)) {
    case SND_ACT_TYPE::PLAY:
      league.PlaySe(_data_name, group, false);
      break;
    case SND_ACT_TYPE::PLAY_LOOP:
      league.PlaySe(_data_name, group, true);
      break;
    case SND_ACT_TYPE::STOP:
      league.StopSe(_data_name);
      break;
  }
}

}  // namespace LeagueGame2
