/*
 * Drives the score, reward and skip-result windows: each fills its layout from the result data
 * held by `_root`, then lets coroutines pace what appears. The score window counts the gold up and
 * opens the growth step from its next button. The reward window works in two phases: Startup
 * builds hidden icons and arms the buttons, and StartWnd later plays the event windows and reveals
 * those icons. Its next button runs the event point windows before the rental point step. The skip
 * window stands apart from this chain and leads back to the league select.
 */
#include "league/result/windows/ResultStepWindows.h"

#include <numeric>

#include "core/game/GameMgr.h"
#include "data/event/EventDataMgr.h"
#include "data/item/ItemData.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumericObj.h"
#include "engine/anim/Animator.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "league/result/records/ResultSideRecords.h"
#include "league/result/windows/AddAnimTextObj.h"
#include "league/result/windows/Item_Event_Type5_Effect2.h"
#include "league/result/windows/Item_Lune2EvPt.h"
#include "league/result/windows/ResultText.h"
#include "league/select/windows/RewardPictures.h"
#include "ui/control/ButtonAction.h"

namespace League2Result {

namespace {

using WorkRewardData = Main_League2Result::WorkRewardData;

// The product is widened to 64 bits before it is added, so large parts times the factor don't
// overflow 32 bits. {100, 50, 20} with factor 3 gives 510; an empty list gives 0.
int64_t Sum(const std::vector<int32_t>& parts, int64_t factor = 1) {
  int64_t total = 0;
  for (int32_t part : parts) total += static_cast<int64_t>(part) * factor;
  return total;
}

// An index past the end reads as 0, so a list with fewer than three parts still fills each row of
// its panel.
int32_t Part(const std::vector<int32_t>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : 0;
}

// A panel's total and its three parts.
void FillPanel(engine::SceneObject* panel, const std::vector<int32_t>& parts, int64_t factor,
               const char* const (&names)[3]) {
  // The total runs over the whole list, while the rows below show its first three parts.
  SetTextAt(panel, "animation_root/_dytext_amount", PlusComma(Sum(parts, factor)));
  for (std::size_t i = 0; i < 3; ++i) {
    // Rows count from 1 in the layout: part 0 goes below "animation_root1", part 2 below
    // "animation_root3".
    const std::string path =
        "_amout_detail/animation_root" + std::to_string(i + 1) + "/" + names[i];
    // Rows take the same factor as the total so that they add up to it: {100, 50, 20} with factor
    // 12 shows +1,200, +600 and +240 under a total of +2,040.
    SetTextAt(panel, path, PlusComma(static_cast<int64_t>(Part(parts, i)) * factor));
  }
}

}  // namespace

// --- score ---

void SubWnd1::StartWnd() {
  StartRoutine(tmp_startup());
}

// Both sides go through one lambda that differs by path prefix and user. The score arrays are read
// at index 0 for the left side and 1 for the right without a size check, so they must hold two
// entries.
void SubWnd1::start_up_header() {
  engine::SceneObject* header = gameObject()->Find("Scene/header");
  const auto side = [header](const char* prefix, const League2UserInfoData& user) {
    const std::string p = prefix;
    SetTextAt(header, p + "/_dytext_owner_name", user.GetOwnerName());
    SetTextAt(header, p + "/_dytext_team_name", user.GetOwnerTeamName());
    SetTextAt(header, p + "/_dytext_ownerLv", user.GetOwnerLvStr());
    // Find is called on the header itself here, so it needs the null test that SetTextAt and
    // ShowAt make for their own root.
    if (engine::SceneObject* icon = header ? header->Find(p + "/Icon") : nullptr) {
      icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
          ObjectIconKinds::TYPE::CHARA_ICON, ObjectIconKinds::SIZE::SIZE_96,
          user.GetCaptainCharaId(), user.GetCaptainCharaPose(), user.GetCaptainCharaCostume(),
          ObjectIconKinds::FRAME::NOT_TOUCH);
    }
  };
  side("left", _root->GetMyUserData());
  side("right", _root->GetTargetUserData());
  League2ResultDataI& result = _root->GetLeagueResultData();
  const bool is_pk = result.IsPKResult();
  const bool is_win = result.IsWinResult();
  // A PK result lights win point 1 or 0, any other league result 3 or 0. An exhibition without PK
  // takes neither branch, so the centre stays as the layout has it.
  if (is_pk) {
    ShowAt(header, "center/_if_NOT_PK", false);
    ShowAt(header, "center/_if_PK", true);
    SetTextAt(header, "center/_if_PK/PK/_dytext_pk_our",
              std::to_string(result.GetPKScoreValAry()[0]));
    SetTextAt(header, "center/_if_PK/PK/_dytext_pk_enemy",
              std::to_string(result.GetPKScoreValAry()[1]));
    ShowAt(header, is_win ? "center/_if_PK/winpoint/1" : "center/_if_PK/winpoint/0", true);
  } else if (!result.IsExhibition()) {
    ShowAt(header, "center/_if_PK", false);
    ShowAt(header, "center/_if_NOT_PK", true);
    ShowAt(header, is_win ? "center/_if_NOT_PK/winpoint/3" : "center/_if_NOT_PK/winpoint/0", true);
  }
  SetTextAt(header, "left/_goals_num", std::to_string(result.GetScoreValAry()[0]));
  SetTextAt(header, "right/_goals_num", std::to_string(result.GetScoreValAry()[1]));
}

