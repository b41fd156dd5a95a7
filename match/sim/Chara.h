#pragma once

// One match player: a card of either side in one match. So far it holds what the formulas
// and the stamina rules work on: the effective parameters, stamina, speed, ranges and radii,
// its place, its formation slot and the command chosen for it in the current event.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"

class Dict;
class SkillData;
class SkillDataActive;
class SkillDataParamUp;
class SkillDataSubPassive;
namespace StdChara {
class CharaDataEx;
}

namespace LeagueGame2 {

class ActionPointBonusCharaData;
class Ball;
class CharaAI;
class CmdNode;
class FormationData;
enum class POSITION_CATEGORY : int32_t;
enum class POSITION_TYPE : int32_t;
class LeagueContext;

// A player as the developer tools describe it, with no card behind it.
struct DebugToolCharaData {
  int32_t chara_id = 0;
  std::string name;
  int32_t rarity = 0;
  int32_t shoot = 0;
  int32_t dribble = 0;
  int32_t pass = 0;
  int32_t technic = 0;
  int32_t stamina = 0;
};

class Chara {
 public:
  // Bits of the halves a player took part in.
  enum PLAY_GAME_FLAG : int32_t { NONE = 0, FIRST = 1, SECOND = 2 };
  // Conditions a pass candidate may be asked to meet (GetPassListEx).
  enum PASS_FLG : int32_t {
    PASS_FLG_NONE = 0,
    NOTSAFE = 1,
    SAFE = 2,
    UP = 4,
    DOWN = 8,
    FRONT = 16,
    BACK = 32,
    SIDE_AREA_UP = 64,
    SIDE_AREA_DOWN = 128,
    SHOOT_RANGE = 256,
    FORCE_SHOOT_RANGE = 512,
    SAFE_PASS = 1024,
  };

  explicit Chara(bool is_enemy);
  virtual ~Chara();
  Chara(const Chara&) = delete;
  Chara& operator=(const Chara&) = delete;

  void SetLeague(LeagueContext* league) { _league = league; }
  bool IsEnemy() const { return _is_enemy; }
  // 0 for the user's side, 1 for the opponent.
  int32_t GetTeamId() const { return _is_enemy ? 1 : 0; }
  // member index, in-match id, name and class, joined by ":".
  std::string ToString() const;

