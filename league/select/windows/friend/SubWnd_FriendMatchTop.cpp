/*
 * Lets the user pick how to find an opponent and carries the exhibition data on. InitWnd stores
 * that data, Startup gives each button its number, and MoveNextWnd hands the data to the chosen
 * window before the root moves there. Going back uses MoveBackToExhibitionSelect instead.
 */
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"

#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/exhibition/SubWnd_ExhibitionSelect.h"
#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"
#include "league/select/windows/friend/SubWnd_FriendMatchRegist.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {

void MoveBackToExhibitionSelect(Main_League2Select& root) {
  auto* select = root.GetSubWndClass<SubWnd_ExhibitionSelect>();
  // Clearing the setup flag before the move is what makes the select window load again.
  if (select) select->set_is_setup(false);
  root.SetMoveWnd_Quick(select);
}

void SubWnd_FriendMatchTop::Startup(Main_League2Select& root) {
  _root = &root;
  const struct {
    const char* name;
    int param;
  } buttons[] = {{"btn_symbol_ID", 0}, {"btn_symbol_friend", 1}};
  for (const auto& b : buttons) {
    engine::SceneObject* obj = Common::GetFindGameObj(gameObject(), b.name);
    auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
    if (!button) continue;
    button->SetDecisionState(ButtonAction::State::NONE);
    // Copies param into the closure, because the table and loop variable are gone by the time of a
    // tap.
    button->SetActionFunction([this, param = b.param] { MoveNextWnd(param, {}); });
  }
}

void SubWnd_FriendMatchTop::StartupWnd() {
  // The lambda captures nothing and takes the window as a parameter: a parameter is copied into
  // the coroutine's frame, while captures would die with the temporary lambda.
  _root->StartRoutine([](SubWnd_FriendMatchTop* self) -> engine::Routine {
    co_await engine::NextFrame{};
    self->_is_setup = true;
  }(this));
}

void SubWnd_FriendMatchTop::MoveNextWnd(int param_val, const std::vector<std::any>&) {
  SubWnd* next = nullptr;
  if (param_val == 0) {
    if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchRegist>()) {
      wnd->InitWnd(_exhibition_data_m);
      next = wnd;
    }
  } else if (auto* wnd = _root->GetSubWndClass<SubWnd_FriendMatchFriend>()) {
    wnd->InitWnd(_exhibition_data_m);
    next = wnd;
  }
  // If the target window isn't found, next stays null and the user remains here.
  if (next) _root->SetMoveWnd(next);
}

void SubWnd_FriendMatchTop::MovePrevWndSub(int, const std::vector<std::any>&) {
  MoveBackToExhibitionSelect(*_root);
}

}  // namespace League2Select
