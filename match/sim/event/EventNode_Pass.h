#pragma once

// A pass as a chain of events: the start queues one cut per player who tries to intercept and
// the pass end; the first cut that wins takes the ball and drops the rest of the chain.

#include <cstdint>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class EventNode_PassStart : public EventNode {
 public:
  const char* GetKindName() const override { return "EventNode_PassStart"; }
  EventNode_PassStart(Chara* pass_chara, bool is_advance_lock, bool is_corner_kick)
      : _pass_chara(pass_chara),
        _is_advance_lock(is_advance_lock),
        _is_corner_kick(is_corner_kick) {}
  void onStartupEvent() override;
  void onStartupResultDemo() override;
  Chara* GetPassChara() const { return _pass_chara; }
  int32_t GetPassCutNum() const { return _pass_cut_num; }
  bool IsAdvanceLock() const { return _is_advance_lock; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  Chara* _pass_chara;
  int32_t _pass_cut_num = 0;
  bool _is_advance_lock;
  bool _is_corner_kick;
};

// Owner the cutter, first param the passer.
class EventNode_PassCut : public EventNode {
 public:
  const char* GetKindName() const override { return "EventNode_PassCut"; }
  EventNode_PassCut(bool is_cmd_passcut, bool is_stray_pass, Chara* pass_end_chara)
      : _is_cmd_passcut(is_cmd_passcut),
        _is_stray_pass(is_stray_pass),
        _pass_end_chara(pass_end_chara) {}
  void onStartupResultDemo() override;
  void StartupUserInput() override;
  bool IsPassCutWin() const { return _is_pass_cut_win; }
  bool IsCmdPassCut() const { return _is_cmd_passcut; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  // What every cut-in of the cut shows: the passer's gauge and the cutter's with his skill,
  // the duel's title and the user's side's success rate.
  void SetPassCutDemo(EventDemo& demo, Chara& cutter, Chara& passer) const;

  bool _is_pass_cut_win = false;
  bool _is_cmd_passcut;
  bool _is_stray_pass;
  Chara* _pass_end_chara;
};

// Owner the receiver, first param the passer.
class EventNode_PassEnd : public EventNode {
 public:
  const char* GetKindName() const override { return "EventNode_PassEnd"; }
  explicit EventNode_PassEnd(int32_t pass_cut_num) : _pass_cut_num(pass_cut_num) {}
  bool IsShootSelect() const { return _is_shoot_select; }
  int32_t GetPassCutNum() const { return _pass_cut_num; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  bool _is_shoot_select = false;
  int32_t _pass_cut_num;
};

// Every queued cut and end of the pass in flight goes.
void RemovePassChain(EventLeague& league);

}  // namespace LeagueGame2
