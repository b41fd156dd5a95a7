/*
 * Builds a table of animation templates by name and turns them into ready units. The constructor
 * fills the table once, Setup loads a unit from it and leaves it hidden, and the static helpers
 * then set its end callback, show it, restart it or read its frames. On a unit that holds no
 * object or player these helpers do nothing or return 0.
 */
#include "scout/draw/production/ScoutPieceKit.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/view/load/SspTemplates.h"

ScoutPieceKit::ScoutPieceKit(engine::SceneObject* parent, std::string layer)
    : ScoutPieceKit(parent, std::move(layer), GameLib::GameAssetMgr::GetPath_ScoutSsp(SSP_ID)) {}

ScoutPieceKit::ScoutPieceKit(engine::SceneObject* parent, std::string layer,
                             std::string_view bundle_path)
    : _layer(std::move(layer)) {
  for (engine::SceneObject* obj : LeagueGame2::BuildSspTemplates(bundle_path, parent)) {
    // A later template of the same name replaces the earlier one. The table keeps bare pointers,
    // so the template objects must live as long as the kit is used.
    _templates[obj->name()] = obj;
  }
}

const engine::SceneObject* ScoutPieceKit::Find(const std::string& name) const {
  const auto it = _templates.find(name);
  return it == _templates.end() ? nullptr : it->second;
}

bool ScoutPieceKit::Setup(SSPUnit& unit, const std::string& name, float scale,
                          engine::SceneObject* view) const {
  const engine::SceneObject* source = Find(name);
  if (!source) {
    engine::LogWarning("ScoutPieceKit: the scout bundle has no animation " + name);
    return false;
  }
  unit.LoadFile_fromResourceObj(source, false, view);
  if (!unit._obj) return false;
  unit._obj->SetLocalPosition({0, 0, 0});
  if (!_layer.empty()) unit.SetLayer(_layer);
  if (unit._obj_ssp) unit._obj_ssp->SetLocalScale({scale, scale, scale});
  unit.SetActive(false);
  return true;
}

void ScoutPieceKit::SetEnd(SSPUnit& unit, EndFunc end) {
  if (engine::SpriteAnimation* player = unit._ssspr.get()) {
    player->SetPlayEndCallback(std::move(end));
  }
}

void ScoutPieceKit::Show(SSPUnit& unit, bool shown) {
  if (unit._obj) unit.SetActive(shown);
}

void ScoutPieceKit::Restart(SSPUnit& unit, int times, int anim) {
  if (!unit._obj) return;
  unit.SetActive(false);
  unit.SetActive(true);
  unit.AnimationPlay(anim, times, -1, 0.0f);
}

int ScoutPieceKit::CurrentFrame(const SSPUnit& unit) {
  const engine::SpriteAnimation* player = unit._ssspr.get();
  return player ? player->CurrentFrame() : 0;
}

int ScoutPieceKit::LastFrame(const SSPUnit& unit) {
  // A missing player also reads as 0, so code that divides by the last frame has to test it first.
  const engine::SpriteAnimation* player = unit._ssspr.get();
  return player ? player->LastFrame() : 0;
}