  // Binds the player to the match and draws its AI individual value (one draw, always).
  void Init(LeagueContext* league);
  // Identity, parameters, ranges and skills from the card (skills from the loaded skill
  // table).
  void SetData(std::shared_ptr<StdChara::CharaDataEx> card);
  // Identity, parameters and full stamina of a developer tool's player; no card, no skills.
  void SetData_fromDebugToolMetaObj(const DebugToolCharaData& data);
  // Sorts the card's skills into the active list and the parameter-up skill (the last wins)
  // and derives the speed and shoot range from the bases.
  void SetSkillList(std::vector<std::shared_ptr<SkillData>> skills);
  int32_t GetLgManId() const { return _lg_man_id; }
  int32_t GetManId() const { return _man_id; }
  const std::string& GetName() const { return _name; }
  int32_t GetCharaId() const { return _chara_id; }
  int32_t GetRare() const { return _rare; }
  // The card's "{user id}-{man id}"; empty without a card.
  std::string GetGlobalManId() const;
  // The card's costume for the cut-in; a card without one shows 99 on the opponent side.
  int32_t GetCostumeCutin() const;
  // The card's pose and costume; 0 without a card.
  int32_t GetPose() const;
  int32_t GetCostume() const;
  // Asset control key of a player's cut-in: "LeagueGame2_chara_{id}_{seed}".
  static std::string GetWorkAssetCtrlKey(int32_t lg_man_id, int32_t seed);
  std::string GetWorkAssetCtrlKey(int32_t seed) const {
    return GetWorkAssetCtrlKey(_lg_man_id, seed);
  }
  // --- the pictures the cut-ins put into their animations; the screen sets them ---
  void SetCutInSprite(std::shared_ptr<engine::Sprite> sprite) { _cutin_sprite = std::move(sprite); }
  const std::shared_ptr<engine::Sprite>& GetCutInSprite() const { return _cutin_sprite; }
  void SetFaceSprite(std::shared_ptr<engine::Sprite> sprite) { _face_sprite = std::move(sprite); }
  void SetHeadSprite(std::shared_ptr<engine::Sprite> sprite) { _head_sprite = std::move(sprite); }
  const std::shared_ptr<engine::Sprite>& GetHeadSprite() const { return _head_sprite; }
  void SetIconSprite(std::shared_ptr<engine::Sprite> sprite) { _icon_sprite = std::move(sprite); }
  const std::shared_ptr<engine::Sprite>& GetIconSprite() const { return _icon_sprite; }
  // The cut-in and face pictures' textures; null without the picture.
  std::shared_ptr<engine::Texture> GetCutInTex() const;
  std::shared_ptr<engine::Texture> GetFaceTex() const;
  // The on-head picture's texture; a plain black one without the picture.
  std::shared_ptr<engine::Texture> GetOnHeadTex() const;
  float GetAiIndividualVal() const { return _ai_individual_val; }
  const std::vector<const SkillDataActive*>& GetActiveTypeSkillList() const {
    return _active_type_skill_list;
  }
  const SkillDataActive* GetFindSkill(int32_t skill_id) const;
  std::vector<const SkillDataActive*> GetSkillList_fromType(int32_t skill_type) const;
  bool IsHaveSkill(const std::vector<int32_t>& skill_types) const;
  int32_t GetCalcUseSkillStamina(const SkillDataActive& skill) const;
  bool IsSkillStamina(const SkillDataActive& skill) const;
  bool IsUseSkill_Ok2(const SkillDataActive& skill);
  bool IsUseSkill_Ok(const std::vector<int32_t>& skill_types);
  int32_t GetAISkillUsePer() const { return _ai_skill_use_per; }
  // The skill an event plays as an SP action: the first payable one of the type whose SP
  // cost the side's points cover. Asks the side's SP switch first (a draw for the opponent),
  // also without skills; a forced shot skips that question.
  const SkillDataActive* GetSkill_SP_Shoot(bool is_direct, bool is_force);
  const SkillDataActive* GetSkill_SP_Dribble();
  const SkillDataActive* GetSkill_SP_Pass_Hi();
  const SkillDataActive* GetSkill_SP_Pass_Low();
  const SkillDataActive* GetSkill_SP_Tackle();
  const SkillDataActive* GetSkill_SP_Sliding();
  const SkillDataActive* GetSkill_SP_PassCut();
  const SkillDataActive* GetSkill_SP_Catch();
  const SkillDataActive* GetSkill_SP_Punching();
  // No shot while running a side attack to the corner, unless the newer normal AI is on.
  bool IsShoot() const;
  // Whether the player may shoot from where it stands. The stamina check looks up both SP
  // shoot skills, always.
  bool IsShootRange(bool is_stamina_check, float range_scale);
  // Uses of an active skill in this match, kept per player: several players may share
  // one skill record.
  void AddSkillUseCount(const SkillDataActive& skill);
  int32_t GetSkillUseCount(const SkillDataActive& skill) const;

  // Lineup and substitution.
  int32_t member_index() const { return _member_index; }
  void set_member_index(int32_t index) { _member_index = index; }
  bool IsBench() const { return _member_index > 10; }
  void SetPlayGame(PLAY_GAME_FLAG flag) { _is_play_game |= flag; }
  int32_t GetPlayGame() const { return _is_play_game; }
  // An order of -1 keeps the previous one.
  void SetExchange(int32_t order, int32_t field, int32_t bench, std::string chara_man_id,
                   std::string time, int32_t stamina);
  int32_t exchange_order() const { return _exchange_order; }
  int32_t exchange_field() const { return _exchange_field; }
  int32_t exchange_bench() const { return _exchange_bench; }
  const std::string& exchange_chara_man_id() const { return _exchange_chara_man_id; }
  int32_t exchange_stamina() const { return _exchange_stamina; }
  const std::string& exchange_time() const { return _exchange_time; }

