/*
 * Turns master rows and the user's state into GachaData panel records and works out what a box's
 * draws still allow. The ConvertToGachaData methods start from FillCommon and then fill the single
 * or multi draw fields. For boxes, SetBoxGachaLimit derives the multi draw from what is left and
 * what the user holds, and it is called again after a box reset. Throughout, -1 in a scout id or
 * price means that this draw is not offered.
 */
#include "scout/menu/older/GachaData.h"

#include <algorithm>

#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaResponseData.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/data/ScoutStock.h"
#include "scout/menu/data/masters/AokawaDataM.h"
#include "scout/menu/data/masters/BoxDataM.h"
#include "scout/menu/data/masters/ScoutDataM.h"

namespace Gacha {

namespace {

// Put in front of the four picture names, so a row without a name yields the bare folder "gacha/"
// and not an empty path.
constexpr const char* kImageFolder = "gacha/";

// Has to run before SetBoxGachaLimit, which looks up the user's stock by the _need_item_id set
// here.
void FillCommon(GachaData& data, const ScoutSetRow& row) {
  data._set_id = row._set_id;
  data._prefab_type = row._prefab_type;
  data._start_time = TimeManager::String2DateTime2(row._start_time);
  data._end_time = TimeManager::String2DateTime2(row._end_time);
  data._disp_text = row._disp_text;
  // A size of 0 in the row means none was given and becomes 16.
  data._disp_font_size =
      row._disp_font_size == 0 ? GachaData::kDefaultFontSize : row._disp_font_size;
  data._img_left_path = kImageFolder + row._img_left_path;
  data._img_right_path = kImageFolder + row._img_right_path;
  data._img_thumb_path = kImageFolder + row._img_thumb_path;
  data._img_thumb_select_path = kImageFolder + row._img_thumb_select_path;
  data._need_item_id = row._need_item_id;
}

// One draw's fields of the panel record: the single draw's or the multi draw's.
struct DrawFields {
  int32_t GachaData::*scout_id;
  int32_t GachaData::*price;
  int32_t GachaData::*num;
  int32_t GachaData::*count;
  int32_t GachaData::*limit_count;
  int32_t GachaData::*price2;
};
// Pointers to members let the same code fill or copy either half of a record, and both tables must
// list their fields in the order of DrawFields.
constexpr DrawFields kSingleDraw{&GachaData::_single_scout_id,    &GachaData::_single_price,
                                 &GachaData::_single_num,         &GachaData::_single_count,
                                 &GachaData::_single_limit_count, &GachaData::_single_price2};
constexpr DrawFields kMultiDraw{&GachaData::_multi_scout_id,    &GachaData::_multi_price,
                                &GachaData::_multi_num,         &GachaData::_multi_count,
                                &GachaData::_multi_limit_count, &GachaData::_multi_price2};

}  // namespace

// The master rows' conversions live with the record they make.
std::shared_ptr<GachaData> ScoutDataM::ConvertToGachaData(
    const NormalScoutResponseData* state) const {
  const ScoutDataM& row = *this;
  auto data = std::make_shared<GachaData>();
  data->_extra_type = static_cast<int32_t>(GachaData::EXTRA_TYPE::NORMAL);
  FillCommon(*data, row);
  data->_new_flag = row._new_flg == 1;
  data->_is_sora = row._prefab_type == static_cast<int32_t>(GachaData::PREFAB_TYPE::SORA);
  data->_need_item2_id = row._need_item2_id;
  // Both halves begin as not offered, and a row then fills one at most. The -1 ids matter later,
  // since AddSingleOrMultiData uses them to tell which half a record carries.
  data->_single_scout_id = data->_multi_scout_id = -1;
  data->_single_price = data->_multi_price = 0;
  data->_single_num = data->_multi_num = 0;
  data->_single_count = data->_multi_count = 0;
  data->_single_limit_count = data->_multi_limit_count = -1;
  const int32_t count = state ? state->_count : 0;
  // A row with _num 1 fills the single fields and one with _num 10 the multi fields. With _num 0
  // or less neither half is filled.
  if (row._num >= 1) {
    const DrawFields& draw = row._num == 1 ? kSingleDraw : kMultiDraw;
    GachaData& d = *data;
    d.*draw.scout_id = row._scout_id;
    d.*draw.price = row._need_num;
    d.*draw.num = row._num;
    d.*draw.count = count;
    d.*draw.limit_count = row._limit_count;
    d.*draw.price2 = row._need_num2;
  }
  // Without a state from the server, the row's own always-open value decides.
  data->_is_open = state ? state->_is_open : row._is_always_open;
  return data;
}

std::shared_ptr<GachaData> BoxDataM::ConvertToGachaData(const BoxResponseData& state) const {
  const BoxDataM& row = *this;
  auto data = std::make_shared<GachaData>();
  const bool lune = row._prefab_type == static_cast<int32_t>(GachaData::PREFAB_TYPE::LUNE);
  data->_extra_type =
      static_cast<int32_t>(lune ? GachaData::EXTRA_TYPE::LUNE : GachaData::EXTRA_TYPE::LUMEN_TOWN);
  FillCommon(*data, row);
  data->_help_url = row._help_url;
  data->_remain_url = row._box_remain_url;
  data->_single_scout_id = row._set_id;
  data->_single_num = row._num;
  // The state gives what is left while the record counts what is done: a total of 100 with 30 left
  // is passed as 100 allowed and 70 done.
  data->SetBoxGachaLimit(state._total_num, state._total_num - state._left_num, row._need_num);
  if (lune) {
    data->_multi_scout_id = row._set_id;
  } else {
    // Boxes of the other kind offer no multi draw, so this must come after SetBoxGachaLimit, which
    // has just worked one out.
    data->_multi_count = data->_multi_limit_count = -1;
    data->_multi_price = data->_multi_price2 = -1;
  }
  data->_is_open = state._is_open;
  data->_box_is_last_step = state._is_last_step == 1;
  data->_token = state._box_token;
  data->_isEnableReset = state._reset_flag;
  data->_box_reset_num = state._reset_num;
  data->_box_now_step = state._step;
  data->_box_next_set_id = state._next_set_id;
  data->_name = row._name;
  data->_need_item2_id = row._need_item2_id;
  // Without a second item the price stays at -1, which GachaManager::ExeBuy takes as a draw that
  // cannot be bought.
  if (row._need_item2_id != -1) data->_single_price2 = row._need_num2;
  return data;
}

std::shared_ptr<GachaData> AokawaDataM::ConvertToGachaData(const AokawaResponseData* state) const {
  const AokawaDataM& row = *this;
  auto data = std::make_shared<GachaData>();
  data->_extra_type = static_cast<int32_t>(GachaData::EXTRA_TYPE::AOKAWA);
  FillCommon(*data, row);
  data->_help_url = row._help_url;
  data->_remain_url = row._remain_url;
  data->_single_scout_id = row._set_id;
  data->_single_price = row._price;
  data->_single_num = row._num;
  data->_single_limit_count = row._limit_count;
  data->_single_count = state ? state->_count : 0;
  data->_is_open = state ? state->_is_open : row._is_always_open;
  if (state) data->_token = state->_token;
  return data;
}

std::string GachaData::GetPrefabPath(int32_t prefab_type) {
  switch (static_cast<PREFAB_TYPE>(prefab_type)) {
    case PREFAB_TYPE::LIMITED:
      return "Prefabs/Gacha/GachaUnitLimited";
    case PREFAB_TYPE::TEXT:
      return "Prefabs/Gacha/GachaUnitText";
    case PREFAB_TYPE::FRIEND:
      return "Prefabs/Gacha/GachaUnitFriend";
    case PREFAB_TYPE::SORA:
      return "Prefabs/Gacha/GachaUnitSora";
    case PREFAB_TYPE::AOKAWA:
      return "Prefabs/Gacha/GachaUnitAokawa";
    case PREFAB_TYPE::LUMEN_TOWN:
      return "Prefabs/Gacha/GachaUnitLUMEnTOWN";
    case PREFAB_TYPE::LUNE:
      return "Prefabs/Gacha/GachaUnitLuneFoutain";
    default:
      return "Prefabs/Gacha/GachaUnitNormal";
  }
}

bool GachaData::IsEffective() const {
  // The open state must be exactly 1, and the period is checked against the clock at each call, so
  // a record can stop being effective while the scene is shown.
  return TimeManager::IsPeriod(_start_time, _end_time) && _is_open == 1;
}

// The negative price is what makes ExeBuy refuse the multi draw. The scout id is left alone, so a
// later SetBoxGachaLimit can offer the draw again.
void GachaData::SetMultiNone() {
  _multi_price = -1;
  _multi_num = -1;
  _multi_count = 0;
  _multi_limit_count = -1;
}

void GachaData::SetBoxGachaLimit(int32_t allowed, int32_t done, int32_t price) {
  _single_count = done;
  _single_limit_count = allowed;
  _single_price = price;
  const int32_t left = allowed - done;
  if (left < 1) {
    SetMultiNone();
    return;
  }
  // The last draw is offered as a multi draw of one without looking at the stock.
  if (left == 1) {
    _multi_num = 1;
    _multi_count = 0;
    _multi_limit_count = 1;
    _multi_price = price;
    return;
  }
  // A price of 0 counts as nothing affordable, which also keeps the division from failing.
  const int64_t affordable = price > 0 ? ScoutStock::GetStock(_need_item_id) / price : 0;
  if (affordable <= 0) {
    SetMultiNone();
    return;
  }
  // With 25 left, a price of 5 and 200 items held, 40 draws are affordable, so the multi draw is
  // 10 for 50 items. The limit is rounded up: (25 + 10 - 1) / 10 gives 3 runs, the last one short.
  _multi_num = static_cast<int32_t>(std::min<int64_t>({affordable, kMultiMax, left}));
  _multi_count = 0;
  _multi_limit_count = (left + _multi_num - 1) / _multi_num;
  _multi_price = price * _multi_num;
}

void GachaData::AddSingleOrMultiData(const GachaData& other) {
  // The single half wins when both ids are set, and a record with neither changes nothing.
  const DrawFields* draw = other._single_scout_id != -1  ? &kSingleDraw
                           : other._multi_scout_id != -1 ? &kMultiDraw
                                                         : nullptr;
  if (!draw) return;
  // The five draw fields; the second price is not taken over.
  for (int32_t GachaData::*field :
       {draw->scout_id, draw->price, draw->num, draw->count, draw->limit_count})
    this->*field = other.*field;
}

}  // namespace Gacha
