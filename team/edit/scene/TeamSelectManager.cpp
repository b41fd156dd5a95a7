// The team-edit scene's manager.
#include "team/edit/scene/TeamSelectManager.h"

#include <utility>

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/TeamEditData.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/user/UserDataManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "team/edit/TeamEditHooks.h"
#include "team/edit/board/TeamEditChange.h"
#include "team/edit/board/TeamSelectEdit.h"
#include "team/edit/save/DeckSave.h"
#include "team/edit/scene/DeckCopyPanel.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Team {
namespace {

using DataType = GameLib::UserDataManager::DataType;

// Runs the team-edit scene from loading to saving. InitScene finds the layout's objects by path
// and starts the loads; GetData makes the working decks as soon as the user's data is there, at
// once or after a server request. IsStartSceneOK holds the start until data, menu, assets and
// screen parts are ready, then StartScene wires the board, deck switcher and undo buttons. From
// then on the editor reports changes through the view methods, which pass them to the board where
// it is concerned and to the parts in _screens. StartEndScene sends changed decks, and _isLoadEnd
// keeps it from saving when the data never arrived.
template <class T>
T* ComponentAt(engine::SceneObject* root, std::string_view path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

// Marks the per-user blocks the deck-data request must bring; true when a request is needed.
bool NeedsDeckDataRequest() {
  const auto data = GameLib::UserDataManager::GetInstance();
  bool needed = false;
  // Both blocks are tested without an early return, so that one request can bring both.
  if (!data->Has(DataType::EXPEDITION)) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::EXPEDITION));
    needed = true;
  }
  if (!data->Has(DataType::MANAGE)) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::MANAGE));
    needed = true;
  }
  // These two must be valid as well as present. They need no flag because the deck-data answer
  // carries them under its own keys.
  const auto team_battle = data->Get<TeamBtlData>(DataType::TEAM_BATTLE);
  const auto team_edit = data->Get<GameLib::TeamEditData>(DataType::TEAM_EDIT);
  if (!team_battle || !team_battle->IsValid() || !team_edit || !team_edit->IsValid())
    needed = true;
  // Asked only when the stored data is complete; a true result forces the request all the same.
  if (!needed) needed = GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  return needed;
}

}  // namespace

// Members are initialised in declaration order, so _cards has to stay declared above _editor,
// which receives it here. A null argument selects the game's own card source.
TeamSelectManager::TeamSelectManager(std::shared_ptr<TeamEditCards> cards)
    : _cards(cards ? std::move(cards) : std::make_shared<GameTeamEditCards>()),
      _editor(_cards, this) {}

TeamSelectManager::~TeamSelectManager() = default;

// The cast gives null both when no manager is active and when the active one belongs to another
// scene.
TeamSelectManager* TeamSelectManager::Active() {
  return dynamic_cast<TeamSelectManager*>(CommonManager::Instance());
}

// Takes ownership and ignores null. Parts are called in the order they were added, and one added
// after GetData has run misses its OnDataIn.
void TeamSelectManager::AddScreen(std::unique_ptr<TeamSelectScreen> screen) {
  if (screen) _screens.push_back(std::move(screen));
}

TeamSelectEdit* TeamSelectManager::GetBoard() const {
  return _teamSelectEdit.get();
}
TeamEditChange* TeamSelectManager::GetDeckSwitcher() const {
  return _deckMemberList.get();
}

void TeamSelectManager::InitScene() {
  engine::SceneObject* root = gameObject();
  // Panels missing from the layout stay null, which is why later code goes through SetShown or
  // tests the pointer first.
  _panels = Panels{root->Find("deck_copy"), root->Find("remove_member_dialog"),
                   root->Find("special_num"), root->Find("undo_redo")};
  _teamSelectEdit = ComponentAt<TeamSelectEdit>(root, "team_selector/board");
  _deckMemberList = ComponentAt<TeamEditChange>(root, "team_selector/edit_change");
  _deckCopyPanel = ComponentAt<DeckCopyPanel>(root, "deck_copy");
  if (auto* bg = ComponentAt<BGFromAssetBundle>(root, "background")) _bgAry.emplace_back(bg);
  _btnUndo = ComponentAt<ButtonAction>(_panels.undo_redo, "btn_undo");
  _btnRedo = ComponentAt<ButtonAction>(_panels.undo_redo, "btn_redo");
  // An unreadable master leaves the auto-edit list empty; the rest of the scene still works.
  _autoEditDataList = AutoEditMaster::ReadAutoEditDataList();
  _isLoadEnd = false;
  // Both routes end in GetData with _isLoadEnd set: the stored data gets there right away, the
  // request only once its answer is accepted.
  if (NeedsDeckDataRequest()) {
    StartRoutine(GetDeckMasterData(), "GetDeckMasterData");
  } else {
    _teamBtlData = GameLib::UserDataManager::GetInstance()->Get<TeamBtlData>(DataType::TEAM_BATTLE);
    _isLoadEnd = true;
    GetData();
  }
  // Asset loading does not wait for the request; IsStartSceneOK brings the two together again.
  LoadAssets();
}