// Fills everything first, then waits in turn for the loading panel, the panels' entry and the gold
// count. The next button is shown and armed last, so the step can't be left through it while the
// gold is still counting.
engine::Routine SubWnd1::tmp_startup() {
  League2ResultDataI& result = _root->GetLeagueResultData();
  engine::SceneObject* middle = gameObject()->Find("Scene/middle");
  static const char* const fan_names[3] = {"_dytext_stadium_Lv", "_dytext_staff", "_dytext_staff"};
  static const char* const sale_names[3] = {"_dytext_company_Lv", "_dytext_staff",
                                            "_dytext_player_popularity"};
  static const char* const exp_names[3] = {"_dytext_clubhouse_Lv", "_dytext_staff",
                                           "_dytext_staff"};
  // Experience is multiplied by the number of own characters plus one: 11 characters make the
  // factor 12. The fan and sale panels use factor 1.
  const int64_t exp_factor = result.GetResultCharaInfoData().GetMyCharaNum() + 1;
  if (middle) {
    FillPanel(middle->Find("fan"), result.GetRewardFanAry(), 1, fan_names);
    FillPanel(middle->Find("sale"), result.GetRewardGoldAry(), 1, sale_names);
    FillPanel(middle->Find("exp"), result.GetRewardCharaExpAry(), exp_factor, exp_names);
  }
  start_up_header();
  if (result.IsDayFirstWin()) {
    ShowAt(gameObject(), "Scene/bottom/initial_bounus", true);
    SetTextAt(gameObject(), "Scene/bottom/initial_bounus/motion_base/text_initial_win",
              "Daily First Win Bonus (x2)");
  }
  if (result.IsSemiauto()) {
    for (const char* mark : {"Scene/middle/fan/back_fan_result/_case_semiauto",
                             "Scene/middle/sale/back_sales_result/_case_semiauto",
                             "Scene/middle/exp/back_exp_result/_case_semiauto"}) {
      ShowAt(gameObject(), mark, true);
    }
  }
  if (!_root->IsTutorial()) {
    _root->StartUpSDCharaPos();
    engine::SceneObject* figure = _root->gameObject();
    ShowAt(figure, "SDChara/SD", true);
    // After a loss the other figure stands here until LeaveStep hides it and shows the usual one
    // again for the following steps.
    ShowAt(figure, result.IsWinResult() ? "SDChara/animation_root" : "SDChara/lose_sora(負けた時)",
           true);
  }
  ShowAt(gameObject(), "Scene/btn_next", false);
  // The earnings come in once the loading panel has gone.
  if (middle) middle->SetActive(false);
  // Polled once a frame; without a game manager there is no wait.
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  while (mgr && mgr->IsLoadingPanel()) co_await engine::NextFrame{};
  if (middle) middle->SetActive(true);
  engine::SceneObject* gold_obj =
      middle ? middle->Find("sales_amount/_dytext_gold_amount") : nullptr;
  const std::vector<int64_t>& gold = result.GetUserGoldAry();
  // {500, 800} counts from 500 to 800. A single entry {500} gives 500 for both ends, and an empty
  // list 0 for both, so the count still runs but shows no change.
  const int64_t before = gold.empty() ? 0 : gold[0];
  const int64_t after = gold.size() > 1 ? gold[1] : before;
  if (gold_obj) {
    // `_count` is set before the touch area gets its action, because a tap from then on reaches
    // SkipCount, which works on it. The count itself starts further down, after the entry.
    _count = gold_obj->GetOrAddComponent<AddAnimTextObj>();
    _count->Startup(before, after, GOLD_COUNT_FRAMES, gold_obj->GetComponent<TextUnit>(),
                    "se_0066");
    SetButtonAt(gameObject(), "Scene/TouchScreen", [this] { SkipPanel(); });
    ShowAt(gameObject(), "Scene/TouchScreen", true);
    // The panels' entry, then the count once the total's panel stands.
    engine::ObjRef<engine::Animator> entry =
        middle ? middle->GetComponent<engine::Animator>() : nullptr;
    // SkipPanel ends this wait by playing the state at normalized time 1, the point at which the
    // loop stops.
    while (entry && entry->isPlaying() && entry->normalizedTime() < 1.0f)
      co_await engine::NextFrame{};
    engine::SceneObject* total_panel = gold_obj->parent();
    while (total_panel && !total_panel->activeSelf()) co_await engine::NextFrame{};
    // After a tap during the entry, SkipCount has already set the count up from the final value to
    // the final value, so starting it here brings no visible climb.
    _count->StartAnim();
    // With the entry over there is no animation left to jump, so a tap now needs to end the count
    // alone.
    SetButtonAt(gameObject(), "Scene/TouchScreen", [this] { SkipCount(); });
    while (!_count->IsFinish()) co_await engine::NextFrame{};
  }
  // Covers a count that ran out without a tap; after SkipCount the area is already hidden and its
  // action empty.
  ShowAt(gameObject(), "Scene/TouchScreen", false);
  SetButtonAt(gameObject(), "Scene/TouchScreen", [] {});
  // In the tutorial the routine stops after the speech, and the lines that show and arm the next
  // button are not reached.
  if (_root->IsTutorial()) {
    engine::Routine tutorial = tmp_tutorial();
    co_await tutorial;
    co_return;
  }
  ShowAt(gameObject(), "Scene/btn_next", true);
  SetButtonAt(gameObject(), "Scene/btn_next", [this] { LeaveStep(); });
}

