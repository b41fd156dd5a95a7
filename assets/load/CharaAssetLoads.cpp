/*
 * Requests bundles for owned cards and listed characters through the asset manager. Icon and
 * league loads take the same path: skip what their list already holds, start the rest under a
 * fixed key, then let a routine wait for that key, clear the loading flag and run again if a call
 * came in meanwhile. The release methods drop key and list together. StartLoad_Chara shares only
 * the card list and keeps no state between calls.
 */
#include "assets/load/CharaAssetLoads.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"

namespace GameLib {

namespace {

// "{0:D4}{1:D2}{2:D2}" of heroine, pose and costume.
std::string CharaKey(int32_t chara_id, int32_t pose, int32_t costume) {
  // Three 32-bit numbers take at most 11 characters each with their sign, so 40 bytes hold every
  // key. Character 12, pose 1, costume 2 gives "00120102".
  char key[40];
  std::snprintf(key, sizeof key, "%04d%02d%02d", chara_id, pose, costume);
  return key;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Waits until every load under `key` has ended, then runs `done`.
engine::Routine WaitLoads(const char* key, std::function<void()> done) {
  // The routine keeps only the pointer to the key, so the text must live until the wait ends; both
  // callers pass static constants.
  co_await engine::WaitUntil{[key] { return GameAssetMgr::GetInstance()->IsEndLoadAsset(key); }};
  done();
}

// Starts the wait for the loads just begun under `key` on `host`; without a host nothing can
// wait.
void StartWait(engine::Component* host, const char* caller, const char* key,
               std::function<void()> done) {
  if (!host) {
    engine::LogError(std::string(caller) + ": nothing runs the wait routine");
    return;
  }
  host->StartRoutine(WaitLoads(key, std::move(done)));
}

}  // namespace

std::vector<CharaAssetLoads::CardLook> CharaAssetLoads::OwnedCards() const {
  if (_owned_cards) return _owned_cards();
  std::vector<CardLook> cards;
  for (const auto& [man_id, card] : GameMgr::GetInstance()->GetCharaDataArray()) {
    if (!card) continue;
    CardLook look{card->_chara_id, card->_pose, card->_costume, card->_man_id, {}};
    // The costume worn now overrides the card's own pose and costume, which stand only when none
    // is set.
    if (const auto& worn = card->_now_appearance_user_data) {
      look.pose = worn->_pose;
      look.costume = worn->_costume;
    }
    for (const auto& [key, owned] : card->_appearance_data)
      if (owned) look.appearances.push_back({owned->_pose, owned->_costume});
    cards.push_back(std::move(look));
  }
  return cards;
}

engine::Component* CharaAssetLoads::Runner(engine::Component* fallback) {
  engine::Component* sys = GameMgr::GetInstance()->GetSystemScenebehaviour();
  return sys ? sys : fallback;
}

void CharaAssetLoads::StartLoad_CharaIcon(engine::Component* runner) {
  // Only a flag is kept, because the repeat run reads the owned cards afresh.
  if (_loading_chara_icon) {
    _reloading_chara_icon = true;
    return;
  }
  _reloading_chara_icon = false;
  engine::Component* host = Runner(runner);
  auto mgr = GameAssetMgr::GetInstance();
  for (const CardLook& look : OwnedCards()) {
    const std::string key = CharaKey(look.chara_id, look.pose, look.costume);
    // The list outlives the call, so a later run loads just the new looks, and two cards with the
    // same look share one load.
    if (Holds(load_chara_icon_list_, key)) continue;
    mgr->StartLoadAsset_CharaIcon2(host, look.chara_id, look.pose, look.costume, kCharaIconKey,
                                   kIconPrio);
    load_chara_icon_list_.push_back(key);
    _loading_chara_icon = true;
  }
  if (!_loading_chara_icon) return;
  StartWait(host, "StartLoad_CharaIcon", kCharaIconKey, [self = GetInstance(), runner] {
    // The flag must fall before the repeat call, which would otherwise take the early return and
    // load nothing.
    self->_loading_chara_icon = false;
    if (self->_reloading_chara_icon) self->StartLoad_CharaIcon(runner);
  });
}

void CharaAssetLoads::ReleaseCharaIcon() {
  GameAssetMgr::GetInstance()->GetAssetBank().DeleteAsset_forCategory(kCharaIconKey);
  // Without this the next load would skip looks whose hold was just given up.
  load_chara_icon_list_.clear();
}

void CharaAssetLoads::StartLoad_CharaLeague(int32_t a_chara_id, engine::Component* runner) {
  StartLoad_CharaLeague(std::vector<int32_t>{a_chara_id}, runner);
}

void CharaAssetLoads::StartLoad_CharaLeague(const std::vector<int32_t>& a_chara_list,
                                            engine::Component* runner) {
  // Unlike the icons, these ids come from the caller and cannot be worked out again, so calls made
  // during a load add theirs to one list.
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
  StartWait(host, "StartLoad_CharaLeague", kCharaLeagueKey, [self = GetInstance(), runner] {
    self->_loading_chara_league = false;
    if (self->_reloading_chara_league) {
      // The copy is needed: the call takes its list by reference and clears the member before
      // reading it, so passing the member itself would load nothing.
      const std::vector<int32_t> again = self->_reloading_chara_league_list;
      self->StartLoad_CharaLeague(again, runner);
    }
  });
}

void CharaAssetLoads::ReleaseCharaLeague() {
  GameAssetMgr::GetInstance()->GetAssetBank().DeleteAsset_forCategory(kCharaLeagueKey);
  load_chara_league_list.clear();
}

void CharaAssetLoads::StartLoad_Chara(const std::string& a_ctrl_key,
                                      const std::optional<std::vector<int32_t>>& a_man_id_list,
                                      bool a_appearance_all, engine::Component* runner) {
  engine::Component* host = Runner(runner);
  auto mgr = GameAssetMgr::GetInstance();
  std::vector<std::string> requested;
  for (const CardLook& card : OwnedCards()) {
    // No list means every card, while an empty list matches none.
    if (a_man_id_list && !Holds(*a_man_id_list, card.man_id)) continue;
    const Appearance worn{card.pose, card.costume};
    for (const Appearance& look : card.appearances) {
      // The worn costume is found among the owned ones, so a look missing from the card's
      // appearances is not requested.
      if (!a_appearance_all && look != worn) continue;
      std::string key = CharaKey(card.chara_id, look.pose, look.costume);
      // Covers this call only: two cards of one character with the same look ask once.
      if (Holds(requested, key)) continue;
      requested.push_back(std::move(key));
      mgr->StartLoadAsset_Chara_Sub(host, card.chara_id, look.pose, look.costume, a_ctrl_key);
    }
  }
}

}  // namespace GameLib
