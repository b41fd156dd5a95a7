// The status panel's small running heroine on its match record page, and the hub's calls
// for her bundles.

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/status/CharaStatus.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "navi/league/LeagueCharaSd.h"
#include "navi/status/SdCharaFigure.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/charamaster/CharaDataM.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using CharaStatusWindow::FigureType;

// The panel can be destroyed during the one-frame wait, so it is held by ObjRef and tested only
// after the wait, together with its load flag. The figure is only switched on here, not built.
engine::Routine ShowFigureRoutine(engine::ObjRef<CharaStatusInfo> panel) {
  co_await engine::NextFrame{};
  if (!panel || !panel->IsResourceLoad()) co_return;
  if (League::LeagueCharaSd* figure = panel->LeagueChara()) figure->gameObject()->SetActive(true);
}

}  // namespace

// Queues the animations, the figure and the uniform under one asset key, then sets _resource_load
// at once. The flag therefore means that loading was requested, not that it has finished; the
// other figure methods test only this.
void CharaStatusInfo::LoadResource(int32_t chara_id, const std::string& uniform_id,
                                   engine::Component* runner, const std::string& asset_key) {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  CharaStatusWindow::LoadFigureAnimations(runner, asset_key);
  assets->StartLoadAsset_CharaLeague(runner, chara_id, asset_key);
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  engine::Component* system = mgr ? mgr->GetSystemScenebehaviour() : nullptr;
  assets->StartLoadAsset_CharaUniform3(system ? system : runner, uniform_id, asset_key);
  _resource_load = true;
}

// Needs a bound figure and an earlier LoadResource call, and otherwise does nothing.
void CharaStatusInfo::SetSdChara(int32_t chara_id, const std::string& /*appearance_key*/) {
  League::LeagueCharaSd* figure = _league_chara.get();
  if (!figure || !_resource_load) return;
  CharaStatusWindow::BuildFigure(*figure, chara_id);
  // The handler is stored on the figure it acts on, so it keeps an ObjRef, not the raw pointer,
  // and looks the figure up again at each tap.
  engine::ObjRef<League::LeagueCharaSd> held(figure);
  figure->SetDecisionState(ButtonAction::State::NONE);
  figure->SetActionFunction([held] {
    if (League::LeagueCharaSd* shown = held.get()) CharaStatusWindow::TapFigure(*shown);
  });
}

void CharaStatusInfo::ReleaseSSP() {
  if (League::LeagueCharaSd* figure = _league_chara.get()) CharaStatusWindow::ReleaseFigure(*figure);
}

void CharaStatusInfo::PlayRecordFigure() {
  League::LeagueCharaSd* figure = _league_chara.get();
  if (!figure || !_resource_load) return;
  figure->ChangeAnimationType(FigureType::RUN);
  figure->PlaySdChara(FigureType::RUN, 0, 0, -1, 0.0f);
}

// The routine is started on the game manager's behaviour, not on this panel. Without a manager
// nothing is started and the figure keeps its present visibility.
void CharaStatusInfo::ShowFigureNextFrame() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (GameLib::GameMgrSceneBehaviour* system = mgr ? mgr->GetSystemScenebehaviour() : nullptr)
    system->StartRoutine(ShowFigureRoutine(engine::ObjRef<CharaStatusInfo>(this)));
}

void CharaStatus::LoadCharaStatusInfo(int32_t chara_id, engine::Component* runner,
                                      const std::string& asset_key) {
  CharaStatusInfo* info = _status_info.get();
  if (!info) return;
  // The uniform id comes from the master row, so without a row no load starts and _resource_load
  // keeps its value.
  const auto master = GameLib::GameMgr::GetCharaDataM(chara_id);
  if (!master) {
    engine::LogError("CharaStatus: no master row of heroine " + std::to_string(chara_id) +
                     " for the small heroine");
    return;
  }
  info->LoadResource(chara_id, CharaStatusWindow::FigureUniformId(*master), runner, asset_key);
}

void CharaStatus::ReleaseCharaStatusInfo() {
  if (CharaStatusInfo* info = _status_info.get()) info->ReleaseSSP();
}

}  // namespace Chara
