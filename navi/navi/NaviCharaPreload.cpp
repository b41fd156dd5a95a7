// The navigator's preload: the portrait bundles and voice sets of the lines a screen may
// show, the end of it, and the release and hiding at the scene's end.
#include <algorithm>
#include <memory>

#include "assets/load/GameAssetMgr.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "navi/preload/CharaVoiceLoader.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

// The result is true in both cases, so the end of the load is told by IsLoadingSerifData alone.
// The flag goes up before the routine starts and comes down at once when there is no active
// runner, so that a screen waiting on it does not wait forever.
bool NaviChara::LoadSerifData(engine::Component* runner, std::vector<CharaLoadData> entries) {
  _is_loading = true;
  if (!runner || !runner->gameObject()->activeInHierarchy()) {
    engine::LogError("NaviChara.LoadSerifData: no active runner for the preload");
    _is_loading = false;
    return true;
  }
  runner->StartRoutine(LoadAssetSerifData(runner, std::move(entries)), "LoadAssetSerifData");
  return true;
}

engine::Routine NaviChara::LoadAssetSerifData(engine::Component* runner,
                                              std::vector<CharaLoadData> entries) {
  std::vector<int32_t> users_heroines;
  for (const CharaLoadData& entry : entries)
    if (entry._isUsersChara) users_heroines.push_back(entry._charaId);
  std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>> cards;
  if (!users_heroines.empty())
    cards = GameLib::GameMgr::GetInstance()->GetCharaDataArray_fromCharaId(&users_heroines);
  auto voices = std::make_shared<CharaVoiceLoader>();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  auto store = SerifDataManager::GetInstance();
  for (CharaLoadData& entry : entries) {
    if (entry._isUsersChara) {
      // A heroine without a card keeps the pose and costume given in the entry.
      if (const auto card = cards.find(entry._charaId); card != cards.end() && card->second) {
        entry._pose = card->second->_pose;
        entry._costume = card->second->_costume;
      }
    }
    // The place filters only entries without a heroine; an entry for a heroine covers her lines of
    // every place.
    const int32_t place = entry._charaId == -1 ? entry._placeId : -1;
    const GameLib::SerifDataList* lines =
        store->GetSerifDataList(entry._charaId, entry._isNaviChara);
    if (!lines) continue;
    std::vector<int32_t> speakers, codes;
    for (const auto& line : lines->_serifDataList) {
      if ((place != -1 && line->_place != place) || !line->IsEffective()) continue;
      if (std::find(speakers.begin(), speakers.end(), line->_chara_id) != speakers.end()) continue;
      speakers.push_back(line->_chara_id);
      NaviCharaDefs::Appearance look{entry._charaId, entry._pose, entry._costume};
      int32_t portrait = line->_chara_id;
      if (NaviCharaDefs::IsAppearanceCode(line->_chara_id)) {
        look = NaviCharaDefs::SplitAppearanceCode(line->_chara_id);
      } else {
        // Plain ids are packed like the codes: heroine 12 in pose 1 and costume 2 gives 120102.
        // With that pose and costume, a line for 1234 and one for 12340102 become the same code,
        // and the bundle is asked for once within the entry.
        portrait = line->_chara_id * 10000 + entry._pose * 100 + entry._costume;
      }
      if (std::find(codes.begin(), codes.end(), portrait) == codes.end()) codes.push_back(portrait);
      voices->AddLoadData(look.chara, look.pose, look.costume, place, entry._isNaviChara);
    }
    for (int32_t code : codes) {
      const auto look = NaviCharaDefs::SplitAppearanceCode(code);
      assets->StartLoadAsset_Chara(runner, look.chara, look.pose, look.costume, bundle_loead_key);
    }
  }
  engine::Routine voice_loads = voices->LoadSerifData(runner);
  co_await voice_loads;
  // Polled frame by frame: bundles already loaded cost no frame.
  while (!assets->IsEndLoadAsset(bundle_loead_key)) co_await engine::NextFrame{};
  // Cleared last, so a screen polling the flag goes on only when voice sets and bundles are both
  // done.
  _is_loading = false;
}

// Navigators are hidden before the bundles loaded for their portraits are released. The key must
// stay the one the preload loads under.
void NaviChara::ReleaseAssetSerifData() {
  DisableChara();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(bundle_loead_key);
}

void NaviChara::DisableChara() {
  for (const auto& navi : _navi_chara_list)
    if (NaviChara* shown = navi.get()) shown->gameObject()->SetActive(false);
  // With the list emptied, a later call reaches a navigator only after she has registered again,
  // as SetSerifForList makes her do.
  _navi_chara_list.clear();
}
