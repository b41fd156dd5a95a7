/*
 * Fills one player's level gauge frame by frame and raises the level as the experience passes each
 * row of the grow table. Startup must come first, since it sets the current, end and level-border
 * values that the rest works on. StartExpAnim then runs a routine that alternates AddExp and
 * UpdateBar until the end value is reached, while SkipMvpAnim stops that routine and makes the
 * same two calls once. The owner can poll IsEndMvpAnim to learn when the fill is over.
 */
#include "league/result/windows/WorkIcon.h"

#include <algorithm>
#include <string>

#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "league/result/windows/ResultText.h"

namespace League2Result {

namespace {

constexpr const char* kAnimName = "mvp_anim";
// The level text, the "MAX" mark and the gauge.
constexpr const char* GAUGE_ROOT = "phase4_exp/animation_root";

}  // namespace

// The fallback covers a missing table, a missing level and an empty row alike.
int32_t SubWnd2::WorkIcon::LevelExp(int32_t lv, int32_t fallback) const {
  if (!_grow_data) return fallback;
  const auto it = _grow_data->find(lv);
  return it != _grow_data->end() && it->second ? it->second->_exp : fallback;
}

void SubWnd2::WorkIcon::Startup(const Node& node, int32_t start_exp, int32_t end_exp,
                                std::shared_ptr<const CharaMasters::GrowTable> grow_data) {
  _chara_info_node = node;
  _grow_data = std::move(grow_data);
  _start_exp = _now_exp = start_exp;
  _end_exp = end_exp;
  _now_lv = GetCalcCharaLv(start_exp);
  _lv_start_exp = LevelExp(_now_lv, 0);
  // Capped before the next border is read, because that lookup falls back to the end value. With
  // an end of 900 and a maximum level at 700, the gauge stops at 700.
  _end_exp = std::min(_end_exp, LevelExp(node.GetMaxLv(), _end_exp));
  _next_lv_exp = LevelExp(_now_lv + 1, _end_exp);
  UpdateBar();
}

void SubWnd2::WorkIcon::StartMvpAnim(bool is_special) {
  ShowAt(gameObject(), "phase2_mvp", true);
  ShowAt(gameObject(), "phase2_mvp/animation_root/point_2by", is_special);
}

void SubWnd2::WorkIcon::StartScoreAnim(const std::string& score) {
  ShowAt(gameObject(), "phase1_stars_reasons", true);
  SetTextAt(gameObject(), "phase1_stars_reasons/animation_root/_dytext_score", score);
}

void SubWnd2::WorkIcon::EndScoreAnim() { ShowAt(gameObject(), "phase1_stars_reasons", false); }

// Relies on the table running by rising level and experience, as it stops at the first row out of
// reach. With totals 0, 100 and 300 for levels 1 to 3, a value of 150 gives level 2.
int32_t SubWnd2::WorkIcon::GetCalcCharaLv(int32_t exp) const {
  int32_t lv = 1;
  if (!_grow_data) return lv;
  for (const auto& [level, row] : *_grow_data) {
    if (!row || row->_exp > exp) break;
    lv = level;
  }
  return lv;
}

void SubWnd2::WorkIcon::UpdateBar() {
  engine::SceneObject* row = gameObject()->Find(GAUGE_ROOT);
  if (!row) return;
  SetTextAt(row, "_dytext_lv", "Lv." + std::to_string(_now_lv));
  const bool is_max = _now_lv >= _chara_info_node.GetMaxLv();
  ShowAt(row, "_dytext_lvMAX", is_max);
  engine::SceneObject* bar_obj = row->Find("gage/bar");
  auto* bar = bar_obj ? bar_obj->GetOrAddComponent<SpriteUtil::BarSpriteRenderer>() : nullptr;
  if (!bar) return;
  using DIR = SpriteUtil::BarSpriteRenderer::DIR;
  // At the maximum level the next border may equal the level's own start, giving a gauge of width
  // 0, so a fixed 0 of 100 is shown instead.
  if (is_max) {
    bar->SetParam(0, 100, DIR::HORIZONTAL);
  } else {
    bar->SetParam(GetBarNowVal(), GetBarEndVal(), DIR::HORIZONTAL);
  }
  bar->UpdateSprite();
}

void SubWnd2::WorkIcon::AddExp(int32_t exp) {
  _now_exp = std::min(_end_exp, _now_exp + exp);
  // The level is looked up afresh instead of raised by one, since a single step can cross several
  // narrow levels. Where the next level has no row, the border is the end value and the difference
  // can be 0.
  if (_now_exp >= _next_lv_exp) AddNowLv(GetCalcCharaLv(_now_exp) - _now_lv);
}

void SubWnd2::WorkIcon::AddNowLv(int32_t add_lv) {
  // Played once per call, however many levels are gained; 0 plays nothing.
  if (add_lv > 0) {
    // Shown again, the level-up effect starts over.
    ShowAt(gameObject(), "Lvup", false);
    ShowAt(gameObject(), "Lvup", true);
    if (!AudioManager::IsPlaySe(LEVEL_UP_SE)) AudioManager::PlaySe(LEVEL_UP_SE);
  }
  _now_lv = std::min(_now_lv + add_lv, std::max(_chara_info_node.GetMaxLv(), 1));
  _lv_start_exp = LevelExp(_now_lv, _lv_start_exp);
  _next_lv_exp = LevelExp(_now_lv + 1, _end_exp);
}

void SubWnd2::WorkIcon::StartExpAnim() {
  ShowAt(gameObject(), "phase4_exp", true);
  // Set before the routine starts, so IsEndMvpAnim is already false during its opening half
  // second.
  _is_anim = true;
  StartRoutine(tmp_mvp_anim_coroutine(), kAnimName);
}

bool SubWnd2::WorkIcon::IsEndMvpAnim() const {
  // Also true before StartExpAnim has been called.
  return !_is_anim;
}

void SubWnd2::WorkIcon::SkipMvpAnim() {
  if (!_is_anim) return;
  StopRoutine(kAnimName);
  _is_anim = false;
  // The stopped routine never reaches its own last lines, so the sound and the flag are settled
  // here.
  AudioManager::StopSe(GAUGE_SE);
  // Adding the whole end value overshoots on purpose and AddExp cuts it back: from 150 with an end
  // of 400, 550 becomes 400.
  AddExp(_end_exp);
  UpdateBar();
}

engine::Routine SubWnd2::WorkIcon::tmp_mvp_anim_coroutine() {
  UpdateBar();
  co_await engine::WaitSeconds{0.5f};
  AudioManager::PlaySe(GAUGE_SE, std::nullopt, true);
  while (_now_exp < _end_exp) {
    // A level narrower than the frame count still moves.
    AddExp(std::max(1, GetBarEndVal() / LEVEL_FRAMES));
    UpdateBar();
    co_await engine::NextFrame{};
  }
  AudioManager::StopSe(GAUGE_SE);
  _is_anim = false;
}

}  // namespace League2Result