  // Match statistics.
  void AddFan(int32_t val) { _fan += val; }
  int32_t GetFan() const { return _fan; }
  void AddBallGetCnt();
  void ResetKickOff() { _ball_get_cnt = 0; }
  int32_t GetBallGetCnt() const { return _ball_get_cnt; }
  int32_t GetTotalBallGetCnt() const { return _total_ball_get_cnt; }
  void AddShootCnt(bool success);
  // A goal counted after its shot.
  void AddShootSuccessCnt() { ++_shoot_success_cnt; }
  int32_t GetShootCnt() const { return _shoot_cnt; }
  int32_t GetShootSuccessCnt() const { return _shoot_success_cnt; }

  // The save record of the player; needs the card.
  Dict CreateDictionary();
  // Skill id to uses, of the skills used at least once.
  const std::map<int32_t, int32_t>& GetUseSkillCount();
  // Reads a save record into a temporary player. Absent keys leave their field; a value that
  // is not a number or an index out of range is reported (the first one) and leaves it too.
  std::string SetData_fromMetaObj(const Dict& record);
  // Copies the restored match state of a temporary player into this live player.
  void SetData_fromChara(const Chara& source);

  // Effective parameters (at least 1): base plus the parameter-up skill, raised by the
  // proper-position bonus and the slot's rate, plus the per-frame add-value.
  int32_t GetShoot() const;
  int32_t GetDribble() const;
  int32_t GetPass() const;
  int32_t GetTec() const;
  int32_t GetBtlPoint() const;
  int32_t GetBtlPointBase() const;

  int32_t GetShootBase(bool with_skill) const;
  int32_t GetDribbleBase(bool with_skill) const;
  int32_t GetPassBase(bool with_skill) const;
  int32_t GetTecBase(bool with_skill) const;
  void SetShootBase(int32_t v) { _shoot_base = v; }
  void SetDribbleBase(int32_t v) { _dribble_base = v; }
  void SetPassBase(int32_t v) { _pass_base = v; }
  void SetTecBase(int32_t v) { _tec_base = v; }
  void SetParamUpTypeSkill(const SkillDataParamUp* skill) { _param_up_type_skill = skill; }
  // The card's action-point bonus record, or null; the scene keeps the records for the whole
  // match and only their presence matters here (the arche AI favours such receivers).
  void SetActionPointBonusCharaData(const ActionPointBonusCharaData* data) {
    _action_point_bonus_chara_data = data;
  }
  const ActionPointBonusCharaData* GetActionPointBonusCharaData() const {
    return _action_point_bonus_chara_data;
  }

  // Per-frame add-values of the sub-passive skills.
  void AddShootBaseAddVal(int32_t v) { _shoot_base_add_val += v; }
  void AddDribbleBaseAddVal(int32_t v) { _dribble_base_add_val += v; }
  void AddPassBaseAddVal(int32_t v) { _pass_base_add_val += v; }
  void AddTecBaseAddVal(int32_t v) { _tec_base_add_val += v; }
  int32_t GetShootBaseAddVal() const { return _shoot_base_add_val; }
  int32_t GetDribbleBaseAddVal() const { return _dribble_base_add_val; }
  int32_t GetPassBaseAddVal() const { return _pass_base_add_val; }
  int32_t GetTecBaseAddVal() const { return _tec_base_add_val; }
  void AddStaminaRecAddVal(int32_t v) { _stamina_rec_base_add_val += v; }
  void AddStaminaUseRateAddVal(float v) { _stamina_use_rate_add_val += v; }
  void AddSkillStaminaUseRateAddVal(float v) { _skill_stamina_use_rate_add_val += v; }
  float GetStaminaUseRateAddVal() const { return _stamina_use_rate_add_val; }
  float GetSkillStaminaUseRateAddVal() const { return _skill_stamina_use_rate_add_val; }
  void ResetParamBaseAddVal();
  virtual void PreUpdate() { ResetParamBaseAddVal(); }
  // Once per frame after every player's PreUpdate: the sub-passive effects, then what shows
  // the player follows it.
  virtual void UpdateFrame();
  // Sub-passive skills: each node that applies this half, on an owner that has an aptitude
  // for its slot, adds to its targets of either side.
  void tmp_UpdateParamAddVal();
  void tmp_UpdateParamAddVal_formSubPassiveSkill(const SkillDataSubPassive& skill);
  // The debug value view's per-player cancel switch: sub-passive effects cannot be switched
  // off, so the switch always reads off and setting it changes nothing.
  bool IsSubPassiveCancel_Debug() const { return false; }
  void SetSubPassiveCancel_Debug(bool /*is_cancel*/) {}

