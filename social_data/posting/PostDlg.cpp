#include "social_data/posting/PostDlg.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "foundation/common/Common.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

PITCH_REGISTER_COMPONENT(PostDlg)
PITCH_REGISTER_COMPONENT(PostDlg_NH100)

engine::Routine PostDlg::StartPostConfirmationCoroutine() {
  co_await engine::NextFrame{};
}

void PostDlg::Delete() {
  engine::Destroy(gameObject());
}

engine::Routine PostDlg_NH100::StartPostConfirmationCoroutine() {
  _is_post_ok = false;
  _done = false;
  Common::SetFindTextVal2(gameObject(), DETAIL_PATH, _msg);
  Common::SetFindTextVal2(gameObject(), DETAIL2_PATH, _msg_sub);
  const BackButtonAction close{this, "PostDlg_NH100.Close", [this] {
                                 gameObject()->SetActive(false);
                                 _done = true;
                               }};
  _back = BackButtonInterfaceClass::Create(close);
  if (auto* button =
          Common::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(), CLOSE_PATH)) {
    button->SetActionFunction([close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  }
  if (auto* button =
          Common::GetFindGameObjComponent_formPath<ButtonAction>(gameObject(), SEND_PATH)) {
    button->SetActionFunction([this, close] {
      _is_post_ok = true;
      BackButtonInterfaceClass::InvokeBackButtonFunc(close);
    });
  }
  co_await engine::WaitUntil{[this] { return _done; }};
}

void PostDlg_NH100::OnDestroy() {
  if (_back) BackButtonInterfaceClass::RemoveInterfaceClass(_back);
  _back.reset();
}
