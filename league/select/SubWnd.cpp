#include "league/select/SubWnd.h"

#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "ui/back/BackButtonCtrl.h"

namespace League2Select {
namespace {

BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

}  // namespace

void SubWnd::EndWnd(bool /*is_back*/) {
  gameObject()->SetActive(false);
}

void SubWnd::ShowWnd() {
  if (BackButtonCtrl* back = BackKey(); back && !back->CheckAddTarget(*this))
    back->AddTarget(*this);
  gameObject()->SetActive(true);
}

void SubWnd::MovePrevWnd(int param_val, const std::vector<std::any>& param_obj_ary) {
  MovePrevWndSub(param_val, param_obj_ary);
  LeaveBackKey();
}

void SubWnd::LeaveBackKey() {
  if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*this);
}

}  // namespace League2Select