void SubWnd1::LeaveStep() {
  // Done whatever the result: after a win this leaves the figure as it was, after a loss it swaps
  // the two.
  ShowAt(_root->gameObject(), "SDChara/animation_root", true);
  ShowAt(_root->gameObject(), "SDChara/lose_sora(負けた時)", false);
  _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd2>());
}

// Jumps the entry to its end, which also releases the wait in tmp_startup, then settles the gold
// as a tap during the count does.
void SubWnd1::SkipPanel() {
  engine::SceneObject* middle = gameObject()->Find("Scene/middle");
  if (auto* entry = middle ? middle->GetComponent<engine::Animator>() : nullptr)
    entry->Play(MIDDLE_STATE, 1.0f);
  SkipCount();
}

void SubWnd1::SkipCount() {
  const std::vector<int64_t>& gold = _root->GetLeagueResultData().GetUserGoldAry();
  // Picks the same end value as tmp_startup: {500, 800} gives 800, {500} gives 500, an empty list
  // 0.
  const int64_t after = gold.size() > 1 ? gold[1] : (gold.empty() ? 0 : gold[0]);
  engine::SceneObject* gold_obj =
      gameObject()->Find("Scene/middle/sales_amount/_dytext_gold_amount");
  if (_count) {
    // Equal start and end values over one frame replace the 60-frame climb; the text unit and
    // sound match those of the first setup.
    _count->Startup(after, after, 1, gold_obj ? gold_obj->GetComponent<TextUnit>() : nullptr,
                    "se_0066");
  }
  SetButtonAt(gameObject(), "Scene/TouchScreen", [] {});
  ShowAt(gameObject(), "Scene/TouchScreen", false);
}