// A coroutine that waits for the answer and leaves for the home scene on failure. After a failure
// _isLoadEnd is still false, so the scene is never reported ready and nothing is saved on the way
// out.
engine::Routine TeamSelectManager::GetDeckMasterData() {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(DECK_DATA_KEY, Common::GetWebServerURL(DECK_DATA_PATH));
  loader->StartRequest();
  // The raw pointer stays valid during the wait because the coroutine frame holds the shared
  // loader until the routine ends.
  HttpLoader* queue = loader.get();
  co_await engine::WaitUntil{[queue] { return queue->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData(DECK_DATA_KEY);
  // onGetPHPResponse stores data, so it comes last: an answer that is missing or marked as an
  // error never reaches the user data.
  if (response && !loader->IsError() && onGetPHPResponse(*response)) co_return;
  // The request queue has shown its error panel; its way out is taken, else home.
  engine::LogError("team_edit: no deck data; back to the home scene");
  LeaveScene(HOME_SCENE);
}

bool TeamSelectManager::onGetPHPResponse(const Dict& response) {
  // Checked before anything is stored, so a rejected answer leaves the user data as it was.
  const Value* team_edit = response.Find("team_edit_res");
  if (!team_edit) {
    engine::LogError("team_edit: the deck-data answer has no \"team_edit_res\"");
    return false;
  }
  if (const Value* team_battle = response.Find("team_btl_data")) ReadTeamBtlData(*team_battle);
  // The new block has to be stored before GetData makes the working copies.
  GameLib::UserDataManager::GetInstance()->SetServerResponseData(
      static_cast<int32_t>(DataType::TEAM_EDIT), *team_edit);
  _isLoadEnd = true;
  GetData();
  return true;
}

void TeamSelectManager::ReadTeamBtlData(const Value& value) {
  const Dict* dict = value.TryGetDict();
  // Reads into a fresh block, so a failure halfway cannot leave the block in use partly
  // overwritten.
  auto block = std::make_shared<TeamBtlData>();
  ReadStatus status;
  if (dict) block->SetResponseData(*dict, status);
  // A block that does not read shows no bonus; the stored one stays as it was.
  if (!dict || !status) {
    engine::LogError("team_edit: \"team_btl_data\" does not read" +
                     (status ? std::string() : ": " + status.error()));
    return;
  }
  // The member takes its share first; after the move in the next statement block is empty.
  _teamBtlData = block;
  GameLib::UserDataManager::GetInstance()->SetData(DataType::TEAM_BATTLE, std::move(block));
}

bool TeamSelectManager::IsTeamBtlBonusPhase() const {
  return GameLib::GameMgr::GetTeamBtlBonusRecord(_teamBtlData.get()) != nullptr;
}

int32_t TeamSelectManager::GetTeamBtlBonus(const StdChara::CharaDataEx& card) const {
  const TeamBtlDataI* record = GameLib::GameMgr::GetTeamBtlBonusRecord(_teamBtlData.get());
  // Without a record there is no battle to count for, and the bonus is 0.
  return record ? GameLib::GameMgr::GetTeamBtlBonusVal(record->GetExhibitionId(),
                                                       record->GetSelectTeamId(), card)
                : 0;
}

void TeamSelectManager::SetIcon_TeamBtlBonus(ObjectIcon& icon,
                                             const StdChara::CharaDataEx& card) const {
  icon.SetTeamBtlPointUpActive(false);
  icon.SetTeamBtlPointUp(GetTeamBtlBonus(card));
}

// Runs once the start-up data is in. The parts hear of it only after the editor's decks and the
// card copies are in place, so they can read both in OnDataIn.
void TeamSelectManager::GetData() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  _editor.GetData(mgr->GetDeckDataAry());
  // Undone by Restore in StartEndScene and DestoryScene.
  _cardCopies.Install();
  for (const auto& screen : _screens) screen->OnDataIn(*this);
  // The menu afresh for this scene, and the common footer the screen writes its line into.
  mgr->InitStartMenu();
  mgr->InitFooterManager(FOOTER_TYPE_COMMON);
}

void TeamSelectManager::LoadAssets() {
  // The same key is polled in IsStartSceneOK and released in DestoryScene, so the three must
  // change together.
  LoadBGAsset(ASSET_LOAD_KEY);
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon(this);
  AudioManager::LoadSe(SE_TAP);
  AudioManager::LoadSe(SE_CHANGE);
}

bool TeamSelectManager::IsStartSceneOK() {
  // The data flag is tested first because the menu of this scene is not started before GetData.
  if (!_isLoadEnd || !GameLib::GameMgr::GetInstance()->IsFinishInitMenu()) return false;
  if (!AudioManager::GetInstance()->IsLoadingEnd()) return false;
  if (GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon() ||
      !GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_LOAD_KEY))
    return false;
  // A single part that is not ready holds back the start of the whole scene.
  for (const auto& screen : _screens) {
    if (!screen->IsReady()) return false;
  }
  return true;
}

