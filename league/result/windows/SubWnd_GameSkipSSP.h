#pragma once

// The skip animation of a match skipped with a ticket: a pass, then a shot, from the pack the
// scene's start loaded; then the due story, else the skip result window. The back key is off
// while it plays.

#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "league/result/League2ResultSubWnd.h"
#include "league/select/settings/SkipAnimation.h"

namespace League2Result {

class SubWnd_GameSkipSSP : public SubWnd {
 public:
  static constexpr const char* SSP_ID = League::SkipAnimation::SSP_ID;
  static constexpr const char* PASS_NAME = League::SkipAnimation::PASS_NAME;
  static constexpr const char* SHOOT_NAME = League::SkipAnimation::SHOOT_NAME;

  // The first call makes the view and plays; later calls do nothing.
  void StartWnd() override;
  void UpdateLeagueGameSkip();
  bool AnimationAlready_LeagueGameSkipPassComp(engine::SceneObject* control);
  void DeleteSSP();

  const SSPUnit& Unit() const { return _league_game_skip_ssp; }

 private:
  // Loads and plays one animation of the pack with `end` after it; false when the pack has
  // none of that name, so the caller goes on without it.
  bool PlaySsp(const char* name, bool (SubWnd_GameSkipSSP::*end)(engine::SceneObject*));
  bool AnimationAlready_LeagueGameSkipShootComp(engine::SceneObject* control);

  SSPUnit _league_game_skip_ssp;
  engine::ObjRef<engine::SceneObject> _league_game_skip_ssp_view_obj;
};

}  // namespace League2Result
