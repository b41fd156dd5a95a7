// The result scene's one-off windows over the steps: event points, team battle, event point
// rewards, the Lune and dragon league windows, and the reward detail dialog. Each closes by its
// button and the back key along one back-key entry.

#include <cstdio>

#include "assets/load/Resource.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/chara/StdChara.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/event/EventDataMgr.h"
#include "data/item/ItemData.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/records/ScoreAttackUserData.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/SpriteManager.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "league/result/Main_League2Result.h"
#include "league/result/ResultRewardListHooks.h"
#include "league/result/windows/Item_Lune2EvPt.h"
#include "league/result/windows/ResultBackKey.h"
#include "league/result/windows/ResultText.h"
#include "navi/navi/NaviChara.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

namespace {

constexpr const char* kResultSe = "se_0107";
constexpr const char* kResultSeGroup = "reward_get_se";

// Shared by the event point, team battle, point reward and dragon league windows, so all four open
// with the same sound under the same group name.
void PlayResultSe() {
  AudioManager::PlaySe(kResultSe, std::string(kResultSeGroup));
}

// A text found by name among the descendants.
void SetTextDeep(engine::SceneObject* root, std::string_view name, const std::string& text) {
  // A null root skips the search, so a caller can hand in the result of a Find without checking it
  // first.
  engine::SceneObject* obj = root ? root->FindDeep(name) : nullptr;
  SetTextAt(obj, "", text);
}

// An unknown item gives an empty string, which RewardName relies on to leave the amount off.
std::string ItemName(int32_t item_id) {
  const auto row = ItemManager::GetItemData(item_id);
  return row ? row->_item_name : std::string();
}

// Both a missing row and a row without a name come back as an empty string.
std::string CharaName(int32_t chara_id) {
  const auto row = GameLib::GameMgr::GetCharaMasterData(chara_id);
  return row && row->_name ? *row->_name : std::string();
}

// Characters of a UTF-8 text.
std::size_t CharCount(std::string_view text) {
  // Continuation bytes in UTF-8 have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 and they
  // are not counted. A two-byte character 0xC3 0xA9 counts once: 0xC3 masks to 0xC0 and is
  // counted, 0xA9 masks to 0x80 and is skipped. The result is code points, so a combining mark
  // counts separately.
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::string Comma(int64_t value) {
  return Common::GetValueCommaStr(value);
}

}  // namespace

// Looks below the scene's own object and passes on the result unchecked, so callers have to allow
// for null.
engine::SceneObject* Main_League2Result::FindWindow(const char* name) const {
  return gameObject()->Find(name);
}

// --- event point result ---

engine::Routine Main_League2Result::StartEventPointResultWnd() {
  // The event comes from the division row. With no row or no event the routine finishes at once
  // and no window opens.
  const auto event = _division_data_m ? _division_data_m->getEventData() : nullptr;
  if (!event) co_return;
  const std::vector<EventSpecialNode> entries =
      _league_result_data.GetEventSpecialNodeList_fromEventId(EventSpecialNode::TYPE_POINT,
                                                              event->_eventId, 0);
  for (const EventSpecialNode& entry : entries) {
    // All entries are shown in the same scene object, so each window has to be closed before the
    // next one is filled. The list is a local copy that lives in the coroutine frame across these
    // waits.
    engine::Routine one = StartEventPointResultWnd_tmp(entry);
    co_await one;
  }
}

// The node is taken by value, so the coroutine frame holds its own copy for as long as the window
// stays open.
engine::Routine Main_League2Result::StartEventPointResultWnd_tmp(EventSpecialNode special_node) {
  engine::SceneObject* wnd = FindWindow("Event_result");
  SetTextAt(wnd, "animation_base/_dytext_event_point", std::to_string(special_node._event_point));
  SetTextAt(wnd, "animation_base/part/_dytext_base",
            std::to_string(special_node._base_event_point));
  // The bonus is the total less the base: with 1200 points in all and a base of 1000, this line
  // shows 200.
  SetTextAt(wnd, "animation_base/part/_dytext_pointup",
            std::to_string(special_node._event_point - special_node._base_event_point));
  SetTextAt(wnd, "animation_base/position_rate/_dytext_all",
            "+" + std::to_string(special_node._rate_per_val) + "%");
  ShowAt(wnd, "animation_base/btn_ok", true);
  // The close action only hides the window and sets the flag; this coroutine notices it in the
  // wait below and then returns to the loop over the entries.
  ArmClose(wnd, "animation_base/btn_ok", this, "CloseEventPointResult",
           [this] { CloseEventPointResult(); });
  PlayResultSe();
  if (wnd) wnd->SetActive(true);
  // Has to be cleared for each window. With several entries the flag is still true from the
  // previous close, and the wait would end before the player saw the new numbers.
  _isEndEventPointResult = false;
  while (!_isEndEventPointResult) co_await engine::NextFrame{};
}

// Besides hiding the window, this raises the flag that lets StartEventPointResultWnd_tmp go on.
void Main_League2Result::CloseEventPointResult() {
  ShowAt(gameObject(), "Event_result", false);
  _isEndEventPointResult = true;
}

// --- team battle ---

engine::Routine Main_League2Result::StartTeamBtlResultWnd() {
  engine::SceneObject* wnd = FindWindow("TeamBtl_result");
  // The league id is derived from the result's manager id; when there is none, -1 is used for the
  // lookup, and the row found by it is checked for null before each use.
  const int32_t exhibition_id =
      League2Util::GetLeagueId_fromLeagueManId(_league_result_data.GetLeagueManId()).value_or(-1);
  const auto row = GameLib::GameMgr::GetTeamBtlDataM(exhibition_id);
  const auto& team = _league_result_data.GetResultEtcData().GetTeamBtlInfoData();
  // Without team data the texts keep what they had, yet the window still opens and waits for its
  // button.
  if (team) {
    // The team's name comes from the master row and its points from the result, so a missing row
    // blanks only the name.
    SetTextAt(wnd, "animation_base/base_pos/_dytext_team_name",
              row ? row->GetTeamName(team->GetTeamId()) : std::string());
    SetTextAt(wnd, "animation_base/base_pos/_dytext_event_point", Comma(team->GetTotalPoint()));
    SetTextAt(wnd, "animation_base/part/_dytext_base", Comma(team->GetBasePoint()));
    SetTextAt(wnd, "animation_base/part/_dytext_pointup", Comma(team->GetDeckBonus()));
  }
  // The rate object is switched on or off on every opening, so it does not depend on the state
  // left in the scene. Its text is written only when team data exists as well.
  const bool rate_mode = row && row->IsRateMode();
  ShowAt(wnd, "animation_base/base_pos/point_rate", rate_mode);
  if (rate_mode && team) {
    SetTextAt(wnd, "animation_base/base_pos/point_rate/point_rate",
              TeamRateText(team->GetTeamRate()));
  }
  PlayResultSe();
  if (wnd) wnd->SetActive(true);
  ShowAt(wnd, "animation_base/btn_ok", true);
  ArmClose(wnd, "animation_base/btn_ok", this, "HideTeamBattleResult",
           [this] { HideTeamBattleResult(); });
  while (!_isEndTeamBattleResult) co_await engine::NextFrame{};
}

// Keeps one decimal place: a rate of 1.5 gives "x1.5" and a rate of 2 gives "x2.0".
std::string Main_League2Result::TeamRateText(float rate) {
  char text[32];
  std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(rate));
  return text;
}

