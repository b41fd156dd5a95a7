// The half-time stamina recovery dialog and routine.
#include "match/presentation/halftime/StaminaRecDlg.h"

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonText.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace LeagueHalfTime2 {

namespace {

// Runs one stamina recovery as a coroutine. It wires and shows the dialog, then waits until a
// button or the back key sets a shared flag, and from there leaves for the shop, stops, or sends
// the request through the host. A successful answer is put on the map before the UI refresh, the
// sound and the banner. Setup has to come before StartDlg, since it binds the buttons and ends by
// hiding the dialog.
constexpr const char* kDialogText = "Spend Nova Hearts to restore 25%\nstamina to all players.";
constexpr const char* kRecoverySe = "se_0007";
constexpr float kBannerHoldSeconds = 0.5f;
constexpr float kBannerMaxSeconds = 4.0f;

void SetText(engine::SceneObject* root, const char* path, const std::string& text) {
  engine::SceneObject* obj = root->Find(path);
  if (auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr) label->SetText(text);
}

template <class Button>
void Bind(engine::SceneObject* root, const char* path, std::function<void()> action) {
  // A path that is not in the layout, or an object without this button type, is skipped silently.
  // The old action is cleared first because Setup runs again on the same dialog for each recovery.
  engine::SceneObject* obj = root->Find(path);
  auto* button = obj ? obj->GetComponent<Button>() : nullptr;
  if (!button) return;
  button->ResetActionFunction();
  button->SetActionFunction(std::move(action));
}

}  // namespace

void StaminaRecDlg::Setup(Action ok, Action cancel, Action shop) {
  _ok_action = std::move(ok);
  _cancel_action = std::move(cancel);
  _shop_action = std::move(shop);
  engine::SceneObject* self = gameObject();
  _rec_button_obj = self->Find("Dialog0/Dialog/button_cases/ButtonOk");
  _shop_button_obj = self->Find("Dialog0/Dialog/button_cases/NoHeartsButtons");
  // Unlike the shop and close buttons, this one does not hide the dialog itself; the routine does
  // that once its wait ends.
  Bind<ButtonAction>(self, "Dialog0/Dialog/button_cases/ButtonOk", [this] {
    if (_ok_action) _ok_action();
  });
  Bind<ButtonAction>(self, "Dialog0/Dialog/button_cases/NoHeartsButtons/ButtonShop", [this] {
    EndDlg();
    if (_shop_action) _shop_action();
  });
  Bind<ButtonAction>(self, "Dialog0/Dialog/ButtonClose", [this] {
    EndDlg();
    if (_cancel_action) _cancel_action();
  });
  const int32_t hearts = DisplayServices::Get().GetItemNum("1");
  SetText(self, "Dialog0/Dialog/text_heart", kDialogText);
  SetText(self, "Dialog0/Dialog/heart_confirm/_dytext_heart_before",
          CommonText::GetValueCommaStr(hearts));
  SetText(self, "Dialog0/Dialog/heart_confirm/_dytext_heart_after",
          CommonText::GetValueCommaStr(int64_t{hearts} - NEED_HEART));
  // Exactly 30 hearts is enough and shows the OK button; with 29 the no-hearts group with the shop
  // button takes its place.
  const bool enough = hearts >= NEED_HEART;
  if (auto* ok_button = _rec_button_obj.get()) ok_button->SetActive(enough);
  if (auto* shop = _shop_button_obj.get()) shop->SetActive(!enough);
  self->SetActive(false);
}

void StaminaRecDlg::StartDlg() {
  gameObject()->SetActive(true);
}
void StaminaRecDlg::EndDlg() {
  gameObject()->SetActive(false);
}

engine::Routine StaminaRecoveryRoutine(engine::SceneObject* scene, StaminaRecoveryHost& host) {
  engine::SceneObject* dialog_obj = scene->Find("StaminaRecDlg");
  if (!dialog_obj) {
    engine::LogError("StaminaRecDlg : the scene has no \"StaminaRecDlg\"");
    co_return;
  }
  auto* dialog = dialog_obj->GetOrAddComponent<StaminaRecDlg>();
  // The three flags of one run, shared with the callbacks.
  struct Flags {
    bool ended = false;
    bool confirmed = false;
    bool banner_waiting = false;
    bool shop = false;
  };
  // The callbacks stay stored in the dialog after this routine has finished, so they share
  // ownership of the flags instead of pointing into the coroutine.
  auto flags = std::make_shared<Flags>();
  // The back key sets only the ended flag, so the routine takes the same path as a cancel: no shop
  // and no request.
  auto back = BackButtonInterfaceClass::RegisterBackButtonFunc(
      BackButtonAction{dialog, "StaminaRecDlg", [flags] { flags->ended = true; }});
  // Each button also withdraws the back-key entry registered above, so that it does not outlive
  // the dialog it belongs to.
  dialog->Setup(
      [flags, back] {
        flags->confirmed = true;
        flags->ended = true;
        if (back) BackButtonInterfaceClass::RemoveInterfaceClass(back);
      },
      [flags, back] {
        flags->ended = true;
        if (back) BackButtonInterfaceClass::RemoveInterfaceClass(back);
      },
      [flags, back] {
        flags->shop = true;
        flags->ended = true;
        if (back) BackButtonInterfaceClass::RemoveInterfaceClass(back);
      });
  dialog->StartDlg();
  co_await engine::WaitUntil{[&flags] { return flags->ended; }};
  dialog->EndDlg();
  if (flags->shop) {
    host.OpenShop();
    co_return;
  }
  if (!flags->confirmed) co_return;

  auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  // Two levels of optional: the outer one is empty while the request is pending, the inner one is
  // empty when it failed. Waiting on the outer level lets a failure end the wait too.
  auto answer = std::make_shared<std::optional<StaminaRecoveryHost::Answer>>();
  host.SendRecoveryRequest([answer](StaminaRecoveryHost::Answer a) { *answer = std::move(a); });
  co_await engine::WaitUntil{[&answer] { return answer->has_value(); }};
  // Closed before the answer is examined, so the indicator goes away on failure as well as on
  // success.
  game->EndIndicatorPanel();
  // A failed request leaves the players as they were: no success sound and no banner.
  if (!answer->value()) co_return;
  const Dict& response = *answer->value();
  // An answer without this dictionary leaves the map untouched, but the refresh, the sound and the
  // banner still follow.
  if (const Value* data = response.Find("league_game_data"); data && data->IsDict())
    host.ApplyLeagueGameData(data->AsDict());
  host.UpdateUI();
  host.PlaySe(kRecoverySe);

  engine::SceneObject* banner = scene->Find("Canvas_banner_Recovery");
  if (!banner) co_return;
  // Must be true before the loop below, which runs only while it is set; a tap on the mask clears
  // it.
  flags->banner_waiting = true;
  if (engine::SceneObject* mask = banner->Find("mask")) {
    if (auto* button = mask->GetComponent<ButtonAction2>()) {
      button->ResetActionFunction();
      button->SetActionFunction([flags] { flags->banner_waiting = false; });
    }
  }
  banner->SetActive(true);
  // This wait cannot be cut short. A tap during it clears the flag, so the loop is then skipped
  // and the banner closes after about half a second.
  co_await engine::WaitSeconds{kBannerHoldSeconds};
  const int32_t max_frames = CommonText::SecToFrame(kBannerMaxSeconds);
  // The limit closes the banner even if nobody taps or the mask has no button. The comparison is
  // inclusive: a limit of 240 would allow 241 frames.
  for (int32_t count = 0; flags->banner_waiting && count <= max_frames; ++count)
    co_await engine::NextFrame{};
  banner->SetActive(false);
}

}  // namespace LeagueHalfTime2
