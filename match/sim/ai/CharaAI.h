#pragma once

// The AI of one match player: each movement frame it decides where the player runs (its base
// position, pressing the ball, the ball holder's dribble line, staying onside). It only
// writes targets, its own base position and flags, and the side's defence roster.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "match/sim/CmdNode.h"
#include "match/sim/ai/CharaAINode.h"

class Dict;

namespace LeagueGame2 {

class Chara;
class LeagueContext;

class CharaAI {
 public:
  enum class CHARA_AI_STATUS : int32_t {
    NONE = 0,
    WAIT = 1,
    TRY_GET_BALL = 2,
    ATK = 3,
    FORMATION_KEEP = 4,
    FORMATION_KEEP_ATK = 5
  };

  // The class the player's slot AI name selects, started up.
  static std::unique_ptr<CharaAI> CreateCharaAI(LeagueContext* league, Chara* chara,
                                                float individual_val);

  CharaAI();
  virtual ~CharaAI();
  CharaAI(const CharaAI&) = delete;
  CharaAI& operator=(const CharaAI&) = delete;

  void Startup(LeagueContext* league, Chara* chara, float individual_val);
  virtual std::string ToString() const { return "CharaAI"; }
  virtual std::string GetText() const;

  // The movement frame's step: one situation step, the base position, pressing.
  virtual void Update();
  // The pressing step the defence roster repeats: the target becomes the ball.
  virtual void Update_Attack();
  virtual void Update_Event() {}
  virtual void Update_InterruptEvent() {}
  // The onside clamp of an off-ball team mate of the holder; other targets pass unchanged.
  virtual engine::Vec2 GetCalcClampTargetPos(engine::Vec2 target) const;
  virtual void Reset();
  void Stop();

  void SetIndividualVal(float v) { _individual_val = v; }
  float GetIndividualVal() const { return _individual_val; }
  void SetAiStatus(CHARA_AI_STATUS status) { _ai_next_status = status; }
  CHARA_AI_STATUS GetAiStatus() const { return _ai_status; }
  CHARA_AI_STATUS GetAiNextStatus() const { return _ai_next_status; }
  void SetRequestPass(Chara* chara) { _pass_chara = chara; }
  void SetDribbleTargetPos(engine::Vec2 pos) { _dribble_target_pos = pos; }
  engine::Vec2 GetDribbleTargetPos() const { return _dribble_target_pos; }
  // Near the attacked goal line under AI control: a random point before the goal (two draws).
  engine::Vec2 GetCalcDribbleTargetPos();
  // Of five points 100 ahead (straight, +-25 and +-45 degrees), the least crowded by active
  // opponents; straight once the player is deep in the attacked half.
  engine::Vec2 GetCalcTryTargetPos(bool is_user_ctrl_check, engine::Vec2 target) const;
  engine::Vec2 GetBasePos() const { return _base_pos; }
  void SetBasePos(engine::Vec2 pos) { _base_pos = pos; }
  Chara* GetRequestPass() const { return _pass_chara; }

  // Strategy nodes: at most one, started on attachment; ending one resets the base position.
  void SetStrategy(std::unique_ptr<CharaAINode> node);
  void ClearStrategy();
  void OnEndAINode();
  template <class T>
  bool IsAiNodeType() const {
    if (_ai_node == nullptr) return false;
    const CharaAINode& node = *_ai_node;
    return typeid(node) == typeid(T);
  }
  // One step of the attached node's routine; the match runs it once per frame.
  void StepAINode();
  bool IsAttackMove() const { return _is_attack_req; }
  void SetAdvanceLock(int32_t frames) { _advance_lock_cnt = frames; }
  bool IsAdvanceLock() const { return _advance_lock_cnt > 0; }
  int32_t GetDribbleKeepCnt() const { return _dribble_keep_cnt; }

  // Base-position helpers around the formation position.
  engine::Vec2 GetCaleBasePos_Ball(float scale) const;
  engine::Vec2 GetCaleBasePos_OffsetX(float offset) const;
  engine::Vec2 GetCaleBasePos_OffsetXRate(float rate) const;
  // Pressing checks.
  bool IsAttack_BaseCheck() const;
  bool tmpIsAttack_AdvCheck(float target_adv_val, float ball_len, bool is_adb_upper) const;
  bool tmpIsAttack_AdvCheck_BasePos(float target_adv_val, float ball_len, bool is_adb_upper) const;
  // No opponent within the range stands ahead of the player towards the goal it attacks.
  bool IsSafe(float safe_range) const;

  // Pass receivers among the side's safe candidates (within 70), by the side's strategy.
  std::vector<Chara*> CreatePassListDefence() const;
  std::vector<Chara*> CreatePassListBack() const;
  // Backwards, preferring defensive midfielders.
  std::vector<Chara*> CreatePassListReset() const;
  // Ahead; in shoot range once the ball is deep. None when nobody qualifies.
  std::optional<std::vector<Chara*>> CreatePassListAttack(bool is_strategy) const;
  std::vector<Chara*> CreatePassListPass(int32_t flags) const;
  // The receiver of a pass, or null to keep the ball; may draw.
  virtual Chara* GetCalcPassChara();
  Chara* GetCalcPassChara_Attack(bool is_strategy);
  // Down the corner kick's receivers, a per-cent draw each (35, 80, then 50); else the plain
  // receiver choice.
  Chara* GetCalcPassChara_CornerKick(const std::vector<Chara*>& receivers);
  // A keeper never shoots; a player with a team mate ahead shoots near enough or on an 80 %
  // draw; the furthest forward only near enough.
  bool IsTryShoot();
  // The user's side follows the skill switch; the opponent draws its rate.
  virtual bool IsTrySkill();

