#pragma once

// The process-wide league record: the key id of the running league match, which every match
// request sends, and the league's vocabulary. It outlives the scene loads of one match.

#include <cstdint>

namespace League {

class StdLeague {
 public:
  static constexpr int32_t PLAYER_STARTING_NUM = 11;
  static constexpr int32_t PLAYER_RESERVE_NUM = 3;
  static constexpr int32_t PLAYER_FRIEND_NUM = 1;

  // The kind of a league match, as the result answer's "game_type" names it.
  enum class GAME_TYPE : int32_t { NONE = -1, NORMAL = 0, CHAMPIONSHIP = 1, DEMOTION = 2 };

  static void SetLeagueKeyId(int32_t id) { _league_key_id = id; }
  static int32_t GetLeagueKeyId() { return _league_key_id; }

 private:
  static inline int32_t _league_key_id = -1;
};

}  // namespace League
