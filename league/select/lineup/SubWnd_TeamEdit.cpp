/*
 * Lets the user choose the deck for a match and passes it on to the match options window. InitWnd
 * takes the decks from the scene and resolves their cards, StartupWnd loads the icons, and
 * StartWnd fills the deck carousel and binds the buttons, so they depend on running in that order.
 * Each team change re-evaluates whether an injured player blocks the deck, and SetSelectOK reads
 * that result before it saves the choice. League and exhibition matches share all of this but have
 * their own button groups and their own window to go back to.
 */
#include "league/select/lineup/SubWnd_TeamEdit.h"

#include <string>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/chara/CharaDataEx.h"
#include "data/event/EventDataMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SelectTeamEdit.h"
#include "league/select/lineup/SubWnd_GameStarting.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"
#include "league/select/lineup/TeamEditNode.h"
#include "league/select/lineup/TeamEditTeam.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {
namespace {

constexpr const char* kDetailWindow = "PlayerDetailWindow";

// Adds the button component when the object lacks one; a null object is ignored.
void OnEditButton(engine::SceneObject* obj, std::function<void()> action) {
  if (auto* button = obj ? obj->GetOrAddComponent<ButtonAction>() : nullptr)
    button->SetActionFunction(std::move(action));
}

// "position3" is the formation's third place, index 2; anything else is no place.
int32_t AffiliatedPosition(const TeamEditNode& node) {
  const auto& deck_node = node.GetDeckNode();
  const auto deck = deck_node ? deck_node->GetDeckData() : nullptr;
  // Indices 0 to 10 are the eleven places of a formation; a higher index has no position to look
  // up.
  if (!deck || !deck->GetFormationData() || deck_node->GetDeckIndex() > 10) return -1;
  // Position numbers start at 1 and deck indices at 0, hence the added one. Index 2 asks for
  // position 3; if the id is "position3", the text after the eight letters of "position" is "3",
  // and taking one off gives 2 again.
  const std::string id =
      deck->GetFormationData()->GetPositionId_fromPositionIndex(deck_node->GetDeckIndex() + 1);
  // An id of eight characters or fewer has no number after the word.
  if (id.find("position") == std::string::npos || id.size() <= 8) return -1;
  try {
    return std::stoi(id.substr(8)) - 1;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

SubWnd_TeamEdit::SubWnd_TeamEdit() : SetupSubWnd({ASSET_CTRL_KEY}) {}

void SubWnd_TeamEdit::Startup(Main_League2Select& root) {
  _root = &root;
  gameObject()->SetActive(false);
}

// Must run before StartupWnd and StartWnd, which both work on the deck list taken here. The
// exhibition argument is ignored; the mode is asked of the scene when it is needed.
void SubWnd_TeamEdit::InitWnd(bool /*is_exhibition*/) {
  _is_setup = false;
  _deck_data_list = _root->GetUserDeckDataList();
  _sp_chara_list_obj = gameObject()->Find("LeagueSpCharaList");
  for (const auto& deck : _deck_data_list) {
    // The window passes itself as the card getter, so the lookups come back through GetCharaDataEx
    // below and on to the scene. The second callback supplies nothing.
    deck->ResolveCharaDataEx_usingICharaGetter(this, [](int32_t) { return nullptr; });
  }
}

std::shared_ptr<StdChara::CharaDataEx> SubWnd_TeamEdit::GetCharaDataEx(int32_t owner_user_id,
                                                                       int32_t chara_man_id) {
  return _root->GetCharaDataEx(owner_user_id, chara_man_id);
}

void SubWnd_TeamEdit::StartupWnd() {
  _root->StartRoutine(tmp_startup_loading());
}

engine::Routine SubWnd_TeamEdit::tmp_startup_loading() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& deck : _deck_data_list) {
    for (const auto& node : deck->GetNodeList()) {
      // A place may be empty, and then has no icon to load.
      const auto& card = node->GetCharaDataEx();
      if (card)
        assets->StartLoadAsset_CharaIcon(this, card->_chara_id, card->_pose, card->_costume,
                                         ASSET_CTRL_KEY);
    }
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  // The heroines' league bundles the options window's figures draw from.
  const auto chara_loads = GameLib::CharaAssetLoads::GetInstance();
  while (chara_loads->IsLoading_CharaLeague()) co_await engine::NextFrame{};
  // Raised only after both waits, the icons' and the league bundles'.
  _is_setup = true;
}

// Hides the overlays, sets up the carousel and buttons, and only then shows the window. Without
// the carousel object it returns early and the window is not shown.
void SubWnd_TeamEdit::StartWnd() {
  engine::SceneObject* wnd = gameObject();
  const int32_t exhibition_id = _root->GetSelectExhibitionId();
  engine::SetShown(_sp_chara_list_obj, false);
  // This detail window hangs under the scene's root and not under this window, so it is searched
  // from there.
  engine::SetShown(_root->gameObject()->Find(kDetailWindow), false);
  const bool is_team_btl = League2Util::IsTeamBtlId(exhibition_id);
  // Stays null for other matches, and the carousel is handed that null as well.
  const auto team_btl = is_team_btl ? _root->GetTeamBtlDataI(exhibition_id) : nullptr;
  engine::SetShown(wnd->Find("LeagueSpCharaDetailDlg"), false);
  if (is_team_btl) {
    tmp_StartupSpCharaListDlg_TeamBtl();
  } else {
    tmp_StartupSpCharaListDlg();
  }
  engine::SceneObject* carousel_obj = wnd->Find("SelectTeamEdit");
  if (!carousel_obj) {
    engine::LogError("SubWnd_TeamEdit: the deck carousel is not in the layout");
    return;
  }
  _select_team_edit = carousel_obj->GetOrAddComponent<SelectTeamEdit>();
  _select_team_edit->Startup();
  _select_team_edit->SetTeamBtlDataI(team_btl, 1.0f);
  // Both callbacks are set before the carousel's StartWnd and SetActiveDeckId below, so a team
  // change reported from there already reaches OnChangeTeam.
  _select_team_edit->SetClickPressedAction([this](TeamEditNode* node) { OnHoldNode(node); });
  _select_team_edit->SetChangeTeamAction([this](TeamEditTeam* team) { OnChangeTeam(team); });
  _event_up_obj = wnd->Find("SelectTeamEdit/eventPointUp");
  const bool exhibition = _root->IsExhibitionMode();
  engine::SceneObject* right = wnd->Find("right");
  engine::SceneObject* right_exhibition = wnd->Find("right_exhibition");
  engine::SetShown(right, !exhibition);
  engine::SetShown(right_exhibition, exhibition);
  // Looked up before the carousel starts because OnChangeTeam switches these four objects. Both
  // groups are bound and switched alike, though only the group for the current mode is visible.
  _btn_submit = wnd->Find("right/btn_submit");
  _btn_injury = wnd->Find("right/_case_injury");
  _btn_submit_exhibition = wnd->Find("right_exhibition/btn_submit");
  _btn_injury_exhibition = wnd->Find("right_exhibition/_case_injury");
  for (engine::SceneObject* submit : {_btn_submit, _btn_submit_exhibition})
    OnEditButton(submit, [this] { SetSelectOK(); });
  for (engine::SceneObject* injury : {_btn_injury, _btn_injury_exhibition}) {
    // In the injury case the start button leads to the treatment scene instead of a match.
    OnEditButton(injury ? injury->Find("btn_game_start") : nullptr, [] {
      FadeManager::GetInstance()->LoadLevel(TREATMENT_SCENE, 0.2f, -0.2f, false);
    });
  }
  // Remains 0 when the exhibition row, the division or its league is missing. An exhibition names
  // its event itself; a league match takes it from the league above the division.
  int32_t event_id = 0;
  if (exhibition) {
    if (const auto& row = _root->GetSelectExhibision()) event_id = row->_event_id;
  } else if (const auto& division = _root->GetSelectLeagueDivision()) {
    if (const auto league = division->GetLeagueDataM()) event_id = league->_event_id;
  }
  auto event_data = GameLib::EventDataMgr::GetInstance()->GetEventData(event_id);
  _select_team_edit->StartWnd(_deck_data_list, std::move(event_data),
                              static_cast<LEAGUE_TYPE>(_root->GetSelectLeagueType()),
                              _root->GetSelectLeagueId_OR_ExhibitionId(),
                              _root->GetSelectDivisionId());
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  // The deck saved by the last SetSelectOK is brought back to the front; 0 is passed when there is
  // no game manager.
  const int32_t stored_deck = mgr ? mgr->Loacl_data()._select_deck_id : 0;
  _select_team_edit->SetActiveDeckId(stored_deck, true);
  ShowWnd();
  _root->SetActiveMenu_Token(false);
}

void SubWnd_TeamEdit::StartWnd_Quick() {
  SubWnd::StartWnd_Quick();
  // StartWnd hides the token menu on a full start, and a quick return has to do the same.
  _root->SetActiveMenu_Token(false);
}

void SubWnd_TeamEdit::StartupMenu() {
  SetBackFooter(_root->IsExhibitionMode() ? FOOTER_EXHIBITION : FOOTER_LEAGUE);
}

void SubWnd_TeamEdit::DestoryWnd() {
  DeleteCharaSpInfoImg();
  SetupSubWnd::DestoryWnd();
}

// One injured player is enough to block the whole deck. A null team or one without a deck leaves
// it unblocked. Submit and injury buttons are switched as opposites, so exactly one of the two is
// enabled for view in each group.
void SubWnd_TeamEdit::OnChangeTeam(TeamEditTeam* team) {
  bool blocked = false;
  const auto deck = team ? team->GetDeckData() : nullptr;
  if (deck) {
    for (const auto& node : deck->GetNodeList()) blocked = blocked || node->IsInjury();
  }
  _is_injury_block = blocked;
  engine::SetShown(_btn_submit, !blocked);
  engine::SetShown(_btn_submit_exhibition, !blocked);
  engine::SetShown(_btn_injury, blocked);
  engine::SetShown(_btn_injury_exhibition, blocked);
  // A matching answer cached while another deck was in front must not be reused for the new one.
  _root->RemoveCacheData(GetMatchingPhpResponsCacheKey());
}

void SubWnd_TeamEdit::OnHoldNode(TeamEditNode* node) {
  const auto card = node && node->GetDeckNode() ? node->GetDeckNode()->GetCharaDataEx() : nullptr;
  // An empty place opens nothing. For a player without a formation position the place passed on is
  // -1.
  if (card) _root->SetDetailWindow(card, AffiliatedPosition(*node));
}

// Checks the block again on its own instead of relying on the submit button being hidden. A failed
// save is only logged, and the chosen deck still goes into the match.
void SubWnd_TeamEdit::SetSelectOK() {
  const auto deck = _select_team_edit ? _select_team_edit->GetActiveDeckData() : nullptr;
  if (!deck || _is_injury_block) return;
  if (auto* mgr = GameLib::GameMgr::IfCreated()) {
    mgr->Loacl_data()._select_deck_id = deck->GetDeckId();
    if (!mgr->Loacl_data().Save())
      engine::LogError("SubWnd_TeamEdit: the deck choice was not saved");
  }
  // Set before the routine starts, so the routine finds the choice already in the scene.
  _root->SetSelectDeckData(deck);
  _root->StartRoutine(tmp_end_proc());
}

// The optional parameters are the enemy's user first and the enemy's deck second, while InitWnd
// takes the deck before the user. Either may be left out and stays null. An entry holding any
// other type makes std::any_cast throw.
void SubWnd_TeamEdit::MoveNextWnd(int, const std::vector<std::any>& param_obj_ary) {
  auto* options = _root->GetSubWndClass<SubWnd_GameStarting>();
  if (!options) {
    engine::LogWarning("SubWnd_TeamEdit: no match options window in this build");
    return;
  }
  std::shared_ptr<League2UserInfoData> enemy_user;
  std::shared_ptr<League2DeckData> enemy_deck;
  if (!param_obj_ary.empty())
    enemy_user = std::any_cast<std::shared_ptr<League2UserInfoData>>(param_obj_ary[0]);
  if (param_obj_ary.size() > 1)
    enemy_deck = std::any_cast<std::shared_ptr<League2DeckData>>(param_obj_ary[1]);
  options->InitWnd(_select_team_edit->GetActiveDeckData(), enemy_deck, enemy_user);
  _root->SetMoveWnd(options);
}

// The way back depends on the mode and then on the id. A league match returns to the rental
// window; an exhibition id is tested for dragon league, friend match and team battle in turn, and
// whatever is left goes to the exhibition top.
void SubWnd_TeamEdit::MovePrevWndSub(int, const std::vector<std::any>&) {
  const int32_t id = _root->GetSelectExhibitionId();
  SubWnd* back = nullptr;
  if (!_root->IsExhibitionMode()) {
    back = _root->GetSubWndClass<SubWnd_RentalSelect>();
  } else if (League2Util::IsInIdRange(id, DragonLeague2Data::DRAGON_LEAGUE_START_ID)) {
    back = _root->GetSubWndByName("SubWnd_DragonLeagueTop");
  } else if (League2Util::IsFriendMatchId(id)) {
    // The window of the friend match mode in use comes first; the friend match top is the fallback
    // when none is set.
    back = _root->friendmatch_select_mode();
    if (!back) back = _root->GetSubWndByName("SubWnd_FriendMatchTop");
  } else if (League2Util::IsTeamBtlId(id)) {
    back = _root->GetSubWndByName("SubWnd_ExhibitionSelect");
  } else {
    back = _root->GetSubWndByName("SubWnd_ExhibitionTop");
  }
  if (!back) {
    engine::LogWarning("SubWnd_TeamEdit: the window before the lineup is not in this build");
    return;
  }
  _root->SetMoveWnd_Quick(back);
}

}  // namespace League2Select
