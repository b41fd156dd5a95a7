#pragma once

// Helpers of the event tests on a real pitch: a seeded line-up, one event run up to its outcome
// without the queue run, and a window that records the cut-ins it is asked to play.

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/scene/LeaguePitch.h"
#include "match/sim/event/EventNode.h"
#include "match/sim/event/EventPresenter.h"
#include "tests/match/scene/HeadlessHalf.h"

namespace LeagueGame2::testing {

// Both sides of cards drawn from card_seed on the 4-4-2 slots, the user's side attacking
// right, semi-automatic; the first start-up error, or "".
inline std::string SetupSeededPitch(LeaguePitch& pitch, int32_t card_seed) {
  KstRandom values(card_seed);
  std::string error = pitch.CreateSide(false, SeededCards(11, 100, values));
  if (error.empty()) error = pitch.CreateSide(true, SeededCards(11, 200, values));
  if (!error.empty()) return error;
  pitch.SetupSides(Slots442(true), Slots442(false), true);
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
  return "";
}

// Queues the event, then takes it out again and runs it up to its outcome.
inline std::unique_ptr<EventNode> ExecuteQueued(LeaguePitch& pitch,
                                                std::unique_ptr<EventNode> event, Chara* owner,
                                                const std::vector<Chara*>& params) {
  pitch.PushEvent(std::move(event), 0, owner, params);
  std::unique_ptr<EventNode> e = pitch.GetEventQueue().PopEvent();
  e->StartupEvent();
  e->StartupUserInput();
  e->ExeEvent();
  return e;
}

// Records the cut-ins an event plays; everything is loaded and every cut-in ends at once.
class DemoLog : public EventPresenter {
 public:
  void LoadStartDemoResource(Chara&, int32_t) override {}
  bool IsLoadedStartDemoResource(const Chara&, int32_t) const override { return true; }
  void SetupDemoResource(Chara&) override {}
  void UnloadStartDemoResource(Chara&, int32_t) override {}
  void LoadStartDemoResource(const SkillDataActive&, int32_t) override {}
  bool IsLoadedStartDemoResource(const SkillDataActive&, int32_t) const override { return true; }
  void SetupDemoResource(const SkillDataActive&) override {}
  void UnloadStartDemoResource(const SkillDataActive&, int32_t) override {}
  int32_t GetDemoDataCount(const std::string&) const override { return 1; }
  void PlayDemo(const std::string& name, bool, int32_t) override { names.push_back(name); }
  void PlayInputDemo(const std::string&, bool, int32_t) override {}
  bool IsDemoEnd() const override { return true; }
  void HideCharaComment() override {}
  void PlayLeagueSe(const std::string&) override {}
  std::vector<std::string> names;
};

}  // namespace LeagueGame2::testing
