/*
 * Fills the side records of a result answer from decoded dictionaries and works out the dragon
 * league's point figures. Each SetData_fromMetaObj takes its own dictionary and reports bad values
 * through the shared status instead of throwing. The dragon record turns its two game lists into
 * plain integers, latest first, and the point getters compute from those lists on each call. The
 * reward records keep the raw reward text beside the nodes parsed from it.
 */
#include "league/result/records/ResultSideRecords.h"

#include <numeric>

#include "data/Def.h"
#include "data/league/common/DictionaryExtensions.h"
#include "data/league/division/League2ResultParts.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

namespace {

using League2ResultRead::ConstInt;

// A list that was not sent and an empty list both total 0.
int32_t Sum(const std::optional<std::vector<int32_t>>& list) {
  return list ? std::accumulate(list->begin(), list->end(), 0) : 0;
}

// Members "0".."count-1" read from the highest index down; only each entry's member "0"
// counts, so element 0 is the latest game.
std::optional<std::vector<int32_t>> ReadGames(const Value& value, std::string_view what,
                                              ReadStatus& status) {
  // Failure has two results: a value that is no object gives no list, while a bad game inside
  // gives the points gathered before it.
  const Dict* games = value.TryGetDict();
  if (!games) {
    status.Fail(std::string(what) + ": no object");
    return std::nullopt;
  }
  std::vector<int32_t> list;
  // The keys are expected to run without gaps from "0", since the size sets the highest one tried;
  // an index that is not found is skipped. Games "0", "1" and "2" with points 3, 1 and 4 give the
  // list 4, 1, 3. The decrement sits in the condition so that the unsigned index stops after 0.
  for (std::size_t i = games->size(); i-- > 0;) {
    const Value* game = games->Find(std::to_string(i));
    if (!game) continue;
    const Dict* entry = game->TryGetDict();
    if (!entry) {
      status.Fail(std::string(what) + ": game " + std::to_string(i) + " is no object");
      return list;
    }
    if (const Value* point = entry->Find("0")) {
      const CastMethod::TextForm text(*point);
      const std::optional<int32_t> parsed = NumberText::ParseInt32(text.text);
      if (!parsed) {
        status.Fail(std::string(what) + ": point \"" + std::string(text.text) + "\"");
        return list;
      }
      list.push_back(*parsed);
    }
  }
  return list;
}

}  // namespace

void DragonLeague2ResultData::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  DictionaryExtensions::TakeInteger(d, "period", _period, status);
  DictionaryExtensions::TakeInteger(d, "stage", _stage, status);
  DictionaryExtensions::TakeInteger(d, "is_best_record", _is_best_record, status);
  // An absent or null member leaves the list as it was, so a fresh record can tell "not sent" from
  // "sent but empty".
  if (DictionaryExtensions::ContainsKeyAndNotNullValue(d, "max")) {
    _max = ReadGames(d["max"], "dragon max", status);
  }
  if (DictionaryExtensions::ContainsKeyAndNotNullValue(d, "now")) {
    _now = ReadGames(d["now"], "dragon now", status);
  }
}

int32_t DragonLeague2ResultData::GetMaxTotalPoint() const {
  return Sum(_max);
}
int32_t DragonLeague2ResultData::GetNowTotalPoint() const {
  return Sum(_now);
}

int32_t DragonLeague2ResultData::GetLatestPoint() const {
  return _now && !_now->empty() ? _now->front() : 0;
}

// The win bound is tested first because a win also passes the lower shoot-out bound. With 3 for a
// win, 1 for a shoot-out win and 0 for a loss, a latest game of 4 gives 3, one of 2 gives 1, and
// no game gives 0.
int32_t DragonLeague2ResultData::GetLatestPointBase() const {
  const int32_t latest = GetLatestPoint();
  const int32_t win = ConstInt(GameLib::Def::PVP_POINT_WIN, 3);
  const int32_t pk = ConstInt(GameLib::Def::PVP_POINT_WIN_PENALTY_KICK, 1);
  if (latest >= win) return win;
  if (latest >= pk) return pk;
  return ConstInt(GameLib::Def::PVP_POINT_LOSE, 0);
}

// Counts from the same win bound as GetLatestPointBase: a latest game of 5 with a win worth 3
// gives 2.
int32_t DragonLeague2ResultData::GetLatestPointUp() const {
  const int32_t latest = GetLatestPoint();
  const int32_t win = ConstInt(GameLib::Def::PVP_POINT_WIN, 3);
  return latest >= win ? latest - win : 0;
}

void EventPointCnvDataM::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, d, status, _data_id, _event_id, _min, _max, _point);
}

void EventPointRewardData::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, d, status, _event_id, _reward_id, _point);
  _item_data = CastMethod::GetString(d, "item_data", "", status);
  // The nodes come from the text just read, so that read has to stay ahead of this line.
  _item_data_list = RewardNode::CreateRewardNodeList_fromStr(_item_data);
}

void RentalPointData::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, d, status, _user_id, _rental_point, _before_rental_point,
                    _after_rental_point, _reward_last_id);
  _reward_last_time = CastMethod::GetString(d, "reward_last_time", "", status);
  PITCH_CAST_FIELDS(GetInt, d, status, _reward_get_flg, _multi_get_flg);
}

void RentalRewardDataM::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, d, status, _reward_id, _reward_next_id);
  _reward_list = CastMethod::GetString(d, "reward_list", "", status);
  _max_rental_point = CastMethod::GetInt(d, "max_rental_point", 0, status);
  _reward_node_list = RewardNode::CreateRewardNodeList_fromStr(_reward_list);
}

void ResultFrindData::SetData_fromMetaObj(const Dict& d, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, d, status, _friend_num, _friend_max, _is_friend);
}
