#pragma once

// What one production shows: the entries in their on-screen order (slot n shows entry n - 1)
// and the reveal counter. One production at a time; dropped when the scene goes, so a second
// draw starts from an empty state.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Random;
}

class ScoutProductionSaveData {
 public:
  struct ProductionOneData {
    int32_t _charaId = 0;
    bool _gk_flgs = false;
    bool _scout_flg = false;
    int32_t _atariLevel = 0;
    int32_t _pose = 0;
    int32_t _costume = 0;
  };

  static ScoutProductionSaveData& GetInstance();
  static bool HasInstance();
  static void DisposeInstance();

  // A uniform permutation of 0 .. n - 1: each step takes a random index out of the pool left.
  static std::vector<int32_t> ShuffleOrder(int32_t n, engine::Random& random);

  void AddProductionCharaData(int32_t chara_id, bool is_get, int32_t atari_level, bool is_gk,
                              int32_t pose, int32_t costume);
  const std::vector<ProductionOneData>& GetProductionList() const { return _productionList; }
  int32_t GetScoutNum() const { return _scout_num; }
  int32_t GetScoutCnt() const { return _scout_cnt; }
  void NextScout() { ++_scout_cnt; }

  // Reveal k shows the first entry, in slot order, of the k-th drawn heroine of the result
  // held by the game manager; none when no entry has her.
  const ProductionOneData* GetProductionOneData(int32_t k) const;
  bool IsNowCharaAtari() const;
  bool GetIsAtari(size_t index) const;
  // 1 when a drawn entry is lucky (the titan's chance needs one), else 0.
  int32_t GetNowAtariLv() const;
  std::vector<int32_t> GetNotGetProductionIndexList() const;

 private:
  std::vector<ProductionOneData> _productionList;
  int32_t _scout_cnt = 0;
  int32_t _scout_num = 0;
};
