/*
 * Runs the window through InitWnd, StartupWnd and StartWnd. InitWnd stores the decks and shows the
 * play mode panel, StartupLoading fetches icons, faces and uniforms, and StartWnd builds the
 * figures, texts and buttons from them. The captain is a flag on the deck's cards, mirrored in
 * _captain_chara_obj, and SetCaptainChara changes both together. _is_starting, tested at the
 * moment of a tap, blocks the match start, the uniform change and the back. The figures hold plain
 * pointers into the uniform manager, so each release of its uniforms has to be followed by a new
 * load and a new Setup before they are drawn again.
 */
#include "league/select/lineup/SubWnd_GameStarting.h"

#include <string>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "league/select/settings/LeagueUniformSettingDialog.h"
#include "navi/navi/NaviChara.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

// Bounds the deck positions that count for the event and team battle totals.
constexpr size_t kStarters = League2DeckNode::MEMBER_NUM;
// The opponent captain's icon lies over the panel (104) with the window's texts.
constexpr int32_t kEnemyIconOrder = 130;
constexpr const char* kPaddingSpaceLayer = "PaddingSpace";

// Accepts a null object, so the result of Find can be passed in directly; a button the scene lacks
// just gets no action.
void OnButton(engine::SceneObject* obj, std::function<void()> action) {
  if (auto* button = obj ? obj->GetOrAddComponent<ButtonAction>() : nullptr)
    button->SetActionFunction(std::move(action));
}

// The own starters holding a card, in deck order.
std::vector<std::shared_ptr<StdChara::CharaDataEx>> StarterCards(
    const std::shared_ptr<League2DeckData>& deck) {
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> cards;
  if (!deck) return cards;
  const auto& nodes = deck->GetNodeList();
  // The limit counts positions, not cards: if node 3 is empty the result is one card shorter, and
  // no node from beyond the limit moves up to replace it.
  for (size_t i = 0; i < nodes.size() && i < kStarters; ++i) {
    if (const auto& card = nodes[i]->GetCharaDataEx()) cards.push_back(card);
  }
  return cards;
}

}  // namespace

// The manager is built from *_uniform_assets, so the assets must exist first. The order of the
// members in the class decides that, not the order of this list; swapping the two declarations
// would dereference an empty pointer.
SubWnd_GameStarting::SubWnd_GameStarting()
    : SetupSubWnd({ASSET_CTRL_KEY}),
      _uniform_assets(LeagueGame2::CreateGameUniformAssets()),
      _chara_uniform_mgr(std::make_unique<LeagueGame2::CharaUniform3Mgr>(*_uniform_assets)) {}

SubWnd_GameStarting::~SubWnd_GameStarting() = default;

// Keeps only a pointer, so root has to outlive the window. InitWnd and the later steps use _root
// without a check, so this must run before them.
void SubWnd_GameStarting::Startup(Main_League2Select& root) {
  _root = &root;
  gameObject()->SetActive(false);
}

// The keeper's uniform depends on the slot, not on the heroine: the same one gets the keeper flag
// in deck index 10 and not in index 9. A character without master data gets the default id.
std::string SubWnd_GameStarting::GetUniformId(const League2DeckNode& node) {
  const auto master = GameLib::GameMgr::GetCharaDataM(node.GetCharaId());
  if (!master) return DEFAULT_UNIFORM_ID;
  return master->GetUniformId3(static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()),
                               node.GetDeckIndex() == GK_INDEX);
}

// The result belongs to the uniform manager. Whoever keeps it must ask again after ReleaseAll and
// a new load, as the figures do in Setup.
const LeagueGame2::CharaUniform3* SubWnd_GameStarting::GetUniformData(
    const std::string& uniform_id) const {
  if (const auto* uniform = _chara_uniform_mgr->GetCharaUniform(uniform_id)) return uniform;
  return _chara_uniform_mgr->GetCharaUniform(DEFAULT_UNIFORM_ID);
}

