#pragma once

// One player icon of a lineup panel: the deck slot's card with its rarity, position,
// condition and bonus badges, the pick cursor and the rental mark. Taps and holds go to the
// owning panel.

#include <cstdint>
#include <memory>

#include "data/league/records/League2DeckData.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace League2Select {

class TeamEditTeam;

class TeamEditNode : public engine::Component {
 public:
  void Startup(TeamEditTeam* team_edit_team, std::shared_ptr<League2DeckNode> deck_node);
  void UpdateParam();
  // The card's event bonus for the match; 0 without a card or without that event.
  int32_t GetCalcCharaSpVal(int32_t event_id, int32_t league_type, int32_t league_id,
                            int32_t division_id) const;
  void SetSelect(bool enable);
  void SetRental(bool enable);

  const std::shared_ptr<League2DeckNode>& GetDeckNode() const { return _deck_node; }
  void SetDeckNode(std::shared_ptr<League2DeckNode> deck_node) {
    _deck_node = std::move(deck_node);
  }
  TeamEditTeam* GetTeamEditTeam() const { return _team_edit_team; }

 private:
  std::shared_ptr<League2DeckNode> _deck_node;
  TeamEditTeam* _team_edit_team = nullptr;
  engine::SceneObject* _rental_obj = nullptr;
  engine::SceneObject* _select_obj = nullptr;
  engine::Vec3 _base_event_point_pos;
};

}  // namespace League2Select
