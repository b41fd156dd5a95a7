#pragma once

// Play has stopped: the user's reserved substitutions are carried out, every queued event
// follows the incoming players, their uniforms and faces load, and the change cut-ins play.

#include <vector>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class EventNode_MemberChange : public EventNode {
 public:
  const char* GetKindName() const override { return "EventNode_MemberChange"; }
  void onStartupEvent() override;
  // The cut-in resources and the incoming players' uniforms.
  bool IsStartEvent() const override;
  void LoadStartDemoResource() override;
  // The incoming players' heads follow their uniforms.
  void SetupDemoResource() override;
  // The outgoing players' uniforms go with the event's resources.
  void UnloadStartDemoResource() override;
  const std::vector<Chara*>& GetBenchChara() const { return _bench_chara; }
  const std::vector<Chara*>& GetFieldChara() const { return _field_chara; }

 protected:
  void OnPlayResultDemo() override;

 private:
  std::vector<Chara*> _bench_chara;  // outgoing
  std::vector<Chara*> _field_chara;  // incoming, same order
};

}  // namespace LeagueGame2
