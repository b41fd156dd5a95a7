#include "scout/draw/production/ScoutProductionSaveData.h"

#include "core/game/GameMgr.h"
#include "data/scout/ScoutResultData.h"
#include "engine/math/Random.h"

namespace {

std::unique_ptr<ScoutProductionSaveData>& Instance() {
  static std::unique_ptr<ScoutProductionSaveData> instance;
  return instance;
}

}  // namespace

ScoutProductionSaveData& ScoutProductionSaveData::GetInstance() {
  auto& instance = Instance();
  if (!instance) instance = std::make_unique<ScoutProductionSaveData>();
  return *instance;
}

bool ScoutProductionSaveData::HasInstance() {
  return Instance() != nullptr;
}

void ScoutProductionSaveData::DisposeInstance() {
  Instance().reset();
}

std::vector<int32_t> ScoutProductionSaveData::ShuffleOrder(int32_t n, engine::Random& random) {
  std::vector<int32_t> pool;
  for (int32_t i = 0; i < n; ++i) pool.push_back(i);
  std::vector<int32_t> order;
  while (!pool.empty()) {
    const int32_t r = random.Range(0, static_cast<int32_t>(pool.size()));
    order.push_back(pool[static_cast<size_t>(r)]);
    pool.erase(pool.begin() + r);
  }
  return order;
}

void ScoutProductionSaveData::AddProductionCharaData(int32_t chara_id, bool is_get,
                                                     int32_t atari_level, bool is_gk, int32_t pose,
                                                     int32_t costume) {
  _productionList.push_back({chara_id, is_gk, is_get, atari_level, pose, costume});
  if (is_get) ++_scout_num;
}

const ScoutProductionSaveData::ProductionOneData* ScoutProductionSaveData::GetProductionOneData(
    int32_t k) const {
  const auto& result = GameLib::GameMgr::GetInstance()->ScoutResultData;
  if (!result || k < 0 || static_cast<size_t>(k) >= result->_getList.size()) return nullptr;
  const auto& drawn = result->_getList[static_cast<size_t>(k)];
  if (!drawn) return nullptr;
  for (const ProductionOneData& entry : _productionList) {
    if (entry._charaId == drawn->CharaId) return &entry;
  }
  return nullptr;
}

bool ScoutProductionSaveData::IsNowCharaAtari() const {
  const ProductionOneData* now = GetProductionOneData(_scout_cnt);
  return now && now->_atariLevel > 0;
}

bool ScoutProductionSaveData::GetIsAtari(size_t index) const {
  return index < _productionList.size() && _productionList[index]._atariLevel > 0;
}

int32_t ScoutProductionSaveData::GetNowAtariLv() const {
  for (const ProductionOneData& entry : _productionList) {
    if (entry._scout_flg && entry._atariLevel > 0) return 1;
  }
  return 0;
}

std::vector<int32_t> ScoutProductionSaveData::GetNotGetProductionIndexList() const {
  std::vector<int32_t> list;
  for (size_t i = 0; i < _productionList.size(); ++i) {
    if (!_productionList[i]._scout_flg) list.push_back(static_cast<int32_t>(i));
  }
  return list;
}