// Reads the league colour at the time of the call, so after a colour change it has to run again.
// Empty nodes ask for nothing. It returns while the load is still running; callers wait for
// IsLoadEndCharaUniform.
void SubWnd_GameStarting::RequestUniforms() {
  if (_my_deck_data) {
    for (const auto& node : _my_deck_data->GetNodeList()) {
      if (node->GetCharaDataEx())
        _chara_uniform_mgr->AddLoadRequestCharaUniform(GetUniformId(*node));
    }
  }
  _chara_uniform_mgr->StartLoadReqCharaUniformCoroutine(*_root);
}

// In exhibition mode only the exhibition row counts, even if a league division is also selected.
// With no row or league the id stays 0, and an id without event data gives false.
bool SubWnd_GameStarting::IsEventAcheLune() const {
  int32_t event_id = 0;
  if (_root->IsExhibitionMode()) {
    if (const auto& row = _root->GetSelectExhibision()) event_id = row->_event_id;
  } else if (const auto& division = _root->GetSelectLeagueDivision()) {
    if (const auto league = division->GetLeagueDataM()) event_id = league->_event_id;
  }
  const auto event = GameLib::EventDataMgr::GetInstance()->GetEventData(event_id);
  return event && (event->IsArcheEvent() || event->IsLuneEvent());
}

void SubWnd_GameStarting::InitWnd(std::shared_ptr<League2DeckData> my_deck,
                                  std::shared_ptr<League2DeckData> enemy_deck,
                                  std::shared_ptr<League2UserInfoData> enemy_user) {
  engine::SceneObject* wnd = gameObject();
  engine::SetShown(wnd->Find("2year_conditionMAX"), _root->Data()._enable_2year_bonus_condition);
  // The arche panel needs both the matching event and the semi-auto setting; in all other cases
  // the plain panel is used.
  const bool arche = IsEventAcheLune() && _root->Data()._enable_semi_auto_select;
  engine::SceneObject* plain = wnd->Find("Auto_or_Manual");
  engine::SceneObject* arche_panel = wnd->Find("Auto_or_Manual_arche");
  _autoManualObj = arche ? arche_panel : plain;
  engine::SetShown(plain, !arche);
  engine::SetShown(arche_panel, arche);
  // Only the panel picked for this visit is wired. The choice is made anew on each InitWnd, so a
  // change of event or setting between visits is picked up here.
  if (_autoManualObj) {
    OnButton(_autoManualObj->Find("btn_semiauto"),
             [this] { SetPlayMode(LEAGUE_PLAY_MODE::SEMIAUTO); });
    OnButton(_autoManualObj->Find("btn_semiauto_2"),
             [this] { SetPlayMode(LEAGUE_PLAY_MODE::SEMIAUTO_ARCHE_LUNE); });
    OnButton(_autoManualObj->Find("btn_manual"), [this] { SetPlayMode(LEAGUE_PLAY_MODE::MANUAL); });
    OnButton(_autoManualObj->Find("ButtonReturn"), [this] { BackButtonFuncSub(); });
  }
  // Drops the state of the former visit. _is_setup stays false until StartupLoading has finished,
  // and a leftover _is_starting would block the back and both button routines.
  _captain_chara_obj = nullptr;
  _is_setup = false;
  _is_starting = false;
  _my_deck_data = std::move(my_deck);
  _enemy_deck_data = std::move(enemy_deck);
  _enemy_user_data = std::move(enemy_user);
  _root->SetSelectCheerFlag(false);
  // Searched inside the picked panel, so this has to come after _autoManualObj is set.
  _initialGameObj = _autoManualObj ? _autoManualObj->Find("_if_initial_game") : nullptr;
  engine::SetShown(_initialGameObj, _root->Data()._game_first_win_flg);
  _canceller_mask = wnd->Find("Mask");
  engine::SetShown(_canceller_mask, false);
  ShowPlayModePanel();
}

// Sets the flag together with the visibility, because BackButtonFuncSub decides by the flag alone
// whether to leave the window.
void SubWnd_GameStarting::ShowPlayModePanel() {
  engine::SetShown(_autoManualObj, true);
  _isDispAutoManualObj = true;
}

