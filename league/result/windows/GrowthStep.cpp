/*
 * Runs the growth step of the result: the player icons, the MVP, the goal counts, the experience
 * gauges, the owner's gauge and the way on to SubWnd3. StartWnd builds the icons and starts
 * tmp_anim_coroutine, which awaits one routine per phase, so the phases follow each other in a
 * fixed order. They share _work_icon_list and the touch mask "Scene/TouchScreen", whose action
 * each phase replaces with its own. The owner's gauge lies in a panel under _root with its own
 * mask and waits on _isTapWait. The next button is armed last and leads on directly or through the
 * injury label.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "navi/league/LeagueCharaEffect.h"
#include "ui/control/ButtonAction.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "league/result/windows/ResultBackKey.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/ResultText.h"
#include "league/result/windows/WorkIcon.h"
#include "match/sim/LeagueUtil.h"
#include "team/card/CharaDetailWindow.h"
#include "ui/back/BackButtonCtrl.h"

namespace League2Result {

void SubWnd2::StartWnd() {
  // The icons have to exist before the routine starts, since its phases go through the list built
  // here.
  tmp_startup();
  StartRoutine(tmp_anim_coroutine());
}

// One icon per own player, copied from the icon template into the numbered slots; rental
// players are left out. The first missing slot ends the row of icons.
void SubWnd2::tmp_startup() {
  League2ResultCharaInfoData& info = _root->GetLeagueResultData().GetResultCharaInfoData();
  const auto grow_data = CharaMasters::GetCharaGrowData();
  engine::SceneObject* icon_template = _root->gameObject()->Find(ICON_TEMPLATE_PATH);
  _work_icon_list.clear();
  int32_t slot_no = 1;
  for (const auto& node : info.GetCharaInfoNodeList()) {
    if (node.IsEmpty() || node.IsRental()) continue;
    engine::SceneObject* slot = gameObject()->Find(SLOT_PATH + std::to_string(slot_no));
    // The slot number is not advanced on this path, so after a missing slot the remaining players
    // look for the same one and get no icon either.
    if (!slot || !icon_template) continue;
    engine::SceneObject* icon_obj = engine::Instantiate(icon_template, slot);
    if (!icon_obj) continue;
    icon_obj->SetActive(true);
    const auto chara = GameLib::GameMgr::GetCharaMasterData(node.GetCharaId());
    SetTextAt(icon_obj, "_dytext_name", chara && chara->_name ? *chara->_name : std::string());
    SetTextAt(icon_obj, "_dytext_exp", PlusComma(node.GetAfterExp() - node.GetBeforExp()) + " EXP");
    ShowAt(icon_obj, "injury", node.IsInjury());
    if (engine::SceneObject* icon = icon_obj->Find("Icon")) {
      icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
          ObjectIconKinds::TYPE::CHARA_ICON, ObjectIconKinds::SIZE::SIZE_48, node.GetCharaId(),
          node.GetPose(), node.GetCostume(), ObjectIconKinds::FRAME::NOT_TOUCH);
    }
    // The gauge takes its bounds from the node found by global id, and falls back to the node of
    // this pass when the lookup finds none.
    const auto* own = info.GetCharaInfoNode(node.GetGlobalManId());
    const League2ResultCharaInfoData::Node& exp_node = own ? *own : node;
    auto* work = icon_obj->GetOrAddComponent<WorkIcon>();
    work->Startup(node, exp_node.GetBeforExp(), exp_node.GetAfterExp(), grow_data);
    _work_icon_list.push_back(work);
    // Advanced for placed icons alone, so skipped nodes leave no gap: an own, a rental and another
    // own player fill slots 1 and 2.
    ++slot_no;
  }
  const League2ResultEtcData& etc = _root->GetLeagueResultEtcData();
  SetTextAt(gameObject(), "Scene/Owner/_dytext_got_exp",
            PlusComma(etc.GetAfterOwnerExp() - etc.GetBeforeOwnerExp()) + " EXP");
  ShowAt(gameObject(), "Scene/Owner/injury_note", info.GetInjuryCharaNum() > 0);
}

// The pointer belongs to the icon's object and is null for a player without an icon, such as a
// rental one; callers have to check it.
SubWnd2::WorkIcon* SubWnd2::GetWorkIcon(std::string_view chara_g_man_id) const {
  for (WorkIcon* icon : _work_icon_list) {
    if (icon->GetNode().GetGlobalManId() == chara_g_man_id) return icon;
  }
  return nullptr;
}

// Every gauge fills together, a tap jumps them to their ends; then the owner's gauge.
engine::Routine SubWnd2::tmp_anim_coroutine() {
  _is_anim_end = false;
  // Hidden until the last phase is over, so that the step cannot be left while its routine still
  // runs.
  ShowAt(gameObject(), "Scene/btn_next", false);
  const bool is_tutorial = _root->IsTutorial();
  engine::Routine entry = tmp_entry_coroutine();
  co_await entry;
  engine::Routine mvp = tmp_mvp_coroutine();
  co_await mvp;
  engine::Routine goals = tmp_score_coroutine();
  co_await goals;
  SetExpSummary();
  // All gauges are started before the wait below, which lets them fill side by side instead of one
  // after another.
  for (WorkIcon* icon : _work_icon_list) icon->StartExpAnim();
  ShowAt(gameObject(), "Scene/TouchScreen", true);
  // A tap does not end the wait itself; it skips the icons, and the loop below goes on once each
  // of them reports its end.
  SetButtonAt(gameObject(), "Scene/TouchScreen", [this] {
    for (WorkIcon* icon : _work_icon_list) icon->SkipMvpAnim();
  });
  const auto running = [this] {
    // With no icons any_of is false, so the wait is passed at once.
    return std::any_of(_work_icon_list.begin(), _work_icon_list.end(),
                       [](const WorkIcon* icon) { return !icon->IsEndMvpAnim(); });
  };
  while (running()) co_await engine::NextFrame{};
  // The filled gauges stand until a further tap.
  SetButtonAt(gameObject(), "Scene/TouchScreen", [] {});
  engine::Routine closing = tmp_wait_click(gameObject()->Find("Scene/TouchScreen"));
  co_await closing;
  // Takes down the summary that SetExpSummary put up, before the owner's panel comes in.
  ShowAt(gameObject(), "Scene/exp", false);
  ShowAt(gameObject(), "Scene/TouchScreen", false);
  engine::Routine owner = tmp_user_exp_coroutine();
  co_await owner;
  if (is_tutorial) {
    engine::Routine others = tmp_tutorial_2();
    co_await others;
  }
  // Armed after the phases, so that no player card opens over a running animation.
  EnableDetailButtons();
  ShowAt(gameObject(), "Scene/btn_next", true);
  SetButtonAt(gameObject(), "Scene/btn_next", [this, is_tutorial] {
    // The tutorial always goes through the injury label and its lines.
    if (is_tutorial) {
      _root->DestroySceneTutorial();
      _root->StartRoutine(tmp_injury_coroutine());
    } else if (_root->GetLeagueResultData().GetResultCharaInfoData().GetInjuryCharaNum() < 1) {
      // Without an injured player the next step opens straight away; otherwise
      // tmp_injury_coroutine opens it after the label.
      _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd3>());
    } else {
      _root->StartRoutine(tmp_injury_coroutine());
    }
  });
  _is_anim_end = true;
}

// The rows come in; a tap on the touch area takes the entry to its end. The step goes on from
// its middle.
engine::Routine SubWnd2::tmp_entry_coroutine() {
  engine::SceneObject* rows = gameObject()->Find(ENTRY_PATH);
  auto* anim = rows ? rows->GetComponent<engine::Animator>() : nullptr;
  // Without the animator or its state the phase ends before the mask is shown, so no invisible
  // mask is left to take taps.
  if (!anim || !anim->HasState(ENTRY_STATE)) co_return;
  ShowAt(gameObject(), "Scene/TouchScreen", true);
  SetButtonAt(gameObject(), "Scene/TouchScreen", [this, anim] {
    // A normalized time of 1 is the end of the state, which also satisfies the wait for 0.5 below.
    anim->Play(ENTRY_STATE, 1.0f);
    SetButtonAt(gameObject(), "Scene/TouchScreen", [] {});
    ShowAt(gameObject(), "Scene/TouchScreen", false);
  });
  while (anim->normalizedTime() < 0.5f) co_await engine::NextFrame{};
  // The rest of the entry plays under the MVP's pop-up, which takes the taps.
  SetButtonAt(gameObject(), "Scene/TouchScreen", [] {});
  ShowAt(gameObject(), "Scene/TouchScreen", false);
}

// The MVP's mark, and half a second later her own speech pop-up (the opening tutorial's MVP
// line first); nothing without an MVP icon (none flagged, or the MVP is a rental player).
engine::Routine SubWnd2::tmp_mvp_coroutine() {
  const League2ResultCharaInfoData& info = _root->GetLeagueResultData().GetResultCharaInfoData();
  WorkIcon* icon = GetWorkIcon(info.GetMvpCharaGlobalManId());
  if (!icon) co_return;
  icon->StartMvpAnim(icon->GetNode().IsSpecialMvp());
  co_await engine::WaitSeconds{0.5f};
  if (_root->IsTutorial()) {
    engine::Routine line = tmp_tutorial_1();
    co_await line;
  }
  engine::SceneObject* obj = gameObject()->Find("mvp");
  auto* popup = obj ? obj->GetComponent<League::LeagueCharaEffect>() : nullptr;
  // Without a pop-up the MVP's mark is all that shows, and the step goes on.
  if (!popup) co_return;
  // Shared: the pop-up keeps its callback past this routine.
  auto closed = std::make_shared<bool>(false);
  popup->Init();
  // Set before Open, so that a close right after opening still reaches the flag that the wait
  // below polls.
  popup->SetFunctionDisable([closed] { *closed = true; });
  popup->Open(League::LeagueCharaEffect::TYPE::MVP, icon->GetNode().GetCharaId());
  while (!*closed) co_await engine::NextFrame{};
}

// The scorers' goal counts stand on their icons until a tap on the touch area.
engine::Routine SubWnd2::tmp_score_coroutine() {
  const League2ResultCharaInfoData& info = _root->GetLeagueResultData().GetResultCharaInfoData();
  // Held as checked references because the wait for the tap spans many frames, in which an icon
  // could be destroyed.
  std::vector<engine::ObjRef<WorkIcon>> scorers;
  for (WorkIcon* icon : _work_icon_list) {
    const auto* node = info.GetCharaInfoNode(icon->GetNode().GetGlobalManId());
    if (!node || node->GetScoreNum() <= 0) continue;
    icon->StartScoreAnim(std::to_string(node->GetScoreNum()));
    scorers.emplace_back(icon);
  }
  // With nobody to show, the phase ends without asking for a tap.
  if (scorers.empty()) co_return;
  engine::SceneObject* touch = gameObject()->Find("Scene/TouchScreen");
  // The mask is left on after the tap, as the gauge phase that follows uses it for its skip.
  if (touch) touch->SetActive(true);
  engine::Routine tap = tmp_wait_click(touch);
  co_await tap;
  for (const auto& icon : scorers) {
    if (icon) icon->EndScoreAnim();
  }
}

engine::Routine SubWnd2::tmp_wait_click(engine::SceneObject* mask) {
  // The reference empties when the mask is destroyed, which ends the wait instead of leaving the
  // step stuck.
  engine::ObjRef<engine::SceneObject> held(mask);
  ButtonAction* button = mask ? mask->GetComponent<ButtonAction>() : nullptr;
  // Without a button nobody could tap: the wait lasts one frame.
  if (!button) {
    co_await engine::NextFrame{};
    co_return;
  }
  // Shared: the action stays on the button after this routine.
  auto waiting = std::make_shared<bool>(true);
  // Replaces whatever action the button had, so a skip set by an earlier phase no longer fires.
  // The mask must be active for the tap to arrive.
  button->SetActionFunction([waiting] { *waiting = false; });
  while (*waiting && held) co_await engine::NextFrame{};
}

// The match's experience: the fans (15 per point) and the MVP's double share beside the
// others'.
void SubWnd2::SetExpSummary() {
  // 32-bit sums as the server keeps them: a larger one wraps instead of overflowing.
  const auto wrap = [](int64_t value) { return static_cast<int32_t>(value); };
  // Points of 100, 200 and 300 add up to 600, which shows 9,000 fans, 1,200 for the MVP and 600
  // for the others.
  int32_t sum = 0;
  for (const int32_t exp : _root->GetLeagueResultData().GetRewardCharaExpAry())
    sum = wrap(int64_t{sum} + exp);
  // The products below are formed in 64 bits and cut to 32 here: a sum of 200,000,000 times 15 is
  // 3,000,000,000 and wraps to -1,294,967,296.
  const auto comma = [&wrap](int64_t value) { return Common::GetValueCommaStr(wrap(value)); };
  ShowAt(gameObject(), "Scene/exp", true);
  SetTextAt(gameObject(), "Scene/exp/animation_root/_dytext_fan_amount",
            "+" + comma(int64_t{15} * sum));
  SetTextAt(gameObject(), "Scene/exp/animation_root/_dytext_exp_devide",
            "MVP +" + comma(int64_t{2} * sum) + "EXP/Others +" + comma(sum) + "EXP");
}

// Once the step has run, a row opens the player's card in the player pop-up.
void SubWnd2::EnableDetailButtons() {
  engine::SceneObject* window_obj = _root->gameObject()->Find("PlayerDetailWindow");
  auto* window = window_obj ? window_obj->GetComponent<Team::CharaDetailWindow>() : nullptr;
  if (!window) return;
  // The actions stay on the buttons after this method returns, so they hold a checked reference
  // and test it on each tap.
  const engine::ObjRef<Team::CharaDetailWindow> detail(window);
  for (WorkIcon* icon : _work_icon_list) {
    engine::SceneObject* bg = icon->gameObject()->Find(DETAIL_BUTTON_PATH);
    auto* button = bg ? bg->GetComponent<ButtonAction>() : nullptr;
    if (!button) continue;
    button->SetPlaySe(DETAIL_SE);
    button->SetActionFunction([this, detail, gid = icon->GetNode().GetGlobalManId()] {
      // The card is looked up at the tap, not when the button is armed. An id that does not
      // resolve or a player without a card makes the tap do nothing.
      const std::optional<int32_t> man_id =
          LeagueGame2::LeagueUtil::GetManId_fromGlobalManId(gid);
      auto card = man_id ? GameLib::GameMgr::GetInstance()->GetCharaData(*man_id) : nullptr;
      if (!detail || !card) return;
      detail->gameObject()->SetActive(true);
      Team::CharaDetailWindow::asset_key(_root->GenerateLoadingKeyAndRelease());
      detail->OpenDetailWindow(_root, card, Team::CharaDetailWindow::DETAIL_TYPE::STATUS, -1,
                               nullptr, false);
    });
  }
}

engine::Routine SubWnd2::tmp_injury_coroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr;
  // Off while the label plays, so that the back key cannot interrupt the change to the next step;
  // it is turned on again below whether or not a label was found.
  if (back) back->SetEnableBackButton(false);
  if (engine::SceneObject* label = gameObject()->Find("Scene/injury_label")) {
    label->SetActive(true);
    AudioManager::PlaySe("se_0005", std::string("injury_se"));
    if (_root->IsTutorial()) {
      engine::SceneObject* base = label->Find("animation_base");
      engine::Routine paused =
          tmp_injury_tutorial(base ? base->GetComponent<engine::Animator>() : nullptr);
      // The tutorial's part is finished before the wait for the label's own animation begins.
      co_await paused;
    }
    engine::Routine wait = WaitAnimEndAt(label, "animation_base");
    co_await wait;
    label->SetActive(false);
  }
  if (back) back->SetEnableBackButton(true);
  _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd3>());
}

// Takes experience within one level and the length of that level. A length of 0 stands for the
// top: the text reads "MAX" and the bar is full. 250 of 1000 shows "250/1000" and a bar of 25 in
// 100.
void SubWnd2::SetOwnerGauge(int64_t now, int64_t max) {
  engine::SceneObject* gauge = OwnerPanel() ? OwnerPanel()->Find(OWNER_GAUGE_PATH) : nullptr;
  SetTextAt(gauge, "_dytext_exp",
            max > 0 ? std::to_string(now) + "/" + std::to_string(max) : std::string("MAX"));
  auto* bar = gauge ? gauge->GetOrAddComponent<SpriteUtil::BarSpriteRenderer>() : nullptr;
  if (!bar) return;
  // Owner experience runs past 32 bits: the bar takes the rate in hundredths.
  const int32_t percent = max > 0 ? static_cast<int32_t>(std::clamp<int64_t>(now * 100 / max, 0, 100))
                                  : 100;
  bar->SetParam(percent, 100, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
}

engine::SceneObject* SubWnd2::OwnerPanel() const {
  return _root->gameObject()->Find(OWNER_PANEL_PATH);
}

// Ends the wait in tmp_user_exp_coroutine, which polls _isTapWait. The action is cleared and the
// mask hidden first, so a second tap during the exit finds nothing to run.
void SubWnd2::TapExpGageEffect() {
  SetButtonAt(OwnerPanel(), "TouchScreen", [] {});
  ShowAt(OwnerPanel(), "TouchScreen", false);
  _isTapWait = false;
}

// The owner's panel comes in with the experience before, walks the owner level table to the
// experience after (one segment per level, "MAX" at its top) and waits for a tap or the back
// key before it goes. The back key is off while it moves.
engine::Routine SubWnd2::tmp_user_exp_coroutine() {
  engine::SceneObject* panel = OwnerPanel();
  if (!panel) co_return;
  EnableBackKey(false);
  const League2ResultEtcData& etc = _root->GetLeagueResultEtcData();
  const int64_t before = etc.GetBeforeOwnerExp();
  // Never below the start, so the gain shown is at least 0 and the walk cannot run backwards.
  const int64_t after = std::max(before, etc.GetAfterOwnerExp());
  ShowAt(panel, "banner_bg/levelup", false);
  engine::SceneObject* got = panel->Find("banner_bg/_dytext_got_exp");
  if (auto* unit = got ? got->GetComponent<TextUnit>() : nullptr) {
    std::string text = unit->_text;
    // The gain replaces the five-character mark in the panel's own text; a text without the mark
    // is shown as it is.
    if (const size_t at = text.find("#NUM#"); at != std::string::npos)
      text.replace(at, 5, std::to_string(after - before));
    unit->SetText(text);
  }
  engine::SceneObject* level = panel ? panel->Find("banner_bg/text_exp/_dytext_lv") : nullptr;
  if (TextUnit* unit = level ? level->GetComponent<TextUnit>() : nullptr) unit->UseMarkup();
  const auto level_text = [panel](int32_t lv) {
    SetTextAt(panel, "banner_bg/text_exp/_dytext_lv", "<i>" + std::to_string(lv) + "</i>");
  };
  const auto before_row = GameLib::GameMgr::GetUserGrowDataM_fromExp(before);
  const auto after_row = GameLib::GameMgr::GetUserGrowDataM_fromExp(after);
  if (before_row) {
    // The table holds total experience at the start of each level. If level 5 starts at 1000 and
    // level 6 at 1500, a total of 1200 shows as 200 of 500. Without a next row the length is 0 and
    // the gauge shows "MAX".
    const auto next = GameLib::GameMgr::GetUserGrowDataM(before_row->_lv + 1);
    SetOwnerGauge(before - before_row->_exp, next ? next->_exp - before_row->_exp : 0);
    level_text(before_row->_lv);
  } else {
    // No owner table: the levels the result names and a full gauge.
    SetOwnerGauge(0, 0);
    level_text(etc.GetAfterOwnerLevel());
  }
  panel->SetActive(true);
  engine::SceneObject* banner = panel->Find("banner_bg");
  auto* anim = banner ? banner->GetComponent<engine::Animator>() : nullptr;
  if (anim) anim->Play("in");
  // Gives the "in" animation a second before the gauge starts to move.
  co_await engine::WaitSeconds{1.0f};
  if (anim) anim->Play("idle");
  int64_t now = before;
  // Both rows are needed for the walk; without either the loop is skipped. With levels 5, 6 and 7
  // starting at 1000, 1500 and 2100, going from 1200 to 1700 runs 200 to 500 of 500, raises the
  // level, then runs 0 to 200 of 600.
  for (int32_t level = before_row && after_row ? before_row->_lv : 1;
       before_row && after_row && level <= after_row->_lv; ++level) {
    const auto row = GameLib::GameMgr::GetUserGrowDataM(level);
    const auto next = GameLib::GameMgr::GetUserGrowDataM(level + 1);
    // No next row means the top of the table: the gauge goes to "MAX" and the walk ends, whatever
    // experience is left.
    if (!row || !next) {
      SetOwnerGauge(0, 0);
      co_await engine::NextFrame{};
      break;
    }
    const int64_t span = next->_exp - row->_exp;
    // Stops at the level's end or at the final experience, whichever comes first; reaching the
    // full span is what counts as a level-up below.
    const int64_t end = std::min(after - row->_exp, span);
    engine::Routine segment = tmp_user_exp_coroutine_BarAnim_Unit(now - row->_exp, end, span);
    co_await segment;
    if (end >= span) {
      co_await engine::NextFrame{};
      SetOwnerGauge(0, 0);
      // Several levels can follow each other quickly, so the sound is not started again while it
      // still plays.
      if (!AudioManager::IsPlaySe("se_0067")) AudioManager::PlaySe("se_0067");
      if (engine::SceneObject* up = panel->Find("banner_bg/levelup")) {
        up->SetActive(true);
        if (auto* arrow = up->GetComponent<engine::Animator>()) arrow->Play("levelup_arrow_canvas");
      }
      level_text(level + 1);
      co_await engine::NextFrame{};
    }
    // The next segment starts at the next level's first point, which makes its start value 0.
    now = next->_exp;
  }
  co_await engine::NextFrame{};
  EnableBackKey(true);
  // Raised before the mask is armed, since a tap clears it; set later, it could undo that tap and
  // keep the wait going.
  _isTapWait = true;
  ShowAt(panel, "TouchScreen", true);
  ArmClose(panel, "TouchScreen", this, "TapExpGageEffect", [this] { TapExpGageEffect(); });
  while (_isTapWait) co_await engine::NextFrame{};
  // Off again for the exit, then back on once the panel is hidden, so that the steps after this
  // one find the key working.
  EnableBackKey(false);
  if (anim) anim->Play("out");
  co_await engine::WaitSeconds{1.0f};
  panel->SetActive(false);
  EnableBackKey(true);
}

engine::Routine SubWnd2::tmp_user_exp_coroutine_BarAnim_Unit(int64_t start_exp, int64_t end_exp,
                                                             int64_t max_exp) {
  const int64_t length = end_exp - start_exp;
  // At least 1, because a length shorter than the frame count divides to 0 and the loop would
  // never advance.
  const int64_t step = std::max<int64_t>(1, length / OWNER_SEGMENT_FRAMES);
  AudioManager::PlaySe("se_0080", std::nullopt, true);
  for (int64_t k = 0; k < length; k += step) {
    SetOwnerGauge(start_exp + k, max_exp);
    co_await engine::NextFrame{};
  }
  // The loop stops short of the end, so the exact end value is set here; for an empty segment this
  // is the one value drawn.
  SetOwnerGauge(end_exp, max_exp);
  AudioManager::StopSe("se_0080");
  co_await engine::NextFrame{};
}

}  // namespace League2Result
