#pragma once

// One league deck drawn as a team panel: starters on the pitch by formation slot, bench
// players on the bench, a tap picks an icon and a second tap swaps the two players, a hold
// runs the panel's hold action. The bonus totals count the first eleven icons.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/event/EventDataMgr.h"
#include "data/league/common/LeagueManId.h"
#include "engine/scene/Component.h"

class ButtonAction;
class League2DeckData;
class TeamBtlDataI;

namespace League2Select {

class TeamEditNode;

// The receiver of icon input: a tap, then a hold.
class TeamEditTeam_IconActInterface {
 public:
  virtual ~TeamEditTeam_IconActInterface() = default;
  virtual void OnClick(ButtonAction* btn_act, TeamEditNode* edit_node) = 0;
  virtual void OnClickPressed(ButtonAction* btn_act, TeamEditNode* edit_node) = 0;
};

class TeamEditTeam : public engine::Component, public TeamEditTeam_IconActInterface {
 public:
  using NodeAction = std::function<void(TeamEditNode*)>;
  using EventData = GameLib::EventDataMgr::Entry;
  static constexpr const char* BONUS_NUMBER = "btn_eventPointUp/event_pointUp";
  static constexpr const char* BONUS_SIGN = "+(Used for 3 figures only)";
  static constexpr int32_t BENCH_POSITION_NUM = 4;

  void Startup(int32_t deck_no, NodeAction click_pressed_act, bool is_event_flg);
  void SetEventData(EventData event_data, engine::SceneObject* event_val_obj);
  void SetTeamBtlData(std::shared_ptr<TeamBtlDataI> data, float team_rate,
                      engine::SceneObject* team_btl_point_obj);
  void SetLeagueId(LEAGUE_TYPE league_type, int32_t league_id, int32_t division_id);
  void SetEnableIconCondition(bool flag) { _enable_icon_condition = flag; }
  void SetEnableBenchMember(bool flag) { _enable_bench_member = flag; }
  // None makes the panel its own receiver again.
  void SetIconAction(TeamEditTeam_IconActInterface* icon_act) {
    _icon_act = icon_act ? icon_act : this;
  }

  void StartWnd(std::shared_ptr<League2DeckData> deck_data);
  void EndWnd();
  const std::vector<TeamEditNode*>& GetTeamEditNodeList() const { return _node_list; }
  int32_t GetDeckNo() const { return _deck_no; }
  const std::shared_ptr<League2DeckData>& GetDeckData() const { return _deck_data; }

  void OnClick(ButtonAction* btn_act, TeamEditNode* edit_node) override;
  void OnClickPressed(ButtonAction* btn_act, TeamEditNode* edit_node) override;
  // The two players change places; the icons stay where they are.
  void OnSwap(TeamEditNode* edit_node1, TeamEditNode* edit_node2);
  void ClickAction(ButtonAction* btn_act, TeamEditNode* edit_node) {
    _icon_act->OnClick(btn_act, edit_node);
  }
  void ClickPressedAction(ButtonAction* btn_act, TeamEditNode* edit_node) {
    _icon_act->OnClickPressed(btn_act, edit_node);
  }

  int32_t GetCalcEventTotalPoint() const;
  int32_t GetCalcTeamBtlTotalPoint() const;
  void UpdateTeamBtlBonusTotal();
  // Shows `value` on the number under `total_obj`, as both bonus totals do.
  static void ShowBonusTotal(engine::SceneObject* total_obj, int32_t value);

  const EventData& GetEventData() const { return _event_data; }
  LEAGUE_TYPE GetLeagueType() const { return _league_type; }
  int32_t GetLeagueId() const { return _league_id; }
  int32_t GetDivisionId() const { return _division_id; }
  const std::shared_ptr<TeamBtlDataI>& GetTeamBtlDataI() const { return _team_btl_data_i; }
  float GetTeamBtlTeamRate() const { return _team_btl_team_rate; }
  bool IsEnableIconCondition() const { return _enable_icon_condition; }
  bool IsEnableBenchMember() const { return _enable_bench_member; }
  bool IsTeamBtl() const { return _team_btl_data_i != nullptr; }
  TeamEditNode* GetClickNode() const { return _click_node; }

 private:
  EventData _event_data;
  std::shared_ptr<TeamBtlDataI> _team_btl_data_i;
  float _team_btl_team_rate = 1.0f;
  engine::SceneObject* _team_btl_point_obj = nullptr;
  engine::SceneObject* _event_val_obj = nullptr;
  std::shared_ptr<League2DeckData> _deck_data;
  engine::SceneObject* _items = nullptr;
  std::vector<TeamEditNode*> _node_list;
  NodeAction _click_pressed_act;
  TeamEditNode* _click_node = nullptr;
  int32_t _deck_no = 0;
  LEAGUE_TYPE _league_type = LEAGUE_TYPE::NORMAL;
  int32_t _league_id = 0;
  int32_t _division_id = 0;
  TeamEditTeam_IconActInterface* _icon_act = this;
  bool _enable_icon_condition = true;
  bool _enable_bench_member = true;
};

}  // namespace League2Select
