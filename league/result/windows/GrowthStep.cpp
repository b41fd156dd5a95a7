#include <algorithm>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/ResultText.h"
#include "league/result/windows/WorkIcon.h"
#include "ui/back/BackButtonCtrl.h"

namespace League2Result {

void SubWnd2::StartWnd() {
  tmp_startup();
  StartRoutine(tmp_anim_coroutine());
}

// One row per own player; rental players are left out.
void SubWnd2::tmp_startup() {
  League2ResultCharaInfoData& info = _root->GetLeagueResultData().GetResultCharaInfoData();
  const auto grow_data = CharaMasters::GetCharaGrowData();
  _work_icon_list.clear();
  int32_t row = 0;
  for (const auto& node : info.GetCharaInfoNodeList()) {
    if (node.IsEmpty() || node.IsRental() || row >= ROW_NUM) continue;
    const std::string path = "Scene/Players/" + std::to_string(row++);
    engine::SceneObject* row_obj = gameObject()->Find(path);
    if (!row_obj) continue;
    row_obj->SetActive(true);
    const auto chara = GameLib::GameMgr::GetCharaMasterData(node.GetCharaId());
    SetTextAt(row_obj, "_dytext_name", chara && chara->_name ? *chara->_name : std::string());
    SetTextAt(row_obj, "_dytext_exp", PlusComma(node.GetAfterExp() - node.GetBeforExp()) + " EXP");
    SetTextAt(row_obj, "_dytext_goals",
              node.GetScoreNum() > 0 ? std::to_string(node.GetScoreNum()) + " G" : "");
    ShowAt(row_obj, "mvp", node.IsMvp());
    ShowAt(row_obj, "mvp/point_2by", node.IsSpecialMvp());
    ShowAt(row_obj, "injury", node.IsInjury());
    if (engine::SceneObject* icon = row_obj->Find("Icon")) {
      icon->GetOrAddComponent<ObjectIcon>()->SetIcon(
          ObjectIconKinds::TYPE::CHARA_ICON, ObjectIconKinds::SIZE::SIZE_48, node.GetCharaId(),
          node.GetPose(), node.GetCostume(), ObjectIconKinds::FRAME::NOT_TOUCH);
    }
    auto* work = row_obj->GetOrAddComponent<WorkIcon>();
    work->Startup(node, node.GetBeforExp(), node.GetAfterExp(), grow_data);
    _work_icon_list.push_back(work);
  }
  for (; row < ROW_NUM; ++row) ShowAt(gameObject(), "Scene/Players/" + std::to_string(row), false);
  const League2ResultEtcData& etc = _root->GetLeagueResultEtcData();
  SetTextAt(gameObject(), "Scene/Owner/_dytext_got_exp",
            PlusComma(etc.GetAfterOwnerExp() - etc.GetBeforeOwnerExp()) + " EXP");
  ShowAt(gameObject(), "Scene/Owner/injury_note", info.GetInjuryCharaNum() > 0);
}

SubWnd2::WorkIcon* SubWnd2::GetWorkIcon(std::string_view chara_g_man_id) const {
  for (WorkIcon* icon : _work_icon_list) {
    if (icon->GetNode().GetGlobalManId() == chara_g_man_id) return icon;
  }
  return nullptr;
}

// Every gauge fills together, a tap jumps them to their ends; then the owner's gauge.
engine::Routine SubWnd2::tmp_anim_coroutine() {
  _is_anim_end = false;
  ShowAt(gameObject(), "Scene/btn_next", false);
  const bool is_tutorial = _root->IsTutorial();
  if (is_tutorial &&
      GetWorkIcon(_root->GetLeagueResultData().GetResultCharaInfoData().GetMvpCharaGlobalManId())) {
    engine::Routine mvp = tmp_tutorial_1();
    co_await mvp;
  }
  for (WorkIcon* icon : _work_icon_list) icon->StartExpAnim();
  ShowAt(gameObject(), "Scene/TouchScreen", true);
  SetButtonAt(gameObject(), "Scene/TouchScreen", [this] {
    for (WorkIcon* icon : _work_icon_list) icon->SkipMvpAnim();
  });
  const auto running = [this] {
    return std::any_of(_work_icon_list.begin(), _work_icon_list.end(),
                       [](const WorkIcon* icon) { return !icon->IsEndMvpAnim(); });
  };
  while (running()) co_await engine::NextFrame{};
  SetButtonAt(gameObject(), "Scene/TouchScreen", [] {});
  ShowAt(gameObject(), "Scene/TouchScreen", false);
  engine::Routine owner = tmp_user_exp_coroutine();
  co_await owner;
  if (is_tutorial) {
    engine::Routine others = tmp_tutorial_2();
    co_await others;
  }
  ShowAt(gameObject(), "Scene/btn_next", true);
  SetButtonAt(gameObject(), "Scene/btn_next", [this, is_tutorial] {
    // The tutorial always goes through the injury label and its lines.
    if (is_tutorial) {
      _root->DestroySceneTutorial();
      _root->StartRoutine(tmp_injury_coroutine());
    } else if (_root->GetLeagueResultData().GetResultCharaInfoData().GetInjuryCharaNum() < 1) {
      _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd3>());
    } else {
      _root->StartRoutine(tmp_injury_coroutine());
    }
  });
  _is_anim_end = true;
}

