/*
 * Loads a background and an animation pack, plays two animations in turn and then changes to the
 * result level. InitScene starts LoadRoutine, whose last act sets the flag that IsStartSceneOK
 * reports; StartScene then plays the pass, PassStep the shot, and ShotStep loads the level. The
 * end of one step starts the next, and an animation that cannot play passes control on at once.
 */
#include "league/select/settings/LeagueGameSkipManager.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/settings/LeagueGameSkipConfirmBase.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace League {

PITCH_REGISTER_COMPONENT(LeagueGameSkipConfirmBase)

namespace {

// A view the layout brings with it.
constexpr const char* kLayoutViewPath = "SspParent/ssp_view";

}  // namespace

void LeagueGameSkipManager::Init() {
  _start_scene_chk = false;
  _end_scene_chk = true;
  _obj_ssp_parent = gameObject()->Find(SSP_PARENT_PATH);
  if (!_obj_ssp_parent) engine::LogWarning("LeagueGameSkipManager: no animation parent");
  // A view found in the layout is kept; LoadRoutine creates one only when this leaves the
  // reference empty.
  if (!_ssp_view_obj) _ssp_view_obj = gameObject()->Find(kLayoutViewPath);
}

void LeagueGameSkipManager::InitScene() {
  StartRoutine(LoadRoutine());
}

// The pack is requested only once the background is in, and the view is made while the pack loads.
// The start flag comes last because StartScene uses all three.
engine::Routine LeagueGameSkipManager::LoadRoutine() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  LoadBGAsset(ASSET_CTRL_KEY_BG);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY_BG)) co_await engine::NextFrame{};
  assets->StartLoadAsset_Ssp(this, SSP_ID, ASSET_CTRL_KEY_SSP);
  if (!_ssp_view_obj) {
    engine::SceneObject* view = SSPUnit::CreateSSPViewObj(_obj_ssp_parent.get());
    if (view) {
      view->SetWorldPosition({0, 0, 0});
      _ssp_view_obj = view;
    }
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY_SSP)) co_await engine::NextFrame{};
  _start_scene_chk = true;
}

void LeagueGameSkipManager::StartScene() {
  SetupBG();
  PlaySsp(PASS_NAME, &LeagueGameSkipManager::PassStep);
}

void LeagueGameSkipManager::PlaySsp(const char* name, void (LeagueGameSkipManager::*end)()) {
  _league_game_skip_ssp_name = name;
  // The animation may end after the manager has gone, so the callback tests this reference instead
  // of trusting a raw `this`.
  engine::ObjRef<LeagueGameSkipManager> self(this);
  const bool playing = SkipAnimation::Play(_ssp_league_game_skip, _obj_ssp_parent.get(),
                                           _ssp_view_obj.get(), name,
                                           [self, end](engine::SceneObject*) {
                                             if (self) (self.get()->*end)();
                                             return true;
                                           });
  // With nothing playing, no end callback will come, so the step is called here. If neither
  // animation exists, StartScene runs straight through PassStep and ShotStep to the level change.
  if (!playing) (this->*end)();
}

void LeagueGameSkipManager::PassStep() {
  // The finished pass is removed first because the shot is played through the same unit.
  _ssp_league_game_skip.Delete();
  PlaySsp(SHOOT_NAME, &LeagueGameSkipManager::ShotStep);
}

void LeagueGameSkipManager::ShotStep() {
  FadeManager::GetInstance()->LoadLevel("league_result", 0.2f, -0.2f, false);
}

void LeagueGameSkipManager::UpdateAfter() {
  SkipAnimation::HideNamePlate(_obj_ssp_parent.get());
}

void LeagueGameSkipManager::DestoryScene() {
  // The unit is deleted before the pack it was playing from is released.
  _ssp_league_game_skip.Delete();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(ASSET_CTRL_KEY_SSP);
  assets->ReleaseAsset(ASSET_CTRL_KEY_BG);
  CommonManager::DestoryScene();
}

void RegisterLeagueGameSkipScene() {
  PITCH_LINK_COMPONENT(LeagueGameSkipConfirmBase);
  engine::RegisterScene(LeagueGameSkipManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(LeagueGameSkipManager::SCENE_TEMPLATE);
    // Without the template the scene still runs on a bare object; Init then finds no animation
    // parent and logs a warning.
    if (!root) root = engine::CreateObject("LeagueGameSkipManager");
    root->AddComponent<LeagueGameSkipManager>();
  });
}

}  // namespace League