  // Onto the pitch on a slot (an empty slot made and owned by the player when none is given).
  void Startup(const FormationData* slot);
  // The card's aptitude level for the position its slot has in the formation master; 0
  // without a card, a master row or an aptitude entry for that position.
  int32_t GetCalcPositionProperLv() const;
  // After a position change: a new AI and 1 + 0.05 x the aptitude level.
  void UpdateInvolved_WithPositonChanage();
  void ResetCharaAI();
  CharaAI* GetCharaAI() const { return _ai.get(); }
  // The slot's values; FW, FW_CF and "FW_CF" without a slot.
  POSITION_CATEGORY GetPositionCategory() const;
  POSITION_TYPE GetPositionType() const;
  std::string GetAiName() const;
  // Shows the mini-map dot for the 11 on the pitch.
  void UpdateMapActive();
  void SetBounusProperRate(float rate) { _bounus_proper_rate = rate; }
  float GetBounusProperRate() const { return _bounus_proper_rate; }

  // Stamina.
  void SetStamina(int32_t v) { _stamina = v; }
  void SetStaminaMax(int32_t v) { _stamina_max = v; }
  int32_t GetStamina() const { return _stamina; }
  int32_t GetStaminaMax() const { return _stamina_max; }
  int32_t GetUseStamina() const { return _use_stamina; }
  float GetStaminaRate() const;
  bool IsStaminaPinch() const;
  // Clamped to 0..max; a cost counts in full towards the stamina used.
  void AddStamina(int32_t amount);
  int32_t GetCalcUseStamina(int32_t base) const;
  // A cost scaled by the side's stamina-use rate.
  void SubStaminaConsumption(int32_t amount);
  // The chosen command, its stamina cost paid when asked.
  void SetCmdNode_UseStamina(const CmdNode* node, bool is_use_stamina);
  void SetUseStamina_fromCmdNode(const CmdNode& node);
  int32_t GetStaminaRecBase() const { return _stamina_rec_base; }
  void SetStaminaRec(int32_t v) { _stamina_rec_base = v; }
  int32_t GetStaminaRec() const;
  void UpdateStaminaRec() { AddStamina(GetStaminaRec()); }

  // Movement speed per movement frame.
  void SetSpeed(float speed) { _speed = speed; }
  float GetSpeed() const;
  float GetSpeedPlain() const;

  // Ranges and radii.
  float GetPassRange() const { return _pass_range_base; }
  void SetPassRange(float v) { _pass_range_base = v; }
  float GetCornerKickPassRange() const { return _pass_range_base * 1.1f; }
  float GetShootRange() const;
  float GetShootRangeBase() const { return _shoot_range_base; }
  void SetShootRangeBase(float v) { _shoot_range_base = v; }
  float GetPassCutRadius() const;
  float GetBtlHitRadius() const;
  float GetShootDecayRadius() const;

  // Pitch. Setting the position sets the target too.
  engine::Vec2 GetPos() const { return _pos; }
  engine::Vec2 GetPosOld() const { return _pos_old; }
  void SetPos(engine::Vec2 pos) { _pos = _target_pos = pos; }
  // Moves the player where it stands, leaving where it heads (the push-apart).
  void SetPosKeepTarget(engine::Vec2 pos) { _pos = pos; }
  engine::Vec2 GetTargetPos() const { return _target_pos; }
  void SetTergetPos(engine::Vec2 pos) { _target_pos = pos; }
  void SetFormationData(const FormationData* slot) { _formation_data = slot; }
  const FormationData* GetFormationData() const { return _formation_data; }
  // Stores the slot and stands the player on its point.
  void SetFormationPosData(const FormationData* slot);
  void SetFormationTargetPos();
  engine::Vec2 GetFormationPos() const;
  // The slot point pushed towards the attacked goal, its distance from the centre line
  // across the pitch scaled.
  engine::Vec2 GetFormationPos_Offset(float offset_x, float line_scale_y) const;
  bool IsKeeper() const;
  void ClampPos();
  // The corners of the attacked goal line on the player's left and right, and its centre.
  float GetLeftSideDir_Y(float scale) const { return -GetGoalDir_X(scale); }
  float GetRightSideDir_Y(float scale) const { return GetGoalDir_X(scale); }
  engine::Vec2 GetLeftSideTargetPos() const;
  engine::Vec2 GetRightSizeTargetPos() const;
  engine::Vec2 GetGoalPos() const;
  engine::Vec2 GetGoalCenterPos(float randam_pt_val);
  bool IsTeamBall() const;
  void SetPressure(bool pressure) { _is_pressure = pressure; }
  bool IsPressure() const { return _is_pressure; }
  // Developer status lines: holder mark, name, stop count, stamina, pressure and the AI.
  std::string GetText() const;

