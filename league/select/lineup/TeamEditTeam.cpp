/*
 * Builds the icons of one deck and lets the user swap two players by tapping one after the other.
 * The event, team battle and league settings have to be stored before StartWnd, because each icon
 * reads them while it is being built. StartWnd fills the node list that the taps and the bonus
 * totals work on, and EndWnd empties it. A swap changes the shared deck slots themselves, so the
 * deck data sees it too, and then refreshes both icons and the totals.
 */
#include "league/select/lineup/TeamEditTeam.h"

#include <algorithm>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "display/sound/AudioManager.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "league/select/lineup/TeamEditNode.h"

namespace League2Select {
namespace {

// Icons beyond the first eleven sit on the bench and bring no bonus.
constexpr size_t kCountedIcons = League2DeckNode::MEMBER_NUM;

}  // namespace

void TeamEditTeam::Startup(int32_t deck_no, NodeAction click_pressed_act, bool /*is_event_flg*/) {
  _items = gameObject()->Find("Items");
  _icon_act = this;
  _deck_no = deck_no;
  _click_pressed_act = std::move(click_pressed_act);
  if (_items) {
    // The children of Items serve as templates to clone from, so they are kept out of sight. The
    // clones are shown by their own icon code.
    for (int i = 0; i < _items->childCount(); ++i) _items->GetChild(i)->SetActive(false);
  }
}

void TeamEditTeam::SetEventData(EventData event_data, engine::SceneObject* event_val_obj) {
  _event_data = std::move(event_data);
  _event_val_obj = event_val_obj;
}

void TeamEditTeam::SetTeamBtlData(std::shared_ptr<TeamBtlDataI> data, float team_rate,
                                  engine::SceneObject* team_btl_point_obj) {
  _team_btl_data_i = std::move(data);
  _team_btl_team_rate = team_rate;
  _team_btl_point_obj = team_btl_point_obj;
}

void TeamEditTeam::SetLeagueId(LEAGUE_TYPE league_type, int32_t league_id, int32_t division_id) {
  _league_type = league_type;
  _league_id = league_id;
  _division_id = division_id;
}

// Rebuilds the panel from nothing, so it can be called again with another deck. The old icons, the
// node list and the pending pick all go first, since the list and the pick point into the deleted
// objects.
void TeamEditTeam::StartWnd(std::shared_ptr<League2DeckData> deck_data) {
  _deck_data = std::move(deck_data);
  engine::SceneObject* src = _items ? _items->Find("icon_item") : nullptr;
  engine::SceneObject* pitch = gameObject()->Find("Base/position_root");
  engine::SceneObject* bench_member = gameObject()->Find("Base/bench_member");
  engine::SceneObject* bench = nullptr;
  if (bench_member) {
    bench = bench_member->Find("position_root");
    // A layout without a root for the bench gets one, so bench icons have a parent that can be
    // emptied on the next build.
    if (!bench) bench = engine::CreateObject("position_root", bench_member);
  }
  Common::DeleteChildAll(pitch);
  if (bench) Common::DeleteChildAll(bench);
  _node_list.clear();
  _click_node = nullptr;
  // Without a template, a pitch or a deck the panel is still shown, just empty.
  if (!src || !pitch || !_deck_data) {
    gameObject()->SetActive(true);
    return;
  }
  const auto& formation = _deck_data->GetFormationData();
  const auto& nodes = _deck_data->GetNodeList();
  for (size_t i = 0; i < nodes.size(); ++i) {
    const auto& node = nodes[i];
    if (node->IsBench() && !_enable_bench_member) continue;
    engine::SceneObject* parent = node->IsBench() ? bench : pitch;
    if (!parent) continue;
    engine::SceneObject* obj = engine::Instantiate(src, parent);
    if (!obj) continue;
    if (node->IsMember()) {
      // A slot the formation does not cover falls back to the origin. The depth comes from the
      // template, since formation positions have only x and y.
      const engine::Vec2 slot =
          formation && i < formation->_pos_ary.size() ? formation->_pos_ary[i] : engine::Vec2{};
      obj->SetLocalPosition({slot.x, slot.y, src->localPosition().z});
    } else {
      // Turns the node's index into a seat number starting at 1: index 11 gives 11 - 10 = 1. The
      // clamp keeps a low or high index on an existing seat number.
      const int32_t member =
          std::clamp(static_cast<int32_t>(i) - 10, 1, static_cast<int32_t>(BENCH_POSITION_NUM));
      if (engine::SceneObject* seat = bench_member->Find("member" + std::to_string(member)))
        obj->SetLocalPosition(seat->localPosition());
    }
    auto* icon = obj->GetOrAddComponent<TeamEditNode>();
    icon->Startup(this, node);
    // The list keeps the deck's order, and the bonus totals rely on it because they count from the
    // front.
    _node_list.push_back(icon);
  }
  gameObject()->SetActive(true);
}

void TeamEditTeam::EndWnd() {
  // The pointers are dropped right after the objects are destroyed, so neither a tap nor a total
  // can reach a dead icon.
  for (TeamEditNode* icon : _node_list) engine::Destroy(icon->gameObject());
  _node_list.clear();
  _click_node = nullptr;
  gameObject()->SetActive(false);
}

// The first tap picks an icon and marks it. A second tap on the same icon only cancels the pick,
// while one on another icon swaps the two.
void TeamEditTeam::OnClick(ButtonAction*, TeamEditNode* edit_node) {
  if (!_click_node) {
    _click_node = edit_node;
    _click_node->SetSelect(true);
    AudioManager::PlaySe("se_0008");
    return;
  }
  TeamEditNode* picked = _click_node;
  // The pick is cleared before the swap, so the next tap starts a new pair whatever happens below.
  _click_node = nullptr;
  picked->SetSelect(false);
  if (picked == edit_node) return;
  OnSwap(edit_node, picked);
  AudioManager::PlaySe("se_0009");
}

void TeamEditTeam::OnClickPressed(ButtonAction*, TeamEditNode* edit_node) {
  if (_click_pressed_act) _click_pressed_act(edit_node);
}

void TeamEditTeam::OnSwap(TeamEditNode* edit_node1, TeamEditNode* edit_node2) {
  auto node1 = edit_node1->GetDeckNode();
  auto node2 = edit_node2->GetDeckNode();
  // The indexes are exchanged along with the nodes, so each icon keeps its place. If the icons
  // hold indexes 2 and 13, the first node becomes 13 and the second 2; the first icon then takes
  // the second node and again shows index 2, with the other player.
  std::swap(node1->_deck_index, node2->_deck_index);
  edit_node1->SetDeckNode(node2);
  edit_node2->SetDeckNode(node1);
  edit_node1->UpdateParam();
  edit_node2->UpdateParam();
  // Only the nodes moved, not the icons in the list, so a player brought in from the bench now
  // counts and the one replaced does not.
  ShowBonusTotal(_event_val_obj, GetCalcEventTotalPoint());
  UpdateTeamBtlBonusTotal();
}

int32_t TeamEditTeam::GetCalcEventTotalPoint() const {
  if (!_event_data) return 0;
  int32_t total = 0;
  // Stops at the shorter of the list and the counted number: with 16 icons the entries 0 to 10
  // count, with 8 icons all 8 do.
  for (size_t i = 0; i < _node_list.size() && i < kCountedIcons; ++i) {
    total += _node_list[i]->GetCalcCharaSpVal(
        _event_data->_eventId, static_cast<int32_t>(_league_type), _league_id, _division_id);
  }
  return total;
}

int32_t TeamEditTeam::GetCalcTeamBtlTotalPoint() const {
  if (!_team_btl_data_i) return 0;
  int32_t total = 0;
  for (size_t i = 0; i < _node_list.size() && i < kCountedIcons; ++i) {
    const auto& node = _node_list[i]->GetDeckNode();
    const auto card = node ? node->GetCharaDataEx() : nullptr;
    if (!card) continue;
    // The bonus depends on the card, the user's side, the rarity and the team rate. A card without
    // a row for that side adds nothing.
    const auto row = GameLib::GameMgr::GetTeamBtlCharaSpDataM(
        _team_btl_data_i->_exhibition_id, _team_btl_data_i->GetSelectTeamId(), *card);
    if (row) total += row->GetBonusVal(card->_rarity, _team_btl_team_rate);
  }
  return total;
}

void TeamEditTeam::UpdateTeamBtlBonusTotal() {
  if (_team_btl_data_i && _team_btl_point_obj)
    ShowBonusTotal(_team_btl_point_obj, GetCalcTeamBtlTotalPoint());
}

// Tolerates a missing total object or number child, which lets OnSwap call it without checking
// whether this deck has an event display.
void TeamEditTeam::ShowBonusTotal(engine::SceneObject* total_obj, int32_t value) {
  engine::SceneObject* number_obj = total_obj ? total_obj->Find(BONUS_NUMBER) : nullptr;
  auto* number = number_obj ? number_obj->GetOrAddComponent<NumericObj>() : nullptr;
  if (!number) return;
  number->SetNum(static_cast<int64_t>(value), number_obj->Find(BONUS_SIGN));
}

}  // namespace League2Select