void Main_League2Result::HideTeamBattleResult() {
  ShowAt(gameObject(), "TeamBtl_result", false);
  _isEndTeamBattleResult = true;
}

// --- event point reward ---

engine::Routine Main_League2Result::StartEventPointRewardWnd(EventPointRewardData reward_data,
                                                             RewardNode reward_node) {
  // Cleared at the start, because the scene keeps this flag between rewards and a value left true
  // by the last one would end the wait below at once.
  _isEndEventPointRewardEffect = false;
  engine::SceneObject* wnd = FindWindow("Event_point_reward");
  SetTextAt(wnd, "animation_base/_dytext_event_point", Comma(reward_data._point) + " Point reward");
  engine::SceneObject* icon_obj = wnd ? wnd->Find("animation_base/Icon") : nullptr;
  ObjectIcon* icon = icon_obj ? icon_obj->GetOrAddComponent<ObjectIcon>() : nullptr;
  using ObjectIconKinds::FRAME;
  using ObjectIconKinds::SIZE;
  using ObjectIconKinds::TYPE;
  // Built once here for the three kinds below; it already carries the amount for gold and items.
  const std::string name = RewardName(reward_node);
  switch (reward_node._type) {
    case RewardNode::TYPE_G:
      // Gold has no id of its own to draw, so the icon gets -1 and its kind alone selects the
      // picture.
      if (icon) icon->SetIcon(TYPE::G, SIZE::SIZE_76, -1, 0, 0, FRAME::NOT_TOUCH);
      SetTextAt(wnd, "animation_base/_dytext_name", name);
      break;
    case RewardNode::TYPE_ITEM:
      if (icon) icon->SetIcon(TYPE::ITEM, SIZE::SIZE_76, reward_node._id, 0, 0, FRAME::NOT_TOUCH);
      SetTextAt(wnd, "animation_base/_dytext_name", name);
      break;
    case RewardNode::TYPE_CHARA: {
      // The three ids are the character, her pose and her costume, in that order.
      const std::array<int32_t, 3> ids = reward_node.CreateIconIdAry();
      if (icon) {
        icon->SetIcon(TYPE::CHARA, SIZE::SIZE_76, ids[0], ids[1], ids[2], FRAME::NOT_TOUCH);
        // An extra value of -1 means the reward carries no rarity, and the icon is left without
        // one being set.
        if (reward_node._extra != -1) icon->SetRarity(reward_node._extra);
      }
      SetTextAt(wnd, "animation_base/_dytext_name", name);
      break;
    }
    default:
      break;
  }
  ShowAt(wnd, "animation_base/btn_ok", true);
  PlayResultSe();
  ArmClose(wnd, "animation_base/btn_ok", this, "HideEventPointRewardEffect",
           [this] { HideEventPointRewardEffect(); });
  if (wnd) wnd->SetActive(true);
  while (!_isEndEventPointRewardEffect) co_await engine::NextFrame{};
}

