/*
 * Shows the decks one at a time, as panels that the next and previous buttons step through.
 * Startup finds the scene objects and has to run first; StartWnd then clones the decks, makes
 * panels for them and draws. UpdateParam redraws everything from `_active_index`, pairing the
 * panel and the deck at the same position. SetActiveIndex moves that index, and
 * `_change_team_act`, when set, hears of the new team after the redraw.
 */
#include "league/select/lineup/SelectTeamEdit.h"

#include <string>

#include "data/league/records/League2DeckData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "league/select/lineup/TeamEditTeam.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/OnOffBehaviour.h"

namespace League2Select {
namespace {

void HideChildren(engine::SceneObject* obj) {
  if (!obj) return;
  for (int i = 0; i < obj->childCount(); ++i) obj->GetChild(i)->SetActive(false);
}

}  // namespace

void SelectTeamEdit::Startup() {
  engine::SceneObject* self = gameObject();
  _team_list_obj = self->Find("TeamList");
  _next_deck_btn = self->Find("BtnObjNest/btn_next");
  _prev_deck_btn = self->Find("btn_prev");
  _deck_no_obj = self->Find("edit_num");
  _formation = self->Find("formation");
  engine::SceneObject* dots8 = self->Find("edit_num_point_8");
  engine::SceneObject* dots = self->Find("edit_num_point");
  // The mode picks one of two rows of dots; the other is hidden, and UpdateParam works on the one
  // kept here.
  const bool ver6 = CommonConfig::IS_VER6_MODE;
  engine::SetShown(dots8, ver6);
  engine::SetShown(dots, !ver6);
  _edit_num_point = ver6 ? dots8 : dots;
  _event_point_obj = self->Find("eventPointUp");
  _team_btl_point_obj = self->Find("teamBtlPointUp");
}

// Takes effect at the next StartWnd, which hands both values to the panels it makes. With null
// data the team battle points stay hidden.
void SelectTeamEdit::SetTeamBtlDataI(std::shared_ptr<TeamBtlDataI> data, float team_rate) {
  _team_btl_data_i = std::move(data);
  _team_btl_team_rate = team_rate;
}

void SelectTeamEdit::StartWnd(const DeckList& src_deck_data_list,
                              GameLib::EventDataMgr::Entry event_data, LEAGUE_TYPE league_type,
                              int32_t league_id, int32_t division_id) {
  _event_data = std::move(event_data);
  HideChildren(_team_list_obj);
  CleanTeamEditItem();
  _work_deck_data_ary.clear();
  // The window works on clones instead of the caller's decks. The source entries must not be null,
  // as they are dereferenced unchecked.
  for (const auto& deck : src_deck_data_list) _work_deck_data_ary.push_back(deck->Clone());
  engine::SceneObject* src = _team_list_obj ? _team_list_obj->Find(PANEL_TEMPLATE) : nullptr;
  for (size_t i = 0; i < _work_deck_data_ary.size() && src; ++i) {
    engine::SceneObject* obj = engine::Instantiate(src, _team_list_obj);
    if (!obj) continue;
    auto* team = obj->GetOrAddComponent<TeamEditTeam>();
    team->Startup(static_cast<int32_t>(i), _click_pressed_act, true);
    team->SetEventData(_event_data, _event_point_obj);
    team->SetTeamBtlData(_team_btl_data_i, _team_btl_team_rate, _team_btl_point_obj);
    team->SetLeagueId(league_type, league_id, division_id);
    _team_edit_team_ary.push_back(team);
  }
  // The buttons step by one without a range check; SetActiveIndex does the wrapping.
  if (auto* next = _next_deck_btn ? _next_deck_btn->GetOrAddComponent<ButtonAction>() : nullptr)
    next->SetActionFunction([this] { SetActiveIndex(_active_index + 1, true); });
  if (auto* prev = _prev_deck_btn ? _prev_deck_btn->GetOrAddComponent<ButtonAction>() : nullptr)
    prev->SetActionFunction([this] { SetActiveIndex(_active_index - 1, true); });
  engine::SetShown(_event_point_obj, _event_data != nullptr);
  engine::SetShown(_team_btl_point_obj, false);
  if (_team_btl_data_i) engine::SetShown(_team_btl_point_obj, true);
  // `_active_index` is not reset here, so opening again with the same decks comes back to the team
  // last shown.
  UpdateParam();
  if (_change_team_act) _change_team_act(GetActiveTeamEditTeam());
}

void SelectTeamEdit::UpdateParam() {
  TeamEditTeam* active = GetActiveTeamEditTeam();
  for (size_t i = 0; i < _team_edit_team_ary.size(); ++i) {
    TeamEditTeam* team = _team_edit_team_ary[i];
    if (team == active) {
      team->StartWnd(_work_deck_data_ary[i]);
    } else {
      team->EndWnd();
    }
  }
  HideChildren(_deck_no_obj);
  // The deck number counts from 0 and the number objects are named from 1: deck number 2 shows the
  // child "3".
  if (active && _deck_no_obj)
    engine::SetShown(_deck_no_obj->Find(std::to_string(active->GetDeckNo() + 1)), true);
  HideChildren(_formation);
  const auto deck = GetActiveDeckData();
  if (deck && deck->GetFormationData() && _formation)
    engine::SetShown(_formation->Find(deck->GetFormationData()->GetFormationTypeStr()), true);
  HideChildren(_edit_num_point);
  // Dots beyond the number of decks stay hidden by the call above. With three decks and index 1,
  // OnOffIcon1 to OnOffIcon3 are shown and OnOffIcon2 is the one switched on.
  for (size_t i = 1; i <= _work_deck_data_ary.size() && _edit_num_point; ++i) {
    engine::SceneObject* dot = _edit_num_point->Find("OnOffIcon" + std::to_string(i));
    if (!dot) continue;
    // Shown first: the marker finds its two images when it wakes.
    dot->SetActive(true);
    dot->GetOrAddComponent<OnOffBehaviour>()->setOn(static_cast<int32_t>(i) - 1 == _active_index);
  }
  // The totals are read last, after the loop above has started the active panel with its deck.
  if (active) {
    TeamEditTeam::ShowBonusTotal(_event_point_obj, active->GetCalcEventTotalPoint());
    active->UpdateTeamBtlBonusTotal();
  }
}

// An id that no deck has selects the first one. Call this after StartWnd: SetActiveIndex limits
// the index by the panels, and while there are none a found position falls back to 0.
void SelectTeamEdit::SetActiveDeckId(int32_t deck_id, bool is_update_param) {
  int32_t index = 0;
  for (size_t i = 0; i < _work_deck_data_ary.size(); ++i) {
    if (_work_deck_data_ary[i]->GetDeckId() == deck_id) {
      index = static_cast<int32_t>(i);
      break;
    }
  }
  SetActiveIndex(index, is_update_param);
}

void SelectTeamEdit::SetActiveIndex(int32_t val, bool is_update_param) {
  const auto count = static_cast<int32_t>(_team_edit_team_ary.size());
  _active_index = val;
  // Stepping past an end wraps: with three teams, -1 becomes 2 and 3 becomes 0. With no teams, -1
  // stays -1 and other values end as 0 or -1, for which the two getters below return null.
  if (_active_index < 0) _active_index = count - 1;
  if (_active_index >= count) _active_index = 0;
  // Without an update the index is merely stored: no redraw, and `_change_team_act` is not called.
  if (!is_update_param) return;
  UpdateParam();
  if (_change_team_act) _change_team_act(GetActiveTeamEditTeam());
}

int32_t SelectTeamEdit::GetActiveDeckId() const {
  const auto deck = GetActiveDeckData();
  // 0 stands for having no active deck.
  return deck ? deck->GetDeckId() : 0;
}

std::shared_ptr<League2DeckData> SelectTeamEdit::GetActiveDeckData() const {
  if (_active_index < 0 || static_cast<size_t>(_active_index) >= _work_deck_data_ary.size())
    return nullptr;
  return _work_deck_data_ary[static_cast<size_t>(_active_index)];
}

TeamEditTeam* SelectTeamEdit::GetActiveTeamEditTeam() const {
  if (_active_index < 0 || static_cast<size_t>(_active_index) >= _team_edit_team_ary.size())
    return nullptr;
  return _team_edit_team_ary[static_cast<size_t>(_active_index)];
}

// The array holds bare pointers to components, so they are dropped together with the objects
// destroyed here. The cloned decks are left for the caller to clear.
void SelectTeamEdit::CleanTeamEditItem() {
  for (TeamEditTeam*& team : _team_edit_team_ary) {
    if (team) engine::Destroy(team->gameObject());
    team = nullptr;
  }
  _team_edit_team_ary.clear();
}

}  // namespace League2Select