// Stores the mode on the root and uncovers the window. The choice is not final: reopening the
// panel and picking again overwrites it.
void SubWnd_GameStarting::SetPlayMode(LEAGUE_PLAY_MODE mode) {
  _root->SetManualOrAuto(static_cast<int32_t>(mode));
  engine::SetShown(_autoManualObj, false);
  _isDispAutoManualObj = false;
}

// Returns at once; the loading goes on as a routine of the root.
void SubWnd_GameStarting::StartupWnd() {
  _root->StartRoutine(StartupLoading());
}

// Starts all loads before the first wait, so they overlap and the waits at the end could stand in
// any order. The uniform manager's Startup comes before RequestUniforms, as it does in
// UniformChangeCoroutine.
engine::Routine SubWnd_GameStarting::StartupLoading() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  auto chara_loads = GameLib::CharaAssetLoads::GetInstance();
  _chara_uniform_mgr->Startup();
  std::vector<int32_t> league_charas;
  // Either deck may be null and is then skipped. A heroine in both decks is requested twice, once
  // for each card, and her id is in league_charas twice.
  for (const auto& deck : {_my_deck_data, _enemy_deck_data}) {
    if (!deck) continue;
    for (const auto& node : deck->GetNodeList()) {
      if (const auto& card = node->GetCharaDataEx()) {
        assets->StartLoadAsset_CharaIcon(this, card->_chara_id, card->_pose, card->_costume,
                                         ASSET_CTRL_KEY);
        league_charas.push_back(card->_chara_id);
      }
    }
  }
  // The figures' faces come from the heroines' league bundles.
  chara_loads->StartLoad_CharaLeague(league_charas, _root);
  RequestUniforms();
  if (_enemy_user_data)
    assets->StartLoadAsset_CharaIcon(this, _enemy_user_data->GetCaptainCharaId(),
                                     _enemy_user_data->GetCaptainCharaPose(),
                                     _enemy_user_data->GetCaptainCharaCostume(), ASSET_CTRL_KEY);
  while (chara_loads->IsLoading_CharaLeague()) co_await engine::NextFrame{};
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  while (!_chara_uniform_mgr->IsLoadEndCharaUniform()) co_await engine::NextFrame{};
  _root->SetActiveMenu_Token(true);
  // Set last, after the icons, faces and uniforms have all arrived, since StartWnd draws with
  // them.
  _is_setup = true;
}

// The figures come first because the cheer effect further down is switched off by walking
// _chara_obj_list, which SetupFigures fills.
void SubWnd_GameStarting::StartWnd() {
  engine::SceneObject* wnd = gameObject();
  SetupFigures();
  SetupTexts();
  if (engine::SceneObject* cheer = wnd->Find("btn_team_cheer")) {
    Common::SetFindTextVal2(cheer, "_dytext_need_hearts", std::to_string(CheerCost()));
    OnButton(cheer, [this] { StartCheeringDialog(); });
  }
  // The flag is read when the button is tapped, not when it is wired, so a start already under way
  // blocks the change.
  OnButton(wnd->Find("uniform_change"), [this] {
    if (!_is_starting) _root->StartRoutine(UniformChangeCoroutine());
  });
  _dialog_enemy_member = wnd->Find("DialogEnemyMember");
  if (_dialog_enemy_member) {
    auto* dialog = _dialog_enemy_member->GetOrAddComponent<DialogEnemyMember>();
    // The pop-up is filled with the opponent's deck here, once per visit, and then hidden; the two
    // buttons below merely show it.
    dialog->Startup(*_root, _enemy_deck_data);
    _dialog_enemy_member->SetActive(false);
    for (const char* path : {"gameStartSubmit/btn_enemy_detail", "gameStartSubmit/btn_enemy_icon"})
      OnButton(wnd->Find(path), [dialog] { dialog->Show(); });
  }
  OnButton(wnd->Find("gameStartSubmit/btn_gamestart"), [this] {
    if (!_is_starting) _root->StartRoutine(StartCaptainComment());
  });
  engine::SetShown(wnd->Find("DialogCheering"), false);
  engine::SetShown(wnd->Find("CaptainComment"), false);
  SetActiveCheerMode(false);
  SetActive_AllCharaCheerEffect(false);
  if (auto* animator = PlayersAnimator()) animator->SetEnabled(false);
  ShowWnd();
}