  // Movement.
  void SetStopCnt(int32_t frames) { _stop_cnt = static_cast<float>(frames); }
  void ResetStopCnt() { _stop_cnt = 0.0f; }
  float GetStopCnt() const { return _stop_cnt; }
  bool IsFreeze() const { return _stop_cnt > 0.0f; }
  // Free to take part in a contact, a pass cut or a shot block.
  bool IsAction() const { return _stop_cnt <= 0.0f && _stamina >= 1; }
  void Reset() { _stop_cnt = 0.0f; }
  // The AI's step of a movement frame: it chooses the target.
  void Update_PreMove();
  void Update_InterruptEvent();
  void Update_Event();
  // The runner after a pass-and-go keeps heading for its dribble target.
  void SetAdvanceLock(int32_t frames);
  // One step of full length towards the target (none within 5 units, the AI's onside clamp
  // first), clamped to the pitch.
  void Update_Move(bool is_plain_speed);
  // After a dribble battle: a step of BTL_WARP_LEN towards the attacked goal.
  void SetPos_BtlWarp();
  // Direction of the last step; towards the attacked goal when the player did not move.
  engine::Vec2 GetDir() const;
  bool IsDir(engine::Vec2 point, engine::Vec2 dir) const;
  // 0 at the player's own goal line, 1 at the attacked one.
  float GetCalcInvadeRate() const;
  float GetCalcBallLengthSqr() const;

  // Team-mate searches over the own side's 11, in array order, never the player itself.
  Chara* GetCalcNearChara(bool without_keeper) const;
  Chara* GetCalcNearChara_Dir(float dir_x, float dir_y, bool without_keeper) const;
  // Asked of a keeper: the rearmost outfield team mate, the line player of the offside test.
  Chara* GetCalcGoalDirNearChara(bool without_keeper) const;
  Chara* GetCalcGoalDirFarChara() const;

  // Pass candidates (front: positive ahead, negative behind, 0 any).
  std::vector<Chara*> GetPassList(int32_t front_dir, bool is_keeper_ok, bool is_offside) const;
  std::vector<Chara*> GetCornerKickPassList(bool is_keeper_ok) const;
  // Candidates of the list (the whole own side when null) that meet exactly the requested
  // PASS_FLG bits, or the forced shoot range when that is requested; never one offside, always
  // within pass range, each once, in list order. The shoot-range bits may draw.
  std::vector<Chara*> GetPassListEx(const std::vector<Chara*>* list, int32_t flags,
                                    float safe_range, bool is_keeper_ok);
  // Asked of the receiver. With no keeper or no line player on the other side the receiver
  // is onside.
  bool IsCalcOffside() const;
  // No opponent on the pitch can cut the straight pass to the receiver.
  bool IsCalcSafePass(const Chara& receiver) const;
  static void GetCalcCharaListFilter_PositionType(std::vector<Chara*>* list,
                                                  const std::vector<POSITION_TYPE>& types);
  void SetAtkRight(bool is_atk_right) { _is_atk_right = is_atk_right; }
  // +scale when the player's side attacks towards x = 1050, else -scale.
  float GetGoalDir_X(float scale) const { return _is_atk_right ? scale : -scale; }
  // Set exactly while the ball's holder is this player.
  void SetBall(Ball* ball) { _ball = ball; }
  Ball* GetBall() const { return _ball; }
  bool IsBall() const { return _ball != nullptr; }

