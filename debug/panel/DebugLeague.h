// The league panel: choose a league of the master, see the test account's state in it, unlock
// it, move the account's division and record simulated results, through four test requests.
#pragma once

// The routines and the presses are methods of their own so they run without the GUI pass;
// the pass draws the league list (a scroll view of rows of 50 units, also stepped a row at a
// time by its arrows), the info label and the controls of a joined league. It loads at its first frame shown: the layout keeps it
// hidden until its page is chosen, so opening the debug scene asks nothing of the server.
// Template properties: "x", "y", "labelText", "labelLabelWidth".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "debug/panel/DebugInputBase.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"

class League2DataM;
class League2DivisionDataM;
class League2DivisionDataI;
class League2DivisionPlayDataI;

class DebugLeague : public DebugCaptionPanel {
 public:
  DebugLeague() : DebugCaptionPanel(250) {}
  // One league entry of the account.
  struct League2DataI {
    int32_t _league_id = -1;
    bool _unlock_flg = false;
  };
  static constexpr const char* kLoadPath = "web/test/debug_league.php";
  static constexpr const char* kUnlockPath = "web/test/debug_league2_unlock.php";
  static constexpr const char* kPlayPath = "web/test/debug_league2_play.php";
  static constexpr const char* kDivisionPath = "web/test/debug_league2_division_chg.php";

  void Start() override;
  void OnGUI() override;

  engine::Routine load_league();
  engine::Routine unlock_league();
  engine::Routine play_league();
  engine::Routine chg_division();
  // Reads the three optional lists of an answer, then the division of the chosen league.
  void onGetPHPResponse(const Dict& answer);

  void SetDivisionIdFromDivisionDataI();
  bool isJoinLeague(int32_t league_id) const;
  std::shared_ptr<League2DivisionDataM> GetDivisionDataM(int32_t league_id,
                                                         int32_t division_id) const;

  // The presses.
  void ChooseLeague(const League2DataM& row);
  // "-" and "+": the division one down (not below 0) or one up (only to a master row); true
  // when it changed, which turns division mode on.
  bool DivisionDown();
  bool DivisionUp();
  void ResetDivision();
  // A play button: its own field, then the play request.
  void PlayWithResult(int32_t result);
  void PlayWithLastPlay(int32_t last_play);

  // The info label's text and the division controls' label.
  std::string InfoText() const;
  std::string DivisionLabel() const;

  std::vector<std::shared_ptr<League2DataM>> _league_data_m_list;
  std::vector<std::shared_ptr<League2DivisionDataM>> _league_division_data_m_list;
  std::vector<League2DataI> _league_data_list;
  std::vector<std::shared_ptr<League2DivisionDataI>> _division_data_i_list;
  std::vector<std::shared_ptr<League2DivisionPlayDataI>> _league_divison_play_data_i_list;
  float scrol_spped = 10.0f;
  engine::Vec2 scrollViewVector_main;
  int32_t _leagueId = -1;
  std::string _leagueName;
  int32_t _result = 1;
  int32_t _divisionId = -1;
  int32_t _divisionCnt = 0;
  int32_t _winPoint = 0;
  int32_t _divisionLastPlay = -1;
  std::string _startTime;
  std::string _endTime;
  int32_t _resetDivisionId = -1;
  bool _isNowDivisionCtrl = false;

 private:
  // Sends one request and, when it succeeded, hands its answer on; `clear_leagues` empties the
  // league entries too.
  engine::Routine Request(const char* path, Dict fields, bool read, bool clear_leagues);
  Dict AccountFields() const;
  void DrawLeagueList();
  void DrawControls(float x, float y);
};
