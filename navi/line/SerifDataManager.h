#pragma once

// The one line store: a heroine's lines from the packed line file, the navigator's from its
// master (heroine id -1), each asked for by heroine and place and filtered by period.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "navi/line/CharaSerifDataManager.h"
#include "navi/line/NaviSerifDataManager.h"
#include "data/line/SerifData.h"
#include "foundation/singleton/Singleton.h"

class SerifDataManager : public Singleton<SerifDataManager> {
 public:
  using Lines = std::vector<std::shared_ptr<GameLib::SerifData>>;
  static constexpr int32_t NaviCharaId = -1;

  // Indexes the line file (on the master-load thread, before the main thread reads lines).
  // A missing or damaged file is logged and reported; heroines then have no lines.
  bool LoadFile();
  static bool IsNaviSerif(int32_t chara_id) { return chara_id == NaviCharaId; }
  // With the flag the navigator's lines in force, else the heroine's; none when she has no
  // block.
  GameLib::SerifDataList* GetSerifDataList(int32_t chara_id, bool is_navi);
  // The lines of the place (-1: every place) that are in their period now, in list order.
  Lines GetSerifData(int32_t chara_id, int32_t place);
  void Release();
  // At each scene change: the heroines' lines go, the master's once a waiting row started.
  void ReleaseInvalidData();

  NaviSerifDataManager _naviSerifDataManager;
  CharaSerifDataManager _charaSerifDataManager;
};