  // Duel state of the current event.
  int32_t GetCondition() const { return _condition; }
  void SetCondition(int32_t v) { _condition = v; }
  const CmdNode* GetCmdNode() const { return _cmd_node; }
  void SetCmdNode(const CmdNode* node) { _cmd_node = node; }
  void ResetCmdNode() { _cmd_node = nullptr; }
  void BeginEventTern() { _cmd_node = nullptr; }
  void SetCmdSuccessPer(int32_t per) { _cmd_success_per = per; }
  int32_t GetCmdSuccessPer() const { return _cmd_success_per; }
  void SetCmdSuccess(bool success) { _cmd_success = success; }
  bool IsCmdSuccess() const { return _cmd_success; }

 private:
  const SkillDataActive* FindSPSkill(int32_t skill_type, bool ask_switch);
  int32_t EffectiveParam(int32_t base, float slot_rate, int32_t add_val) const;
  float SlotRadius(float base, float cb_rate, float sb_rate, float dmf_rate) const;

  bool _is_enemy = false;
  LeagueContext* _league = nullptr;

  int32_t _lg_man_id = 0;
  int32_t _man_id = 0;
  std::string _name;
  int32_t _rare = 0;
  int32_t _condition = 0;
  int32_t _chara_id = 0;
  std::shared_ptr<StdChara::CharaDataEx> _chara_data_ex;
  std::shared_ptr<engine::Sprite> _cutin_sprite;
  std::shared_ptr<engine::Sprite> _face_sprite;
  std::shared_ptr<engine::Sprite> _head_sprite;
  std::shared_ptr<engine::Sprite> _icon_sprite;

  int32_t _ball_get_cnt = 0;
  int32_t _total_ball_get_cnt = 0;
  int32_t _shoot_cnt = 0;
  int32_t _shoot_success_cnt = 0;
  int32_t _fan = 0;
  int32_t _ai_skill_use_per = 0;
  float _ai_individual_val = 0.0f;

  std::vector<std::shared_ptr<SkillData>> _skill_list;
  std::vector<const SkillDataActive*> _active_type_skill_list;
  std::map<int32_t, int32_t> _skill_use_cnt;
  std::map<int32_t, int32_t> _temp_use_skill_ary;

  int32_t _member_index = -1;
  int32_t _is_play_game = 0;
  int32_t _exchange_order = -1;
  int32_t _exchange_field = -1;
  int32_t _exchange_bench = -1;
  std::string _exchange_chara_man_id;
  int32_t _exchange_stamina = -1;
  std::string _exchange_time;

  int32_t _use_stamina = 0;
  int32_t _stamina = 0;
  int32_t _stamina_max = 0;
  int32_t _stamina_rec_base = 0;
  float _stamina_use_rate_add_val = 0.0f;
  float _skill_stamina_use_rate_add_val = 0.0f;
  int32_t _shoot_base = 0;
  int32_t _pass_base = 0;
  int32_t _tec_base = 0;
  int32_t _dribble_base = 0;
  int32_t _shoot_base_add_val = 0;
  int32_t _pass_base_add_val = 0;
  int32_t _tec_base_add_val = 0;
  int32_t _dribble_base_add_val = 0;
  int32_t _stamina_rec_base_add_val = 0;
  float _bounus_proper_rate = 0.0f;
  float _speed = 0.0f;
  float _pass_range_base = 0.0f;
  float _shoot_range_base = 0.0f;
  const SkillDataParamUp* _param_up_type_skill = nullptr;
  const ActionPointBonusCharaData* _action_point_bonus_chara_data = nullptr;

  const std::vector<Chara*>& MyTeam() const;
  const std::vector<Chara*>& TargetTeam() const;

  std::unique_ptr<FormationData> _own_formation_data;
  std::unique_ptr<CharaAI> _ai;
  bool _is_pressure = false;
  engine::Vec2 _pos;
  engine::Vec2 _pos_old;
  engine::Vec2 _target_pos;
  float _stop_cnt = 0.0f;
  const FormationData* _formation_data = nullptr;
  bool _is_atk_right = true;
  Ball* _ball = nullptr;

  const CmdNode* _cmd_node = nullptr;
  int32_t _cmd_success_per = 0;
  bool _cmd_success = false;
};

}  // namespace LeagueGame2
