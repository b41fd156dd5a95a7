/*
 * Ties a window's visibility to the back key: showing it registers it as a target, and moving to
 * the previous window takes it off. SetupSubWnd adds the footer, help page and asset release from
 * its SubWndMenu. StartupMenu goes through `_root` unchecked, so Startup has to come first.
 */
#include "league/select/SubWnd.h"

#include <utility>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "league/select/Main_League2Select.h"
#include "ui/back/BackButtonCtrl.h"

namespace League2Select {
namespace {

BackButtonCtrl* BackKey() {
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

}  // namespace

// Hides the object but leaves its back-key registration in place.
void SubWnd::EndWnd(bool /*is_back*/) {
  gameObject()->SetActive(false);
}

void SubWnd::ShowWnd() {
  if (BackButtonCtrl* back = BackKey(); back && !back->CheckAddTarget(*this))
    back->AddTarget(*this);
  gameObject()->SetActive(true);
}

void SubWnd::MovePrevWnd(int param_val, const std::vector<std::any>& param_obj_ary) {
  // The subclass's step runs first, while the window is still a back-key target.
  MovePrevWndSub(param_val, param_obj_ary);
  LeaveBackKey();
}

void SubWnd::LeaveBackKey() {
  if (BackButtonCtrl* back = BackKey()) back->RemoveTarget(*this);
}

void SetupSubWnd::StartupMenu() {
  if (_menu.help_url) _root->SetMenuHelpUrl(_menu.help_url);
  if (_menu.footer_message) {
    SetBackFooter(_menu.footer_message);
  } else {
    _root->SetCustomFooterMenu({}, "");
  }
}

void SetupSubWnd::DestoryWnd() {
  if (_menu.asset_ctrl_key) GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(_menu.asset_ctrl_key);
}

void SetupSubWnd::SetBackFooter(std::string message) {
  _footer_message = std::move(message);
  // The footer's action holds a bare `this`, so it must not run once the window is gone.
  _root->SetCustomFooterMenu([this] { MovePrevWnd(0, {}); }, _footer_message);
}

}  // namespace League2Select