void SubWnd_GameStarting::SetupFigures() {
  _chara_obj_list.clear();
  _captain_chara_obj = nullptr;
  if (!_my_deck_data) return;
  auto captain = _my_deck_data->GetCaptainNode();
  // Makes sure a captain is among the starters before the figures read the flag: a deck with none,
  // or with one on the bench, gets a random one.
  if (!captain || captain->IsBench()) _my_deck_data->CreateRandomCaptain();
  engine::SceneObject* view = gameObject()->Find("players/ssp_view");
  const auto nodes = _my_deck_data->GetNodeList();
  // Walks the nodes backwards; the test comes before the decrement, so the unsigned n stops at 0
  // without wrapping and an empty deck runs no round. With 11 nodes n goes from 10 down to 0.
  // Inserting at the front puts the list back in deck order.
  for (size_t n = nodes.size(); n-- > 0;) {
    // Scene slots count from 1: deck index 0 stands in player_one1, index 10 in player_one11. A
    // node whose slot is not in the scene gets no figure.
    engine::SceneObject* slot =
        view ? view->Find("player_one" + std::to_string(nodes[n]->GetDeckIndex() + 1)) : nullptr;
    if (!slot) continue;
    const bool was_captain = nodes[n]->IsCaptain();
    auto* figure = slot->GetOrAddComponent<WorkCharaObj>();
    figure->Setup(this, nodes[n]);
    _chara_obj_list.insert(_chara_obj_list.begin(), figure);
    // Goes through SetCaptainChara so that rentals are refused and just one figure ends up as
    // captain. If nodes 3 and 7 were both flagged, 7 would be set first, then 3 would take over
    // and clear the flag of 7.
    if (was_captain) SetCaptainChara(figure);
  }
}

void SubWnd_GameStarting::SetupTexts() {
  engine::SceneObject* wnd = gameObject();
  Common::SetFindTextVal2(wnd, "my_info/_dytext_owner_name", UserData::GetOwnerName());
  Common::SetFindTextVal2(wnd, "my_info/_dytext_team_name", UserData::GetTeamName());
  Common::SetFindTextVal2(wnd, "my_info/_dytext_ownerlv", std::to_string(UserData::GetOwnerLv()));
  const int32_t exhibition_id = _root->GetSelectExhibitionId();
  const bool team_btl = _root->IsExhibitionMode() && League2Util::IsTeamBtlId(exhibition_id);
  if (engine::SceneObject* points = wnd->Find("my_info/teambtl_point")) {
    Common::SetFindTextVal2(points, "_dytext_eventPointUp",
                            "+" + std::to_string(GetCalcTeamBtlTotalPoint()) + "Pt");
    points->SetActive(team_btl);
  }
  // Empty means that no exhibition row or league was found; the event mark then keeps the
  // visibility it already had, and the bonus is written if it is showing.
  std::optional<bool> is_event;
  if (_root->IsExhibitionMode()) {
    if (const auto& row = _root->GetSelectExhibision()) is_event = row->IsEvent();
  } else if (const auto& division = _root->GetSelectLeagueDivision()) {
    if (const auto league = division->GetLeagueDataM()) is_event = league->IsEvent();
  }
  if (engine::SceneObject* event_point = wnd->Find("my_info/event_point")) {
    if (is_event) event_point->SetActive(*is_event);
    if (event_point->activeSelf())
      Common::SetFindTextVal2(event_point, "_dytext_eventPointUp",
                              "+" + std::to_string(GetCalcEventTotalPoint()) + "%");
  }
  // Without opponent data the texts are emptied, so no name from an earlier opponent stays on
  // screen.
  const auto& enemy = _enemy_user_data;
  Common::SetFindTextVal2(wnd, "gameStartSubmit/_dytext_team_name",
                          enemy ? enemy->GetOwnerTeamName() : "");
  Common::SetFindTextVal2(wnd, "gameStartSubmit/_dytext_owner_name",
                          enemy ? enemy->GetOwnerName() : "");
  Common::SetFindTextVal2(wnd, "gameStartSubmit/_dytext_owner_lv",
                          enemy ? enemy->GetOwnerLvStr() : "");
  engine::SceneObject* icon_obj = wnd->Find("gameStartSubmit/btn_enemy_icon/Icon");
  if (auto* icon = icon_obj ? icon_obj->GetOrAddComponent<ObjectIcon>() : nullptr; icon && enemy) {
    icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_96,
                  enemy->GetCaptainCharaId(), enemy->GetCaptainCharaPose(),
                  enemy->GetCaptainCharaCostume(), ObjectIcon::FRAME::TOUCH);
    // On the window's own layer, over the opponent's panel: a camera of its own would draw it
    // over the dimmers of the window's choice and dialogs.
    icon->SetLayer(engine::Layers::LayerToName(wnd->layer()), "front", kEnemyIconOrder);
  }
}

