/*
 * Runs the part of a box draw that both box scenes share, from request to loaded animations.
 * DrawAndLoad waits for the answer, hands it to the derived scene's ReadDraw, then loads the
 * bundle and builds the map last, so a null map tells callers that the draw has failed or is still
 * under way.
 */
#include "scout/draw/box/ScoutBoxScene.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/request/HttpLoader.h"
#include "scout/draw/box/ScoutBoxDraw.h"
#include "scout/draw/box/ScoutSspUnitMap.h"

namespace Scout {

ScoutBoxScene::ScoutBoxScene(const char* asset_key, const char* ssp_name,
                             const char* holder_name)
    : ScoutDrawSceneBase(asset_key, 0.2f), _ssp_name(ssp_name), _holder_name(holder_name) {}

ScoutBoxScene::~ScoutBoxScene() = default;

// `play` and `who` are used again after the first wait, so the caller keeps both alive until the
// routine ends.
engine::Routine ScoutBoxScene::DrawAndLoad(const GameLib::ScoutPlayData& play,
                                           bool free_and_discount, std::string_view who) {
  auto loader = ScoutBoxDraw::Start(play, free_and_discount);
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = ScoutBoxDraw::Answer(*loader, play, who);
  if (!response) co_return;
  ReadDraw(*response);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Ssp(this, _ssp_name, AssetKey());
  GameLib::GameAssetMgr* loads = assets.get();
  const char* key = AssetKey();
  co_await engine::WaitUntil{[loads, key] { return loads->IsEndLoadAsset(key); }};
  engine::SceneObject* holder = engine::CreateObject(_holder_name, gameObject());
  holder->SetActive(false);
  _templates = holder;
  _ssp_unit_map =
      std::make_unique<ScoutSspUnitMap>(holder, GameLib::GameAssetMgr::GetPath_ssp(_ssp_name));
}

void ScoutBoxScene::ReleasePieces() {
  if (_ssp_unit_map) _ssp_unit_map->DeleteSspUnitMap();
}

}  // namespace Scout
