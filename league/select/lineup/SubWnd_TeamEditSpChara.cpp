// The lineup window's special-heroine list of the coming match (the event heroines of the
// division played, or the team battle side's) and one heroine's detail with her picture.

#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/league/common/CharaSpDataM_IF.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/division/League2DataM.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_TeamEdit.h"
#include "league/select/windows/SpCharaViews.h"
#include "match/sim/LeagueUtil.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

constexpr const char* kEventButton = "LeagueSpCharaBtn/btn";
constexpr const char* kTeamBtlButton = "LeagueSpCharaBtn/btn_team_btl";
constexpr const char* kDetailPath = "LeagueSpCharaDetailDlg";
// Looked up under the scene's root object, unlike the three paths above, which are searched from
// this window's object.
constexpr const char* kRowTemplate = "Items/LeagueSpCharaNode";

// Accepts a null object and then drops the action, so callers can pass the result of Find
// directly.
void OnTap(engine::SceneObject* obj, std::function<void()> action) {
  if (obj) obj->GetOrAddComponent<ButtonAction>()->SetActionFunction(std::move(action));
}

}  // namespace

// Clears the old rows and hides both open buttons before any lookup. An early return therefore
// leaves no button that would open the list of an earlier match.
void SubWnd_TeamEdit::tmp_StartupSpCharaListDlg() {
  _sp_chara_rows.clear();
  const int32_t id = _root->GetSelectLeagueId_OR_ExhibitionId();
  const std::string league_man_id = LeagueGame2::LeagueUtil::CreateLeagueManId(
      static_cast<int32_t>(LEAGUE_TYPE::NORMAL), id, _root->GetSelectDivisionId(), 0);
  engine::SceneObject* button = gameObject()->Find(kEventButton);
  engine::SetShown(gameObject()->Find(kTeamBtlButton), false);
  engine::SetShown(button, false);
  // In exhibition mode the exhibition id is looked up as a league id.
  const auto league = GameLib::GameMgr::GetLeagueDataM(id);
  if (!league) return;
  // The rows are narrowed three ways: by the league's event, by the id built above from league
  // type, league and division, and by the event point effect.
  for (auto& row : GameLib::GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(
           league->_event_id, league_man_id,
           static_cast<int32_t>(Event2LeagueCharaSpDataM::CHARA_SP_EFFECT_ID::EV_POINT))) {
    _sp_chara_rows.push_back(std::move(row));
  }
  BuildSpCharaList(button);
}

void SubWnd_TeamEdit::tmp_StartupSpCharaListDlg_TeamBtl() {
  _sp_chara_rows.clear();
  const int32_t exhibition_id = _root->GetSelectLeagueId_OR_ExhibitionId();
  engine::SceneObject* button = gameObject()->Find(kTeamBtlButton);
  engine::SetShown(gameObject()->Find(kEventButton), false);
  engine::SetShown(button, false);
  if (!GameLib::GameMgr::GetTeamBtlDataM(exhibition_id)) return;
  // The side comes from the user's own record of this battle. Without a record the rows stay
  // empty, and BuildSpCharaList then keeps the button hidden.
  if (const auto team_btl = _root->GetTeamBtlDataI(exhibition_id)) {
    for (auto& row :
         GameLib::GameMgr::GetTeamBtlCharaSpDataMList(exhibition_id, team_btl->GetSelectTeamId())) {
      _sp_chara_rows.push_back(std::move(row));
    }
  }
  BuildSpCharaList(button);
}

// Both forms end here after filling the rows and hiding the buttons. If the list object is
// missing, the return comes before the button is shown, so no button appears that has nothing to
// open.
void SubWnd_TeamEdit::BuildSpCharaList(engine::SceneObject* open_button) {
  if (!_sp_chara_list_obj) return;
  OnTap(open_button, [this] { engine::SetShown(_sp_chara_list_obj, true); });
  // Three rows show the button, none hides it. The list itself is still filled below in either
  // case, so it matches the current rows.
  engine::SetShown(open_button, !_sp_chara_rows.empty());
  OnTap(_sp_chara_list_obj->Find("close"), [this] { engine::SetShown(_sp_chara_list_obj, false); });
  // The namespace must be spelled out. Inside the class the plain name finds the member function,
  // which hides the free function that fills the list.
  League2Select::BuildSpCharaList(
      _sp_chara_list_obj, _root->gameObject()->Find(kRowTemplate), _sp_chara_rows,
      [this](engine::SceneObject* node, const auto& row, const auto& master, const auto& card) {
        tmp_SetupSpCharaListNode(node, row, master, card);
      });
}

void SubWnd_TeamEdit::SetDetailDlg(
    const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) {
  engine::SceneObject* dialog = gameObject()->Find(kDetailPath);
  // Filling comes before showing, so the dialog opens with the heroine's data in place. A null
  // result means there is no content to show, and the dialog's state is then left alone.
  engine::SceneObject* content =
      FillDetailDlg(*this, _root, dialog, chara_sp_data_m, chara_data_m, chara_data_ex, true);
  if (!content) return;
  // The handler captures the dialog pointer and not the window, and it is set anew each time a
  // detail is opened.
  OnTap(dialog->FindDeep("Close"), [dialog] { dialog->SetActive(false); });
  content->SetActive(true);
  dialog->SetActive(true);
}

}  // namespace League2Select
