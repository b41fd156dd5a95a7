#include "assets/load/CharaAssetLoads.h"

#include <algorithm>
#include <cstdio>

#include "assets/load/GameAssetMgr.h"
#include "core/GameMgr.h"
#include "core/GameMgrSceneBehaviour.h"
#include "engine/scene/Component.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

std::string IconKey(const CharaAssetLoads::CardLook& look) {
  char key[40];
  std::snprintf(key, sizeof key, "%04d%02d%02d", look.chara_id, look.pose, look.costume);
  return key;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

engine::Component* CharaAssetLoads::Runner(engine::Component* fallback) {
  engine::Component* sys = GameMgr::GetInstance()->GetSystemScenebehaviour();
  return sys ? sys : fallback;
}

void CharaAssetLoads::StartLoad_CharaIcon(engine::Component* runner) {
  if (_loading_chara_icon) {
    _reloading_chara_icon = true;
    return;
  }
  _reloading_chara_icon = false;
  engine::Component* host = Runner(runner);
  auto mgr = GameAssetMgr::GetInstance();
  for (const CardLook& look : _owned_cards ? _owned_cards() : std::vector<CardLook>{}) {
    const std::string key = IconKey(look);
    if (Holds(load_chara_icon_list_, key)) continue;
    mgr->StartLoadAsset_CharaIcon2(host, look.chara_id, look.pose, look.costume, kCharaIconKey,
                                   kIconPrio);
    load_chara_icon_list_.push_back(key);
    _loading_chara_icon = true;
  }
  if (!_loading_chara_icon) return;
  if (!host) {
    engine::LogError("StartLoad_CharaIcon: nothing runs the wait routine");
    return;
  }
  host->StartRoutine(WaitIcon(GetInstance(), runner));
}

engine::Routine CharaAssetLoads::WaitIcon(std::shared_ptr<CharaAssetLoads> self,
                                          engine::Component* runner) {
  co_await engine::WaitUntil{
      [] { return GameAssetMgr::GetInstance()->IsEndLoadAsset(kCharaIconKey); }};
  self->_loading_chara_icon = false;
  if (self->_reloading_chara_icon) self->StartLoad_CharaIcon(runner);
}

void CharaAssetLoads::ReleaseCharaIcon() {
  GameAssetMgr::GetInstance()->GetAssetBank().DeleteAsset_forCategory(kCharaIconKey);
  load_chara_icon_list_.clear();
}

void CharaAssetLoads::StartLoad_CharaLeague(int32_t a_chara_id, engine::Component* runner) {
  StartLoad_CharaLeague(std::vector<int32_t>{a_chara_id}, runner);
}

void CharaAssetLoads::StartLoad_CharaLeague(const std::vector<int32_t>& a_chara_list,
                                            engine::Component* runner) {
  if (_loading_chara_league) {
    _reloading_chara_league = true;
    _reloading_chara_league_list.insert(_reloading_chara_league_list.end(), a_chara_list.begin(),
                                        a_chara_list.end());
    return;
  }
  _reloading_chara_league = false;
  _reloading_chara_league_list.clear();
  engine::Component* host = Runner(runner);
  auto mgr = GameAssetMgr::GetInstance();
  for (int32_t chara_id : a_chara_list) {
    if (Holds(load_chara_league_list, chara_id)) continue;
    mgr->StartLoadAsset_CharaLeague_Sub(host, chara_id, kCharaLeagueKey);
    load_chara_league_list.push_back(chara_id);
    _loading_chara_league = true;
  }
  if (!_loading_chara_league) return;
  if (!host) {
    engine::LogError("StartLoad_CharaLeague: nothing runs the wait routine");
    return;
  }
  host->StartRoutine(WaitLeague(GetInstance(), runner));
}

engine::Routine CharaAssetLoads::WaitLeague(std::shared_ptr<CharaAssetLoads> self,
                                            engine::Component* runner) {
  co_await engine::WaitUntil{
      [] { return GameAssetMgr::GetInstance()->IsEndLoadAsset(kCharaLeagueKey); }};
  self->_loading_chara_league = false;
  if (self->_reloading_chara_league) {
    const std::vector<int32_t> again = self->_reloading_chara_league_list;
    self->StartLoad_CharaLeague(again, runner);
  }
}

void CharaAssetLoads::ReleaseCharaLeague() {
  GameAssetMgr::GetInstance()->GetAssetBank().DeleteAsset_forCategory(kCharaLeagueKey);
  load_chara_league_list.clear();
}

}  // namespace GameLib
