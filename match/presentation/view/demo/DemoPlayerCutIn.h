#pragma once

// A demo player's demo on the match's cut-in stage, so the stage's pause reaches its clock and
// animations (the developer demo player's, and each event cut-in's of the shown match). A demo
// that built no main animation (nothing was served for it) would end at once and be replayed
// every other frame; it shows its text on a banner instead and ends when the banner's hold
// time has run out at the game speed. A looping one (an input prompt) holds nothing up.

#include <memory>
#include <string>

#include "match/presentation/view/cutin/BannerCutIn.h"
#include "match/scene/cutin/LeagueCutInStage.h"

namespace LeagueGame2 {

class LeagueDemoPlayer;

class DemoPlayerCutIn final : public LeagueCutIn {
 public:
  // The demo must be set up; the banner shows `text` when it has no main animation.
  DemoPlayerCutIn(LeagueDemoPlayer& demo, std::shared_ptr<BannerSlot> banner, std::string text,
                  bool is_loop = false);

  void Play() override;
  void SetPause(bool pause) override;
  void SetAnimPause(bool pause) override;
  bool IsAnimPauseOwn() const override;
  void Clear() override;

  // One frame of `seconds` at the speed rate (the stand-in's clock).
  void Update(float seconds, float speed_rate) { _stand_in.Update(seconds, speed_rate); }
  bool IsEnd() const;
  // Whether the banner stands in for the animations.
  bool IsStandIn() const { return _is_stand_in; }

 private:
  LeagueDemoPlayer& _demo;
  BannerCutIn _stand_in;
  bool _is_stand_in;
  bool _is_loop;
};

}  // namespace LeagueGame2