// Takes the first icon id as the key into either the character or the item table. A kind outside
// these four yields an empty name.
std::string Main_League2Result::RewardObjectName(const RewardNode& reward) {
  if (reward._type == RewardNode::TYPE_CHARA) return CharaName(reward.CreateIconIdAry()[0]);
  // Gold and hearts are named by their item rows.
  if (reward._type == RewardNode::TYPE_G || reward._type == RewardNode::TYPE_ITEM ||
      reward._type == RewardNode::TYPE_VC) {
    return ItemName(reward.CreateIconIdAry()[0]);
  }
  return {};
}

// An item named "Ticket" with an amount of 3 becomes "Ticket x3". Characters get no amount, and an
// empty name is returned as it is so that a lone " x3" never appears.
std::string Main_League2Result::RewardName(const RewardNode& reward) {
  const std::string name = RewardObjectName(reward);
  if (name.empty() || reward._type == RewardNode::TYPE_CHARA) return name;
  return name + " x" + Comma(reward._num);
}

void Main_League2Result::HideEventPointRewardEffect() {
  ShowAt(gameObject(), "Event_point_reward", false);
  _isEndEventPointRewardEffect = true;
}

// --- Lune league ---

const EventSpecialNode* Main_League2Result::LuneEntry() const {
  // Null covers two cases, no active event and an active event without a matching entry, and both
  // callers treat them alike.
  const auto event =
      GameLib::EventDataMgr::GetInstance()->GetActiveEventDataOne_formEventTypeScoreAttack(false);
  if (!event) return nullptr;
  return _league_result_data.GetEventSpecialNode_fromEventId(EventSpecialNode::TYPE_AC_POINT,
                                                             event->_eventId, 0);
}

// Fills and opens the window without waiting. The window is returned even when there was no entry
// to fill it from, so the return value does not tell whether it was opened; the coroutine below
// looks up the entry again for that.
engine::SceneObject* Main_League2Result::StartLuneLeagueWnd() {
  engine::SceneObject* wnd = FindWindow("Event_LuneLeague");
  const EventSpecialNode* entry = LuneEntry();
  if (!entry || !wnd) return wnd;
  // The division id selects the score attack record; -1 stands in when there is no division row.
  const int32_t stage = _division_data_m ? _division_data_m->_division_id : -1;
  const auto record = _score_attack_user_data_i_cls
                          ? _score_attack_user_data_i_cls->GetScoreAttackUserDataI(stage)
                          : nullptr;
  // A missing record counts as not being a best, so exactly one of the two cases is shown, and
  // both totals below then read 0.
  const bool best = record && record->IsBestRecord();
  ShowAt(wnd, "animation_base/_case_over", best);
  ShowAt(wnd, "animation_base/_case_not_over", !best);
  const int64_t max_point = record ? record->GetMaxPoint() : 0;
  SetTextAt(wnd, "animation_base/total_result/nowpoint/_dytext_point", Comma(max_point));
  SetTextAt(wnd, "animation_base/total_result/amount/_dytext_point",
            Comma(record ? record->GetTotalPoint() : 0));
  SetTextAt(wnd, "animation_base/_dytext_event_point", Comma(max_point));
  // This figure comes from the event entry, while the one above it is the best score from the
  // user's record.
  SetTextAt(wnd, "animation_base/_case_not_lose/_dytext_event_point", Comma(entry->_event_point));
  ShowAt(wnd, "animation_base/_case_not_lose", true);
  wnd->SetActive(true);
  return wnd;
}

