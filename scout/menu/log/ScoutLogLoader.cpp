/*
 * Fetches the history reply and loads the heroine icons in two stages. LoadResourceCoroutine
 * requests the first rows and records in _loadedRecordNum where it stopped;
 * UpdateLoadResourceCoroutine carries on from there and moves the mark only after a finished
 * batch. All icons go under one asset key, so waiting and releasing always concern the whole
 * group.
 */
#include "scout/menu/log/ScoutLogLoader.h"

#include <algorithm>
#include <memory>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaKeys.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "scout/menu/log/ScoutLogResponse.h"

namespace {

constexpr const char* kRequestKey = "LoadResponseCoroutine";

}  // namespace

engine::Routine ScoutLogLoader::LoadResponseCoroutine() {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(kRequestKey, Common::GetWebServerURL(kRequest));
  loader->StartRequest();
  // The lambda may hold loader by reference because the local lives in the coroutine's frame for
  // as long as the wait lasts.
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData(kRequestKey);
  // On failure _responseData stays empty, so IsNeedLoad remains true and the next opening asks the
  // server again.
  if (loader->IsError() || !response) {
    engine::LogWarning("ScoutLogLoader: the scout history did not arrive");
    co_return;
  }
  // The reply is copied because the loader that handed out the pointer is dropped when this
  // routine ends.
  _responseData = *response;
}

void ScoutLogLoader::StartLoadIcon(const ScoutLogResponseRecordData& row) {
  const StdChara::CharaPoseCostume look =
      StdChara::SplitPackedId(static_cast<int32_t>(row.ObjectData()._id));
  engine::Component* requester = GameLib::GameMgr::IsCreated()
                                     ? GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour()
                                     : nullptr;
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(
      requester, look._charaId, look._pose, look._costume, AssetKey);
}

bool ScoutLogLoader::IsLoadEnd() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(AssetKey);
}

engine::Routine ScoutLogLoader::LoadResourceCoroutine(const ScoutLogResponse* log) {
  const auto& rows = log->GetScoutLogResponseRecordDataList();
  // With 12 rows first is 12 and nothing is left for later; with 45 rows it is 30 and the other 15
  // wait for UpdateLoadResourceCoroutine.
  const std::size_t first = std::min(rows.size(), static_cast<std::size_t>(StartLoadCharaNum));
  _isNeedUpdateLoad = rows.size() > first;
  for (std::size_t i = 0; i < first; ++i) StartLoadIcon(rows[i]);
  _loadedRecordNum = first;
  DelaySprite::RequestLoadImg(ScoutLogDefine::COMMON_DELAY_SPRITE_NAME);
  DelaySprite::RequestLoadImg(ScoutLogDefine::SCOUT_DELAY_SPRITE_NAME);
  co_await engine::WaitUntil{[] { return IsLoadEnd() && !DelaySprite::isNowLoading(); }};
}

engine::Routine ScoutLogLoader::UpdateLoadResourceCoroutine(const ScoutLogResponse* log,
                                                            std::function<void()> refresh) {
  if (!_isNeedUpdateLoad) co_return;
  const auto& rows = log->GetScoutLogResponseRecordDataList();
  for (std::size_t i = _loadedRecordNum; i < rows.size(); ++i) {
    StartLoadIcon(rows[i]);
    // The batch ends at row indexes 39, 49 and so on. With 45 rows, rows 30 to 39 form one batch
    // and rows 40 to 44 are covered by the wait after the loop. A run cut off at row 43 leaves the
    // mark at 40, so the next one requests rows 40 to 43 again.
    if (i % UpdateLoadCharaNum == UpdateLoadCharaNum - 1) {
      co_await engine::WaitUntil{[] { return IsLoadEnd(); }};
      if (refresh) refresh();
      // The rows up to this one have their icons; a later run goes on after it.
      _loadedRecordNum = i + 1;
    }
    // Giving up the frame after each row spreads the requests out and gives the caller a point at
    // which to stop.
    co_await engine::NextFrame{};
  }
  co_await engine::WaitUntil{[] { return IsLoadEnd(); }};
  if (refresh) refresh();
  // Reached only when every row has loaded, so an interrupted run keeps the flag set and can be
  // resumed.
  _isNeedUpdateLoad = false;
  _loadedRecordNum = rows.size();
}

void ScoutLogLoader::Release() {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(AssetKey);
}
