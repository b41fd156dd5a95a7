/*
 * Cuts a match id into four numbers at fixed character positions. Both public readers of the id go
 * through ReadParts, which gives all four parts or none, so PauseLeagueManId writes its outputs
 * only after the whole id has read. For example, "0150010203" gives type 1, league 5001, division
 * 2 and number 3.
 */
#include "data/league/common/LeagueManId.h"

#include <array>

namespace {

constexpr std::size_t kIdLength = 10;

// The parts at characters 0-1, 2-5, 6-7, 8-9; none when one is not decimal digits.
std::optional<std::array<int32_t, 4>> ReadParts(std::string_view id) {
  if (id.size() < kIdLength) return std::nullopt;
  constexpr std::array<std::pair<std::size_t, std::size_t>, 4> kParts = {
      {{0, 2}, {2, 4}, {6, 2}, {8, 2}}};
  std::array<int32_t, 4> parts{};
  for (std::size_t p = 0; p < kParts.size(); ++p) {
    for (std::size_t i = kParts[p].first; i < kParts[p].first + kParts[p].second; ++i) {
      // Testing each character also refuses signs and spaces. With at most four digits a part
      // cannot exceed 9999, so the sum below cannot overflow.
      if (id[i] < '0' || id[i] > '9') return std::nullopt;
      parts[p] = parts[p] * 10 + (id[i] - '0');
    }
  }
  return parts;
}

}  // namespace

bool LeagueManIdStruct::SetData_fromLeagueManId(std::string_view league_man_id) {
  return League2Util::PauseLeagueManId(leauge_type, leauge_id, division_id, division_cnt,
                                       league_man_id);
}

bool LeagueManIdStruct::IsTeamBtl() const {
  // Both tests are needed: a league id of 6001 under the normal type is not a team battle.
  return IsExhibition() && League2Util::IsTeamBtlId(leauge_id);
}

bool League2Util::PauseLeagueManId(int32_t& league_type, int32_t& league_id, int32_t& division_id,
                                   int32_t& division_cnt, std::string_view league_man_id) {
  const auto parts = ReadParts(league_man_id);
  if (!parts) return false;
  league_type = (*parts)[0];
  league_id = (*parts)[1];
  division_id = (*parts)[2];
  division_cnt = (*parts)[3];
  return true;
}

std::optional<int32_t> League2Util::GetLeagueId_fromLeagueManId(std::string_view league_man_id) {
  const auto parts = ReadParts(league_man_id);
  // A malformed division or match number also gives none, even when characters 2-5 are digits.
  if (!parts) return std::nullopt;
  return (*parts)[1];
}
