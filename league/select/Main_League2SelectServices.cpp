// The scene manager's services for its windows: the choices for the coming match, the lookups
// in the visit's lists and the shared scene objects.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/reward/EventRewardData.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumberDisp.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/SelectMenuHooks.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "league/select/lineup/TeamEditNode.h"
#include "league/select/lineup/TeamEditTeam.h"
#include "social_data/gauge/MotivationManager.h"
#include "team/card/CharaDetailWindow.h"
#include "team/widget/PresetName.h"

namespace League2Select {
namespace {

// Returns a copy of the first matching pointer, or null when none matches. Null rows are skipped
// before the predicate runs, so the predicates in the lookups below may use their row without
// checking it. With duplicates, list order decides.
template <class List, class Pred>
typename List::value_type First(const List& list, Pred pred) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& row) { return row && pred(*row); });
  return it == list.end() ? nullptr : *it;
}

// Searches the whole subtree under the block. A null block, a missing object or one without a text
// component leaves everything unchanged, so callers need not check the layout.
void SetTextDeep(engine::SceneObject* block, std::string_view name, const std::string& value) {
  engine::SceneObject* obj = block ? block->FindDeep(name) : nullptr;
  if (auto* text = obj ? obj->GetComponent<TextUnit>() : nullptr) text->SetText(value);
}

}  // namespace

void Main_League2Select::SetSelectLeagueDivision(std::shared_ptr<League2DivisionDataM> division) {
  _select_league_division = std::move(division);
}

int32_t Main_League2Select::GetSelectLeagueId() const {
  return _select_league_division->_league_id;
}

// Gives 0 when no division is selected.
int32_t Main_League2Select::GetSelectDivisionId() const {
  return _select_league_division ? _select_league_division->_division_id : 0;
}

void Main_League2Select::SetSelectExhibitionData(std::shared_ptr<Exhibition2DataM> exhibition) {
  _select_exhibition_data = std::move(exhibition);
}

int32_t Main_League2Select::GetSelectExhibitionId() const {
  return _select_exhibition_data ? _select_exhibition_data->GetExhibitionId() : 0;
}

// The result does not tell which kind of id it is, so a caller has to know the mode to use it.
int32_t Main_League2Select::GetSelectLeagueId_OR_ExhibitionId() const {
  return _is_exhibition_mode ? GetSelectExhibitionId() : GetSelectLeagueId();
}

// Rebuilds the deck list from the game manager's decks and then resolves each deck's cards through
// the manager. Without a manager the previous list is kept.
void Main_League2Select::ResetUserDeck() {
  if (!GameLib::GameMgr::IsCreated()) return;
  auto mgr = GameLib::GameMgr::GetInstance();
  _deck_data_list = League2DeckData::CreateList_fromDeckDataDictionary(UserData::GetUserId(),
                                                                       mgr->GetDeckDataAry());
  for (const auto& deck : _deck_data_list) {
    deck->ResolveCharaDataEx_usingICharaGetter(
        nullptr, [&mgr](int32_t man_id) { return mgr->GetCharaData(man_id); });
  }
}

std::shared_ptr<League2DataM> Main_League2Select::GetLeagueDataM(int32_t league_id) const {
  return First(_data._league_data_m_list, [&](const auto& r) { return r._league_id == league_id; });
}

// If several leagues carry the same event id, the first in the list is returned.
std::shared_ptr<League2DataM> Main_League2Select::GetLeagueDataM_fromEventId(
    int32_t event_id) const {
  return First(_data._league_data_m_list, [&](const auto& r) { return r._event_id == event_id; });
}

std::shared_ptr<Exhibition2DataM> Main_League2Select::GetExhibitionDataM(
    int32_t exhibition_id) const {
  return First(_data._exhibition_data_m_list,
               [&](const auto& r) { return r.GetExhibitionId() == exhibition_id; });
}

// Both ids are compared, because a division id alone does not identify a row across leagues.
std::shared_ptr<League2DivisionDataM> Main_League2Select::GetDivisionDataM(
    int32_t league_id, int32_t division_id) const {
  return First(_data._league_division_data_m_list, [&](const auto& r) {
    return r._league_id == league_id && r._division_id == division_id;
  });
}

// Accepts only an address with exactly three parameters, the layout that ResetLeagueCoroutine
// writes. For %0%12%3 it looks up league 12, division 3. The result is null if either the league
// or the division is not in the visit's lists.
std::shared_ptr<League2DivisionDataM> Main_League2Select::GetAddressDivisionDataM() const {
  if (GetParamNum() != 3) return nullptr;
  const int32_t league_id = GetParamInt(1, 0);
  if (!GetLeagueDataM(league_id)) return nullptr;
  return GetDivisionDataM(league_id, GetParamInt(2, 0));
}

