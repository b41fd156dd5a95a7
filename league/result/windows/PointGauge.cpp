/*
 * Turns a frame count into a shown point value and a count of passed thresholds, and walks a
 * reward chain to build the threshold list. Each step scales the frame count between start and
 * end, then compares the result with the threshold at the passed count. In repeat mode that count
 * also decides how much is subtracted from the running total, so it has to be current before the
 * remainder is taken.
 */
#include "league/result/windows/PointGauge.h"

#include <climits>
#include <set>
#include <string>

#include "engine/io/Log.h"

namespace League2Result {

PointGauge::PointGauge(int32_t start_point, int32_t end_point, std::vector<int32_t> point_max_list,
                       int32_t cnt_max, bool is_loop)
    : _point(start_point),
      _start_point(start_point),
      _end_point(end_point),
      _point_max_list(std::move(point_max_list)),
      // At least one frame: the fill divides by it.
      _cnt_max(cnt_max < 1 ? 1 : cnt_max),
      _is_loop(is_loop) {
  // Leading thresholds the start already lies past: the fill starts within the next one.
  for (int32_t max : _point_max_list) {
    if (max <= 0 || max >= _start_point) break;
    _start_point -= max;
    _end_point -= max;
    _point -= max;
    ++_start_over_max_cnt;
  }
  _point_total = _start_point;
}

int32_t PointGauge::GetMaxAt(int32_t index) const {
  if (_point_max_list.empty()) return INT32_MAX;
  if (index < 0) index = 0;
  const auto at = static_cast<std::size_t>(index);
  return at < _point_max_list.size() ? _point_max_list[at] : _point_max_list.back();
}

void PointGauge::CulcOverMaxCnt(int32_t point) {
  _over_max_cnt = 0;
  for (int32_t max : _point_max_list) {
    // Landing exactly on a threshold counts as passing it: 200 over {100, 100, 100} gives 2.
    point -= max;
    if (point < 0) break;
    ++_over_max_cnt;
  }
}

void PointGauge::CulcOverMaxPoint(int32_t point) {
  for (int32_t i = 0; i < _over_max_cnt && i < static_cast<int32_t>(_point_max_list.size()); ++i) {
    point -= _point_max_list[static_cast<std::size_t>(i)];
  }
  _point = point;
}

void PointGauge::AddPointByCnt(int32_t add_cnt) {
  _cnt += add_cnt;
  if (_cnt > _cnt_max) {
    _cnt = _cnt_max;
    CulcOverMaxCnt(_end_point);
  }
  _point_total = _start_point + static_cast<int32_t>(static_cast<int64_t>(_cnt) *
                                                     (_end_point - _start_point) / _cnt_max);
  if (_is_loop) {
    CulcOverMaxPoint(_point_total);
  } else {
    _point = _point_total;
  }
  // Past the last threshold there is nothing more to stand at.
  const bool has_threshold = _over_max_cnt < static_cast<int32_t>(_point_max_list.size());
  if ((!has_threshold || _point < GetMaxAt(_over_max_cnt)) && !_is_over_max) return;
  if (!_is_loop) {
    _over_max_cnt = 1;
    return;
  }
  if (_is_over_max) {
    _is_over_max = false;
    return;
  }
  // The frame is taken back so that the full gauge uses up one call without moving the fill. From
  // 0 to 250 over 20 frames with thresholds of 100, frame 8 reaches 100 and shows full; the next
  // call repeats frame 8 and shows 0, and frame 9 shows 12.
  _cnt -= add_cnt;
  _is_over_max = true;
  _point = GetMaxAt(_over_max_cnt);
  CulcOverMaxCnt(_point_total);
}

std::vector<int32_t> BuildRentalThresholds(
    int32_t last_reward_id, int32_t end_point,
    const std::function<std::optional<RentalRewardStep>(int32_t id)>& row_of) {
  std::vector<int32_t> list;
  std::set<int32_t> seen;
  int64_t sum = 0;
  int32_t id = last_reward_id;
  // Equality goes on: an end value of 200 over steps of 100 gives three thresholds, which leaves
  // one to fill towards.
  while (sum <= end_point) {
    const std::optional<RentalRewardStep> row = row_of(id);
    if (!row || row->max_point <= 0 || !seen.insert(id).second) {
      engine::LogWarning("League2Result: the rental reward chain stops at reward " +
                         std::to_string(id));
      break;
    }
    list.push_back(row->max_point);
    sum += row->max_point;
    id = row->next_id;
  }
  return list;
}

}  // namespace League2Result
