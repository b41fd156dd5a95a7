/*
 * Sends each request to the navigator's or the heroines' store and filters the lines by place and
 * period. LoadFile comes before any request for a heroine's lines.
 */
#include "navi/line/SerifDataManager.h"

#include "engine/io/Log.h"
#include "net/device/CrashReport.h"

bool SerifDataManager::LoadFile() {
  std::string error;
  if (_charaSerifDataManager.LoadFile(&error)) return true;
  engine::LogError("SerifDataManager.LoadFile: " + error);
  CrashReport::ReportLocalLogicalError("SerifDataManager.LoadFile", error);
  return false;
}

GameLib::SerifDataList* SerifDataManager::GetSerifDataList(int32_t chara_id, bool is_navi) {
  if (is_navi) return &_naviSerifDataManager.GetSerifDataList();
  return _charaSerifDataManager.GetSerifDataListByCharaId(chara_id);
}

SerifDataManager::Lines SerifDataManager::GetSerifData(int32_t chara_id, int32_t place) {
  Lines lines;
  GameLib::SerifDataList* list = GetSerifDataList(chara_id, IsNaviSerif(chara_id));
  if (!list) return lines;
  for (const auto& line : list->GetList()) {
    // The period is tested at each request, since a row can end while its list is kept.
    if ((place == -1 || line->_place == place) && line->IsEffective()) lines.push_back(line);
  }
  return lines;
}

void SerifDataManager::Release() {
  _naviSerifDataManager.Release();
  _charaSerifDataManager.Release();
}

void SerifDataManager::ReleaseInvalidData() {
  // The file index survives this, so the next request reads the heroine's block again.
  _charaSerifDataManager.Release();
  if (!_naviSerifDataManager.IsValid()) _naviSerifDataManager.Release();
}