void TeamSelectManager::StartScene() {
  SetupBG();
  // Deck 1 is on the board before the parts start, so they find a selected deck.
  InitSelectDeckData();
  for (const auto& screen : _screens) screen->StartScene(*this);
  engine::SetShown(_panels.deck_copy, false);
  engine::SetShown(_panels.remove_member_dialog, false);
  // Needed even though OpenParamMode follows: its fallback branch shows the auto-deck side without
  // setting the edit mode.
  SetEditMode(Mode::AUTO_DECK);
  TeamEditHooks::Get().ShowLoginBonusNotification();
  OpenParamMode();
}

void TeamSelectManager::InitSelectDeckData() {
  // The board is prepared first, because choosing a deck below fills it through
  // OnChagneDeckNumber.
  if (TeamSelectEdit* board = GetBoard()) board->InitDeckMember(_cards.get());
  if (TeamEditChange* change = GetDeckSwitcher()) {
    // The switcher gets the address of the editor's own deck list and reports a chosen deck
    // through the callback. Without a switcher, deck 1 is selected directly.
    change->InitDeckData(&_editor.GetUserDeckDataList(), 1, _cards.get(),
                         [this](int32_t deck_id) { OnChagneDeckNumber(deck_id); });
  } else {
    OnChagneDeckNumber(1);
  }
  engine::SetShown(_panels.special_num, false);
  UpdatePointTotals();
  // The panel is shown while both of its buttons start hidden; each appears when the history
  // reports that its step is possible.
  engine::SetShown(_panels.undo_redo, true);
  UndoRedoManager& history = _editor.GetUndoRedoMgr();
  if (ButtonAction* undo = _btnUndo.get()) {
    undo->SetActionFunction([this] { btnClickUndo(); });
    undo->gameObject()->SetActive(false);
    history.SubscribeCanUndoChange([this](UndoRedoManager& sender) {
      // The reference is resolved again on each event instead of keeping the raw pointer, so an
      // event after the button is gone does nothing.
      if (ButtonAction* button = _btnUndo.get()) button->gameObject()->SetActive(sender.CanUndo());
    });
  }
  if (ButtonAction* redo = _btnRedo.get()) {
    redo->SetActionFunction([this] { btnClickRedo(); });
    redo->gameObject()->SetActive(false);
    history.SubscribeCanRedoChange([this](UndoRedoManager& sender) {
      if (ButtonAction* button = _btnRedo.get()) button->gameObject()->SetActive(sender.CanRedo());
    });
  }
}

void TeamSelectManager::OnChagneDeckNumber(int32_t deck_id) {
  const auto& decks = _editor.GetUserDeckDataList();
  const auto deck = decks.find(deck_id);
  // An id without a deck leaves the board unchanged, but the editor is still told. The board is
  // filled first, so reports from the editor meet the new line-up.
  if (TeamSelectEdit* board = GetBoard(); board && deck != decks.end())
    board->SetupDeckData(deck->second);
  _editor.OnChagneDeckNumber(deck_id);
}

void TeamSelectManager::OpenParamMode() {
  // Scene parameter 0 picks the opening mode, with -1 for a missing one. Numbers other than the
  // three tested, TEAMEDIT included, open the auto-deck side.
  const int32_t mode = GetParamInt(0, -1);
  if (mode == static_cast<int32_t>(Mode::AUTO_DECK)) {
    ShowAutoDeckMode();
  } else if (mode == static_cast<int32_t>(Mode::DECK_COPY)) {
    SetDeckCopyMode();
  } else if (mode == static_cast<int32_t>(Mode::FORMATION)) {
    ShowFormartionSelectMode();
    // Scrolling the list to the formation of parameter 1 is the formation list's.
  } else {
    ShowRightPanel(false, Mode::AUTO_DECK);
  }
}

