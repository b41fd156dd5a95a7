#pragma once

// The first window of an event league: the event's picture, end time, the user's points (and
// rank), the points missing to the next reward, the event's companion button and the league's
// divisions as a list; a division opens the division confirm window.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/league/reward/EventRewardData.h"
#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"
#include "league/select/SubWnd.h"

class League2DataM;
class League2DivisionDataM;

namespace League2Select {

class League2DivisionOne;
class Main_League2Select;

// The list position the division list scrolls to: for a score-attack league the first
// unlocked division with a record, else the last division in play; n - i - 1 for position i,
// 0 when none qualifies.
int GetEventTopScrollIndex(const League2DataM& league);
// The division list's normalised y for that index among n divisions.
float GetEventTopScrollY(int index, int division_count);
// "event/ev{0:D4}/top.png" of the event id.
std::string GetEventTopPicturePath(int32_t event_id);

class SubWnd_EventTop : public SetupSubWnd {
 public:
  static constexpr const char* HELP_URL = "web/html/help/help_league.html";
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_EventTop";
  static constexpr const char* EXHIBITION_ADDRESS = "league2_select%1";
  static constexpr const char* REWARD_MASTER = "db/event2_reward_data_m.dat";

  SubWnd_EventTop();

  void InitWnd(int32_t event_id);

  void StartupWnd() override;
  void StartWnd() override;
  void StartWnd_Quick() override;
  void EndWnd(bool is_back) override;
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int, const std::vector<std::any>&) override {}
  bool IsShowMotivation() override { return true; }

  void SetSelectDivision(const std::shared_ptr<League2DivisionDataM>& division_data);
  void UpdateParam();
  void SetViewUI(bool val);
  void SetActiveLeagueScrollView(bool enable);
  bool IsActiveLeagueScrollView() const;
  const EventRewardDataM* tmp_GetNextReward() const;
  int tmp_GetCalcScrollViewIndex() const;

  int32_t EventId() const { return _event_id; }
  const std::vector<League2DivisionOne*>& DivisionList() const { return _league_division_one_list; }

 private:
  engine::Routine tmp_loading();
  void tmp_setup();
  // The points of step "points": score-attack total or event points.
  int64_t ShowPoints(int32_t event_type, int64_t event_point, int32_t rank);
  void ShowCompanionButton();
  void ShowNextReward(int64_t points);
  // A copy of the row template as row `index` of the scroll content.
  engine::SceneObject* AddToContent(engine::SceneObject* src, int index);
  // The content grows with its rows so the view scrolls over all of them.
  void SetContentRows(int rows);
  void SetScrollY(float y);

  int32_t _event_id = 0;
  std::shared_ptr<League2DataM> _league_data_m;
  EventRewardDataM_Bank _event_reward_data_m_bank;
  const EventRewardDataM* _next_reward_data_m = nullptr;
  std::vector<League2DivisionOne*> _league_division_one_list;
  engine::SceneObject* _ui_view_btn_obj = nullptr;
  std::shared_ptr<engine::Sprite> _picture;
  // The server has no event picture: the window opens without it.
  bool _picture_missing = false;
};

}  // namespace League2Select