// Adds up the percent values of the starters: cards worth 10, 0 and 25 give 35, shown as "+35%".
// No deck gives 0.
int32_t SubWnd_GameStarting::GetCalcEventTotalPoint() const {
  int32_t total = 0;
  for (const auto& card : StarterCards(_my_deck_data)) {
    total += StdChara::CharaEventBonus::GetCalcCharaSpVal(
        *card, 0, _root->GetSelectLeagueType(), _root->GetSelectLeagueId_OR_ExhibitionId(),
        _root->GetSelectDivisionId());
  }
  return total;
}

// The bonus depends on the team the user has picked in this battle, taken from the record; without
// a record, or outside a team battle, it is 0. Cards without a row add nothing, so rows worth 30
// and 50 give 80, shown as "+80Pt".
int32_t SubWnd_GameStarting::GetCalcTeamBtlTotalPoint() const {
  const int32_t exhibition_id = _root->GetSelectExhibitionId();
  const auto record = _root->GetTeamBtlDataI(exhibition_id);
  if (!record || !League2Util::IsTeamBtlId(exhibition_id)) return 0;
  int32_t total = 0;
  for (const auto& card : StarterCards(_my_deck_data)) {
    const auto row =
        GameLib::GameMgr::GetTeamBtlCharaSpDataM(exhibition_id, record->GetSelectTeamId(), *card);
    if (row) total += row->GetBonusVal(card->_rarity, 1.0f);
  }
  return total;
}

// A refused figure leaves the present captain untouched. The old captain is cleared before the new
// one is set, and both are redrawn because mark and animation depend on the flag. Tapping the
// captain again skips the clearing and only restarts her animation.
void SubWnd_GameStarting::SetCaptainChara(WorkCharaObj* chara_obj) {
  if (!chara_obj || !chara_obj->CanCaptain()) return;
  if (_captain_chara_obj && _captain_chara_obj != chara_obj)
    _captain_chara_obj->SetCaptain(0, true);
  chara_obj->SetCaptain(1, true);
  _captain_chara_obj = chara_obj;
}

// Exactly one of the two is meant to show: the cheer button before a cheer, the message after it.
void SubWnd_GameStarting::SetActiveCheerMode(bool enable) {
  engine::SetShown(gameObject()->Find("btn_team_cheer"), !enable);
  engine::SetShown(gameObject()->Find("cheered_message"), enable);
}

void SubWnd_GameStarting::SetActive_AllCharaCheerEffect(bool enable) {
  for (WorkCharaObj* figure : _chara_obj_list)
    engine::SetShown(figure->gameObject()->Find("cheer_effect"), enable);
}

