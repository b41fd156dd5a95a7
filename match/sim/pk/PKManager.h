#pragma once

// The penalty shoot-out of a match level after the second half: both sides' kickers and
// keepers, and the whole shoot-out computed at once, kick by kick, from the match's seeded
// draws. The shoot-out events then play the kicks back; the board that shows them is reached
// through PKBoard (none without a window).

#include <cstdint>
#include <string>
#include <vector>

namespace LeagueGame2 {

class Chara;
class LeagueContext;

// What shows the shoot-out's kicker panel and result board.
class PKBoard {
 public:
  virtual ~PKBoard() = default;
  // (false, -1) hides the panel; otherwise it shows the kicker of the kick.
  virtual void SetKickerParam(bool active, int32_t index) = 0;
  // The board and the marks of the kicks before index (the last as the latest mark); inactive
  // hides everything; result puts the board in its final place.
  virtual void SetResultLog(bool active, bool result, int32_t index) = 0;
  virtual void SetActiveSkipButton(bool active) = 0;
};

class PKManager {
 public:
  enum class BALL_ORBIT : int32_t { CENTER = 0, RIGHT = 1, LEFT = 2, REFLECT = 3 };
  enum class KEEPER_MOTION : int32_t { CATCHING_CENTER = 0, PUNCHING_RIGHT = 1, PUNCHING_LEFT = 2 };
  // One kick.
  struct ResultData {
    bool _is_enemy = false;
    Chara* _kicker = nullptr;
    Chara* _keeper = nullptr;
    bool _is_goal = false;
    // The kick pair (0 to 4) and the side: 0 kicks first.
    int32_t _index = 0;
    int32_t _turn = 0;
    // Per mille; 0 when no draw was made.
    int32_t _shoot_success_rate = 0;
    BALL_ORBIT _ball_orbit = BALL_ORBIT::CENTER;
    KEEPER_MOTION _keeper_motion = KEEPER_MOTION::CATCHING_CENTER;
    // "|is_enemy,kicker card id,keeper card id,is_goal|" for the result request.
    std::string GetData() const;
  };
  static constexpr char ASSET_KEY[] = "pk_asset";

  explicit PKManager(LeagueContext& league) : _league(league) {}
  // Picks both sides' members and computes the kicks.
  void Battle(const std::vector<Chara*>& a_player_ary, const std::vector<Chara*>& a_enemy_ary,
              bool a_first_player);
  // The side's kicker list: the keeper last, the others by card shoot value, highest first,
  // then by member index; the side's keeper is kept too.
  void SelectMember(bool a_is_enemy, const std::vector<Chara*>& a_chara_list);
  void CalcAction();
  // The success rate (per mille) of the kicker's card shoot against the keeper's card technic
  // and shoot, then one draw of 0..999 below it.
  bool IsSuccessShoot(const Chara& a_kicker, const Chara& a_keeper, int32_t* a_shoot_success_rate);
  // 0 when the first side has won, 1 the second, -1 while undecided.
  static int32_t CheckJudgment(int32_t a_index, int32_t a_turn, int32_t a_first_score,
                               int32_t a_second_score);
  std::string GetResultStr() const;

  const std::vector<ResultData>& GetResultData() const { return _result_data; }
  int32_t result() const { return _result; }
  bool first_player() const { return _first_player; }
  bool skip_flg() const { return _skip_flg; }
  // The skip button: the playback stops at its next check.
  void Skip() { _skip_flg = true; }
  const std::vector<Chara*>& GetKickers(bool is_enemy) const {
    return is_enemy ? _enemy_kicker : _player_kicker;
  }
  Chara* GetKeeper(bool is_enemy) const { return is_enemy ? _enemy_keeper : _player_keeper; }

  void SetBoard(PKBoard* board) { _board = board; }
  void SetKickerParam(bool active, int32_t index) const {
    if (_board) _board->SetKickerParam(active, index);
  }
  void SetResultLog(bool active, bool result, int32_t index) const {
    if (_board) _board->SetResultLog(active, result, index);
  }
  void SetActiveSkipButton(bool active) const {
    if (_board) _board->SetActiveSkipButton(active);
  }

 private:
  LeagueContext& _league;
  PKBoard* _board = nullptr;
  bool _skip_flg = false;
  std::vector<ResultData> _result_data;
  int32_t _result = -1;
  bool _first_player = true;
  std::vector<Chara*> _player_kicker;
  std::vector<Chara*> _enemy_kicker;
  Chara* _player_keeper = nullptr;
  Chara* _enemy_keeper = nullptr;
};

}  // namespace LeagueGame2
