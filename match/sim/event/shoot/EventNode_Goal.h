#pragma once

// A goal a keeper event has decided and counted: the beaten keeper gets the ball, the score
// board is refreshed, the goal is reported and the server's score taken, then the kick-off (or
// the end of the half late on). The kick-off lines both sides up and gives the ball to the
// kicker on the centre spot.

#include <cstdint>
#include <memory>
#include <string>

#include "match/sim/event/SecondsWait.h"
#include "match/sim/event/shoot/SetPieceEvent.h"

namespace LeagueGame2 {

// Owner the scorer.
class EventNode_Goal : public SetPieceEvent {
 public:
  using SetPieceEvent::SetPieceEvent;
  const char* GetKindName() const override { return "EventNode_Goal"; }
  std::string GetNodeName() const override { return "EventNode_Goal"; }
  bool IsExistCreateMetaObj() const override { return true; }
  Dict CreateMetaObj() const override;
  void SetData_FromMetaObj(const Dict& record) override;
  // False when the record names a skill the scorer does not own.
  bool IsRestoreOk() const { return _is_restore_ok; }
  void onStartupResultDemo() override;
  // The goal sound, the base result step, then the score panel, the goal request and its
  // answer, the substitution and the kick-off; true once over.
  bool StepResultDemo() override;

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  enum class STEP { SOUND, BASE, SCORE_WAIT, WAIT_ANSWER, END };
  void SendGoalScore();
  void Finish();

  STEP _step = STEP::SOUND;
  SecondsWait _score_wait;
  Chara* _kick_off_chara = nullptr;
  std::shared_ptr<bool> _is_answered = std::make_shared<bool>(false);
  bool _is_restore_ok = true;
};

// Owner a player of the kicking side.
class EventNode_KickOff : public SetPieceEvent {
 public:
  using SetPieceEvent::SetPieceEvent;
  const char* GetKindName() const override { return "EventNode_KickOff"; }
  std::string GetNodeName() const override { return "EventNode_KickOff"; }
  bool IsExistCreateMetaObj() const override { return true; }
  void NotifyChangeChara(Chara* from, Chara* to) override;
  void onStartupEvent() override;
  Chara* GetChara1() const { return _chara_1; }
  Chara* GetChara2() const { return _chara_2; }

 protected:
  void OnPlayResultDemo() override;

 private:
  Chara* _chara_1 = nullptr;
  Chara* _chara_2 = nullptr;
};

}  // namespace LeagueGame2
