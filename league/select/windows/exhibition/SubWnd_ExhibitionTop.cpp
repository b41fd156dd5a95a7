/*
 * Fetches the opponents of the chosen exhibition, loads their captains' icons and lists them in
 * rows that lead on to the lineup window. InitWnd stores the exhibition and lowers the ready flag,
 * StartupWnd starts the coroutine that fills the user list and the division map, and StartWnd
 * builds the rows from both. A row keeps its own user but asks the window for the exhibition and
 * the division. The opponent picked travels through the root, not through the arguments of
 * MoveNextWnd.
 */
#include "league/select/windows/exhibition/SubWnd_ExhibitionTop.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/user/UserData.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/RentalOffer.h"
#include "league/select/windows/DirectorNavi.h"
#include "league/select/windows/OwnerListRows.h"
#include "league/select/windows/exhibition/ExhibitionMatching.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace League2Select {
// --- the opponent row ---

void Exhibition2One::Startup(Main_League2Select& root, SubWnd_ExhibitionTop& parent_wnd,
                             std::shared_ptr<League2UserInfoData> user_info_data) {
  // The pointers must be set before UpdateParam, which reads the exhibition and the division
  // through the window.
  _root = &root;
  _parent_wnd = &parent_wnd;
  _user_info_data = std::move(user_info_data);
  UpdateParam();
}

void Exhibition2One::UpdateParam() {
  if (!_user_info_data) return;
  engine::SceneObject* row = gameObject();
  const League2UserInfoData& user = *_user_info_data;
  Common::SetFindTextVal2(row, "flag_owner_level/_dytext_owner_lv", user.GetOwnerLvStr());
  if (engine::SceneObject* icon = row->Find("Icon")) {
    icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
        ObjectIconKinds::TYPE::CHARA_ICON, ObjectIconKinds::SIZE::SIZE_96, user.GetCaptainCharaId(),
        user.GetCaptainCharaPose(), user.GetCaptainCharaCostume(),
        ObjectIconKinds::FRAME::NOT_TOUCH);
  }
  const auto& exhibition = _parent_wnd->GetExhibitionData();
  // May be null for an opponent without a known division; the league then stays empty and its
  // caption is cleared below.
  const auto division = _parent_wnd->GetTargetUserDeepestDivisionM(user.GetOwnerUserId());
  const auto league = division ? GameLib::GameMgr::GetLeagueDataM(division->_league_id) : nullptr;
  const std::string league_name = league ? league->_name : std::string();
  const bool is_event = exhibition && exhibition->IsEvent();
  engine::SceneObject* info = row->Find(is_event ? "owner_info_event" : "owner_info");
  engine::SetShown(row->Find("owner_info"), !is_event);
  engine::SetShown(row->Find("owner_info_event"), is_event);
  if (info) {
    if (is_event) {
      Common::SetFindTextVal(info, "_dytext_owner_lv", user.GetOwnerName());
      Common::SetFindTextVal(info, "_dytext_owner_point",
                             std::to_string(user.GetEventPoint(exhibition->_event_id)));
      // The event layout joins league and division without a separator, so "A" and "B" read "AB";
      // the ordinary layout shows the league alone.
      Common::SetFindTextVal(info, "_dytext_owner_league",
                             division ? league_name + division->_name : std::string());
    } else {
      Common::SetFindTextVal(info, "_dytext_owner_name", user.GetOwnerName());
      Common::SetFindTextVal(info, "_dytext_owner_league", division ? league_name : std::string());
    }
    if (!division) Common::SetFindTextVal(info, "text_owner_league", "");
  }
  const int32_t cost = exhibition ? exhibition->_use_act : 0;
  // Points equal to the cost are enough: at a cost of 20, 20 points show the submit button and 19
  // show the other one. Without an exhibition the cost is 0.
  const bool lack = UserData::GetMotivationNow() < cost;
  engine::SceneObject* submit = row->Find("btn_exivision_submit");
  engine::SceneObject* lack_btn = row->Find("btn_lack_actionP");
  engine::SetShown(submit, !lack);
  engine::SetShown(lack_btn, lack);
  if (engine::SceneObject* shown = lack ? lack_btn : submit) {
    Common::SetFindTextVal(shown, "_dytext_actopnP", std::to_string(cost));
  }
  if (auto* button = submit ? submit->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction([this] {
      // The opponent goes into the root before the move, because MoveNextWnd ignores its arguments
      // and passes nothing on.
      _root->SetSelectExhibitionUserData(_user_info_data);
      _parent_wnd->MoveNextWnd(0, {});
    });
  }
}