std::shared_ptr<League2DivisionDataI> Main_League2Select::GetDivisionDataI(
    int32_t league_id, int32_t division_id) const {
  return First(_data._division_data_i_list, [&](const auto& r) {
    return r._league_id == league_id && r._division_id == division_id;
  });
}

// Returns the first record of the league that reports being played, or null when there is none.
std::shared_ptr<League2DivisionDataI> Main_League2Select::GetFindPlayDivisionDataI(
    int32_t league_id) const {
  return First(_data._division_data_i_list,
               [&](const auto& r) { return r._league_id == league_id && r.IsPlaying(true); });
}

// Takes the division being played as the deepest one; no division ids are compared here. The
// progress record only supplies the ids, and the row returned comes from the division list. Null
// means that nothing is being played or that the row is absent.
std::shared_ptr<League2DivisionDataM> Main_League2Select::GetFindDeepestDivisionM(
    int32_t league_id) const {
  const auto record = GetFindPlayDivisionDataI(league_id);
  return record ? GetDivisionDataM(record->_league_id, record->_division_id) : nullptr;
}

// Searches the rows the league itself holds, not the visit's lists, so it needs no scene state.
std::shared_ptr<League2DivisionDataM> Main_League2Select::GetPlayingDivisionDataM(
    const League2DataM& league) {
  return First(league.GetDivisionDataMList(), [](const auto& r) { return r.IsPlaying(false); });
}

// Picks the highest division id among the league's rows that have a progress record. With rows 1,
// 2 and 3 and records for 1 and 2, the result is row 2. Null when no row has a record.
std::shared_ptr<League2DivisionDataM> Main_League2Select::GetDeepestDivisionDataM(
    const League2DataM& league) {
  std::shared_ptr<League2DivisionDataM> deepest;
  for (const auto& row : league.GetDivisionDataMList()) {
    if (!row || !row->GetDivisionDataI()) continue;
    if (!deepest || row->_division_id > deepest->_division_id) deepest = row;
  }
  return deepest;
}

std::shared_ptr<TeamBtlDataI> Main_League2Select::GetTeamBtlDataI(int32_t exhibition_id) const {
  return First(_data._team_btl_data_i_list,
               [&](const auto& r) { return r.GetExhibitionId() == exhibition_id; });
}

std::shared_ptr<TeamBtlDataW> Main_League2Select::GetTeamBtlDataW(int32_t exhibition_id) const {
  return First(_data._team_btl_data_w_list,
               [&](const auto& r) { return r.GetExhibitionId() == exhibition_id; });
}

// Replaces the record of the same exhibition or appends a new one, so updating does not add a
// second entry for that exhibition. A null argument is ignored.
void Main_League2Select::SetTeamBtlDataI(std::shared_ptr<TeamBtlDataI> team_btl_i) {
  if (!team_btl_i) return;
  auto& list = _data._team_btl_data_i_list;
  for (auto& record : list) {
    if (record && record->GetExhibitionId() == team_btl_i->GetExhibitionId()) {
      // The loop must end here: the argument is empty after the move, and the next comparison
      // would read through it.
      record = std::move(team_btl_i);
      return;
    }
  }
  list.push_back(std::move(team_btl_i));
}

std::shared_ptr<EventRewardDataI> Main_League2Select::GetActiveEventRewardDataI(
    int32_t event_id) const {
  return First(_data._event_reward_data_i_list,
               [&](const auto& r) { return r.GetEventId() == event_id; });
}

// This is more than a lookup: each call initialises the window again for the current mode, so the
// mode has to be set beforehand.
SubWnd* Main_League2Select::GetTeamEditWnd() {
  auto* wnd = GetSubWndClass<SubWnd_TeamEdit>();
  if (!wnd) {
    engine::LogWarning("League2Select: no lineup deck window in this build");
    return nullptr;
  }
  // The window shows the decks it was given before the change: an exhibition's too.
  wnd->InitWnd(_is_exhibition_mode);
  return wnd;
}

