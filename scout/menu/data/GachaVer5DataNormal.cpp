/*
 * Answers what a scout set is, costs and looks like, and whether it is open, from its master rows
 * and the user's state record. SetScoutDataM files each row by its draw count, and the getters
 * then read the common row, so a set without rows answers with 0, an empty path and "not in
 * period". The helpers on top hold the first-try, price and period rules that both classes share.
 */
#include "scout/menu/data/GachaVer5DataNormal.h"

namespace {

bool FirstTry(const std::shared_ptr<Gacha::NormalScoutResponseData>& state) {
  return state != nullptr && state->_count < 1;
}

// A first item id of 0 marks a row with no first price. The test is on the item and not the
// amount, so a row with first item 4 and first amount 0 costs {4, 0} on the first try. Without a
// row the cost is {0, 0}. Discounts play no part here.
GachaVer5Cost CostOf(const Gacha::ScoutDataM* row, bool first_try) {
  if (!row) return {};
  if (first_try && row->_first_need_item_id != 0) {
    return {row->_first_need_item_id, row->_first_need_num};
  }
  return {row->_need_item_id, row->_need_num};
}

// The row in period, and the user's own time limit, when set, not passed.
bool InPeriod(const Gacha::ScoutDataM* row,
              const std::shared_ptr<Gacha::NormalScoutResponseData>& state, DateTime now) {
  if (!row || !row->IsInPeriod(now)) return false;
  // The user's limit can only shorten the row's period, and its last moment still counts: with an
  // end at 12:00:00, that instant passes.
  return !state || !state->_is_use_time_limit || now <= state->_end_time;
}

}  // namespace

// The order decides overlaps: set 7500 priced in item 13 is a Ticket, while set 1500 priced in
// item 13 is a Friend and not an Event.
GachaVer5Data::GachaIdType GachaVer5Data_Normal::GetGachaIdType() const {
  const Row row = GetScoutDataM_UseCommonData();
  if (!row) return GachaIdType::Normal;
  if (row->IsTicket()) return GachaIdType::Ticket;
  if (row->IsFriend()) return GachaIdType::Friend;
  if (row->IsEvent()) return GachaIdType::Event;
  return GachaIdType::Normal;
}

int32_t GachaVer5Data_Normal::GetSetId() const {
  const Row row = GetScoutDataM_UseCommonData();
  return row ? row->_set_id : 0;
}

std::string GachaVer5Data_Normal::GetMainTextureUrl() const {
  const Row row = GetScoutDataM_UseCommonData();
  if (!row) return "";
  using GachaVer5Paths::Replace;
  // Each replacement works on the result of the one before, so "normal_left/12.png" ends as
  // "event/12.png".
  std::string path = Replace(row->_img_left_path, "lumen_left/", "lumen/");
  path = Replace(path, "normal_left/", "event/");
  path = Replace(path, "friend_left.png", "friend/friend_left.png");
  return Replace(path, "fourStars_left/", "fourStars/");
}

std::string GachaVer5Data_Normal::GetThumbTextureUrl() const {
  const Row row = GetScoutDataM_UseCommonData();
  return row ? GachaVer5Paths::ThumbAsBanner(row->_img_thumb_path) : "";
}

bool GachaVer5Data_Normal::IsInPeriod(DateTime now) const {
  return InPeriod(GetScoutDataM_UseCommonData().get(), _responseData, now);
}

// A later row of the same kind replaces the earlier one.
void GachaVer5Data_Normal::SetScoutDataM(Row row) {
  if (!row) return;
  if (row->_num == 1) {
    _scoutDataM_Single = std::move(row);
  } else if (row->_num > 1) {
    _scoutDataM_Multi = std::move(row);
  }
}

// The single row wins, so when a set has both, its id, pictures, period and kind ignore the multi
// row.
GachaVer5Data_Normal::Row GachaVer5Data_Normal::GetScoutDataM_UseCommonData() const {
  return _scoutDataM_Single ? _scoutDataM_Single : _scoutDataM_Multi;
}

bool GachaVer5Data_Normal::IsFirstTry() const {
  return FirstTry(_responseData);
}

GachaVer5Cost GachaVer5Data_Normal::Cost(const Row& row) const {
  return CostOf(row.get(), IsFirstTry());
}

int32_t GachaVer5Data_Kickoff::GetSetId() const {
  return _scoutDataM_Multi ? _scoutDataM_Multi->_set_id : 0;
}

std::string GachaVer5Data_Kickoff::GetMainTextureUrl() const {
  if (!_scoutDataM_Multi) return "";
  const Gacha::ScoutDataM& row = *_scoutDataM_Multi;
  // The fallback to the left picture covers a row without a right one. With no state record this
  // is not a first try, so the right picture is used when present.
  return IsFirstTry() || row._img_right_path.empty() ? row._img_left_path : row._img_right_path;
}

std::string GachaVer5Data_Kickoff::GetThumbTextureUrl() const {
  if (!_scoutDataM_Multi) return "";
  const Gacha::ScoutDataM& row = *_scoutDataM_Multi;
  return IsFirstTry() || row._img_thumb_select_path.empty() ? row._img_thumb_path
                                                            : row._img_thumb_select_path;
}

bool GachaVer5Data_Kickoff::IsInPeriod(DateTime now) const {
  return InPeriod(_scoutDataM_Multi.get(), _responseData, now);
}

void GachaVer5Data_Kickoff::SetScoutDataM(Row row) {
  if (row && row->_num > 1) _scoutDataM_Multi = std::move(row);
}

bool GachaVer5Data_Kickoff::IsFirstTry() const {
  return FirstTry(_responseData);
}

int32_t GachaVer5Data_Kickoff::GetNeedItemId_Multi() const {
  return CostOf(_scoutDataM_Multi.get(), IsFirstTry()).item_id;
}

int32_t GachaVer5Data_Kickoff::GetNeedItemNum_Multi() const {
  return CostOf(_scoutDataM_Multi.get(), IsFirstTry()).num;
}
