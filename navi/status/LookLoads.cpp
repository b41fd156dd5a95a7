/*
 * Turns an appearance key into a pose and costume, starts the picture and line loads for them, and
 * waits for both in turn. Callers use Of, Start and Wait in that order, with the same asset key
 * for the last two.
 */
#include "navi/status/LookLoads.h"

#include "assets/load/GameAssetMgr.h"
#include "data/chara/CharaKeys.h"
#include "engine/io/Log.h"
#include "foundation/record/Value.h"
#include "navi/navi/NaviChara.h"

namespace LookLoads {

Look Of(std::string_view appearance_key) {
  const Dict look = StdChara::CharaAppearance(appearance_key);
  const auto read = [&look](const char* key) {
    const Value* value = look.Find(key);
    return value ? value->TryGetInt32().value_or(0) : 0;
  };
  return {read("pose"), read("costume")};
}

void Start(engine::Component* runner, int32_t chara_id, Look look, const std::string& asset_key) {
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Chara(runner, chara_id, look.pose,
                                                             look.costume, asset_key);
  NaviChara::CharaLoadData entry;
  entry._charaId = chara_id;
  entry._pose = look.pose;
  entry._costume = look.costume;
  NaviChara::LoadSerifData(runner, {entry});
}

// Takes the key by value, since the routine reads it after suspending.
engine::Routine Wait(std::string asset_key, int32_t limit) {
  int32_t frame = 0;
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(asset_key) && frame++ < limit)
    co_await engine::NextFrame{};
  // A finished load skips the increment, so the count passes the limit only on a timeout.
  if (frame > limit)
    engine::LogWarning("look change: pictures of \"" + asset_key + "\" still loading");
  frame = 0;
  while (NaviChara::IsLoadingSerifData() && frame++ < limit) co_await engine::NextFrame{};
  if (frame > limit) engine::LogWarning("look change: the navigator's lines still loading");
}

}  // namespace LookLoads
