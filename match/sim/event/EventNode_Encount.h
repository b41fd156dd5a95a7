#pragma once

// Opponents reached the ball holder: from the front or from behind. The holder chooses first,
// then each opponent in turn; the holder's command becomes a dribble battle or a pass start,
// and the opponents' commands stay on them for that event to read.

#include <cstddef>
#include <vector>

#include "match/sim/event/EventNode.h"

namespace LeagueGame2 {

class CmdNode;

class EventNode_EncountBase : public EventNode {
 public:
  bool IsUserInputCustomOverRide() const override { return true; }
  // Asks the holder and then each opponent, one panel at a time; automatic choices cost no
  // frame.
  bool StepUserInput() override;

 protected:
  explicit EventNode_EncountBase(bool is_front) : _is_front(is_front) {}
  void OnPlayEncountDemo() override;
  void OnExeEvent() override;
  // The looping prompt of the encounter's input, unless the choice is automatic.
  void PlayEncountInputDemo(const Chara& holder, const std::vector<Chara*>& opponents);

 private:
  // Opens the panel of the one asked (0 the holder, then the opponents).
  void StartAsk(size_t index);
  Chara* Asked(size_t index) const;
  void PushPassStart(const CmdNode& node);

  bool _is_front;
  bool _is_collecting = false;
  size_t _ask_index = 0;
};

class EventNode_Encount : public EventNode_EncountBase {
 public:
  const char* GetKindName() const override { return "EventNode_Encount"; }
  EventNode_Encount() : EventNode_EncountBase(true) {}
};

class EventNode_EncountBack : public EventNode_EncountBase {
 public:
  const char* GetKindName() const override { return "EventNode_EncountBack"; }
  EventNode_EncountBack() : EventNode_EncountBase(false) {}
};

}  // namespace LeagueGame2