// Does not set the edit mode itself. The Show methods set it beforehand, so a part that asks for
// it in OnModeShown gets the new one.
void TeamSelectManager::ShowRightPanel(bool deck_copy, Mode mode) {
  engine::SetShown(_panels.deck_copy, deck_copy);
  _editor.ShowSelectedCharaDetail();
  for (const auto& screen : _screens) screen->OnModeShown(mode);
}

void TeamSelectManager::ShowAutoDeckMode() {
  SetEditMode(Mode::AUTO_DECK);
  ShowRightPanel(false, Mode::AUTO_DECK);
}

void TeamSelectManager::ShowTeamEditMode() {
  SetEditMode(Mode::TEAMEDIT);
  ShowRightPanel(false, Mode::TEAMEDIT);
}

void TeamSelectManager::ShowFormartionSelectMode() {
  SetEditMode(Mode::FORMATION);
  ShowRightPanel(false, Mode::FORMATION);
}

void TeamSelectManager::SetDeckCopyMode() {
  SetEditMode(Mode::DECK_COPY);
  // The rows are brought up to date before the panel becomes visible.
  RefreshDeckCopyList();
  ShowDeckCopyMode();
}

// Tells the parts the current edit mode, whatever it is; SetDeckCopyMode is the call that also
// switches to DECK_COPY.
void TeamSelectManager::ShowDeckCopyMode() {
  ShowRightPanel(true, GetEditMode());
}

// Goes by the panel's visibility, not by the edit mode, so it is false in a layout without the
// panel.
bool TeamSelectManager::IsDeckCopyMode() const {
  return _panels.deck_copy && _panels.deck_copy->activeSelf();
}

// The selection returns to the first starter before the side changes, so the detail shown
// afterwards is that player's.
void TeamSelectManager::ChangeModeToAutoDeckFromTeamEdit() {
  _editor.SetSelectPositionIndex(0, POSITION_TYPE::STAMEN);
  _editor.ShowSelectedCharaDetail();
  ShowAutoDeckMode();
}

// The first part that returns true has used up the key and later parts are not asked. Otherwise
// team edit steps back to auto deck, and the other modes leave for home.
void TeamSelectManager::BackButtonFuncSub() {
  for (const auto& screen : _screens)
    if (screen->BackButtonFuncSub()) return;
  if (GetEditMode() == Mode::TEAMEDIT) {
    ChangeModeToAutoDeckFromTeamEdit();
    return;
  }
  LeaveScene(HOME_SCENE);
}

void TeamSelectManager::LeaveScene(const std::string& scene) {
  // Only the first call counts, so a second back key during the fade or a late request failure
  // cannot load a scene twice.
  if (_is_left) return;
  _is_left = true;
  FadeManager::GetInstance()->LoadLevel(scene, FADE_SPEED, -FADE_SPEED, true);
}

void TeamSelectManager::ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card) {
  if (!card) return;
  for (const auto& screen : _screens) screen->ShowCharaDetailWindow(card);
}

void TeamSelectManager::StartEndScene() {
  // Back to the title: the reset rebuilds everything, nothing is saved.
  if (FadeManager::GetInstance()->IsBackToTitle()) return;
  // Comes before the early returns, so the card copies are taken back even when there is nothing
  // to save.
  _cardCopies.Restore();
  // Stops a second save while one is running, and a save of decks that were never loaded.
  if (_isLoading || !_isLoadEnd) return;
  auto fields = DeckSave::MakeEndSceneQueryParam(
      _editor.GetPrevDeckDataList(), _editor.GetUserDeckDataList(), _editor.GetRemoveOtherMember());
  // No fields means nothing to send; _save_result then stays empty, which differs from false.
  if (!fields) return;
  // Set before the routine starts: IsEndSceneOK waits on this flag, and setting it afterwards
  // could overwrite the callback's false and hold the scene for good.
  _isLoading = true;
  StartRoutine(DeckSave::UpdateDeckData(std::move(*fields),
                                        [this](bool saved) {
                                          _save_result = saved;
                                          _isLoading = false;
                                        }),
               "UpdateDeckData");
}

