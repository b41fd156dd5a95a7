#pragma once

// The keeper's save: a catch or a punch decides the goal; a won punch goes to a corner, over the
// touch line or to a player; a beaten punching keeper may see the ball strike the post, and the
// rebound goes to a player near him.

#include <cstdint>

#include "match/sim/event/shoot/SetPieceEvent.h"

namespace LeagueGame2 {

// The keeper's duel with the shooter: owner the keeper, first param the shooter; both take part
// and both skills are loaded.
class KeeperDuelEvent : public SetPieceEvent {
 public:
  KeeperDuelEvent(EventPitch& pitch, int32_t shoot_pow)
      : SetPieceEvent(pitch), _shoot_pow(shoot_pow) {}
  void onStartupEvent() override;
  void onStartupResultDemo() override;

 protected:
  // A keeper duel cut-in: the shooter against the keeper, fate players [keeper, shooter], the
  // duel's title and success rate from the user's side.
  EventDemo& AddKeeperDuelDemo(const std::string& demo_name, bool is_rev, Chara& keeper,
                               Chara& shooter);
  // The keeper skill's own cut-in, played first: the keeper alone with his skill.
  void AddKeeperSkillDemo(const SkillDataActive& skill, bool is_rev, Chara& keeper, Chara& shooter);

  int32_t _shoot_pow;
};

class EventNode_KeeperCatch : public KeeperDuelEvent {
 public:
  using KeeperDuelEvent::KeeperDuelEvent;
  const char* GetKindName() const override { return "EventNode_KeeperCatch"; }
  bool IsReqEndCheck() const override { return !_is_goal; }
  bool IsGoal() const { return _is_goal; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  bool _is_goal = false;
};

class EventNode_KeeperPunching : public KeeperDuelEvent {
 public:
  struct TMP_PASS_DATA {
    Chara* start_chara = nullptr;
    Chara* end_chara = nullptr;
    bool is_passcut = false;
  };
  using KeeperDuelEvent::KeeperDuelEvent;
  const char* GetKindName() const override { return "EventNode_KeeperPunching"; }
  bool IsReqEndCheck() const override { return _is_corner_kick; }
  bool IsGoal() const { return _is_goal; }
  bool IsCornerKick() const { return _is_corner_kick; }
  const TMP_PASS_DATA* GetTmpPassData() const { return _has_pass ? &_tmp_pass_data : nullptr; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  void OnKeeperWin(Chara& keeper, Chara& shooter, Chara* front, Chara* attacker, Chara* mate,
                   int32_t corner_per, int32_t side_out_per);

  bool _is_corner_kick = false;
  bool _is_goal = false;
  bool _has_pass = false;
  TMP_PASS_DATA _tmp_pass_data;
};

// Owner the keeper.
class EventNode_GoalPost : public SetPieceEvent {
 public:
  EventNode_GoalPost(EventPitch& pitch, Chara* shoot_chara)
      : SetPieceEvent(pitch), _shoot_chara(shoot_chara) {}
  const char* GetKindName() const override { return "EventNode_GoalPost"; }
  void onStartup() override;
  void onStartupEvent() override;
  Chara* GetPassChara() const { return _pass_chara; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  Chara* _shoot_chara;
  Chara* _pass_chara = nullptr;
};

// Among the list, those 100 to 400 from the keeper (squared, inclusive) and one drawn over
// their count; with none, one drawn over the whole list. Null only for an empty list.
Chara* DrawNearKeeperChara(EventLeague& league, const Chara& keeper,
                           const std::vector<Chara*>& list);

}  // namespace LeagueGame2
