#pragma once

// Play has stopped: the user's reserved substitutions are carried out, every queued event
// follows the incoming players, and the change cut-ins play.

#include <vector>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class EventNode_MemberChange : public EventNode {
 public:
  const char* GetKindName() const override { return "EventNode_MemberChange"; }
  void onStartupEvent() override;
  const std::vector<Chara*>& GetBenchChara() const { return _bench_chara; }
  const std::vector<Chara*>& GetFieldChara() const { return _field_chara; }

 protected:
  void OnPlayResultDemo() override;

 private:
  std::vector<Chara*> _bench_chara;  // outgoing
  std::vector<Chara*> _field_chara;  // incoming, same order
};

}  // namespace LeagueGame2
