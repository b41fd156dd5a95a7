// The team-edit scene "team_edit": its manager starts up (auto-edit master, the deck-data
// request when the per-user blocks are missing or stale, working copies of the decks and card
// copies), lays out the board and deck switcher, switches the right-hand side between its
// modes, answers the back key and, when the scene ends, saves the changed decks. The edit
// operations are TeamDeckEditor's; this manager is the TeamEditView they report to and hands
// every report on to the board and to the screen parts plugged in (TeamSelectScreen).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/edit/deck/TeamEditView.h"
#include "team/edit/scene/AutoEditMaster.h"
#include "team/edit/scene/CardCopies.h"
#include "team/edit/scene/TeamSelectScreen.h"

class ButtonAction;
class ObjectIcon;
class TeamBtlData;
namespace StdChara {
class CharaDataEx;
}

namespace Team {

class DeckCopyPanel;
class TeamEditChange;
class TeamSelectEdit;

class TeamSelectManager : public CommonManager, public TeamEditView {
 public:
  static constexpr const char* SCENE_NAME = "team_edit";
  static constexpr const char* ASSET_LOAD_KEY = "TeamSelectManager";
  static constexpr const char* SE_TAP = "se_0008";
  static constexpr const char* SE_CHANGE = "se_0009";
  static constexpr const char* DECK_DATA_KEY = "php1";
  static constexpr const char* DECK_DATA_PATH = "web/deck/get_deck_data.php";
  static constexpr const char* HOME_SCENE = "ownerroom";
  static constexpr float FADE_SPEED = 0.2f;
  static constexpr int FOOTER_TYPE_COMMON = 0;
  // The scene's layout: camera, board, deck switcher, bench, deck-copy rows, undo and redo.
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Team/TeamSelectManager";

  // The scene's own panels (children of its layout by name; any may be null). The right-hand lists,
  // the detail panel, the detail pop-up and the mode and position-change buttons are the
  // screen parts'.
  struct Panels {
    engine::SceneObject* deck_copy = nullptr;
    engine::SceneObject* remove_member_dialog = nullptr;
    engine::SceneObject* special_num = nullptr;
    engine::SceneObject* undo_redo = nullptr;
  };

  // `cards`: where the operations read cards, formations and jobs (the game's by default).
  explicit TeamSelectManager(std::shared_ptr<TeamEditCards> cards = nullptr);
  ~TeamSelectManager() override;

  // The active scene manager when it is the team edit's, else null.
  static TeamSelectManager* Active();

  // A screen part: told every view report, the start and each mode change.
  void AddScreen(std::unique_ptr<TeamSelectScreen> screen);

  // --- scene steps ---
  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return !_isLoading; }
  void DestoryScene() override;
  void BackButtonFuncSub() override;

  // --- modes of the right-hand side ---
  void ShowAutoDeckMode();
  void ShowTeamEditMode();
  void ShowFormartionSelectMode();
  void SetDeckCopyMode();
  void ShowDeckCopyMode();
  void ChangeModeToAutoDeckFromTeamEdit();
  bool IsDeckCopyMode() const;
  Mode GetEditMode() const { return _editor.GetEditMode(); }
  void SetEditMode(Mode mode) { _editor.SetEditMode(mode); }
  void SetPositionChgMode(bool flag) { _isPositionChgMode = flag; }
  bool IsPositionChgMode() const { return _isPositionChgMode; }
  bool GetDragStatus() const { return false; }

  void btnClickUndo() { _editor.GetUndoRedoMgr().Undo(); }
  void btnClickRedo() { _editor.GetUndoRedoMgr().Redo(); }
  // Opens the character detail pop-up of the screen parts for a card (a unit's long press).
  void ShowCharaDetailWindow(std::shared_ptr<StdChara::CharaDataEx> card);

