#pragma once

// An event's cut-in on the shown match: the demo record the event picked for its name, built
// on a demo player of its own (its animations from the cut-in sources, its players, title and
// skill from the event), played on the match's cut-in stage. Without a record, or when the
// record's main animation is not loaded, it is the banner with the cut-in's details instead.
// It is given no damage to apply (the event's own draws have settled the stamina), so the
// shown match plays as the match without a window does.

#include <memory>
#include <string>

#include "match/presentation/demo/LeagueDemoPlayer.h"
#include "match/presentation/view/demo/DemoPlayerCutIn.h"

namespace LeagueGame2 {

class DemoPlayerLeague;
struct EventDemo;

class MatchDemoCutIn final : public LeagueCutIn {
 public:
  // `record` may be null; `layer` is the object layer of the animations.
  MatchDemoCutIn(DemoPlayerLeague& league, LeagueDemoPlayer_DATA* record, const EventDemo& demo,
                 bool is_loop, const std::string& layer, std::shared_ptr<BannerSlot> banner,
                 std::string text);
  ~MatchDemoCutIn() override;

  void Play() override { _cut.Play(); }
  void SetPause(bool pause) override { _cut.SetPause(pause); }
  void SetAnimPause(bool pause) override { _cut.SetAnimPause(pause); }
  bool IsAnimPauseOwn() const override { return _cut.IsAnimPauseOwn(); }
  void Clear() override { _cut.Clear(); }

  // One frame of `seconds` at the speed rate (the banner's clock).
  void Update(float seconds, float speed_rate) { _cut.Update(seconds, speed_rate); }
  bool IsEnd() const { return _cut.IsEnd(); }
  // Whether the banner stands in for the animations.
  bool IsStandIn() const { return _cut.IsStandIn(); }
  const LeagueDemoPlayer& GetDemoPlayer() const { return *_player; }

 private:
  std::unique_ptr<LeagueDemoPlayer> _player;
  DemoPlayerCutIn _cut;
};

}  // namespace LeagueGame2
