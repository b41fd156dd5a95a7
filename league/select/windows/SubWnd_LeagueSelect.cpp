/*
 * Shows the leagues that are not events as pages of a carousel and leads from a picked division to
 * the confirm window. Startup binds the carousel, StartupWnd marks the window ready a frame later,
 * and StartWnd rebuilds the pages, picks the first one through ChoosePage and may open its help.
 * The index lookups run over the built pages, so they give useful results after BuildPages.
 */
#include "league/select/windows/SubWnd_LeagueSelect.h"

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/League2SymbolOne.h"
#include "league/select/windows/SymbolCarousel.h"
#include "league/select/windows/division/DivisionPick.h"
#include "league/select/windows/division/League2DivisionOne.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {

SubWnd_LeagueSelect::SubWnd_LeagueSelect() : SetupSubWnd({ASSET_CTRL_KEY, HELP_URL}) {}

// Must run before the other methods: it sets the root and the carousel that BuildPages and
// StartWnd use.
void SubWnd_LeagueSelect::Startup(Main_League2Select& root) {
  _root = &root;
  _league_symbol_scroll = BindSymbolCarousel(gameObject(), "Scroll Camera", "SubWnd_LeagueSelect");
}

void SubWnd_LeagueSelect::StartupWnd() {
  // One frame for the layout to settle before the pages are built.
  _root->StartRoutine([](SubWnd_LeagueSelect* self) -> engine::Routine {
    // The window is passed as a parameter, not captured, because a coroutine copies its parameters
    // into its frame, while captures would die with the temporary lambda at this first wait.
    co_await engine::NextFrame{};
    self->_is_setup = true;
  }(this));
}

void SubWnd_LeagueSelect::BuildPages() {
  // The old pages go first, so each StartWnd begins with an empty list and adds no duplicates. As
  // event leagues are filtered out, a page index is not an index into the root's league list.
  ClearSymbolPages(_league_symbol_node_list, _league_symbol_scroll);
  AddSymbolPages(
      _league_symbol_scroll, _root->GetSrcLeagueSymbolOne(), _root->Data()._league_data_m_list,
      false, _league_symbol_node_list,
      // Event leagues are the event top window's.
      [](const auto& league) { return league && !league->IsEvent(); },
      [this](League2SymbolOne& page, const auto& league) { page.Startup(*_root, *this, league); });
}

void SubWnd_LeagueSelect::StartWnd() {
  gameObject()->SetActive(true);
  BuildPages();
  _root->SetActiveMenu_Act(true);
  _root->SetActiveMenu_Token(true);
  WireSceneButton(gameObject(), "go_exivision", EXHIBITION_ADDRESS);
  // Without pages there is nothing to move to, and ChoosePage, with its address check, is not
  // reached.
  if (_league_symbol_node_list.empty()) return;
  const int index = ChoosePage();
  if (index < 0) return;  // the division confirm window took over
  _league_symbol_scroll->ListMoveIndex(index, 0.0f);
  _root->SetActiveMenu_Token(true);
  // The flag is read and then cleared, so the help opens once and not on each return to this
  // window.
  _is_begin_help = Main_League2Select::IsBeginHelp();
  Main_League2Select::SetBeginHelp(false);
  if (_is_begin_help) {
    engine::SceneObject* help =
        _league_symbol_node_list[static_cast<size_t>(index)]->gameObject()->Find(
            "event/btn_event_detail");
    // The help runs as if tapped, but not while the button or one of its parents is hidden.
    if (help && help->activeInHierarchy()) {
      if (auto* button = help->GetComponent<ButtonAction>()) button->Action();
    }
  }
}

// Starts from the saved league, or the first page with a division in play if that league has no
// page. A league id in the address overrides both. -1 is returned just when a division was opened
// directly, since both fallbacks end at page 0.
int SubWnd_LeagueSelect::ChoosePage() {
  int index = -1;
  if (GameLib::GameMgr::IsCreated()) {
    index = GetLeagueIndex_fromLeagueId(
        GameLib::GameMgr::GetInstance()->Loacl_data()._select_league_id, -1);
  }
  if (index < 0) index = GetPlayingLeagueIndex();
  if (const auto division = _root->GetAddressDivisionDataM()) {
    // Straight to the division the address names, without the checks of its row.
    _root->CancelMoveWnd(this);
    SetSelectDivision(division);
    return -1;
  }
  if (_root->GetParamNum() == 2) {
    const int32_t league_id = _root->GetParamInt(1, 0);
    // A negative id keeps the index found so far, while an id without a page goes to page 0, even
    // if the saved league was on page 2.
    if (league_id >= 0) index = GetLeagueIndex_fromLeagueId(league_id, 0);
  }
  return index;
}

void SubWnd_LeagueSelect::StartWnd_Quick() {
  SubWnd::StartWnd_Quick();
  UpdateParam();
  _root->SetActiveMenu_Token(true);
}

void SubWnd_LeagueSelect::UpdateParam() {
  for (League2SymbolOne* page : _league_symbol_node_list) {
    if (page) page->UpdateParam();
  }
}

// Null is ignored. The choice reaches the root and the local data before the next window opens; a
// failed save is logged and does not stop the move.
void SubWnd_LeagueSelect::SetSelectDivision(const std::shared_ptr<League2DivisionDataM>& division) {
  if (!division) return;
  _root->SetSelectLeagueDivision(division);
  if (GameLib::GameMgr::IsCreated()) {
    GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
    local._select_league_id = division->_league_id;
    if (!local.Save()) engine::LogError("SubWnd_LeagueSelect: the local data was not saved");
  }
  MoveNextWnd(0, {division});
}

void SubWnd_LeagueSelect::MoveNextWnd(int /*param_val*/,
                                      const std::vector<std::any>& param_obj_ary) {
  if (param_obj_ary.empty()) return;
  // A parameter of another type gives null here, and the call then does nothing.
  const auto* division = std::any_cast<std::shared_ptr<League2DivisionDataM>>(&param_obj_ary[0]);
  if (!division || !*division) return;
  OpenDivisionConfirm(*_root, *division);
}

// The caller picks the result for a missing league: ChoosePage passes -1 to go on searching and 0
// to settle on the first page.
int SubWnd_LeagueSelect::GetLeagueIndex_fromLeagueId(int32_t league_id, int null_val) const {
  for (size_t i = 0; i < _league_symbol_node_list.size(); ++i) {
    const auto& league = _league_symbol_node_list[i]->GetLeagueDataM();
    if (league && league->_league_id == league_id) return static_cast<int>(i);
  }
  return null_val;
}

// Returns the first page that has a row in play, or 0 without one, so the result cannot tell
// "none" from "the first page".
int SubWnd_LeagueSelect::GetPlayingLeagueIndex() const {
  for (size_t i = 0; i < _league_symbol_node_list.size(); ++i) {
    for (League2DivisionOne* row : _league_symbol_node_list[i]->DivisionList()) {
      const auto& division = row ? row->GetDivisionDataM() : nullptr;
      if (division && division->IsPlaying(true)) return static_cast<int>(i);
    }
  }
  return 0;
}

std::shared_ptr<League2DataM> SubWnd_LeagueSelect::GetLeagueDataM_fromLeagueIndex(int index) const {
  // An index outside the pages gives null, which covers the -1 of ChoosePage.
  if (index < 0 || index >= static_cast<int>(_league_symbol_node_list.size())) return nullptr;
  return _league_symbol_node_list[static_cast<size_t>(index)]->GetLeagueDataM();
}

}  // namespace League2Select
