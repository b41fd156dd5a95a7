#pragma once

// The players' comment lines of a match ("db/league_comment_evt_data_m.dat", or the start
// response's "game_comment_data"), and the choice of the line pair two players say: their exact
// pair first, else each one's general line. The choice takes no random draw.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Dict;

namespace LeagueGame2 {

class Chara;

inline constexpr const char* LEAGUE_COMMENT_EVT_DATA_FILE = "db/league_comment_evt_data_m.dat";

class LeagueCommentEvtDataM {
 public:
  enum class TYPE_ID : int32_t {
    OTHER = -1,
    PATH = 0,
    SHOOT = 1,
    KEEPER = 2,
    DRIBLE = 3,
    CUT = 4,
    NUM = 5
  };

  // A missing or unreadable key gives its default.
  static LeagueCommentEvtDataM FromRow(const Dict& row);
  void SetData_fromLeagueCommentEvtDataM(const LeagueCommentEvtDataM& row) { *this = row; }
  bool IsValid() const {
    return !_my_comment.empty() && !_target_comment.empty() && !_demo_id.empty();
  }

  int32_t _type_id = 0;
  int32_t _chara_id = 0;
  // -1: the line is said to anyone.
  int32_t _target_chara_id = 0;
  std::string _my_comment;
  std::string _target_comment;
  std::string _demo_id;
};

class LeagueCommentRows {
 public:
  // The response's rows: every value of the block in order (keys ignored); a value that is no
  // record is an error (returned as text) and the rows are left as they were.
  std::string SetCharaCommentData(const Dict& block);
  // The master's rows of the match's heroines replace the rows; same errors as above.
  std::string SetFromMaster(const Dict& rows, const std::vector<int32_t>& match_chara_ids);
  const std::vector<LeagueCommentEvtDataM>& GetRows() const { return _rows; }

  // The pair speaker (heroine a) says to the other (heroine b); none when nothing fits.
  std::optional<LeagueCommentEvtDataM> CreateLeagueCharaCommentData(int32_t type_id, int32_t a,
                                                                    int32_t b) const;
  // The same for two players by their heroines; none when either is missing.
  std::optional<LeagueCommentEvtDataM> CreateLeagueCharaCommentData(int32_t type_id,
                                                                    const Chara* speaker,
                                                                    const Chara* other) const;

 private:
  std::vector<LeagueCommentEvtDataM> _rows;
};

}  // namespace LeagueGame2