// Prepares the gauge in order: wake it, initialise it, give it the heart balance, then install the
// recovery action. A missing gauge is only logged, and the scene goes on without it.
void Main_League2Select::StartupMotivation() {
  auto* gauge =
      _motivationDispObj ? _motivationDispObj->GetComponent<MotivationManager>() : nullptr;
  if (!gauge) {
    engine::LogWarning("League2Select: the layout has no action-point gauge \"Yaruki\"");
    return;
  }
  // The widget finds its parts when it first wakes, and it sleeps until a window shows it.
  const bool shown = _motivationDispObj->activeSelf();
  _motivationDispObj->SetActive(true);
  gauge->Init();
  // Puts back the state read before waking, so a gauge that was hidden stays hidden after the
  // set-up.
  _motivationDispObj->SetActive(shown);
  // The balance is a 64-bit sum but the gauge takes 32 bits, so it is clamped instead of wrapping:
  // 3,000,000,000 becomes 2,147,483,647, and a negative sum becomes 0.
  const int64_t hearts =
      GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetVirtualCurrancySum() : 0;
  gauge->SetAccountItemData(static_cast<int32_t>(std::clamp<int64_t>(hearts, 0, INT32_MAX)), -1);
  // A recovery may be paid with hearts: the counter shows the new amount before the window's
  // own action runs.
  gauge->SetCostomCureAction([this] {
    if (auto* hearts = _nova_heart_obj ? _nova_heart_obj->GetComponent<NumberDisp>() : nullptr) {
      hearts->updateDisp();
    }
    if (_motivation_cure_action) _motivation_cure_action();
  });
}

// Looks the gauge up again instead of relying on StartupMotivation having found it.
void Main_League2Select::SetOpenMotivationWnd() {
  auto* gauge =
      _motivationDispObj ? _motivationDispObj->GetComponent<MotivationManager>() : nullptr;
  if (!gauge) {
    engine::LogWarning("League2Select: no action-point gauge to recover from");
    return;
  }
  gauge->OpenConfirm();
}

void Main_League2Select::SetActiveMenu_Act(bool enable) {
  engine::SetShown(_motivationDispObj, enable);
}

void Main_League2Select::SetActiveMenu_Token(bool enable) {
  engine::SetShown(_nova_heart_obj, enable);
}

// Without a back function the message is dropped too, so no text from a caller is kept for a
// footer that has no action. The check has to come before the function is moved into the hook.
void Main_League2Select::SetCustomFooterMenu(std::function<void()> back_func,
                                             const std::string& msg) {
  _footer_message = back_func ? msg : std::string();
  SelectMenuHooks::Get().SetCustomFooter(std::move(back_func), _footer_message);
}

void Main_League2Select::ChangeFooter(int32_t footer_type) {
  SelectMenuHooks::Get().ChangeFooter(footer_type);
}

// Acts on whichever footer is current at the time of the call. Without a manager or a footer
// manager, a null object is passed on.
void Main_League2Select::SetActiveFooter(bool enable) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  GameLib::FooterManagerInterface* footers = mgr ? mgr->GetFooterManager() : nullptr;
  engine::SetShown(footers ? footers->GetNowFooter() : nullptr, enable);
}

// The address is kept in the scene as well as handed to the menu.
void Main_League2Select::SetMenuHelpUrl(const std::string& url) {
  _menu_help_url = url;
  SelectMenuHooks::Get().SetMenuHelpUrl(url);
}

// The flag is inverted on purpose: enabling clicks hides the mask object, and disabling them shows
// it.
void Main_League2Select::SetEnableClick(bool enable) {
  engine::SetShown(gameObject()->Find("Mask"), !enable);
}

// The window is looked up on first use and then kept; if it is not found, the next call searches
// again. A null card ends the call before anything is opened.
void Main_League2Select::SetDetailWindow(std::shared_ptr<StdChara::CharaDataEx> chara_data,
                                         int32_t affi_pos) {
  if (!_detail_window) {
    engine::SceneObject* obj = gameObject()->Find("PlayerDetailWindow");
    _detail_window = obj ? obj->GetComponent<Team::CharaDetailWindow>() : nullptr;
  }
  if (!_detail_window) {
    engine::LogWarning("League2Select: the layout has no player detail window");
    return;
  }
  if (!chara_data) return;
  // The asset key is set before the opening, so it is already in place when OpenDetailWindow runs.
  Team::CharaDetailWindow::asset_key(_assetLoadKeyCtrl.GenerateAndRelease(ASSET_CTRL_KEY));
  _detail_window->OpenDetailWindow(this, std::move(chara_data),
                                   Team::CharaDetailWindow::DETAIL_TYPE::STATUS, affi_pos, {},
                                   false);
  // These two calls follow the opening so that its own set-up cannot turn the condition and injury
  // parts back on afterwards.
  _detail_window->SetActiveCondition(false);
  _detail_window->SetActiveInjury(false);
}

