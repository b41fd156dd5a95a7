/*
 * Wires the friend window's side buttons and routes its moves to other windows. The registration
 * and history windows receive this window's _exhibition_data_m through InitWnd before the root
 * switches to them, while the lineup deck window is moved to without it.
 */
#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"

#include "league/select/Main_League2Select.h"
#include "league/select/windows/OwnerListRows.h"
#include "league/select/windows/friend/SubWnd_FriendMatchRegist.h"
#include "league/select/windows/friend/SubWnd_FriendMatchResult.h"

namespace League2Select {

void SubWnd_FriendMatchFriend::Startup(Main_League2Select& root) {
  _root = &root;
  WireButton(gameObject(), "left/btn_to_friend", [this] { MoveNextWnd(0, {}); });
  WireButton(gameObject(), "right/btn_to_history", [this] { MoveNextWnd(2, {}); });
  MakeRows<FriendMatchFriendOne>(root.GetSrcExhibitionFriendMatchFriendOne(), ROW_POOL);
}

std::vector<FriendMatchFriendOne*> SubWnd_FriendMatchFriend::Rows() const {
  return ShownOwnerRows<FriendMatchFriendOne>(_list);
}

void SubWnd_FriendMatchFriend::MoveNextWnd(int param_val, const std::vector<std::any>&) {
  // Stays null for an unknown value or when the root has no such window, and then no move takes
  // place.
  SubWnd* next = nullptr;
  if (param_val == 1) {
    next = _root->GetTeamEditWnd();
  } else if (param_val == 2) {
    if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchResult>()) {
      wnd->InitWnd(_exhibition_data_m);
      next = wnd;
    }
  } else if (param_val == 0) {
    LeaveBackKey();
    if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchRegist>()) {
      wnd->InitWnd(_exhibition_data_m);
      next = wnd;
    }
  }
  if (next) _root->SetMoveWnd(next);
}

}  // namespace League2Select