// --- the window ---

SubWnd_ExhibitionTop::SubWnd_ExhibitionTop()
    : SetupSubWnd({ASSET_CTRL_KEY, SubWnd_ExhibitionSelect::HELP_URL, FOOTER_MESSAGE}) {}

void SubWnd_ExhibitionTop::InitWnd(std::shared_ptr<Exhibition2DataM> exhibition_data_m) {
  _is_setup = false;
  _exhibition_data_m = std::move(exhibition_data_m);
}

void SubWnd_ExhibitionTop::StartupWnd() {
  _root->StartRoutine(LoadingCoroutine());
}

engine::Routine SubWnd_ExhibitionTop::LoadingCoroutine() {
  // Shared with MatchExhibition, which writes the answer into it. If it is still empty after the
  // wait, the request failed and the coroutine ends with _is_setup left false.
  auto entry = std::make_shared<std::optional<Dict>>();
  // The id comes from the root, not from _exhibition_data_m, so the root's selection and the
  // exhibition given to InitWnd have to be the same one; SetSelectExhibition sets both.
  engine::Routine matching = MatchExhibition(*_root, _root->GetSelectExhibitionId(), false, entry);
  co_await matching;
  // A failed request has shown its error panel; the window does not open.
  if (!*entry) co_return;
  _target_user_data_list = ReadTargetUsers(**entry);
  _target_user_id_deepest_division_id_map = ReadTargetDivisions(**entry);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& user : _target_user_data_list) {
    // Character, pose and costume match what UpdateParam passes to SetIcon. Keep the two alike, or
    // a row asks for a picture this wait did not cover.
    assets->StartLoadAsset_CharaIcon(_root, user->GetCaptainCharaId(), user->GetCaptainCharaPose(),
                                     user->GetCaptainCharaCostume(), ASSET_CTRL_KEY);
  }
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  _is_setup = true;
}

void SubWnd_ExhibitionTop::StartWnd() {
  ShowDirectorMessage(gameObject()->Find("left/sora/NaviChara"),
                      _exhibition_data_m ? _exhibition_data_m->_comment : std::string(),
                      DEFAULT_COMMENT);
  // The pointers belong to rows of the previous build, so they are dropped before RebuildOwnerRows
  // runs. The callback then adds one row per user, with row i showing user i.
  _rows.clear();
  _target_sclist =
      RebuildOwnerRows(gameObject(), _root->GetSrcExhibitionOne(), _target_user_data_list.size(),
                       [this](engine::SceneObject* copy, size_t i) {
                         auto* row = copy->GetOrAddComponent<Exhibition2One>();
                         row->Startup(*_root, *this, _target_user_data_list[i]);
                         _rows.push_back(row);
                       });
  ShowWnd();
  _root->SetActiveMenu_Token(true);
}

// Does not build the rows again: the list of the last StartWnd is shown as it was, and only the
// token menu is switched on here.
void SubWnd_ExhibitionTop::StartWnd_Quick() {
  SubWnd::StartWnd_Quick();
  _root->SetActiveMenu_Token(true);
}

void SubWnd_ExhibitionTop::MoveNextWnd(int, const std::vector<std::any>&) {
  if (SubWnd* team_edit = _root->GetTeamEditWnd()) _root->SetMoveWnd(team_edit);
}

void SubWnd_ExhibitionTop::MovePrevWndSub(int, const std::vector<std::any>&) {
  auto* select = _root->GetSubWndClass<SubWnd_ExhibitionSelect>();
  // Only that window's own loading raises this flag again, so its pictures are checked anew before
  // it counts as ready.
  if (select) select->set_is_setup(false);
  _root->SetMoveWnd_Quick(select);
}

// Looks the user up in the map of the last answer; callers must be ready for null, as UpdateParam
// is.
std::shared_ptr<League2DivisionDataM> SubWnd_ExhibitionTop::GetTargetUserDeepestDivisionM(
    int32_t user_id) const {
  return GetDeepestDivisionCopy(_target_user_id_deepest_division_id_map, user_id);
}

}  // namespace League2Select