// Also true before tmp_startup has made the count, or when the layout has no gold text, so true
// alone doesn't prove that a count has run.
bool SubWnd1::IsCountFinish() const {
  return !_count || _count->IsFinish();
}

// --- reward ---

std::vector<WorkRewardData> SubWnd3::AddRewardData_fromNodeList(League2ResultDataI& result) {
  // The order of the four `add` calls sets both the showing order and what falls away past nine.
  // With 1 championship, 4 victory, 6 participation and 2 manual rewards, the last two
  // participation rewards and both manual ones are dropped.
  std::vector<WorkRewardData> rewards;
  const auto add = [&rewards](WorkRewardData::TYPE type, const std::vector<RewardNode>& list) {
    for (const RewardNode& node : list) {
      // Event points are the event windows' to show, not a reward icon of their own.
      if (node._type == RewardNode::TYPE_ITEM) {
        // An item without a data row is kept. Skipped event points take up none of the nine
        // places.
        const auto item = ItemManager::GetItemData(node._id);
        if (item &&
            item->_item_category == static_cast<int32_t>(ItemManager::CATEGORY::EVENT_POINT))
          continue;
      }
      if (rewards.size() < REWARD_MAX) rewards.emplace_back(type, node);
    }
  };
  add(WorkRewardData::TYPE::CHAMPIONSHIP, result.GetRewardChampionshipList());
  add(WorkRewardData::TYPE::WIN, result.GetRewardWinList());
  add(WorkRewardData::TYPE::JOIN, result.GetRewardJoinList());
  add(WorkRewardData::TYPE::MANUAL, result.GetRewardPlayModeList());
  return rewards;
}

void SubWnd3::Startup(Main_League2Result& root) {
  // The base call comes first because the lines below use `_root`, which this override doesn't set
  // itself.
  SubWnd::Startup(root);
  ShowAt(gameObject(), "Scene/reward_title", true);
  League2ResultDataI& result = _root->GetLeagueResultData();
  const std::vector<WorkRewardData> rewards = AddRewardData_fromNodeList(result);
  engine::SceneObject* icon_template = _root->gameObject()->Find(ICON_TEMPLATE_PATH);
  _reward_icons.clear();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Slots count from 1, so reward 0 goes to "animation_item1".
    engine::SceneObject* slot = gameObject()->Find(SLOT_PATH + std::to_string(i + 1));
    // The template is hidden: its copies wait for the reveal.
    engine::SceneObject* icon_obj =
        slot && icon_template ? engine::Instantiate(icon_template, slot) : nullptr;
    // A missing slot or template costs one icon and a warning, and the rest go on. `_reward_icons`
    // then holds fewer entries than `rewards`, and later icons sit at lower indices than their
    // rewards.
    if (!icon_obj) {
      engine::LogWarning("League2Result: no reward icon slot " + std::to_string(i + 1));
      continue;
    }
    tmp_SetupRewardIcon(icon_obj, rewards[i]);
    _reward_icons.emplace_back(icon_obj);
  }
  ShowAt(gameObject(), "Scene/items/animation_root6", true);
  ShowAt(gameObject(), "Scene/item_empty", rewards.empty());
  // An exhibition goes straight back to its own select scene, but a tutorial match keeps the next
  // button even when it is an exhibition. Both buttons get their action; which one is shown
  // decides the way out.
  const bool is_exhibition = result.IsExhibition() && !_root->IsTutorial();
  ShowAt(gameObject(), "Scene/btn_next", !is_exhibition);
  ShowAt(gameObject(), "Scene/btn_return_exhivition", is_exhibition);
  SetButtonAt(gameObject(), "Scene/btn_return_exhivition",
              [this] { _root->MoveNextScene(Main_League2Result::SELECT_SCENE_EXHIBITION); });
  SetButtonAt(gameObject(), "Scene/btn_next", [this] {
    if (_root->IsTutorial()) {
      _root->MoveNextScene(Main_League2Result::TUTORIAL_NEXT_SCENE);
      return;
    }
    // Run as a routine of `_root`, since it ends by putting another window in this one's place.
    _root->StartRoutine(StartEventResultWnd());
  });
}

