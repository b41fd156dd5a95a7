/*
 * Loads one character and a background, then ties two buttons to hop motions of the portrait.
 * InitScene shows the loading panel and starts a routine that waits for the HTTP loader; its end
 * sets the flag that IsStartSceneOK reports. The second step loads the assets under one key, and
 * once they are in, StartScene_Step2 sets up the scene and closes the panel.
 */
#include "debug/check/CheckActionManager.h"

#include "assets/load/GameAssetMgr.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "core/game/GameMgr.h"
#include "display/motion/TransUnit2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

PITCH_REGISTER_COMPONENT(CheckActionManager)

void RegisterCheckActionComponents() {
  PITCH_LINK_COMPONENT(CheckActionManager);
}

// A developer view that needs neither the install nor a log-in.
CheckActionManager::CheckActionManager() : _http_loader(std::make_shared<HttpLoader>()) {
  _install_start = false;
  _check_login = false;
}

CheckActionManager::~CheckActionManager() = default;

void CheckActionManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("naviChara", _navi_chara);
  reader.Bind("jumpBtn", _button_jump);
  reader.Bind("bowBtn", _button_bow);
  reader.Bind("shakeBtn", _button_shake);
  // The current member value is passed as the fallback, so a template names only the numbers it
  // wants to change.
  _chara_id = reader.GetInt("charaId", _chara_id);
  _costume = reader.GetInt("costume", _costume);
  _jump_pow = reader.GetFloat("jumpPow", _jump_pow);
  _jump_time = reader.GetFloat("jumpTime", _jump_time);
  _jump_num = reader.GetInt("jumpNum", _jump_num);
  _bow_pow = reader.GetFloat("bowPow", _bow_pow);
  _bow_time = reader.GetFloat("bowTime", _bow_time);
  _bow_num = reader.GetInt("bowNum", _bow_num);
}

void CheckActionManager::InitScene() {
  GameLib::GameMgr::GetInstance()->StartLoadingPanel();
  StartRoutine(LoadRoutine());
}

engine::Routine CheckActionManager::LoadRoutine() {
  _http_loader->Startup();
  _http_loader->StartRequest();
  // The routine reads members of this object after each wait, so it depends on the manager still
  // being there when it resumes.
  co_await engine::WaitUntil{[this] { return _http_loader->IsCmpAll(); }};
  _loaded = true;
}

void CheckActionManager::InitScene_Step2() {
  // Background and character share ASSET_CTRL_KEY, so a single end check and a single release
  // cover both.
  LoadBGAsset(ASSET_CTRL_KEY);
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Chara(this, _chara_id, 0, _costume,
                                                             ASSET_CTRL_KEY);
}

bool CheckActionManager::IsStartSceneOK_Step2() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY);
}

void CheckActionManager::StartScene_Step2() {
  SetupBG();
  ParamInit();
  GameLib::GameMgr::GetInstance()->EndLoadingPanel();
}

void CheckActionManager::DestoryScene() {
  // The release uses the same key as the loads; a load added under another key would need its own
  // release here.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  CommonManager::DestoryScene();
}

void CheckActionManager::ParamInit() {
  // The character id and costume must match those given to StartLoadAsset_Chara, or the portrait
  // would ask for assets that this scene did not load.
  if (NaviChara* navi = _navi_chara.get()) navi->SetChara(_chara_id, 0, _costume, 1, false, false);
  if (ButtonAction* jump = _button_jump.get()) {
    jump->SetDecisionState(ButtonAction::State::NONE);
    jump->SetActionFunction([this] { Hop(_jump_pow, _jump_time, _jump_num); });
  }
  if (ButtonAction* bow = _button_bow.get()) {
    bow->SetDecisionState(ButtonAction::State::NONE);
    // A negative hop: the portrait dips.
    bow->SetActionFunction([this] { Hop(-_bow_pow, _bow_time, _bow_num); });
  }
}

void CheckActionManager::Hop(float power, float time, int32_t count) {
  CharaBase* chara = _navi_chara ? _navi_chara->GetCharaBase() : nullptr;
  if (!chara) return;
  const TransUnit2D* trans = chara->GetTrans();
  // A press during a running motion is dropped, not queued, so hops never stack. With the defaults
  // the bow button arrives here as power -0.75, time 0.2, count 1.
  if (trans && trans->IsMotion()) return;
  chara->Jump(power, time, count);
}
