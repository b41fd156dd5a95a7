/*
 * Waits for pictures, then for the navigator's lines, with a fresh frame count for each.
 */
#include "navi/status/LookLoadWait.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "navi/navi/NaviChara.h"

engine::Routine WaitForLookLoads(std::string asset_key, int32_t limit) {
  int32_t frame = 0;
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(asset_key) && frame++ < limit)
    co_await engine::NextFrame{};
  // Only a failed limit test pushes the count past the limit: with 2, two waits, then 3.
  if (frame > limit)
    engine::LogWarning("look change: pictures of \"" + asset_key + "\" still loading");
  frame = 0;
  while (NaviChara::IsLoadingSerifData() && frame++ < limit) co_await engine::NextFrame{};
  if (frame > limit) engine::LogWarning("look change: the navigator's lines still loading");
}