// The kind's mark, the reward's 120 icon and its count with the "×" before the digits.
void SubWnd3::tmp_SetupRewardIcon(engine::SceneObject* icon_obj,
                                  const WorkRewardData& reward_data) {
  // Starts from all children hidden, then switches on the parts this reward needs, so nothing left
  // visible in the template shows through.
  Common::SetActive_OneChild(icon_obj, false);
  if (engine::SceneObject* type = icon_obj->Find("reward_type")) {
    type->SetActive(true);
    const char* mark = reward_data.GetMarkName();
    // A kind without a mark name falls back to the participation mark.
    engine::SetShown(type->Find(mark ? mark : "mark_reward_join"), true);
  }
  // The early return also protects the dereference of `_reward` below. Disabling the collider
  // keeps the empty slot from taking taps.
  if (reward_data.IsEmpty()) {
    engine::SetShown(icon_obj->Find("item_empty"), true);
    if (auto* box = icon_obj->GetComponent<engine::Collider2D>()) box->SetEnabled(false);
    return;
  }
  const RewardNode& reward = *reward_data._reward;
  engine::SceneObject* icon = icon_obj->Find("Icon");
  engine::SetShown(icon, true);
  League2Select::SetRewardIcon(icon, reward, ObjectIconKinds::SIZE::SIZE_120,
                               ObjectIconKinds::FRAME::NOT_TOUCH);
  if (auto* button = icon_obj->GetComponent<ButtonAction>()) {
    button->SetPlaySe("se_0001");
    // The action keeps its own copy of `reward_data`, because the list built in Startup is gone by
    // the time of a tap.
    button->SetActionFunction([this, reward_data] { _root->SetRewardWindow(reward_data); });
  }
  if (engine::SceneObject* number = icon_obj->Find("number")) {
    number->SetActive(true);
    const std::string digits = std::to_string(reward._num);
    number->GetOrAddComponent<NumericObj>()->SetNum(digits);
    if (engine::SceneObject* by = number->Find("by")) {
      // x is replaced rather than added to, so the result depends on the digit count alone: "5"
      // puts the sign at -0.24, "120" at -0.72. y and z stay as laid out.
      const engine::Vec3 pos = by->localPosition();
      by->SetLocalPosition({BY_SHIFT * static_cast<float>(digits.size()), pos.y, pos.z});
      by->SetActive(true);
    }
  }
}

void SubWnd3::StartWnd() {
  _is_startup_end = false;
  _root->StartRoutine(tmp_startup());
}

