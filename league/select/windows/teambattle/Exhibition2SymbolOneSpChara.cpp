// The team battle's special-heroine dialogs of a symbol: the list of the user's side (name,
// outfit, level when owned, bonus) and one heroine's detail (rarity, level, parameters).

#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/league/common/CharaSpDataM_IF.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/SpCharaViews.h"
#include "league/select/windows/exhibition/Exhibition2SymbolOne.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {

namespace {

// Both dialogs are looked up from the root's object, not from the symbol's own.
constexpr const char* kListPath = "LeagueSpCharaDlg/LeagueSpCharaList";
constexpr const char* kDetailPath = "LeagueSpCharaDlg/LeagueSpCharaDetailDlg";
constexpr const char* kRowTemplate = "Items/LeagueSpCharaNode";

// Skips a missing object and adds the ButtonAction when the object has none, so layout nodes need
// not carry one.
void OnTap(engine::SceneObject* obj, std::function<void()> action) {
  if (obj) obj->GetOrAddComponent<ButtonAction>()->SetActionFunction(std::move(action));
}

}  // namespace

// Builds the list's back-button entry. Opening registers it and the close button invokes it, so
// the owner and the name must stay the same in both uses; building it in one place ensures that.
BackButtonAction Exhibition2SymbolOne::SpCharaListClose() {
  return {this, "CloseSpCharaDialog", [this] { CloseSpCharaDialog(); }};
}

BackButtonAction Exhibition2SymbolOne::SpCharaDetailClose() {
  return {this, "CloseDetailWindow", [this] { CloseDetailWindow(); }};
}

// Wires the close button and builds the rows from _chara_sp_data_list, which Setup_TeamBtlSymbol
// fills for a team battle. When the list object isn't found, _sp_chara_list_obj stays null and
// OpenSpCharaDialog does nothing.
void Exhibition2SymbolOne::tmp_StartupSpCharaListDlg_TeamBtl() {
  _sp_chara_list_obj = _root->gameObject()->Find(kListPath);
  if (!_sp_chara_list_obj) return;
  const BackButtonAction close = SpCharaListClose();
  // The tap goes through the back-button action instead of calling CloseSpCharaDialog directly, so
  // button and back key share one way out. The closure holds its own copy of the action, as the
  // local ends with this method.
  OnTap(_sp_chara_list_obj->Find("close"),
        [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  BuildSpCharaList(_sp_chara_list_obj, _root->gameObject()->Find(kRowTemplate), _chara_sp_data_list,
                   [this](engine::SceneObject* node, const auto& row, const auto& master,
                          const auto& card) { tmp_SetupSpCharaListNode(node, row, master, card); });
}

// Returns before registering when there is no list, so the back key gets no entry for a dialog
// that can't open. The exhibition window is hidden while the list is up, and CloseSpCharaDialog
// shows it again.
void Exhibition2SymbolOne::OpenSpCharaDialog() {
  if (!_sp_chara_list_obj) return;
  BackButtonInterfaceClass::RegisterBackButtonFunc(SpCharaListClose());
  _sp_chara_list_obj->SetActive(true);
  if (_sub_wnd) _sub_wnd->gameObject()->SetActive(false);
}

void Exhibition2SymbolOne::CloseSpCharaDialog() {
  if (_sp_chara_list_obj) _sp_chara_list_obj->SetActive(false);
  if (_sub_wnd) _sub_wnd->gameObject()->SetActive(true);
}

// Fills the detail dialog for one heroine and opens it. Unlike the list's, its close button is
// wired anew on each opening.
void Exhibition2SymbolOne::SetDetailDlg(
    const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) {
  engine::SceneObject* dialog = _root->gameObject()->Find(kDetailPath);
  engine::SceneObject* content =
      FillDetailDlg(*_root, _root, dialog, chara_sp_data_m, chara_data_m, chara_data_ex, false);
  // Without content nothing is registered or shown, so the back key keeps its current action.
  if (!content) return;
  const BackButtonAction close = SpCharaDetailClose();
  OnTap(dialog->FindDeep("Close"),
        [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  // The dialog itself is activated last, when its texts and close button are already in place.
  content->SetActive(true);
  dialog->SetActive(true);
}

void Exhibition2SymbolOne::CloseDetailWindow() {
  // No pointer to the dialog is kept, so it is found again by the same path that SetDetailDlg
  // used.
  if (engine::SceneObject* dialog = _root->gameObject()->Find(kDetailPath)) {
    dialog->SetActive(false);
  }
  gameObject()->SetActive(true);
}

}  // namespace League2Select