engine::Routine Main_League2Result::StartLuneLeagueWnd_Coroutine() {
  const auto event =
      GameLib::EventDataMgr::GetInstance()->GetActiveEventDataOne_formEventTypeScoreAttack(false);
  // Cleared before the window opens, so that only a close made from now on ends the wait.
  _LuneIsEffectEnd = false;
  engine::SceneObject* wnd = StartLuneLeagueWnd();
  const EventSpecialNode* entry = LuneEntry();
  // Without an entry nothing was filled: there is nothing to wait for.
  if (!entry) {
    ShowAt(gameObject(), "Event_LuneLeague", false);
    co_return;
  }
  // EndLuneResult is the close action here; the loop below runs until _LuneIsEffectEnd is set.
  ArmClose(wnd, "animation_base/btn_ok", this, "EndLuneResult", [this] { EndLuneResult(); });
  while (!_LuneIsEffectEnd) co_await engine::NextFrame{};
  // A score attack event ends with this window. Other event types go on to the item panel and then
  // to the event point windows.
  if (!event || event->_eventType == GameLib::EventMasterDataHolder::EVENT_TYPE_SCORE_ATTACK) {
    ShowAt(gameObject(), "Event_LuneLeague", false);
    co_return;
  }
  const int32_t plain = entry->_plain_event_point;
  // The panel runs while the Lune window is still visible behind it, and it is switched on before
  // its animation starts. Awaiting the animation keeps both in place until it has finished.
  if (_item_lune2_ev_pt_wnd) {
    _item_lune2_ev_pt_wnd->Startup(*this);
    _item_lune2_ev_pt_wnd->gameObject()->SetActive(true);
    engine::Routine panel = _item_lune2_ev_pt_wnd->StartAnimCoroutine(plain);
    co_await panel;
    _item_lune2_ev_pt_wnd->gameObject()->SetActive(false);
  }
  ShowAt(gameObject(), "Event_LuneLeague", false);
  // Started only after the Lune window is hidden, so the two are not on screen together.
  engine::Routine points = StartEventPointResultWnd();
  co_await points;
  co_await engine::NextFrame{};
}

// --- dragon league ---

