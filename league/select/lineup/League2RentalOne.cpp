/*
 * Fills one row of the rental list from a card and its owner. Startup stores both along with the
 * scene manager and the rental window, then runs UpdateParam, which looks up the row's children by
 * name and passes over those it does not find. Without a card the row is left untouched; without
 * an owner the name and level texts are blanked. UpdateParam uses the scene manager and the rental
 * window unchecked, so it must not run before Startup.
 */
#include "league/select/lineup/League2RentalOne.h"

#include <algorithm>
#include <utility>

#include "data/chara/CharaDataEx.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/League2UserInfoData.h"
#include "display/icon/ObjectIcon.h"
#include "display/widget/RarityEmblem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_RentalSelect.h"
#include "team/widget/PresetName.h"
#include "team/widget/PresetParam.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {
namespace {

template <class T>
T* At(engine::SceneObject* base, const char* path) {
  return Common::GetFindGameObjComponent_formPath<T>(base, path);
}

// The event of the chosen exhibition, or of the chosen division's league; 0 for none.
int32_t ChosenEventId(const Main_League2Select& root) {
  // Exhibition mode decides first: a division that is still chosen is not looked at, even when no
  // exhibition is set.
  if (root.IsExhibitionMode()) {
    const auto& exhibition = root.GetSelectExhibision();
    return exhibition ? exhibition->_event_id : 0;
  }
  const auto& division = root.GetSelectLeagueDivision();
  const auto league = division ? division->GetLeagueDataM() : nullptr;
  return league ? league->_event_id : 0;
}

}  // namespace

void League2RentalOne::Startup(Main_League2Select& root, SubWnd_RentalSelect& rental_select,
                               std::shared_ptr<League2UserInfoData> rental_user_data,
                               std::shared_ptr<StdChara::CharaDataEx> rental_chara_data) {
  _root = &root;
  _rental_select = &rental_select;
  _rental_user_data = std::move(rental_user_data);
  _rental_chara_data = std::move(rental_chara_data);
  UpdateParam();
}

void League2RentalOne::UpdateParam() {
  if (!_rental_chara_data) return;
  engine::SceneObject* row = gameObject();
  StdChara::CharaDataEx& card = *_rental_chara_data;
  engine::SceneObject* owner_info = row->Find("owner_info");
  engine::SceneObject* if_friend = owner_info ? owner_info->Find("_if_friend") : nullptr;
  engine::SceneObject* if_npc = owner_info ? owner_info->Find("_if_npc") : nullptr;
  // Both marks go off first, so a repeated UpdateParam cannot leave the mark of an earlier owner
  // showing.
  engine::SetShown(if_friend, false);
  engine::SetShown(if_npc, false);
  // An NPC owner gets the NPC mark and is not searched for among the friends. If the row has no
  // `_if_npc` object, the owner is looked up in the friend list like a player.
  if (if_npc && _rental_user_data && _rental_user_data->isNpc()) {
    if_npc->SetActive(true);
  } else if (_rental_user_data) {
    const auto& friends = _root->GetFriendIdList();
    engine::SetShown(if_friend, std::find(friends.begin(), friends.end(),
                                          _rental_user_data->GetOwnerUserId()) != friends.end());
  }

  if (auto* icon = At<ObjectIcon>(row, "Icon")) {
    icon->SetIcon(_rental_chara_data, ObjectIcon::SIZE::SIZE_96, ObjectIcon::FRAME::NOT_TOUCH,
                  true);
    icon->SetEventPointUp(&card, 0, _root->GetSelectLeagueType(), _root->GetSelectLeagueId(),
                          _root->GetSelectDivisionId());
    // A second call for the event, with -1 in place of the league type, league and division that
    // the call above passes with event id 0. ChosenEventId gives 0 when there is no event, which
    // skips it.
    if (const int32_t event_id = ChosenEventId(*_root); event_id > 0)
      icon->SetEventPointUp(&card, event_id, -1, -1, -1);
  }
  if (auto* param = At<PresetParam>(row, "status 1")) param->SetParam(card, true, true, -1);
  if (auto* name = At<PresetName>(row, "chara_name_set")) name->SetParam(card);
  if (auto* emblem = At<RarityEmblem>(row, "rarity_emblem")) emblem->SetRarity(card);

  if (owner_info) {
    Common::SetFindTextVal2(owner_info, "_dytext_owner_name",
                            _rental_user_data ? _rental_user_data->GetOwnerName() : "");
    const std::string league = _rental_select->OwnerLeagueText(_rental_user_data.get(), "\n");
    Common::SetFindTextVal2(owner_info, "_dytext_owner_league", league);
    // Without a league text the fixed label beside it is blanked too, so it does not stand alone.
    if (league.empty()) Common::SetFindTextVal2(owner_info, "text_owner_league", "");
    Common::SetFindTextVal2(owner_info, "flag_owner_level/_dytext_owner_lv",
                            _rental_user_data ? _rental_user_data->GetOwnerLvStr() : "");
  }
  // A missing button object or component is passed over, leaving that action unbound.
  auto bind = [row](const char* name, std::function<void()> action) {
    engine::SceneObject* obj = row->Find(name);
    if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr)
      button->SetActionFunction(std::move(action));
  };
  // Both actions read the row's members when pressed, not when bound, and hold a bare `this`, so
  // the row must outlive its buttons' use.
  bind("btn_rental_user_detail",
       [this] { _rental_select->SetDetailWindow(_rental_chara_data, _rental_user_data); });
  bind("btn_rental_submit",
       [this] { _rental_select->SetRentalCharaData(_rental_user_data, _rental_chara_data); });
  // The two blocks are shown last, after the steps that fill them.
  engine::SetShown(row->Find("chara_name_set"), true);
  engine::SetShown(row->Find("status 1"), true);
}

}  // namespace League2Select
