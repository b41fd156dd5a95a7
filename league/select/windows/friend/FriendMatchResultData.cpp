/*
 * Reads one friendly match record from the server's dictionary and works out its winner on demand
 * from the stored score texts, so a malformed score shows up in GetResult and not while reading.
 */
#include "league/select/windows/friend/FriendMatchResultData.h"

#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"

void FriendMatchResultData::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  _user_id = CastMethod::GetInt(meta_obj, "user_id", _user_id, status);
  _target_id = CastMethod::GetInt(meta_obj, "target_id", _target_id, status);
  _match_date = CastMethod::GetString(meta_obj, "match_date", _match_date, status);
  _score = CastMethod::GetString(meta_obj, "score", _score, status);
  _pk_score = CastMethod::GetString(meta_obj, "pk_score", _pk_score, status);
  _match_time = CastMethod::GetString(meta_obj, "match_time", _match_time, status);
  _target_lv = CastMethod::GetInt(meta_obj, "target_lv", _target_lv, status);
}

std::optional<std::pair<int32_t, int32_t>> FriendMatchResultData::ParseScore(
    const std::string& text) {
  const size_t dash = text.find('-');
  // A leading dash is refused here, and "3--1" fails below because its second part reads as -1;
  // "3-1" gives (3, 1).
  if (dash == std::string::npos || dash == 0) return std::nullopt;
  const auto a = NumberText::ParseInt32(std::string_view(text).substr(0, dash));
  const auto b = NumberText::ParseInt32(std::string_view(text).substr(dash + 1));
  if (!a || !b || *a < 0 || *b < 0) return std::nullopt;
  return std::make_pair(*a, *b);
}

std::optional<int32_t> FriendMatchResultData::GetResult() const {
  const auto score = ParseScore(_score);
  if (!score) return std::nullopt;
  if (score->first != score->second) return score->first > score->second ? 0 : 1;
  // Only a level score gets this far: "2-2" with a shoot-out of "4-3" gives 0, while "3-4" or an
  // unreadable shoot-out text gives 1.
  const auto pk = ParseScore(_pk_score);
  return pk && pk->first > pk->second ? 0 : 1;
}