// Sums the event bonus of the lineup's cards. The total is also kept in a field, which is cleared
// first so that a selection without an event leaves 0 there and not the previous team's sum.
int32_t Main_League2Select::GetCalcEventTotalPoint(const TeamEditTeam& active_team) {
  _event_total_point = 0;
  bool is_event = false;
  // The mode decides which selection counts: in exhibition mode a league division that is still
  // selected is not looked at.
  if (_is_exhibition_mode) {
    const auto row = GetExhibitionDataM(GetSelectExhibitionId());
    is_event = row && row->IsEvent();
  } else if (_select_league_division) {
    const auto row = GetLeagueDataM(GetSelectLeagueId());
    is_event = row && row->IsEvent();
  }
  if (!is_event) return 0;
  const auto& nodes = active_team.GetTeamEditNodeList();
  // Only the first 11 nodes count: of 18 nodes, indexes 0 to 10 are summed, while a list of 7 is
  // summed whole. The order of the node list therefore affects the total.
  const size_t counted = std::min<size_t>(nodes.size(), 11);
  for (size_t i = 0; i < counted; ++i) {
    // A place without a node, deck node or card adds nothing, but it still uses up one of the
    // counted places.
    const auto node = nodes[i] ? nodes[i]->GetDeckNode() : nullptr;
    const auto card = node ? node->GetCharaDataEx() : nullptr;
    if (card) {
      _event_total_point +=
          StdChara::CharaEventBonus::GetSpecialTotalParam(*card, std::nullopt, std::nullopt, true);
    }
  }
  return _event_total_point;
}

// Shows either the injury block or the condition block for a card, never both. Injury takes
// precedence, and in that case the texts of the condition block are left as they were, since the
// block is hidden.
void Main_League2Select::tmp_update_condition_injury(engine::SceneObject* condition_obj,
                                                     engine::SceneObject* injury_obj,
                                                     StdChara::CharaDataEx& chara_data) {
  if (chara_data.IsInjury()) {
    engine::SetShown(condition_obj, false);
    engine::SetShown(injury_obj, true);
    SetTextDeep(injury_obj, "_dytext_allcure_time",
                Common::GetTimeLeft(0, 1, chara_data.GetInjuryTime(), 0, "", 0));
    return;
  }
  const int32_t max = StdChara::ConstInt(GameLib::Def::MAX_CHARA_CONDITION_TIME);
  const int32_t interval = StdChara::ConstInt(GameLib::Def::REC_CHARA_CONDITION_INTERVAL);
  const int32_t condition = chara_data.GetCondition();
  // Reaching the maximum is enough: with a maximum of 100, a condition of 100 counts as full and
  // 99 does not. This one flag chooses both the label and the time text, so the two always agree.
  const bool full = condition >= max;
  // This label is found by its exact path under the block, unlike the time text, which is searched
  // for at any depth.
  if (engine::SceneObject* label =
          condition_obj ? condition_obj->Find("condition_bar/text_time") : nullptr) {
    if (auto* text = label->GetComponent<TextUnit>())
      text->SetText(full ? "Recovered" : "Recovery In: ");
  }
  // The text is written even when the card is full, because an empty string clears the time left
  // by an earlier update.
  SetTextDeep(condition_obj, "_dytext_allcure_time",
              full ? std::string()
                   : Common::GetTimeLeft(condition, max, chara_data.GetConditionTime(), interval,
                                         "0:00", 0));
  engine::SceneObject* icon = condition_obj ? condition_obj->Find("Condition") : nullptr;
  if (auto* preset = icon ? icon->GetComponent<PresetCondition>() : nullptr)
    preset->SetCondition(chara_data);
  // Both blocks are set again here because an earlier call for an injured card may have left them
  // the other way round.
  engine::SetShown(condition_obj, true);
  engine::SetShown(injury_obj, false);
}

// Like the getters below, it searches the items object by name at each call and keeps nothing. It
// gives null when the items object is absent, so callers must check the result.
engine::SceneObject* Main_League2Select::GetSrcLeagueDivisionOne() const {
  return _items_obj ? _items_obj->Find("League2DivisionOne") : nullptr;
}
engine::SceneObject* Main_League2Select::GetSrcLeagueSymbolOne() const {
  return _items_obj ? _items_obj->Find("League2SymbolOne") : nullptr;
}
engine::SceneObject* Main_League2Select::GetSrcExhibitionSymbolOne() const {
  return _items_obj ? _items_obj->Find("LeagueExhibitionSymbolOne") : nullptr;
}
engine::SceneObject* Main_League2Select::GetSrcExhibitionOne() const {
  return _items_obj ? _items_obj->Find("LeagueExhibitionOne") : nullptr;
}
// The name has to match the layout's object exactly as it is spelled here, and the same goes for
// the one below.
engine::SceneObject* Main_League2Select::GetSrcExhibitionFriendMatchFriendOne() const {
  return _items_obj ? _items_obj->Find("FriendlyMatchOne_friend_Deray") : nullptr;
}
engine::SceneObject* Main_League2Select::GetSrcExhibitionFriendMatchRegistOne() const {
  return _items_obj ? _items_obj->Find("FriendlyMatchOne_ID_Deray") : nullptr;
}

}  // namespace League2Select
