#pragma once

// The rental point fill: from a start to an end value over a fixed number of frames, through a
// list of thresholds. In repeat mode every threshold reached stands full for one frame and the
// fill goes on from the remainder; otherwise it rises past the first threshold to the end.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace League2Result {

class PointGauge {
 public:
  static constexpr int32_t CNT_MAX = 20;

  // Leading thresholds below the start are taken off start, end and the shown value.
  PointGauge(int32_t start_point, int32_t end_point, std::vector<int32_t> point_max_list,
             int32_t cnt_max, bool is_loop);

  void AddPointByCnt(int32_t add_cnt);
  void CulcOverMaxCnt(int32_t point);
  void CulcOverMaxPoint(int32_t point);
  // The fill at its end in one step.
  void Skip() { AddPointByCnt(_cnt_max); }
  bool IsEnd() const { return _cnt >= _cnt_max && !_is_over_max; }

  int32_t GetPoint() const { return _point; }
  int32_t GetOverMaxCnt() const { return _over_max_cnt; }
  bool IsOverMax() const { return _is_over_max; }
  // The threshold at the passed count; the last one past the list's end.
  int32_t GetMaxAt(int32_t index) const;

 private:
  int32_t _point = 0;
  int32_t _point_total = 0;
  int32_t _start_point = 0;
  int32_t _end_point = 0;
  std::vector<int32_t> _point_max_list;
  int32_t _cnt = 0;
  int32_t _cnt_max = 1;
  int32_t _start_over_max_cnt = 0;
  int32_t _over_max_cnt = 0;
  bool _is_over_max = false;
  bool _is_loop = false;
};

// The thresholds of the rental reward chain from the last reward id: each row's threshold in
// chain order until their sum passes the end value. The walk stops early (logged) at a missing
// row, a threshold of 0 or less, or an id met before, so a broken chain cannot loop.
struct RentalRewardStep {
  int32_t next_id = 0;
  int32_t max_point = 0;
};
std::vector<int32_t> BuildRentalThresholds(
    int32_t last_reward_id, int32_t end_point,
    const std::function<std::optional<RentalRewardStep>(int32_t id)>& row_of);

}  // namespace League2Result
