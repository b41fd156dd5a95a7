#pragma once

// A shot from the moment the attacker may shoot to the keeper's choice: the receiver of a pass
// chooses a direct shot or controls the ball; the shot decides from distance, power and blockers
// whether it flies wide, falls softly to the keeper or goes on; the keeper then chooses to catch
// or punch.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/sim/event/shoot/SetPieceEvent.h"

namespace LeagueGame2 {

// Owner the receiver of the pass, first param the passer.
class EventNode_ShootSelect : public SetPieceEvent {
 public:
  using SetPieceEvent::SetPieceEvent;
  const char* GetKindName() const override { return "EventNode_ShootSelect"; }
  void StartupUserInput() override;

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;
};

// Owner the shooter.
class EventNode_Shoot : public SetPieceEvent {
 public:
  enum class SHOOT_RESULT : int32_t {
    NONE = 0,
    SUCCESS = 1,
    FAIL_KEEPER_CATCH_SOFT = 2,
    FAIL_BALL_OUT = 3,
  };
  // The passer whose pass led to the shot, or null; a restored shot takes it from its record.
  EventNode_Shoot(EventPitch& pitch, Chara* from_pass_chara)
      : SetPieceEvent(pitch), _from_pass_chara(from_pass_chara) {}
  explicit EventNode_Shoot(EventPitch& pitch) : SetPieceEvent(pitch) {}
  const char* GetKindName() const override { return "EventNode_Shoot"; }
  std::string GetNodeName() const override { return "EventNode_Shoot"; }
  bool IsTrySave() const override { return true; }
  void NotifyChangeChara(Chara* from, Chara* to) override;
  bool IsExistCreateMetaObj() const override { return true; }
  Dict CreateMetaObj() const override;
  void SetData_FromMetaObj(const Dict& record) override;
  // False when the record names a passer or skill that does not check out.
  bool IsRestoreOk() const { return _is_restore_ok; }
  void onStartup() override;
  void onStartupEvent() override;
  void onStartupResultDemo() override;
  bool IsReqEndCheck() const override { return _shoot_result == SHOOT_RESULT::FAIL_BALL_OUT; }

  SHOOT_RESULT GetShootResult() const { return _shoot_result; }
  int32_t GetShootPow() const { return _shoot_pow; }
  const std::vector<Chara*>& GetShootDecayAry() const { return _shoot_decay_ary; }
  Chara* GetFromPassChara() const { return _from_pass_chara; }
  const CmdNode* GetShootNode() const { return _shoot_node; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;
  void OnPlayEnd() override;

 private:
  // The chance in per cent that the shot flies wide by its distance alone; none (and no draw)
  // for a skill, a shooter without range or a shot from near enough.
  std::optional<int32_t> GetBallOutPer(const Chara& shooter) const;
  // The plain shot's cut-in by shot kind, distance and the pass before it.
  std::string GetShootDemoName(const Chara& shooter) const;
  void PlayShootDemo(Chara& shooter);

  const CmdNode* _shoot_node = nullptr;
  SHOOT_RESULT _shoot_result = SHOOT_RESULT::NONE;
  Chara* _keeper_chara = nullptr;
  Chara* _from_pass_chara = nullptr;
  std::vector<Chara*> _shoot_decay_ary;
  int32_t _shoot_pow = 0;
  bool _is_shoot_decay = false;
  bool _is_restore_ok = true;
};

// Owner the shooter; the keeper of the other side chooses.
class EventNode_ShootStep2 : public SetPieceEvent {
 public:
  EventNode_ShootStep2(EventPitch& pitch, int32_t shoot_pow)
      : SetPieceEvent(pitch), _shoot_pow(shoot_pow) {}
  const char* GetKindName() const override { return "EventNode_ShootStep2"; }
  void onStartupEvent() override;
  void StartupUserInput() override;
  Chara* GetKeeperChara() const { return _keeper_chara; }

 protected:
  void OnExeEvent() override;

 private:
  int32_t _shoot_pow;
  Chara* _keeper_chara = nullptr;
};

}  // namespace LeagueGame2
