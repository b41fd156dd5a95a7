/*
 * Fills, opens and closes the dialog that skips a game with a ticket. SetGameSkipConfirmData
 * builds the content from the ticket count, the division's join rewards and the bonus flag, then
 * writes it into the layout. The skip button hands the stored division back to the confirm
 * window's ExeSkip. Show and Hide switch the dialog without refreshing it, so the data has to be
 * set before Show for current numbers to appear.
 */
#include "league/select/windows/division/League2GameSkipConfirm.h"

#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2RewardDataM.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace League2Select {
void League2GameSkipConfirm::SetGameSkipConfirmData(
    SubWnd_DivisionConfirm& window, std::shared_ptr<League2DivisionDataM> division) {
  _subWnd = &window;
  _divisionData = std::move(division);
  // Without a division the dialog's texts and icons stay as they were.
  if (!_divisionData) return;
  engine::SceneObject* dlg = gameObject();
  const int32_t count =
      DisplayServices::Get().GetItemNum(std::to_string(SkipDialogContent::kTicketItemId));
  // Stands in for the join rewards when the division has no reward row.
  static const std::vector<RewardNode> kNone;
  const auto& reward_row = _divisionData->GetLeagueRewardData();
  _content = MakeSkipDialogContent(count, reward_row ? reward_row->_reward_join_list : kNone,
                                   window.Root()->Data()._enable_2year_bonus_reward);
  Common::SetFindTextVal(dlg, "_ticket_name", _content.ticket_name);
  Common::SetFindTextVal(dlg, "_ticket_count", _content.ticket_count);
  Common::SetFindTextVal(dlg, "_ticket_explain", _content.ticket_explain);
  if (engine::SceneObject* icon = Common::GetFindGameObj(dlg, "_ticket_icon")) {
    icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
        ObjectIconKinds::TYPE::ITEM, ObjectIconKinds::SIZE::SIZE_76,
        SkipDialogContent::kTicketItemId, 0, 0, ObjectIconKinds::FRAME::NOT_TOUCH);
  }
  engine::SceneObject* reward = Common::GetFindGameObj(dlg, "reward");
  engine::SetShown(reward, _content.has_reward);
  // The reward texts and icon are written just when the panel is shown; a hidden panel keeps its
  // old ones.
  if (reward && _content.has_reward) {
    Common::SetFindTextVal(reward, "_reward_name", _content.reward_name);
    Common::SetFindTextVal(reward, "_reward_explain", _content.reward_explain);
    engine::SceneObject* icon_obj = Common::GetFindGameObj(reward, "_reward_icon");
    if (icon_obj && _content.icon_type != ObjectIconKinds::TYPE::NONE) {
      auto* icon = icon_obj->GetOrAddComponent<ObjectIcon>();
      icon->SetIcon(_content.icon_type, ObjectIconKinds::SIZE::SIZE_76, _content.icon_id,
                    _content.icon_param0, _content.icon_param1, ObjectIconKinds::FRAME::NOT_TOUCH);
      // A rarity of -1 means none is given, and the icon stays as SetIcon left it.
      if (_content.rarity != -1) icon->SetRarity(_content.rarity);
    }
  }
  engine::SceneObject* enough = Common::GetFindGameObj(dlg, "_case_enough_ticket");
  engine::SceneObject* lack = Common::GetFindGameObj(dlg, "_case_lack_ticket");
  engine::SetShown(enough, _content.enough_ticket);
  engine::SetShown(lack, !_content.enough_ticket);
  // The skip action is set just in the enough case; with too few tickets the lack text is written
  // instead.
  if (!_content.enough_ticket) {
    Common::SetFindTextVal(lack, "text", _content.lack_text);
  } else if (engine::SceneObject* btn = Common::GetFindGameObj(enough, "btn_gameskip")) {
    if (auto* button = btn->GetComponent<ButtonAction>()) {
      // The closure reads the window and division at the press, not when it is set, so it follows
      // the data stored last. It holds this component's bare pointer, which must still be valid
      // then.
      button->SetActionFunction([this] {
        if (_subWnd) _subWnd->ExeSkip(_divisionData);
      });
    }
  }
}

void League2GameSkipConfirm::Show() {
  // A dialog with a ConfirmBase is opened through it; one without is simply activated.
  if (auto* confirm = gameObject()->GetComponent<ConfirmBase>()) {
    confirm->On();
  } else {
    gameObject()->SetActive(true);
  }
}

void League2GameSkipConfirm::Hide() {
  // Takes the same branch as Show, so a dialog opened through ConfirmBase is also closed through
  // it.
  if (auto* confirm = gameObject()->GetComponent<ConfirmBase>()) {
    confirm->Off();
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace League2Select
