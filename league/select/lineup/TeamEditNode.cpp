/*
 * Binds one deck slot to its icon and redraws the icon from the slot's card. Startup looks up the
 * marks, keeps the badge's base position and draws once; after that the owning panel hands over
 * another slot and asks for a redraw whenever two players are swapped. The redraw reads the
 * panel's event, team battle and league settings, so these must be set before the icon starts.
 * Taps and holds are passed back to the panel, which holds the pick.
 */
#include "league/select/lineup/TeamEditNode.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "league/select/lineup/TeamEditTeam.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
void TeamEditNode::Startup(TeamEditTeam* team_edit_team,
                           std::shared_ptr<League2DeckNode> deck_node) {
  _team_edit_team = team_edit_team;
  _rental_obj = gameObject()->Find("icon_cursor_rental");
  _select_obj = gameObject()->Find("icon_cursor");
  // The badge's position is read here, before UpdateParam can move it, and kept as the fixed base
  // for later redraws.
  if (engine::SceneObject* badge = gameObject()->Find("Icon/event_pointUp"))
    _base_event_point_pos = badge->localPosition();
  _deck_node = std::move(deck_node);
  UpdateParam();
}

// Can be run again at any time after Startup. It also drops the pick cursor, so a swapped icon
// comes back unselected.
void TeamEditNode::UpdateParam() {
  SetRental(_deck_node && _deck_node->IsRental());
  SetSelect(false);
  engine::SceneObject* icon_obj = gameObject()->Find("Icon");
  engine::SetShown(icon_obj, true);
  const auto card = _deck_node ? _deck_node->GetCharaDataEx() : nullptr;
  // A slot without a card hides the whole icon and skips the buttons, so it takes no taps. A later
  // call that finds a card shows it again in the last line.
  if (!card) {
    gameObject()->SetActive(false);
    return;
  }
  if (auto* icon = icon_obj ? icon_obj->GetOrAddComponent<ObjectIcon>() : nullptr) {
    icon->SetIcon(card, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::TOUCH, true);
    icon->SetRarity(card->_rarity);
    icon->SetPosition(static_cast<ObjectIcon::POSITION>(_deck_node->GetCalcFormationPosition()),
                      _deck_node->GetDeckIndex());
    if (_team_edit_team->IsEnableIconCondition()) {
      icon->SetCondition(*card);
    } else {
      icon->HideCondition();
    }
    if (_team_edit_team->GetEventData()) {
      icon->SetEventPointUp(card.get(), 0, static_cast<int32_t>(_team_edit_team->GetLeagueType()),
                            _team_edit_team->GetLeagueId(), _team_edit_team->GetDivisionId());
      // The offset is added to the stored base and not to the current position, so redraws do not
      // add up: a base x of 1.5 gives 1.6 after the first swap and still 1.6 after the fifth.
      icon->SetEventPointUpTransform(_base_event_point_pos.x + 0.1f, _base_event_point_pos.y,
                                     _base_event_point_pos.z, 0.7f, 0.7f, 1.0f);
    }
    if (const auto& record = _team_edit_team->GetTeamBtlDataI()) {
      const auto master = GameLib::GameMgr::GetTeamBtlDataM(record->_exhibition_id);
      const auto row = GameLib::GameMgr::GetTeamBtlCharaSpDataM(record->_exhibition_id,
                                                                record->GetSelectTeamId(), *card);
      // The badge needs three things: the battle's master data, a phase in which bonus points are
      // shown, and a bonus row for this card on the user's side.
      if (master && master->IsViewBounsPtPhase(false) && row)
        icon->SetTeamBtlPointUp(
            row->GetBonusVal(card->_rarity, _team_edit_team->GetTeamBtlTeamRate()));
    }
  }
  auto* button = gameObject()->GetOrAddComponent<ButtonAction>();
  button->SetIsPressed(true);
  // The actions capture this icon and its button as raw pointers, so they are valid only as long
  // as both exist.
  button->SetSelectingActionFunction(
      [this, button] { _team_edit_team->ClickPressedAction(button, this); });
  button->SetActionFunction([this, button] { _team_edit_team->ClickAction(button, this); });
  gameObject()->SetActive(true);
}

int32_t TeamEditNode::GetCalcCharaSpVal(int32_t event_id, int32_t league_type, int32_t league_id,
                                        int32_t division_id) const {
  const auto card = _deck_node ? _deck_node->GetCharaDataEx() : nullptr;
  // The card is tested first, then the event, so an empty slot or an unknown event adds 0 to the
  // panel's total instead of reaching the calculation.
  if (!card || !GameLib::EventDataMgr::GetInstance()->GetEventData(event_id)) return 0;
  return StdChara::CharaEventBonus::GetCalcCharaSpVal(*card, event_id, league_type, league_id,
                                                      division_id);
}

void TeamEditNode::SetSelect(bool enable) {
  engine::SetShown(_select_obj, enable);
}

void TeamEditNode::SetRental(bool enable) {
  engine::SetShown(_rental_obj, enable);
}

}  // namespace League2Select