engine::Routine SubWnd2::tmp_injury_coroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr;
  if (back) back->SetEnableBackButton(false);
  if (engine::SceneObject* label = gameObject()->Find("Scene/injury_label")) {
    label->SetActive(true);
    AudioManager::PlaySe("se_0005", std::string("injury_se"));
    if (_root->IsTutorial()) {
      engine::SceneObject* base = label->Find("animation_base");
      engine::Routine paused =
          tmp_injury_tutorial(base ? base->GetComponent<engine::Animator>() : nullptr);
      co_await paused;
    }
    engine::Routine wait = WaitAnimEndAt(label, "animation_base");
    co_await wait;
    label->SetActive(false);
  }
  if (back) back->SetEnableBackButton(true);
  _root->SetActiveSubWnd(_root->GetSubWnd<SubWnd3>());
}

void SubWnd2::SetOwnerGauge(int64_t now, int64_t max) {
  SetTextAt(gameObject(), "Scene/Owner/_dytext_exp",
            max > 0 ? std::to_string(now) + "/" + std::to_string(max) : std::string("MAX"));
  engine::SceneObject* bar_obj = gameObject()->Find("Scene/Owner/gage/bar");
  auto* bar = bar_obj ? bar_obj->GetOrAddComponent<SpriteUtil::BarSpriteRenderer>() : nullptr;
  if (!bar) return;
  // Owner experience runs past 32 bits: the bar takes the rate in hundredths.
  const int32_t percent = max > 0 ? static_cast<int32_t>(std::clamp<int64_t>(now * 100 / max, 0, 100))
                                  : 100;
  bar->SetParam(percent, 100, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
}

// The owner's level walk from the experience before to after, one segment per level; the top
// level of the table reads "MAX".
engine::Routine SubWnd2::tmp_user_exp_coroutine() {
  const League2ResultEtcData& etc = _root->GetLeagueResultEtcData();
  const int64_t before = etc.GetBeforeOwnerExp();
  const int64_t after = std::max(before, etc.GetAfterOwnerExp());
  const auto before_row = GameLib::GameMgr::GetUserGrowDataM_fromExp(before);
  const auto after_row = GameLib::GameMgr::GetUserGrowDataM_fromExp(after);
  const auto level_text = [this](int32_t lv) {
    SetTextAt(gameObject(), "Scene/Owner/_dytext_ownerLv", "Lv " + std::to_string(lv));
  };
  ShowAt(gameObject(), "Scene/Owner/gage", before_row && after_row);
  if (!before_row || !after_row) {
    // No owner table: the levels the result names, no gauge.
    SetTextAt(gameObject(), "Scene/Owner/_dytext_ownerLv",
              "Lv " + std::to_string(etc.GetBeforeOwnerLevel()) + " → " +
                  std::to_string(etc.GetAfterOwnerLevel()));
    SetTextAt(gameObject(), "Scene/Owner/_dytext_exp", "");
    co_return;
  }
  level_text(before_row->_lv);
  int64_t now = before;
  for (int32_t level = before_row->_lv; level <= after_row->_lv; ++level) {
    const auto row = GameLib::GameMgr::GetUserGrowDataM(level);
    const auto next = GameLib::GameMgr::GetUserGrowDataM(level + 1);
    if (!row || !next) {
      SetOwnerGauge(0, 0);
      co_await engine::NextFrame{};
      break;
    }
    const int64_t span = next->_exp - row->_exp;
    const int64_t end = std::min(after - row->_exp, span);
    engine::Routine segment = tmp_user_exp_coroutine_BarAnim_Unit(now - row->_exp, end, span);
    co_await segment;
    if (end >= span) {
      SetOwnerGauge(0, 0);
      if (!AudioManager::IsPlaySe("se_0067")) AudioManager::PlaySe("se_0067");
      ShowAt(gameObject(), "Scene/Owner/levelup", false);
      ShowAt(gameObject(), "Scene/Owner/levelup", true);
      level_text(level + 1);
      co_await engine::NextFrame{};
    }
    now = next->_exp;
  }
  co_await engine::NextFrame{};
}

engine::Routine SubWnd2::tmp_user_exp_coroutine_BarAnim_Unit(int64_t start_exp, int64_t end_exp,
                                                             int64_t max_exp) {
  const int64_t length = end_exp - start_exp;
  const int64_t step = std::max<int64_t>(1, length / OWNER_SEGMENT_FRAMES);
  AudioManager::PlaySe("se_0080", std::nullopt, true);
  for (int64_t k = 0; k < length; k += step) {
    SetOwnerGauge(start_exp + k, max_exp);
    co_await engine::NextFrame{};
  }
  SetOwnerGauge(end_exp, max_exp);
  AudioManager::StopSe("se_0080");
  co_await engine::NextFrame{};
}

}  // namespace League2Result