// Each awaited window must close before the next opens, and the reveal comes after them. An arche
// or lune event clears `other_event`, which shuts out the dragon league and exhibition branch.
engine::Routine SubWnd3::tmp_startup() {
  League2ResultDataI& result = _root->GetLeagueResultData();
  const auto& holder = _root->GetScoreAttackUserDataICls();
  const auto active_score_attack =
      GameLib::EventDataMgr::GetInstance()->GetActiveEventDataOne_formEventTypeScoreAttack(true);
  const auto& division = _root->GetDivisionDataM();
  const auto event = division && division->GetEventDataM() ? division->getEventData() : nullptr;
  // Needs both the score attack data and a win. A loss during an arche or lune event still counts
  // as handled, so it skips the effect windows and goes on to the reveal.
  const bool won_with_records = holder && result.IsWinResult();
  bool other_event = true;
  if (event && active_score_attack) {
    if (event->IsArcheEvent()) {
      other_event = false;
      if (won_with_records) {
        engine::Routine rewards = _root->StartEventRotonWnd(true);
        co_await rewards;
        if (Item_Event_Type5_Effect2* pick = _root->GetPanelPick()) {
          pick->Startup(*_root);
          engine::Routine picking = pick->StartWnd_Coroutine();
          co_await picking;
        }
        if (Item_Lune2EvPt* panel = _root->GetEventPointPanel()) {
          // Fetched after the picking routine has ended; without a choice the panel is run to 0.
          const auto& choice = result.GetResultEtcData().GetEventType5Data();
          panel->Startup(*_root);
          panel->gameObject()->SetActive(true);
          engine::Routine scroll = panel->StartAnimCoroutine(choice ? choice->GetAfterPoint() : 0);
          co_await scroll;
          panel->gameObject()->SetActive(false);
        }
        engine::Routine points = _root->StartEventPointResultWnd();
        co_await points;
      }
    } else if (event->IsLuneEvent()) {
      other_event = false;
      AudioManager::PlaySe("se_0115");
      if (won_with_records) {
        engine::Routine lune = _root->StartLuneLeagueWnd_Coroutine();
        co_await lune;
        engine::Routine rewards = _root->StartEventRotonWnd(false);
        co_await rewards;
      }
    }
  }
  if (other_event) {
    AudioManager::PlaySe("se_0115");
    if (_root->GetDragonLeagueResultData()) {
      // Not awaited, unlike the other windows: the reveal below starts meanwhile, and the footer
      // comes back through the callback.
      _root->StartDragonLeagueWnd([this] { ReturnFooter(); });
    } else if (result.IsExhibition()) {
      const auto id = League2Util::GetLeagueId_fromLeagueManId(result.GetLeagueManId());
      // The team battle window opens only if a league id can be derived and is a team battle's;
      // the footer returns for an exhibition either way.
      if (id && League2Util::IsTeamBtlId(*id)) {
        engine::Routine team = _root->StartTeamBtlResultWnd();
        co_await team;
      }
      ReturnFooter();
    }
  }
  // Started without waiting, so the tutorial speech runs alongside the reveal. IsStartupEnd can
  // therefore be true while IsRevealEnd is still false.
  _root->StartRoutine(reward_anim_coroutine());
  if (_root->IsTutorial()) {
    engine::Routine tutorial = tmp_tutorial();
    co_await tutorial;
  } else {
    ShowAt(_root->gameObject(), "SDChara/fukidashi_reward_confirm", true);
  }
  co_await engine::NextFrame{};
  _is_startup_end = true;
}

// The rewards come out one after another.
engine::Routine SubWnd3::reward_anim_coroutine() {
  _is_reveal_end = false;
  for (const auto& icon : _reward_icons) {
    // An icon that no longer exists is passed over without its pause. Nine icons take about 0.9
    // seconds, as the pause follows the last one too; with none the end flag is set at once.
    if (!icon) continue;
    icon->SetActive(true);
    co_await engine::WaitSeconds{REVEAL_INTERVAL};
  }
  _is_reveal_end = true;
}

// The footer comes back and the navigator figure climbs above it.
void SubWnd3::ReturnFooter() {
  _root->ActiveFooter();
  StartRoutine(_root->UpdateSDCharaPos());
}

// Shows the event windows one by one, then opens the rental point step, which is also where a
// match without an event goes directly.
engine::Routine SubWnd3::StartEventResultWnd() {
  const auto& division = _root->GetDivisionDataM();
  const auto event = division ? division->getEventData() : nullptr;
  if (event) {
    // The point result needs a point node for this very event and is left out for score attack
    // events. The reward windows below have no such condition.
    if (!event->IsScoreAttackEvent() &&
        _root->GetLeagueResultData().GetEventSpecialNode_fromEventId(EventSpecialNode::TYPE_POINT,
                                                                     event->_eventId, 0)) {
      engine::Routine points = _root->StartEventPointResultWnd();
      co_await points;
    }
    for (const EventPointRewardData& record : _root->GetEventPointRewardData()) {
      // One window per item: two records with 2 and 3 items open five windows in a row.
      for (const RewardNode& node : record._item_data_list) {
        engine::Routine one = _root->StartEventPointRewardWnd(record, node);
        co_await one;
      }
    }
  }
  _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd4>());
}