void TeamSelectManager::DestoryScene() {
  // Repeated here for the back-to-title route, where StartEndScene returns before restoring. On
  // the normal route it runs a second time.
  _cardCopies.Restore();
  // The parts are torn down while the sounds and assets are still loaded; the base class comes
  // last.
  for (const auto& screen : _screens) screen->DestroyScene();
  AudioManager::UnloadSe(SE_TAP);
  AudioManager::UnloadSe(SE_CHANGE);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_LOAD_KEY);
  CommonManager::DestoryScene();
}

// --- TeamEditView ---

void TeamSelectManager::ShowPlace(int32_t index, POSITION_TYPE kind, int32_t man_id) {
  // The board receives the card looked up from man_id, while the parts receive the id itself.
  // Bench and starters are counted separately, so index has a meaning only together with kind.
  if (TeamSelectEdit* board = GetBoard()) {
    auto card = GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
    if (kind == POSITION_TYPE::BENCH)
      board->SetBenchDetail(std::move(card), index);
    else
      board->SetMemberDetail(std::move(card), index);
  }
  for (const auto& screen : _screens) screen->ShowPlace(index, kind, man_id);
}

void TeamSelectManager::SetSelectCursor(int32_t index, bool is_bench) {
  if (TeamSelectEdit* board = GetBoard()) board->SetSelectCursor(index, is_bench, -1, false);
  for (const auto& screen : _screens) screen->SetSelectCursor(index, is_bench);
}

void TeamSelectManager::SetSelectDeckData() {
  // Null when no deck is selected: the board and switcher then keep what they show, but the parts
  // are still told.
  const Deck2::DeckData* deck = _editor.GetSelectDeck();
  if (TeamSelectEdit* board = GetBoard(); board && deck) {
    board->SetStamen(*deck);
    board->SetBenchMenber(*deck);
  }
  if (TeamEditChange* change = GetDeckSwitcher(); change && deck)
    change->SetFormationNum(deck->_deck_id);
  for (const auto& screen : _screens) screen->SetSelectDeckData();
}

void TeamSelectManager::ShowSelectedCharaDetail() {
  for (const auto& screen : _screens) screen->ShowSelectedCharaDetail();
}

void TeamSelectManager::HideRightCharaDetail() {
  for (const auto& screen : _screens) screen->HideRightCharaDetail();
}

void TeamSelectManager::UpdateCharaList() {
  for (const auto& screen : _screens) screen->UpdateCharaList();
}

void TeamSelectManager::UpdatePointTotals() {
  for (const auto& screen : _screens) screen->UpdatePointTotals();
}

void TeamSelectManager::SetUndoRedoObjActive(bool flag) {
  engine::SetShown(_panels.undo_redo, flag);
  for (const auto& screen : _screens) screen->SetUndoRedoObjActive(flag);
}

void TeamSelectManager::SetSelectFormationBtnStat() {
  for (const auto& screen : _screens) screen->SetSelectFormationBtnStat();
}

void TeamSelectManager::RefreshDeckCopyList() {
  if (DeckCopyPanel* panel = _deckCopyPanel.get()) {
    // Rows are set up for the current deck number, and a chosen row hands its source index to the
    // editor, which does the copying.
    panel->SetDeckCopyList(GetNowDeckNum(),
                           [this](int32_t source_index) { _editor.ExeCopyDeck(source_index); });
  }
  for (const auto& screen : _screens) screen->RefreshDeckCopyList();
}

void TeamSelectManager::EndPositionChgMode() {
  // Cleared before the parts are told, so one that asks IsPositionChgMode in its handler already
  // gets false.
  SetPositionChgMode(false);
  for (const auto& screen : _screens) screen->EndPositionChgMode();
}

void TeamSelectManager::PlaySe(const char* se_name) {
  AudioManager::PlaySe(se_name);
  for (const auto& screen : _screens) screen->PlaySe(se_name);
}

void RegisterTeamSelectScene(std::function<void(TeamSelectManager&)> add_screens) {
  // The lambda keeps its own copy of add_screens, since it runs later, when the scene is created,
  // and each run adds parts to a new manager.
  engine::RegisterScene(TeamSelectManager::SCENE_NAME, [add_screens] {
    // Without its layout (logged) the scene still runs, showing nothing.
    engine::SceneObject* root = engine::Instantiate(TeamSelectManager::LAYOUT_TEMPLATE);
    if (!root) root = engine::CreateObject("TeamSelectManager");
    // Gives the root the same name whether it came from the template or from the fallback.
    root->SetName("TeamSelectManager");
    auto* manager = root->AddComponent<TeamSelectManager>();
    if (add_screens) add_screens(*manager);
  });
}

}  // namespace Team
