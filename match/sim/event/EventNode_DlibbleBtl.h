#pragma once

// The dribble battle: the holder takes the defenders of an encounter one after the other; the
// first who wins stops him and takes the ball or puts it over the side line. Front and behind
// differ only in their cut-ins; the older form knows no standing off.

#include <string>
#include <vector>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class CmdNode;

class DlibbleBtlEvent : public EventNode {
 public:
  enum class BTL_RESULT { WIN = 0, BALL_OUT = 1, LOSE = 2, DEFENCE_WAIT = 3 };
  enum class KIND { FRONT, BACK, OLD };

  void onStartup() override;
  void onStartupEvent() override;
  void onStartupResultDemo() override;
  const std::vector<BTL_RESULT>& GetResultAry() const { return _result_ary; }
  Chara* GetLastBallChara() const { return _last_ball_chara; }
  // Every defender stood off.
  bool IsDribbleResult() const;

 protected:
  explicit DlibbleBtlEvent(KIND kind) : _kind(kind) {}
  void OnExeEvent() override;
  void OnPlayResultDemo() override;
  // The combo's side follows the last holder; the opponent winning the ball ends the combo.
  void OnPlayEnd() override;

 private:
  // The cut-ins of one defender; false when the battle ended with him.
  bool tmp_PlayResultDemo(size_t index);
  // One duel cut-in: both performers, the gauges (marked unless it is an avoid cut-in), the
  // duel's title and the user's side's success rate.
  void tmp_CreateAddDemo(const std::string& demo_name, bool demo_rev, Chara& offence_chara,
                         Chara& defence_chara, bool is_avoid);
  void QueueBallOut(Chara& defender);

  KIND _kind;
  std::vector<BTL_RESULT> _result_ary;
  Chara* _offence_chara = nullptr;
  const CmdNode* _offece_node = nullptr;
  std::vector<Chara*> _defence_chara_ary;
  Chara* _last_ball_chara = nullptr;
  Chara* _start_ball_chara = nullptr;
};

class EventNode_DlibbleBtl : public DlibbleBtlEvent {
 public:
  const char* GetKindName() const override { return "EventNode_DlibbleBtl"; }
  EventNode_DlibbleBtl() : DlibbleBtlEvent(KIND::FRONT) {}
};

class EventNode_DlibbleBtlBack : public DlibbleBtlEvent {
 public:
  const char* GetKindName() const override { return "EventNode_DlibbleBtlBack"; }
  EventNode_DlibbleBtlBack() : DlibbleBtlEvent(KIND::BACK) {}
};

// The older battle; nothing queues it.
class EventNode_DefenceWait : public DlibbleBtlEvent {
 public:
  const char* GetKindName() const override { return "EventNode_DefenceWait"; }
  EventNode_DefenceWait() : DlibbleBtlEvent(KIND::OLD) {}
};

}  // namespace LeagueGame2
