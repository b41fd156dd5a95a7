// The rental step's owner panel and its friend request.

#include <optional>
#include <string>

#include "core/game/GameMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/ResultText.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"

namespace League2Result {

// Picks one of two cards by the friend flag; without owner data both stay hidden and nothing else
// is filled in. The friend card gets the owner's details alone, the other one also the friend
// count and the request button.
void SubWnd4::setup_rental_user(int32_t friend_num, int32_t friend_max, bool is_frined) {
  const auto& owner = _root->GetRentalOwnerData();
  ShowAt(gameObject(), "Scene/_case_friend_rentaled", owner && is_frined);
  ShowAt(gameObject(), "Scene/_case_not_friend_rentaled", owner && !is_frined);
  if (!owner) return;
  const auto division = _root->GetRentalUserDeepestDivisionM(owner->GetOwnerUserId());
  if (is_frined) {
    setup_rental_user_info(*owner, division.get(),
                           gameObject()->Find("Scene/_case_friend_rentaled/friend_owner"));
    return;
  }
  engine::SceneObject* card = gameObject()->Find("Scene/_case_not_friend_rentaled/friend_owner");
  SetTextAt(card, "animation_root/friend_count/_dytext_friend_count", std::to_string(friend_num));
  SetTextAt(card, "animation_root/friend_count/_dytext_friend_max", std::to_string(friend_max));
  // A full list blocks the request: 49 of 50 still offers the button, 50 of 50 shows the other
  // case.
  const bool can_applicate = friend_num < friend_max;
  const std::string buttons = "animation_root/buttons/";
  ShowAt(card, buttons + APPLICATE_CASE, can_applicate);
  ShowAt(card, buttons + CANNOT_APPLICATE_CASE, !can_applicate);
  if (can_applicate) {
    SetButtonAt(card, buttons + APPLICATE_CASE + "/btn_applicate", [this] {
      // The routine raises this flag itself and clears it at its end, so a second tap while a
      // request is under way starts nothing.
      if (!_is_applicate) StartRoutine(UpdateApplicateFriend());
    });
  }
  setup_rental_user_info(*owner, division.get(), card);
}

// Fills either card, since both use the same child paths. A null division leaves the ranking text
// empty; a division whose league has no row still shows its own name, after a blank.
void SubWnd4::setup_rental_user_info(const League2UserInfoData& user_info_data,
                                     const League2DivisionDataM* division_data,
                                     engine::SceneObject* wnd_obj) {
  std::string ranking;
  if (division_data) {
    const auto league = GameLib::GameMgr::GetLeagueDataM(division_data->_league_id);
    ranking = (league ? std::string(league->_name.view()) : std::string()) + " " +
              std::string(division_data->_name.view());
  }
  SetTextAt(wnd_obj, "animation_root/_dytext_friend_name", user_info_data.GetOwnerName());
  SetTextAt(wnd_obj, "animation_root/_dytext_friend_ranking", ranking);
  SetTextAt(wnd_obj, "animation_root/_dytext_friend_last_logintime",
            user_info_data.GetOwnerLoginTimeStr());
  SetTextAt(wnd_obj, "animation_root/_dytext_friend_lv", user_info_data.GetOwnerLvStr());
  if (engine::SceneObject* icon = wnd_obj ? wnd_obj->Find("animation_root/Icon") : nullptr) {
    icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
        ObjectIconKinds::TYPE::CHARA_ICON, ObjectIconKinds::SIZE::SIZE_96,
        user_info_data.GetCaptainCharaId(), user_info_data.GetCaptainCharaPose(),
        user_info_data.GetCaptainCharaCostume(), ObjectIconKinds::FRAME::NOT_TOUCH);
  }
}

// One request to the rental owner; the button goes away whatever the answer.
engine::Routine SubWnd4::UpdateApplicateFriend() {
  // Raised before the first wait, and lowered after the button is hidden, so no tap in between can
  // send a second request.
  _is_applicate = true;
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr;
  // The back key stays off across all the waits below. Every path runs through to the end of the
  // routine, where it is turned on again; an early return added here would leave it off.
  if (back) back->SetEnableBackButton(false);
  const auto& owner = _root->GetRentalOwnerData();
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  Dict fields;
  // The dictionary is a local of the coroutine, so the pointer handed to the loader stays valid
  // while the routine waits for the answer.
  fields.Set("target_user_id", Value(owner ? owner->GetOwnerUserId() : 0));
  fields.Set("scene", Value(1));
  loader->AddRequest(FRIEND_KEY, Common::GetWebServerURL(FRIEND_PATH), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* answer = loader->GetResponceData(FRIEND_KEY);
  const Value* result = answer ? answer->Find("exe_result") : nullptr;
  // A missing or unreadable result becomes an empty optional. That does not compare equal to 0, so
  // such an answer takes the message branch instead of counting as sent.
  const std::optional<int32_t> code =
      result ? NumberText::ParseInt32(result->ToText()) : std::nullopt;
  if (mgr) mgr->SetLeagueState(Main_League2Result::LEAGUE_STATE_END);
  if (code == 0) {
    AudioManager::PlaySe("se_0101");
    engine::SceneObject* sent = gameObject()->Find(std::string("Scene/") + SENT_ANIM);
    if (sent) {
      sent->SetActive(true);
      // While this animation plays, Skip() ignores taps on the screen, so watching it does not cut
      // the point fill short.
      engine::Routine wait = WaitAnimEndAt(sent, "animation_base");
      co_await wait;
      sent->SetActive(false);
    }
  } else if (answer) {
    // A failed request has shown the request layer's panel already.
    engine::Routine message = ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine(FRIEND_FULL_MSG);
    co_await message;
  }
  // Hides the whole case that holds the button. The card's other case is not switched on, so the
  // place stays empty.
  ShowAt(gameObject(),
         std::string("Scene/_case_not_friend_rentaled/friend_owner/animation_root/buttons/") +
             APPLICATE_CASE,
         false);
  co_await engine::NextFrame{};
  if (back) back->SetEnableBackButton(true);
  _is_applicate = false;
}

}  // namespace League2Result