// --- skip result ---

void SubWnd_GameSkip::StartWnd() {
  // The same id serves as a number for the item row and icon, and as a string for the owned count.
  const int32_t ticket = ItemManager::ITEM_ID::GAME_SKIP_ITEM;
  const auto ticket_row = ItemManager::GetItemData(ticket);
  SetTextAt(gameObject(), "motion/animation_root1/ticket/text_skip_ticket",
            ticket_row ? ticket_row->_item_name : std::string());
  SetTextAt(gameObject(), "motion/animation_root1/ticket/text_skip_ticket 2",
            std::to_string(DisplayServices::Get().GetItemNum(std::to_string(ticket))) + " left");
  if (engine::SceneObject* icon = gameObject()->Find("motion/animation_root1/ticket/Icon")) {
    icon->GetOrAddComponent<ObjectIcon>()->SetIcon(ObjectIconKinds::TYPE::ITEM,
                                                   ObjectIconKinds::SIZE::SIZE_76, ticket, 0, 0,
                                                   ObjectIconKinds::FRAME::NOT_TOUCH);
  }
  if (engine::SceneObject* motion = gameObject()->Find("motion")) {
    // Put on the animated object itself so that the end event of its motion finds a receiver. The
    // return button doesn't depend on it; ShowReturnAfterMotion polls the animator instead.
    motion->GetOrAddComponent<DummyAnim>();
  }
  const std::vector<RewardNode> join = _root->GetLeagueResultData().CreateRewardItemJoinAllList();
  engine::SceneObject* reward_icon =
      gameObject()->Find("motion/animation_root3/reward/reward_icon");
  // Only the first participation reward is shown. With an empty list the icon and label keep what
  // the layout holds.
  if (!join.empty()) {
    const WorkRewardData reward(WorkRewardData::TYPE::JOIN, join.front());
    const std::array<int32_t, 3> ids = join.front().CreateIconIdAry();
    if (engine::SceneObject* icon = reward_icon ? reward_icon->Find("Icon(96x96)") : nullptr) {
      icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
          static_cast<ObjectIconKinds::TYPE>(join.front().GetObjIconType()),
          ObjectIconKinds::SIZE::SIZE_76, ids[0], ids[1], ids[2], ObjectIconKinds::FRAME::TOUCH);
    }
    if (reward_icon) {
      // Collider and button are added when the layout lacks them, so that the icon can be tapped
      // to open the reward window.
      reward_icon->GetOrAddComponent<engine::BoxCollider2D>();
      auto* button = reward_icon->GetOrAddComponent<ButtonAction>();
      button->SetPlaySe("se_0001");
      button->SetActionFunction([this, reward] { _root->SetRewardWindow(reward); });
    }
    const auto item = ItemManager::GetItemData(ids[0]);
    // Without an item row the label is the count alone, such as "×3".
    SetTextAt(gameObject(), "motion/animation_root3/reward/_dytext_owner_name",
              (item ? item->_item_name : std::string()) + "×" + std::to_string(join.front()._num));
  }
  // Hidden and armed before the routine starts, so the button already has its action when the
  // routine shows it.
  ShowAt(gameObject(), "motion/btn_return_league", false);
  SetButtonAt(gameObject(), "motion/btn_return_league",
              [this] { _root->MoveNextScene(Main_League2Result::SELECT_SCENE); });
  _root->SetActiveFooterMenu(true);
  StartRoutine(ShowReturnAfterMotion());
}

bool SubWnd_GameSkip::DummyAnim::OnMessage(std::string_view method, const engine::MessageArg&) {
  // False tells the sender that this component did not handle the message; the end event is
  // accepted and needs no work.
  if (method != END_EVENT) return false;
  OnAnimationFinishEndSet();
  return true;
}

// The window's motion brings the return button in; without one it shows at once.
engine::Routine SubWnd_GameSkip::ShowReturnAfterMotion() {
  engine::Routine wait = WaitAnimEndAt(gameObject(), "motion");
  co_await wait;
  ShowAt(gameObject(), "motion/btn_return_league", true);
}

}  // namespace League2Result
