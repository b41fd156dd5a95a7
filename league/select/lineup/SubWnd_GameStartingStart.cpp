// The match options window's two starts: the team cheer and the captain's line before the
// match start request.

#include <string>

#include "core/game/GameMgr.h"
#include "data/Def.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "display/DisplayServices.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/lineup/SubWnd_GameStarting.h"
#include "navi/line/SerifDataManager.h"
#include "navi/navi/NaviChara.h"
#include "story/player/AdvMessage.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/text/Message.h"

namespace League2Select {
namespace {

// Used when the constant is missing or can't be read as a number.
constexpr int32_t kDefaultCheerCost = 30;
constexpr const char* kHeartsItem = "1";

}  // namespace

// The constant arrives as text and is parsed on each call. std::stoi throws on text with no
// leading number or one out of range, and both exceptions end in the default of 30. Trailing
// characters don't throw, so "25x" reads as 25.
int32_t SubWnd_GameStarting::CheerCost() {
  const auto text = GameLib::Def::GetConstData(CHEER_COST_CONST);
  if (!text) return kDefaultCheerCost;
  try {
    return std::stoi(*text);
  } catch (const std::exception&) {
    return kDefaultCheerCost;
  }
}

// Built in one place so that the registered back function and the dialog's close button carry the
// same owner, name and callback.
BackButtonAction SubWnd_GameStarting::CheerCloseAction() {
  return {this, "CloseCheerDialog", [this] { CloseCheerDialog(); }};
}

void SubWnd_GameStarting::StartCheeringDialog() {
  engine::SceneObject* dialog = gameObject()->Find("DialogCheering");
  // While a start is under way the dialog can't be opened again, so no second cheer can begin on
  // top of the first.
  if (!dialog || _is_starting) return;
  const int32_t held = DisplayServices::Get().GetItemNum(kHeartsItem);
  const int32_t cost = CheerCost();
  // Goes below zero when the hearts don't cover the cost. With 20 held and a cost of 30 it is -10
  // and the lacking case shows; with exactly 30 held it is 0, which still counts as enough.
  const int32_t after = held - cost;
  Common::SetFindTextVal2(dialog, "Dialog/heart/_dytext_heart_before",
                          Common::GetValueCommaStr(held));
  Common::SetFindTextVal2(dialog, "Dialog/heart/_dytext_heart_after",
                          Common::GetValueCommaStr(after));
  Common::SetFindTextVal2(dialog, "Dialog/_case_enough_hearts/btn_reselect/_dytext_need_harts",
                          std::to_string(cost));
  engine::SetShown(dialog->Find("Dialog/_case_lack_hearts"), after < 0);
  engine::SetShown(dialog->Find("Dialog/_case_enough_hearts"), after >= 0);
  if (after >= 0) {
    if (auto* cheer = Common::GetFindGameObjComponent_formPath<ButtonAction>(
            dialog, "Dialog/_case_enough_hearts/btn_reselect"))
      cheer->SetActionFunction([this] {
        // Tested at the tap, before the menu and footer are hidden and the flag is set.
        // StartCaptainComment refuses to go on without a captain, so a cheer begun without one
        // would play and lead to no match.
        if (!_captain_chara_obj) {
          engine::LogWarning("SubWnd_GameStarting: no captain to start with");
          return;
        }
        _root->SetActiveMenu_Token(false);
        _root->SetActiveFooter(false);
        CloseCheerDialog();
        // Set before the routine starts, so that both StartCheeringDialog and StartCaptainComment
        // turn further taps away while the cheer plays.
        _is_starting = true;
        _root->StartRoutine(CheerCoroutine());
      });
  }
  // The close button invokes the same action that is registered for the back key, so both ways out
  // end in CloseCheerDialog.
  const BackButtonAction close = CheerCloseAction();
  if (auto* button =
          Common::GetFindGameObjComponent_formPath<ButtonAction>(dialog, "Dialog/ButtonClose"))
    button->SetActionFunction([close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  dialog->SetActive(true);
}

void SubWnd_GameStarting::CloseCheerDialog() {
  engine::SetShown(gameObject()->Find("DialogCheering"), false);
}

// Plays the cheer to its end, sets the figures running, records the cheer on the scene and then
// hands over to the captain's line. The mask goes up first and covers the whole sequence.
engine::Routine SubWnd_GameStarting::CheerCoroutine() {
  engine::SetShown(_canceller_mask, true);
  SetActiveCheerMode(true);
  SetActive_AllCharaCheerEffect(true);
  engine::ObjRef<engine::Animator> animator = PlayersAnimator();
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(CHEER_STATE, 0.0f);
  }
  // Gives Play one frame to take hold before the state is read; read at once, the loop below could
  // find the old state and end the cheer early.
  co_await engine::NextFrame{};
  // A layout without the cheer state has nothing to wait for.
  while (animator && animator->IsInState(CHEER_STATE) && animator->normalizedTime() < 1.0f)
    co_await engine::NextFrame{};
  for (WorkCharaObj* figure : _chara_obj_list) {
    figure->CreateSSPAnim("player_run1");
    figure->SetActiveCondition(false);
  }
  // Recorded before StartCaptainComment, which leads to the match submit, so the flag is already
  // set when the submit runs.
  _root->SetSelectCheerFlag(true);
  co_await engine::WaitSeconds{1.0f};
  // StartCaptainComment returns at once while this flag is set, so leaving it on would end the
  // cheer without a match. No frame passes between clearing it and the call.
  _is_starting = false;
  co_await StartCaptainComment();
}

// Shared by the plain start and the cheer's end. It loads and shows the captain's line, waits for
// a tap, then submits. A missing card, figure or line only leaves out that part of the show; the
// submit still follows.
engine::Routine SubWnd_GameStarting::StartCaptainComment() {
  if (_is_starting) co_return;
  // The start request refuses a deck without a captain: the window stays as it is, its back
  // key on, rather than wait for a start that never comes.
  if (!_captain_chara_obj) {
    engine::LogWarning("SubWnd_GameStarting: no captain to start with");
    co_return;
  }
  _is_starting = true;
  auto* mgr = GameLib::GameMgr::IfCreated();
  if (mgr) {
    mgr->GetBackButtonCtrl()->SetEnableBackButton(false);
    mgr->StartIndicatorPanel(0.5f);
  }
  const auto card = _captain_chara_obj ? _captain_chara_obj->GetCharaDataEx() : nullptr;
  engine::SceneObject* comment = gameObject()->Find("CaptainComment");
  NaviChara* navi = comment ? Common::GetFindGameObjComponent_formPath<NaviChara>(
                                  comment, "Dialog/Captain/NaviChara")
                            : nullptr;
  engine::ObjRef<Adv::AdvMessage> balloon(
      comment ? Common::GetFindGameObjComponent_formPath<Adv::AdvMessage>(comment,
                                                                          "Dialog/Captain/Message")
              : nullptr);
  // Emptied before the load, so the figure's message shows no earlier words while waiting or when
  // no line is drawn.
  if (Message* message = navi ? navi->GetMessage() : nullptr) message->SetMessage("", true, false);
  if (card && navi) {
    NaviChara::CharaLoadData load;
    load._charaId = card->_chara_id;
    load._isUsersChara = true;
    load._placeId = CAPTAIN_LINE_PLACE;
    NaviChara::LoadSerifData(_root, {load});
    while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
    navi->SetChara(*card, static_cast<int32_t>(StdChara::FACE::BASIC), false);
    const auto line = NaviChara::LotSerifData(
        SerifDataManager::GetInstance()->GetSerifData(card->_chara_id, CAPTAIN_LINE_PLACE));
    // There may be no line for this captain and place. The dialog then opens without words and
    // still waits for the tap.
    if (line) {
      navi->SetComment(*line, false, true);
      if (balloon) balloon->SetBalloon(Adv::StdAdv::BALLOON_TYPE::NORMAL, line->_face, BALLOON_FRAME);
    }
  }
  if (mgr) mgr->EndIndicatorPanel();
  // With no comment object in the layout there is nothing to tap, so the match is submitted
  // straight away.
  if (!comment) {
    SetSelectOK();
    co_return;
  }
  // Shared with the button's action, which can outlive this routine's frame; a captured reference
  // to a local would then dangle.
  auto tapped = std::make_shared<bool>(false);
  if (auto* button =
          Common::GetFindGameObjComponent_formPath<ButtonAction>(comment, "Dialog/Button"))
    button->SetActionFunction([tapped] { *tapped = true; });
  comment->SetActive(true);
  while (!*tapped) co_await engine::NextFrame{};
  NaviChara::StopNaviVoice();
  SetSelectOK();
}

void SubWnd_GameStarting::SetSelectOK() {
  // Either the enemy deck or its formation may be absent, and the request then carries formation
  // 0.
  const auto& enemy_formation = _enemy_deck_data ? _enemy_deck_data->GetFormationData() : nullptr;
  const int32_t formation = enemy_formation ? enemy_formation->_formation_id : 0;
  _root->StartRoutine(_root->Coroutine_LeaugeSubmit(_enemy_user_data, formation));
}

}  // namespace League2Select