  // One row of a command priority table.
  struct CmdTypePriorityData {
    CMD_TYPE _cmd_type;
    bool _is_skill;
  };
  using CmdNodeList = std::vector<const CmdNode*>;
  // The AI's pick among the offered command nodes (the arche AI, the newer normal AI or the
  // older one); the corner kick's receivers when the event is a corner kick. Null only when
  // nothing is offered.
  const CmdNode* GetSelectCmdNode(const std::vector<Chara*>* corner_kick_receivers,
                                  const CmdNodeList& nodes, bool is_skill_ok);
  const CmdNode* GetSelectCmdNode_arche(const CmdNodeList& nodes, bool is_skill_ok);
  CMD_TYPE tmp_GetSelectCmdType_arche(const CmdNodeList& nodes, bool skill, Chara* receiver);
  // The arche mode steers a field player of the user's side that is not behind (in the first
  // half) or is ahead (in the second).
  bool tmp_IsArcheLuneAi() const;
  // The receiver the arche AI scores highest (stamina, role, usable skills by the turn).
  Chara* tmp_GetCalcPassChara_Arche();
  const CmdNode* GetSelectCmdNode_normal2(const std::vector<Chara*>* corner_kick_receivers,
                                          const CmdNodeList& nodes, bool is_skill_ok);
  const CmdNode* GetSelectCmdNode_normal(const std::vector<Chara*>* corner_kick_receivers,
                                         const CmdNodeList& nodes, bool is_skill_ok);
  // The command type of the newer AI; may replace the receiver.
  CMD_TYPE tmp_GetSelectCmdType_normal2(const CmdNodeList& nodes, Chara** receiver, bool skill);

  // The AI's own record: "individual_val" only.
  Dict CreateDictionary() const;
  // A record without "individual_val" leaves the value; one that is not a number is reported.
  std::string SetData_fromMetaObj(const Dict& record);

 protected:
  // Situation steps, exactly one per frame; the position classes fill them in.
  virtual void Update_AdvanceLock();
  virtual void Update_MyBall() {}
  virtual void Update_MyTeamBall() {}
  virtual void Update_EnemyTeamBall() {}
  virtual void Update_BasePos() {}

  float GetAdvantageVal() const;
  // The share of the pitch towards the attacked goal at a point's x.
  float GetInvadeRateAt(engine::Vec2 p) const;
  void ClampBasePos();
  bool IsTeamBall() const;
  bool IsHolder() const;
  // A random point within r of p (two draws).
  engine::Vec2 Spread(engine::Vec2 p, float r);
  // The player's pass candidates among the whole side (or the list) with these conditions.
  std::vector<Chara*> Candidates(int32_t flags, float safe_range,
                                 const std::vector<Chara*>* list = nullptr) const;
  // The list's part on the wing of the side's strategy, when there is one.
  std::vector<Chara*> PreferStrategySide(const std::vector<Chara*>& list) const;
  // A uniform draw from the list; null (and no draw) when it is empty.
  Chara* Pick(const std::vector<Chara*>& list);
  // Node choices: a uniform draw each, null when there is nothing to pick.
  const CmdNode* PickNode(const CmdNodeList& list);
  const CmdNode* tmp_GetSelectCmdNodePass(const CmdNodeList& list, const Chara* receiver,
                                          bool skill, bool any_without_receiver);
  const CmdNode* tmp_GetSelectCmdNodeEtc(const CmdNodeList& list, bool skill);
  const CmdNode* tmp_GetSelectCmdNodeShoot(const CmdNodeList& list, bool skill);
  const CmdNode* tmp_GetSelectCmdNodeDribbleMove(const CmdNodeList& list);
  // Sliding or waiting for the pass cut, by pass against dribble and the skill nodes offered.
  CMD_TYPE SlidingDraw(const CmdNodeList& nodes, bool skill, bool is_ver2);
  // The pass receiver of the event and whether skills are used.
  Chara* SelectReceiver(const std::vector<Chara*>* corner_kick_receivers);
  bool SelectSkill(const CmdNodeList& distinct, bool is_skill_ok);
  // The player can use a skill of this SKILL_TYPE now.
  bool IsUseSkillNow(int32_t skill_type) const;
  // Nothing of the chosen type: any offered node.
  const CmdNode* Fallback(CMD_TYPE type, const CmdNodeList& nodes, bool skill);

  LeagueContext* _league = nullptr;
  Chara* _chara = nullptr;
  CHARA_AI_STATUS _ai_status = CHARA_AI_STATUS::NONE;
  CHARA_AI_STATUS _ai_next_status = CHARA_AI_STATUS::NONE;
  engine::Vec2 _base_pos;
  bool _is_attack_req = false;
  bool _is_goal_attack_ok = false;
  Chara* _pass_chara = nullptr;
  float _individual_val = 0.0f;
  engine::Vec2 _dribble_target_pos;
  int32_t _advance_lock_cnt = 0;
  int32_t _dribble_keep_cnt = 0;
  std::unique_ptr<CharaAINode> _ai_node;
  // A node that ended itself lives on until its own step has returned.
  std::unique_ptr<CharaAINode> _ended_node;
};

}  // namespace LeagueGame2
