/*
 * Collects the heroines whose lines will be needed, works out which voice types those lines use
 * and loads the sets under one shared key. AddLoadData fills the list and LoadSerifData consumes
 * it. IsEndLoad is true before that routine starts as well as after it ends, so polling makes
 * sense only once the routine is running.
 */
#include "navi/preload/CharaVoiceLoader.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "navi/line/SerifDataManager.h"
#include "core/game/GameMgr.h"
#include "core/stores/LoginUserExtras.h"

void CharaVoiceLoader::AddLoadData(int32_t chara_id, int32_t pose, int32_t costume, int32_t place,
                                   bool is_navi) {
  // The values follow the struct's field order, costume before pose, the reverse of the
  // parameters.
  const LoadCharaData entry{chara_id, costume, pose, place, is_navi};
  if (std::find(_load_chara_data_list.begin(), _load_chara_data_list.end(), entry) ==
      _load_chara_data_list.end())
    _load_chara_data_list.push_back(entry);
}

std::vector<int32_t> CharaVoiceLoader::CalcVoiceTypeList(const LoadCharaData& entry) {
  std::vector<int32_t> types;
  const GameLib::SerifDataList* lines =
      SerifDataManager::GetInstance()->GetSerifDataList(entry._chara_id, entry._is_navi_serif);
  if (!lines) return types;
  for (const auto& line : lines->_serifDataList) {
    // An entry with place -1 takes the heroine's lines from every place.
    if (entry._place_id != -1 && line->_place != entry._place_id) continue;
    if (!line->IsEffective() || !line->_serifVoiceData) continue;
    const int32_t type = line->_serifVoiceData->_voiceType;
    if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  }
  return types;
}

engine::Routine CharaVoiceLoader::LoadSerifData(engine::Component* runner) {
  if (_load_chara_data_list.empty()) co_return;
  _is_loading = true;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const LoadCharaData& entry : _load_chara_data_list) {
    const GameLib::SpecialUserData* special =
        GameLib::GameMgr::GetInstance()->GetSpecialUserData(entry._chara_id);
    // Types 4 and 5 pass this id on; a heroine without special user data gets -1.
    const int32_t user_id = special ? special->_user_id : -1;
    for (int32_t type : CalcVoiceTypeList(entry)) {
      switch (type) {
        case 3:
          assets->StartLoadAsset_CharaVoice3(runner, entry._chara_id, entry._costume, kLoadKey, {});
          break;
        case 4:
          assets->StartLoadAsset_CharaVoice4(runner, entry._chara_id, entry._costume, user_id,
                                             kLoadKey, {});
          break;
        case 5:
          assets->StartLoadAsset_CharaVoice5(runner, entry._chara_id, user_id, kLoadKey, {});
          break;
        default:
          assets->StartLoadAsset_CharaVoice(runner, entry._chara_id, type, kLoadKey, {});
          break;
      }
    }
  }
  // Emptied before the first wait, so an entry added while these loads run stays listed for the
  // next call.
  _load_chara_data_list.clear();
  // Polled frame by frame: loads already ended cost no frame.
  while (!assets->IsEndLoadAsset(kLoadKey)) co_await engine::NextFrame{};
  _is_loading = false;
}
