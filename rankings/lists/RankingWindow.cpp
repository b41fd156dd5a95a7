/*
 * Decides when a ranking list needs other records and moves its window of indexes. After
 * IsScrollSide reports an edge, Move shifts top and bottom, and Clamp pulls them back into range.
 */
#include "rankings/lists/RankingWindow.h"

namespace Ranking {

bool RankingWindow::IsScrollSide(float first_y, float first_y_built, float rate) const {
  if (first_y < first_y_built && top > 0) return true;
  if (rate != 1.0f) return false;
  return bottom < total_record_num;
}

float RankingWindow::Move(float rate, int64_t list_count) {
  const int32_t n = load_record_num;
  // With 20 records and a margin of 6 the step is 14, so neighbouring windows share 6 records. The
  // returned rate is 2/20 going down and 18/20 going up.
  const int32_t step = n - load_record_margin;
  const int32_t half = (load_record_margin - 1) / 2;
  const bool down = rate != 0.0f;
  top += down ? step : -step;
  bottom = top + n;
  Clamp(list_count);
  if (n <= 0) return 0.0f;
  return down ? static_cast<float>(half) / static_cast<float>(n)
              : static_cast<float>(n - half) / static_cast<float>(n);
}

void RankingWindow::Clamp(int64_t list_count) {
  if (top < 0) {
    top = 0;
    bottom = list_count;
  }
  if (bottom > total_record_num) {
    bottom = total_record_num;
    top = total_record_num - load_record_num;
    if (top < 0) top = 0;
  }
}

int64_t RankingWindow::OwnTop(int64_t ranking_no, int64_t own_index) {
  // Rank 50 at answer index 4 gives 45, so that record's zero-based index is 49.
  return own_index < 0 ? ranking_no : ranking_no - (own_index + 1);
}

}  // namespace Ranking
