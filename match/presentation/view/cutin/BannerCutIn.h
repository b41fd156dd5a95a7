#pragma once

// A cut-in whose animations are not loaded: its text as a banner across the pitch, held for a
// fixed time at the game speed; without a text it shows nothing and ends at once. The cut-in
// stage drives it like any cut-in; an input prompt loops until it is replaced.

#include <memory>
#include <string>

#include "engine/scene/ObjRef.h"
#include "engine/text/TextLabel.h"
#include "match/scene/cutin/LeagueCutInStage.h"

namespace LeagueGame2 {

class BannerCutIn;

// The one banner object the screen's cut-ins share and the cut-in it shows now. A cut-in the
// stage releases after the screen (or its scene) has gone finds no banner and draws nothing.
struct BannerSlot {
  engine::ObjRef<engine::TextLabel> label;
  const BannerCutIn* shown_by = nullptr;
};

class BannerCutIn final : public LeagueCutIn {
 public:
  // One second of demo time at game speed 1.
  static constexpr float HOLD_SECONDS = 1.0f;

  BannerCutIn(std::shared_ptr<BannerSlot> banner, std::string text, bool is_loop);

  void Play() override;
  void SetPause(bool pause) override { _is_pause = pause; }
  void SetAnimPause(bool pause) override { _is_anim_pause = pause; }
  bool IsAnimPauseOwn() const override { return _is_anim_pause; }
  // Hides the banner only while it shows this cut-in (not a later one of the same name).
  void Clear() override;
  // Hides the banner whatever it shows: a cut-in with its own animations takes the screen.
  void TakeDown();

  // One frame of `seconds` at the speed rate.
  void Update(float seconds, float speed_rate);
  // A looping prompt never holds anything up.
  bool IsEnd() const { return _is_end || _is_loop; }

 private:
  std::shared_ptr<BannerSlot> _banner;
  std::string _text;
  bool _is_loop;
  float _left = 0.0f;
  bool _is_pause = false;
  bool _is_anim_pause = false;
  bool _is_end = true;
};

}  // namespace LeagueGame2