// This footer action only reopens the panel; leaving for the lineup goes through
// BackButtonFuncSub.
void SubWnd_GameStarting::StartupMenu() {
  _root->ChangeFooter(FOOTER_TYPE);
  _root->SetCustomFooterMenu([this] { ShowPlayModePanel(); }, FOOTER_MESSAGE);
}

engine::Animator* SubWnd_GameStarting::PlayersAnimator() const {
  engine::SceneObject* players = gameObject()->Find("players");
  return players ? players->GetComponent<engine::Animator>() : nullptr;
}

// The base ends the window first, while the figures can still refer to their uniforms. The next
// visit loads the uniforms again and Setup fetches new pointers.
void SubWnd_GameStarting::EndWnd(bool is_back) {
  SubWnd::EndWnd(is_back);
  _chara_uniform_mgr->ReleaseAll();
}

void SubWnd_GameStarting::DestoryWnd() {
  SetupSubWnd::DestoryWnd();
  // The captain's line data.
  NaviChara::ReleaseAssetSerifData();
}

// Leaving takes two steps once a mode is picked: the first back reopens the panel, the second goes
// to the lineup. During a start the back does nothing.
void SubWnd_GameStarting::BackButtonFuncSub() {
  if (_is_starting) return;
  if (!_isDispAutoManualObj) {
    ShowPlayModePanel();
    return;
  }
  MovePrevWnd(0, {});
}

void SubWnd_GameStarting::MovePrevWndSub(int, const std::vector<std::any>&) {
  auto* team_edit = _root->GetSubWndClass<SubWnd_TeamEdit>();
  if (!team_edit) return;
  team_edit->InitWnd(false);
  // The windows behind this one show the common footer, with its menu button; the lineup's
  // message goes on it as the change starts.
  _root->ChangeFooter(LEAVE_FOOTER_TYPE);
  _root->SetMoveWnd_Quick(team_edit);
}

engine::Routine SubWnd_GameStarting::UniformChangeCoroutine() {
  const UNIFORM_COLOR_TYPE before = UserData::GetLeagueSelectUnifromColorType();
  auto* dialog = LeagueUniformSettingDialog::Create(nullptr, nullptr);
  if (!dialog) co_return;
  // Over the window's figures: in front, on the padding-space camera.
  engine::SceneObject* placed = dialog->gameObject();
  const engine::Vec3 at = placed->localPosition();
  placed->SetLocalPosition({at.x, at.y, -5.0f});
  Common::SetLayer2(placed, engine::Layers::NameToLayer(kPaddingSpaceLayer));
  Common::SetOrder_All(placed, "front", 530);
  // The dialog can be destroyed while this routine is waiting, so it is watched through a
  // reference that then tests false; the plain pointer would dangle.
  engine::ObjRef<LeagueUniformSettingDialog> alive = dialog;
  dialog->StartDlg(false);
  while (alive && !alive->IsEnd()) co_await engine::NextFrame{};
  if (alive) alive->Destroy();
  // Compares the final colour only, so switching to another and back again counts as no change and
  // reloads nothing.
  if (UserData::GetLeagueSelectUnifromColorType() == before) co_return;
  auto* mgr = GameLib::GameMgr::IfCreated();
  if (mgr) mgr->StartIndicatorPanel(0.5f);
  engine::SceneObject* players = gameObject()->Find("players");
  // Hidden before the release, because the figures still point at the uniforms that are about to
  // go.
  engine::SetShown(players, false);
  _chara_uniform_mgr->ReleaseAll();
  _chara_uniform_mgr->Startup();
  RequestUniforms();
  while (!_chara_uniform_mgr->IsLoadEndCharaUniform()) co_await engine::NextFrame{};
  // Setup takes the node by value, so handing a figure its own node copies it before the member is
  // overwritten. The captain flag lies on the card and so survives the new setup.
  for (WorkCharaObj* figure : _chara_obj_list) figure->Setup(this, figure->GetDeckNode());
  engine::SetShown(players, true);
  if (mgr) mgr->EndIndicatorPanel();
}

}  // namespace League2Select
