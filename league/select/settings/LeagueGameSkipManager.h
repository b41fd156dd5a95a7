#pragma once

// The scene "league_game_skip": the pass and shot production of a skipped league match, then
// the league result. It sends no request and takes no input of its own; no screen opens it
// (a skip with a ticket plays the same production inside the result scene).

#include "core/scene/CommonManager.h"
#include "display/anim/SSPUnit.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "league/select/settings/SkipAnimation.h"

namespace League {

class LeagueGameSkipManager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "league_game_skip";
  static constexpr const char* SCENE_TEMPLATE = "League/LeagueGameSkip";
  static constexpr const char* ASSET_CTRL_KEY_BG = "LeagueGameSkipManagerBg";
  static constexpr const char* ASSET_CTRL_KEY_SSP = "LeagueGameSkipManagerSsp";
  static constexpr const char* SSP_ID = SkipAnimation::SSP_ID;
  static constexpr const char* PASS_NAME = SkipAnimation::PASS_NAME;
  static constexpr const char* SHOOT_NAME = SkipAnimation::SHOOT_NAME;
  static constexpr const char* NAME_PLATE = SkipAnimation::NAME_PLATE;
  // The animation parent below the manager's object.
  static constexpr const char* SSP_PARENT_PATH = "SspParent";

  void InitScene() override;
  bool IsStartSceneOK() override { return _start_scene_chk; }
  void StartScene() override;
  void StartEndScene() override {}
  bool IsEndSceneOK() override { return _end_scene_chk; }
  void DestoryScene() override;
  void Init() override;
  void UpdateBefore() override {}
  void UpdateAfter() override;

  const SSPUnit& Unit() const { return _ssp_league_game_skip; }
  const std::string& PlayingName() const { return _league_game_skip_ssp_name; }
  engine::SceneObject* ViewObj() const { return _ssp_view_obj.get(); }

 private:
  engine::Routine LoadRoutine();
  // Loads and plays one animation of the pack; `end` follows its end, or at once when the
  // pack has no animation of that name.
  void PlaySsp(const char* name, void (LeagueGameSkipManager::*end)());
  void PassStep();
  void ShotStep();

  engine::ObjRef<engine::SceneObject> _obj_ssp_parent;
  engine::ObjRef<engine::SceneObject> _ssp_view_obj;
  SSPUnit _ssp_league_game_skip;
  std::string _league_game_skip_ssp_name;
  bool _start_scene_chk = false;
  bool _end_scene_chk = true;
};

// Registers the scene and its pop-up type.
void RegisterLeagueGameSkipScene();

}  // namespace League