  TeamDeckEditor& Editor() { return _editor; }
  const TeamDeckEditor& Editor() const { return _editor; }
  int32_t GetNowDeckNum() const { return _editor.GetNowDeckNum(); }
  const Panels& GetPanels() const { return _panels; }
  const AutoEditMaster::Rows& GetAutoEditDataList() const { return _autoEditDataList; }
  TeamSelectEdit* GetBoard() const;
  TeamEditChange* GetDeckSwitcher() const;
  // The start-up data is in (working copies made); false while the request runs or after it
  // failed.
  bool IsLoadEnd() const { return _isLoadEnd; }
  // The user's team-battle block of the start-up (the deck-data answer's, else the stored
  // one); null without one.
  const TeamBtlData* GetTeamBtlData() const { return _teamBtlData.get(); }
  // The block's first team battle is in its entry or battle phase, with its world record.
  bool IsTeamBtlBonusPhase() const;
  // The card's bonus in that battle on the user's side; 0 outside a bonus phase or without a
  // special row.
  int32_t GetTeamBtlBonus(const StdChara::CharaDataEx& card) const;
  // A card icon's team-battle mark: hidden, then shown with the card's bonus in a bonus phase.
  void SetIcon_TeamBtlBonus(ObjectIcon& icon, const StdChara::CharaDataEx& card) const;
  // The save at the end of the scene reported success (none: nothing was sent).
  std::optional<bool> GetSaveResult() const { return _save_result; }

  // --- TeamEditView: the board, the detail panel, the undo panel and the screen parts ---
  void ShowPlace(int32_t index, POSITION_TYPE kind, int32_t man_id) override;
  void SetSelectCursor(int32_t index, bool is_bench) override;
  void SetSelectDeckData() override;
  void ShowSelectedCharaDetail() override;
  void HideRightCharaDetail() override;
  void UpdateCharaList() override;
  void UpdatePointTotals() override;
  void SetUndoRedoObjActive(bool flag) override;
  void SetSelectFormationBtnStat() override;
  void RefreshDeckCopyList() override;
  void EndPositionChgMode() override;
  void PlaySe(const char* se_name) override;

 private:
  engine::Routine GetDeckMasterData();
  // The deck-data answer: the team-edit block, then the working copies. False (logged) for
  // an answer without "team_edit_res".
  bool onGetPHPResponse(const Dict& response);
  // The answer's "team_btl_data" becomes the team-battle block (here and in the user data).
  void ReadTeamBtlData(const Value& value);
  void GetData();
  void LoadAssets();
  void InitSelectDeckData();
  void OnChagneDeckNumber(int32_t deck_id);
  void OpenParamMode();
  // Shows or hides the deck-copy panel, then the selected detail, then tells the parts.
  void ShowRightPanel(bool deck_copy, Mode mode);
  void LeaveScene(const std::string& scene);

  std::shared_ptr<TeamEditCards> _cards;
  TeamDeckEditor _editor;
  CardCopies _cardCopies;
  AutoEditMaster::Rows _autoEditDataList;
  std::shared_ptr<const TeamBtlData> _teamBtlData;
  std::vector<std::unique_ptr<TeamSelectScreen>> _screens;
  Panels _panels;
  engine::ObjRef<TeamEditChange> _deckMemberList;
  engine::ObjRef<TeamSelectEdit> _teamSelectEdit;
  engine::ObjRef<DeckCopyPanel> _deckCopyPanel;
  engine::ObjRef<ButtonAction> _btnUndo;
  engine::ObjRef<ButtonAction> _btnRedo;
  bool _isLoadEnd = false;
  bool _isLoading = false;
  bool _isPositionChgMode = false;
  bool _is_left = false;
  std::optional<bool> _save_result;
};

// Registers "team_edit" on the current engine: its layout template and its manager, with the
// screen parts `add_screens` adds (may be null).
void RegisterTeamSelectScene(std::function<void(TeamSelectManager&)> add_screens = nullptr);

}  // namespace Team
