#pragma once

// The lineup's deck carousel: one team panel per deck of the user, one shown at a time, with
// next and previous buttons (both wrap around), the deck number, the formation, the deck dots
// and the bonus totals. The panels show and change copies of the decks, sharing their cards.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/event/EventDataMgr.h"
#include "data/league/common/LeagueManId.h"
#include "engine/scene/Component.h"

class League2DeckData;
class TeamBtlDataI;

namespace League2Select {

class TeamEditNode;
class TeamEditTeam;

class SelectTeamEdit : public engine::Component {
 public:
  using NodeAction = std::function<void(TeamEditNode*)>;
  using TeamAction = std::function<void(TeamEditTeam*)>;
  using DeckList = std::vector<std::shared_ptr<League2DeckData>>;
  static constexpr const char* PANEL_TEMPLATE = "SelectEdit_base";

  void Startup();
  void SetTeamBtlDataI(std::shared_ptr<TeamBtlDataI> data, float team_rate);
  void SetClickPressedAction(NodeAction act) { _click_pressed_act = std::move(act); }
  void SetChangeTeamAction(TeamAction act) { _change_team_act = std::move(act); }
  const NodeAction& GetClickPressedAction() const { return _click_pressed_act; }
  const TeamAction& GetChangeTeamAction() const { return _change_team_act; }

  void StartWnd(const DeckList& src_deck_data_list, GameLib::EventDataMgr::Entry event_data,
                LEAGUE_TYPE league_type, int32_t league_id, int32_t division_id);
  void UpdateParam();

  // A deck id no copy has selects the first deck.
  void SetActiveDeckId(int32_t deck_id, bool is_update_param);
  // Below 0 wraps to the last deck, past the last to the first.
  void SetActiveIndex(int32_t val, bool is_update_param);
  void AddActiveIndex(int32_t val, bool /*is_update_param*/) {
    SetActiveIndex(_active_index + val, true);
  }
  int32_t GetActiveIndex() const { return _active_index; }
  int32_t GetActiveDeckId() const;
  std::shared_ptr<League2DeckData> GetActiveDeckData() const;
  TeamEditTeam* GetActiveTeamEditTeam() const;
  const DeckList& GetDeckDataAry() const { return _work_deck_data_ary; }
  void CleanTeamEditItem();

 private:
  DeckList _work_deck_data_ary;
  std::vector<TeamEditTeam*> _team_edit_team_ary;
  engine::SceneObject* _team_list_obj = nullptr;
  int32_t _active_index = 0;
  engine::SceneObject* _next_deck_btn = nullptr;
  engine::SceneObject* _prev_deck_btn = nullptr;
  engine::SceneObject* _deck_no_obj = nullptr;
  engine::SceneObject* _formation = nullptr;
  engine::SceneObject* _edit_num_point = nullptr;
  engine::SceneObject* _event_point_obj = nullptr;
  engine::SceneObject* _team_btl_point_obj = nullptr;
  std::shared_ptr<TeamBtlDataI> _team_btl_data_i;
  float _team_btl_team_rate = 1.0f;
  NodeAction _click_pressed_act;
  TeamAction _change_team_act;
  GameLib::EventDataMgr::Entry _event_data;
};

}  // namespace League2Select
