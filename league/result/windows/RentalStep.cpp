// The rental step: the owner panel beside the rental point panel, the skip of the fill and the
// ways out once it has run.

#include "data/league/division/League2DataM.h"
#include "engine/scene/SceneObject.h"
#include "league/result/records/ResultSideRecords.h"
#include "league/result/windows/RentalPointItem.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/ResultText.h"

namespace League2Result {

// A missing panel counts as finished, so a caller waiting for the fill is not held up.
bool SubWnd4::IsFillEnd() const {
  return !_rental_point_item || _rental_point_item->IsFillEnd();
}

int32_t SubWnd4::RewardsGot() const {
  return _rental_point_item ? _rental_point_item->GetOverMaxCnt() : 0;
}

bool SubWnd4::IsRewardAnimRunning() const {
  return _rental_point_item && _rental_point_item->IsRewardAnimRunning();
}

void SubWnd4::StartWnd() {
  tmp_startup();
}

// Fills the window while the ways out are hidden, then starts the panel's routine.
// AfterRentalPointAnim is the counterpart that shows them.
void SubWnd4::tmp_startup() {
  engine::SceneObject* root_obj = _root->gameObject();
  ShowAt(root_obj, "SDChara/fukidashi_reward_confirm", false);
  ShowAt(root_obj, "SDChara/fukidashi_friend_request", true);
  const ResultFrindData& friends = _root->GetResultFrindData();
  setup_rental_user(friends.GetFriendNum(), friends.GetFriendMax(), friends.GetIsFriend());
  const auto& points = _root->GetRentalPointData();
  // Missing point data gives a fill from 0 to 0 with both flags off, and the text for the added
  // points is left as it is.
  setup_rental_point_item(points ? points->GetBeforeRentalPoint() : 0,
                          points ? points->GetAfterRentalPoint() : 0,
                          points && points->GetRewardGetFlg(), points && points->GetMultiGetFlg());
  if (points) {
    // The difference of the two totals: 1200 before and 1500 after passes 300.
    SetTextAt(gameObject(), "Scene/_dytext_rental_add",
              PlusComma(points->GetAfterRentalPoint() - points->GetBeforeRentalPoint()));
  }
  SetButtonAt(gameObject(), "Scene/btn_go_league",
              [this] { _root->MoveNextScene(Main_League2Result::SELECT_SCENE); });
  ShowAt(gameObject(), "Scene/btn_go_league", false);
  _event_gacha_obj = gameObject()->Find("Scene/btn_go_event_gacha");
  if (_event_gacha_obj) _event_gacha_obj->SetActive(false);
  const auto& league = _root->GetLeagueDataM();
  // The pointer is kept just for an event league that is also a scout league. Otherwise it is set
  // to null, which later tells AfterRentalPointAnim to leave the button hidden.
  if (_event_gacha_obj && league && league->IsEvent() && league->IsScoutLeague()) {
    const std::string url = league->GetScoutURL();
    // The address is captured by value, so a later tap does not depend on the league data or on
    // this function's locals.
    SetButtonAt(gameObject(), "Scene/btn_go_event_gacha",
                [this, url] { _root->MoveNextScene_FromAppLocalURL(url); });
  } else {
    _event_gacha_obj = nullptr;
  }
  gameObject()->SetActive(true);
  ShowAt(gameObject(), "Scene/TouchScreen", true);
  SetButtonAt(gameObject(), "Scene/TouchScreen", [this] { Skip(); });
  // Started last: without an entry animation it may end the set-up's hidden ways out at once.
  if (_rental_point_item) StartRoutine(StartRentalPointAnim());
}

void SubWnd4::setup_rental_point_item(int32_t start_point, int32_t end_point, bool reward_get_flg,
                                      bool multi_get_flg) {
  engine::SceneObject* panel = gameObject()->Find("Scene/rentalPoint");
  if (!panel) return;
  _rental_point_item = panel->GetOrAddComponent<RentalPointItem>();
  panel->SetActive(true);
  // The callback is handed over during set-up but runs from StartAnim or at the fill's end, so it
  // can rely on everything tmp_startup has prepared.
  _rental_point_item->Startup(*_root, start_point, end_point, reward_get_flg, multi_get_flg,
                              [this] { AfterRentalPointAnim(); });
}

engine::Routine SubWnd4::StartRentalPointAnim() {
  // The fill waits for the panel's entry animation, so no points are counted while it is still
  // moving in.
  engine::Routine entry = WaitAnimEndAt(gameObject(), "Scene/rentalPoint/animation_root");
  co_await entry;
  if (_rental_point_item) _rental_point_item->StartAnim();
}

void SubWnd4::Skip() {
  // Taps during the entry animation are dropped, since the fill has not been started yet.
  if (!_rental_point_item || !IsAnimEndAt(gameObject(), "Scene/rentalPoint/animation_root")) return;
  engine::SceneObject* sent = gameObject()->Find(std::string("Scene/") + SENT_ANIM);
  // Taps are also dropped while the friend request's sent animation is on screen.
  if (sent && sent->activeInHierarchy() && !IsAnimEndAt(sent, "animation_base")) return;
  _rental_point_item->SkipGauge();
}

// Reached straight after the entry animation when the reward was already got, else at the fill's
// end, possibly with a reward animation still playing.
void SubWnd4::AfterRentalPointAnim() {
  ShowAt(gameObject(), "Scene/btn_go_league", true);
  if (_event_gacha_obj) _event_gacha_obj->SetActive(true);
  // The footer comes back once the gauge has run, and the navigator figure climbs above it.
  _root->ActiveFooter();
  _root->StartRoutine(_root->UpdateSDCharaPos());
  // With the fill over there is nothing left to skip, so the full-screen touch area is removed.
  ShowAt(gameObject(), "Scene/TouchScreen", false);
}

}  // namespace League2Result