engine::SceneObject* Main_League2Result::StartDragonLeagueWnd(std::function<void()> ok_call_back) {
  // Stored before the checks, but run only from HideDragonLeagueResultEffect. When the window or
  // the record is missing, this method returns without opening anything and without calling it.
  _dragonLeagueEffectCallback = std::move(ok_call_back);
  engine::SceneObject* wnd = FindWindow("Event_DragonLeague");
  const auto& record = _dragon_league_result_data;
  if (!wnd || !record) return wnd;
  // Both outcomes are hidden first, since the scene object may still show the one from an earlier
  // opening; the branch below then turns on one of them.
  ShowAt(wnd, "animation_base/_case_lose", false);
  ShowAt(wnd, "animation_base/_case_not_lose", false);
  if (_league_result_data.IsWinResult()) {
    engine::SceneObject* won = wnd->Find("animation_base/_case_not_lose");
    if (won) won->SetActive(true);
    SetTextDeep(won, "_dytext_event_point", Comma(record->GetLatestPoint()));
    SetTextDeep(won, "_dytext_base", Comma(record->GetLatestPointBase()));
    SetTextDeep(won, "_dytext_pointup", Comma(record->GetLatestPointUp()));
  } else {
    ShowAt(wnd, "animation_base/_case_lose", true);
  }
  const std::optional<std::vector<int32_t>>& now = record->GetNow();
  // Slots are named 1 to 5 while the list counts from 0. With three results, slots 5 and 4 show
  // "-" and slot 3 shows element 2. The index is unsigned, so the loop stops at 1 and never steps
  // below zero.
  for (std::size_t k = 5; k >= 1; --k) {
    engine::SceneObject* slot = wnd->Find("animation_base/total_result/" + std::to_string(k));
    SetTextDeep(slot, "_dytext_point", now && now->size() > k - 1 ? Comma((*now)[k - 1]) : "-");
  }
  SetTextDeep(wnd->Find("animation_base/total_result/5total"), "_dytext_point",
              Comma(record->GetNowTotalPoint()));
  SetTextDeep(wnd->Find("animation_base/total_result/nowpoint"), "_dytext_point",
              Comma(record->GetMaxTotalPoint()));
  ShowAt(wnd, "animation_base/_case_over", record->IsBestRecord());
  ShowAt(wnd, "animation_base/_case_not_over", !record->IsBestRecord());
  // One action serves the OK button and the back key, so both close the window in the same way.
  const BackButtonAction close{this, "HideDragonLeagueResultEffect",
                               [this] { HideDragonLeagueResultEffect(); }};
  // The OK button comes once the window's animation has played.
  engine::SceneObject* base = wnd->FindDeep("animation_base");
  auto* animator = base ? base->GetComponent<engine::Animator>() : nullptr;
  // Captures by value because the animator may call it after this method has returned, when its
  // locals are gone.
  const auto arm_ok = [wnd, close] {
    engine::SceneObject* ok = wnd->FindDeep("btn_ok");
    if (!ok) return;
    ok->SetActive(true);
    ArmClose(ok, "", close.owner, close.name, close.run);
    // A press is passed through the back-key class with the shared action instead of calling the
    // hide method directly.
    SetButtonAt(ok, "", [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  };
  // An animator that is missing or not playing would send no end notice, so in that case the
  // button is armed straight away.
  if (animator && animator->isPlaying()) {
    animator->SetEndNotice([arm_ok](const std::string&) { arm_ok(); });
  } else {
    arm_ok();
  }
  // The back-key entry is made now in either case and does not wait for the animation as the OK
  // button does.
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  wnd->SetActive(true);
  PlayResultSe();
  return wnd;
}

// The window is hidden before the callback runs, so the callback can open the next one over a
// clear scene. An empty callback is allowed.
void Main_League2Result::HideDragonLeagueResultEffect() {
  ShowAt(gameObject(), "Event_DragonLeague", false);
  if (_dragonLeagueEffectCallback) _dragonLeagueEffectCallback();
}

// --- reward detail ---

void Main_League2Result::SetRewardWindow(const WorkRewardData& reward_data) {
  engine::SceneObject* dialog = FindWindow("DialogRewardDetail");
  // A work entry without a reward leaves the dialog as it was, closed or open.
  if (!dialog || !reward_data._reward) return;
  const RewardNode& reward = *reward_data._reward;
  const std::array<int32_t, 3> ids = reward.CreateIconIdAry();
  engine::SceneObject* texts = dialog->Find("item_name/texts");
  engine::SceneObject* rarity = texts ? texts->Find("Rarity") : nullptr;
  if (reward.IsType_Chara()) {
    const std::string name = CharaName(ids[0]);
    // An appearance is identified by all three ids together; its name is used as the explanation
    // text under the character's name.
    const auto costume = GameLib::GameMgr::GetCharaAppearanceDataM(ids[0], ids[1], ids[2]);
    SetTextDeep(texts, "_dytext_name", name);
    SetTextDeep(texts, "_dytext_type", reward_data.GetTypeName());
    SetTextDeep(texts, "_dytext_explain", costume ? costume->_name : std::string());
    if (rarity) {
      engine::Vec3 pos = rarity->localPosition();
      // The rarity mark is moved right by one RARITY_SHIFT per character, so a five-character name
      // puts it five shifts from the base. Starting from the saved base and not from the current
      // position keeps the shift from adding up when the dialog is opened again.
      pos.x = _chara_rarity_obj_base_pos.x + RARITY_SHIFT * static_cast<float>(CharCount(name));
      rarity->SetLocalPosition(pos);
      if (auto* mark = rarity->GetComponent<engine::SpriteRenderer>())
        mark->SetSprite(SpriteManager::SetSprite(Resource::GetRarity(reward._extra)));
      rarity->SetActive(true);
    }
    if (engine::SceneObject* portrait = dialog->Find("NaviChara")) {
      portrait->SetActive(true);
      if (auto* navi = portrait->GetComponent<NaviChara>())
        navi->SetChara(ids[0], ids[1], ids[2], static_cast<int32_t>(StdChara::FACE::BASIC), false,
                       false);
    }
    // The dialog is reused for every reward, so each branch also hides what the other one shows.
    ShowAt(dialog, "large_icon", false);
  } else {
    if (engine::SceneObject* icon = dialog->Find("large_icon/animation_base/Icon")) {
      icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
          static_cast<ObjectIconKinds::TYPE>(reward.GetObjIconType()),
          ObjectIconKinds::SIZE::SIZE_120, ids[0], ids[1], ids[2],
          ObjectIconKinds::FRAME::NOT_TOUCH);
    }
    // Gold and hearts have item rows too, so one lookup covers the name and the text of the other
    // rewards. A missing row leaves both empty.
    const auto row = ItemManager::GetItemData(ids[0]);
    SetTextDeep(texts, "_dytext_name", row ? row->_item_name : std::string());
    SetTextDeep(texts, "_dytext_type", reward_data.GetTypeName());
    SetTextDeep(texts, "_dytext_explain", row ? row->_item_text : std::string());
    if (rarity) rarity->SetActive(false);
    ShowAt(dialog, "NaviChara", false);
    ShowAt(dialog, "large_icon", true);
  }
  // CloseRewardWindow builds an action with the same owner and name; keep the two in step.
  const BackButtonAction close{this, "CloseRewardWindowSub", [this] { CloseRewardWindowSub(); }};
  if (engine::SceneObject* button = dialog->FindDeep("Close")) {
    SetButtonAt(button, "", [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  }
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  dialog->SetActive(true);
}

// For callers outside the dialog's own button. It takes the same route through the back-key class,
// and CloseRewardWindowSub does the hiding.
void Main_League2Result::CloseRewardWindow() {
  BackButtonInterfaceClass::InvokeBackButtonFunc(
      {this, "CloseRewardWindowSub", [this] { CloseRewardWindowSub(); }});
}

void Main_League2Result::CloseRewardWindowSub() {
  ShowAt(gameObject(), "DialogRewardDetail", false);
}

}  // namespace League2Result

namespace League2Result {

engine::Routine Main_League2Result::StartEventRotonWnd(bool is_arche_mode) {
  engine::SceneObject* dialog =
      gameObject()->Find(is_arche_mode ? "Items/DialogPresentResult_roton_archeCup"
                                       : "Items/DialogPresentResult_roton_ver");
  const League2EventLeagueInfoData& info = _league_result_data.GetEventLeagueInfoData();
  // A read error is logged but does not stop the window: the objects that could be read are still
  // shown, and only an empty list ends the routine.
  ReadStatus status;
  const std::vector<ObjectManager::ObjectData> objects = info.CreateAllObjectDataList(status);
  if (!status.ok()) engine::LogError("Main_League2Result: event league rewards: " + status.error());
  if (!dialog || objects.empty()) co_return;
  if (engine::SceneObject* ok = dialog->Find("Dialog/ButtonOK")) {
    auto* button = ok->GetOrAddComponent<ButtonAction>();
    button->SetPlaySe("se_0001");
    // No flag is used here. Hiding the dialog is itself the signal, as the wait at the end checks
    // whether it is still active, which also ends the wait if a parent is hidden.
    button->SetActionFunction([dialog] { dialog->SetActive(false); });
  }
  AudioManager::PlaySe(kResultSe);
  dialog->SetActive(true);
  if (engine::SceneObject* icon_obj = dialog->Find("Dialog/roton_Icon/Icon")) {
    const auto heroines = info.CreateCharaNodeList();
    if (!heroines.empty()) {
      icon_obj->GetOrAddComponent<ObjectIcon>()->SetIcon(
          ObjectIcon::TYPE::CHARA_ICON, ObjectIcon::SIZE::SIZE_120, heroines[0]._chara_id,
          heroines[0]._chara_pose, heroines[0]._chara_costume, ObjectIcon::FRAME::NOT_TOUCH);
    }
    icon_obj->SetActive(false);
  }
  // The dialog is already visible at this point, so when its list cannot be opened it has to be
  // hidden again before leaving.
  if (!ResultRewardListHooks::Get().OpenRewardList(*dialog, objects)) {
    dialog->SetActive(false);
    co_return;
  }
  while (dialog && dialog->activeInHierarchy()) co_await engine::NextFrame{};
}

}  // namespace League2Result
