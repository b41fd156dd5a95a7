// The shown match's start-up loads over the asset manager.

#include "match/presentation/view/load/MatchAssetLoad.h"

#include <algorithm>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "match/presentation/view/PitchPlayers.h"

namespace LeagueGame2 {

using Kind = LeagueAssetLoadItem::Kind;

MatchAssetLoad::MatchAssetLoad(engine::SceneObject* parent) : _loads("AssetLoad", parent) {}

void MatchAssetLoad::StartLoad(const std::vector<LeagueAssetLoadItem>& items,
                               const std::string& ctrl_key) {
  engine::Component* runner = _loads.Hold(ctrl_key);
  if (runner == nullptr) {
    engine::LogError("MatchAssetLoad: the screen has gone; nothing loaded");
    return;
  }
  _is_end_told = false;
  // A heroine on several cards is loaded once: a voice set is fetched for each ask until one
  // of them has written it, so asking again would download it again.
  std::vector<LeagueAssetLoadItem> started;
  for (const LeagueAssetLoadItem& item : items) {
    if (std::find(started.begin(), started.end(), item) != started.end()) continue;
    started.push_back(item);
    StartItem(runner, item, ctrl_key);
  }
  // The screen's own: the figure the pitch's players run as.
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Ssp(runner, PitchPlayers::FIGURE_BUNDLE,
                                                           ctrl_key);
}

// The match holds everything under its own key: the cut-ins it plays stay in memory, and the
// central manager's icons and league data are joined there rather than under its keys.
void MatchAssetLoad::StartItem(engine::Component* runner, const LeagueAssetLoadItem& item,
                               const std::string& key) {
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  switch (item.kind) {
    case Kind::LEAGUE_SSP_ALL:
      mgr->StartLoadAsset_LeagueSSPAll(runner, key);
      break;
    case Kind::LEAGUE_BG:
      mgr->StartLoadAsset_LeagueBg(runner, item.id, key);
      break;
    case Kind::OWNED_CHARA_ICONS:
      // The owned cards come from the game manager; there is none on a bare screen.
      if (!GameLib::GameMgr::IsCreated()) break;
      for (const auto& look : GameLib::CharaAssetLoads::GetInstance()->OwnedCards())
        mgr->StartLoadAsset_CharaIcon(runner, look.chara_id, look.pose, look.costume, key);
      break;
    case Kind::CHARA_ICON:
      mgr->StartLoadAsset_CharaIcon(runner, item.id, item.pose, item.costume, key);
      break;
    case Kind::CHARA_CUTIN_TO_DISK:
      mgr->StartLoadAsset_CharaCutin(runner, item.id, item.pose, item.costume, key);
      break;
    case Kind::CHARA_VOICE:
      mgr->StartLoadAsset_CharaVoice(runner, item.id, item.type, key, {});
      break;
    case Kind::CHARA_VOICE3:
      mgr->StartLoadAsset_CharaVoice3(runner, item.id, item.costume, key, {});
      break;
    case Kind::CHARA_LEAGUE:
    case Kind::CHARA_LEAGUE_DATA:
      mgr->StartLoadAsset_CharaLeague(runner, item.id, key);
      break;
  }
}

bool MatchAssetLoad::IsLoadEnd() const {
  const bool is_end = _loads.IsAllEnd();
  if (is_end && !_loads.GetKeys().empty() && !_is_end_told) {
    _is_end_told = true;
    if (_on_load_end) _on_load_end();
  }
  return is_end;
}

void MatchAssetLoad::Release(const std::string& ctrl_key) {
  _loads.Release(ctrl_key);
}

}  // namespace LeagueGame2
