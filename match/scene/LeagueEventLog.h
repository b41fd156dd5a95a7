#pragma once

// The match's event log: one line per finished event with the turn, the phase, the kind, its
// players by in-match id and where the ball is. Two runs from the same seed write the same log.

#include <string>

namespace LeagueGame2 {

class EventNode;
class LeaguePitch;

class LeagueEventLog {
 public:
  explicit LeagueEventLog(const LeaguePitch& league) : _league(league) {}
  void Add(const EventNode& event);
  const std::string& GetText() const { return _text; }
  int64_t GetEventCount() const { return _event_cnt; }

 private:
  const LeaguePitch& _league;
  std::string _text;
  int64_t _event_cnt = 0;
};

}  // namespace LeagueGame2
