#pragma once

// The match id "TTLLLLDDGG" that names every match the server starts: league type, league (or
// exhibition) id, division and the match's number in the division's series. The exhibition id
// ranges decide the match kind everywhere: dragon league, friendly match, team battle.

#include <cstdint>
#include <optional>
#include <string_view>

enum class LEAGUE_TYPE : int32_t { NONE = -1, NORMAL = 0, EXHIBTION = 1 };

struct LeagueManIdStruct {
  // NONE until a match id is read.
  int32_t leauge_type = static_cast<int32_t>(LEAGUE_TYPE::NONE);
  int32_t leauge_id = 0;
  int32_t division_id = 0;
  int32_t division_cnt = 0;

  // False (the fields as they were) for a text shorter than ten characters or a part
  // that is not decimal digits; characters past the tenth are ignored.
  bool SetData_fromLeagueManId(std::string_view league_man_id);
  bool IsExhibition() const { return leauge_type == static_cast<int32_t>(LEAGUE_TYPE::EXHIBTION); }
  bool IsTeamBtl() const;
};

class League2Util {
 public:
  static constexpr int32_t EXHIBITION_ID_FRIEND_MATCH = 5001;
  static constexpr int32_t EXHIBITION_ID_FRIEND_MATCH_START = 5001;
  static constexpr int32_t EXHIBITION_ID_FRIEND_MATCH_END = 5999;
  static constexpr int32_t EXHIBITION_ID_TEAM_BTL = 6001;
  static constexpr int32_t EXHIBITION_ID_TEAM_BTL_END = 6999;
  // Every range holds 999 ids: start to start + 998.
  static constexpr uint32_t ID_RANGE_SIZE = 999;

  // The four parts of a match id; false (outputs unchanged) as SetData_fromLeagueManId.
  static bool PauseLeagueManId(int32_t& league_type, int32_t& league_id, int32_t& division_id,
                               int32_t& division_cnt, std::string_view league_man_id);
  // Characters 2-5; none for an id that does not read.
  static std::optional<int32_t> GetLeagueId_fromLeagueManId(std::string_view league_man_id);
  static bool IsTeamBtlId(int32_t exhibition_id) {
    return IsInIdRange(exhibition_id, EXHIBITION_ID_TEAM_BTL);
  }
  static bool IsFriendMatchId(int32_t exhibition_id) {
    return IsInIdRange(exhibition_id, EXHIBITION_ID_FRIEND_MATCH_START);
  }
  static constexpr bool IsInIdRange(int32_t id, int32_t start) {
    return static_cast<uint32_t>(id) - static_cast<uint32_t>(start) < ID_RANGE_SIZE;
  }
};
