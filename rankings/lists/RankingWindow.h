// The window of records a ranking list holds: which records to load when the list is pulled
// past its top or bottom, and where to put the list afterwards so the rows read stay in view.
#pragma once

#include <cstdint>

namespace Ranking {

struct RankingWindow {
  int32_t load_record_num = 20;    // records per window
  int32_t load_record_margin = 6;  // twice the visible rows
  int64_t total_record_num = 0;
  int64_t top = 0;     // index of the window's first record
  int64_t bottom = 0;  // the window's end as edge loading tracks it

  // The edge rule once the bar has moved: first_y is the first row's world y now, first_y_built
  // its y after the rows were built, rate the list's vertical rate (0 top, 1 bottom).
  bool IsScrollSide(float first_y, float first_y_built, float rate) const;
  // Moves the window a step down (rate not 0) or up (rate 0), clamps it against the list's
  // current entry count and returns the list rate to restore after the load.
  float Move(float rate, int64_t list_count);
  // Keeps the window inside [0, total).
  void Clamp(int64_t list_count);
  // The window's first index that labels the own record with its rank: own_index is the own
  // record's index in the answer, or -1 when no record is the user's.
  static int64_t OwnTop(int64_t ranking_no, int64_t own_index);
  // Records a window load asks for.
  int64_t RequestCount() const { return bottom - top; }
};

}  // namespace Ranking
