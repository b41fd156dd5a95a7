/*
 * Animates each member's experience bar from the old level and experience to the new, one step per
 * frame. A gauge takes its start and end values when built and then waits until
 * SetBarAnimationStart releases it. RunResultGauges advances all gauges together and picks the
 * sounds from the flags each update leaves behind. EndResultGauges is the skip: it puts the gauges
 * at their final state, and the running routine then sees them as ended and finishes by itself.
 */
#include "club/expedition/ExpeditionResultGauge.h"

#include <algorithm>
#include <string>

#include "club/ClubParts.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaGrowth.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"

namespace Expedition {

namespace {

constexpr const char* kBarSe = "se_0080";
constexpr const char* kLvUpSe = "se_0067";

engine::SceneObject* Child(engine::SceneObject* root, const char* path) {
  return Club::Find(root, path);
}

}  // namespace

// Both levels are measured against the maximum level after the fetch. A card that was already
// there is marked ended at once, so it shows only the maximum mark and never holds up the routine.
ResultAnimationInfo::ResultAnimationInfo(engine::SceneObject* slot,
                                         const StdChara::CharaDataEx& after,
                                         const StdChara::CharaDataEx& before)
    : _charaObj(slot) {
  _expObj = engine::ObjRef<engine::SceneObject>(Child(slot, "phase4_exp"));
  _lvUpObj = engine::ObjRef<engine::SceneObject>(Child(slot, "Lvup"));
  _lvMaxObj = engine::ObjRef<engine::SceneObject>(Child(_expObj.get(), "_dytext_lvMAX"));
  _barObj = engine::ObjRef<engine::SceneObject>(Child(_expObj.get(), "bar"));
  _lvText = engine::ObjRef<engine::SceneObject>(Child(_expObj.get(), "_dytext_lv"));
  engine::SetShown(_expObj, true);
  engine::SetShown(_lvUpObj, false);
  _maxLv = after._max_lv;
  _nowLv = after._lv;
  _nowExp = after._exp;
  _oldLv = before._lv;
  _oldExp = before._exp;
  if (_oldLv < _maxLv) {
    _barAnimeLv = _oldLv;
    SetBarAnimationParam(_oldLv, _oldExp);
    ShowLevelText();
    DrawBar(_barNowExp, _barMaxExp, _barMinExp);
    engine::SetShown(_lvText, true);
    engine::SetShown(_barObj, true);
    engine::SetShown(_lvMaxObj, false);
  } else {
    _barAnimeLv = _maxLv;
    _isAnimationEnd = true;
    engine::SetShown(_lvText, false);
    engine::SetShown(_barObj, false);
    engine::SetShown(_lvMaxObj, true);
  }
}

// Experience is a running total, not a count within the level: the bar's left edge is the total at
// which `lv` begins and its right edge the total at which the next begins.
void ResultAnimationInfo::SetBarAnimationParam(int32_t lv, int32_t exp) {
  _barMinExp = StdChara::GetNextExpBase(lv - 1, _maxLv);
  _barMaxExp = StdChara::GetNextExpBase(lv, _maxLv);
  _barNowExp = exp;
}

// The two "now" flags describe this call alone, so they are cleared before any early return. After
// the start, 30 calls only count the delay and the 31st moves the bar.
bool ResultAnimationInfo::UpdateBarAnm() {
  _isAnimationNowLvUp = false;
  _isAnimationNowBar = false;
  if (_isAnimationEnd) return true;
  if (!_isBarAnimationStart) return false;
  if (_barAnmStartCnt < START_DELAY_FRAMES) {
    ++_barAnmStartCnt;
    return false;
  }
  _isAnimationNowBar = true;
  if (_barNowExp < _barMaxExp) {
    // A level narrower than the step count still moves, so the gauge always ends.
    _barNowExp += std::max(1, (_barMaxExp - _barMinExp) / STEPS_PER_LEVEL);
    // A level from 400 to 500 moves 5 a frame. With a final total of 430 the bar stops there and
    // ends; with exactly 500 it does not end yet, because the next frame still has to raise the
    // level.
    if (_barNowExp >= _nowExp) {
      _barNowExp = _nowExp;
      if (_nowExp < _barMaxExp) _isAnimationEnd = true;
    }
    DrawBar(_barNowExp, _barMaxExp, _barMinExp);
  } else {
    _isAnimationNowLvUp = true;
    ++_barAnimeLv;
    // Starts the new level from the old upper edge, which is also its lower edge, so the bar
    // begins empty and any overshoot of the last step is dropped.
    SetBarAnimationParam(_barAnimeLv, _barMaxExp);
    // Hidden and shown, so its animation starts again.
    engine::SetShown(_lvUpObj, false);
    engine::SetShown(_lvUpObj, true);
    ShowLevelText();
    if (_barAnimeLv < _maxLv) {
      DrawBar(_barNowExp, _barMaxExp, _barMinExp);
    } else {
      _isAnimationEnd = true;
      ShowAtMax();
    }
  }
  return _isAnimationEnd;
}

// The final level and experience are set before drawing, since the text and bar read them from the
// fields.
void ResultAnimationInfo::SetAnmEnd() {
  if (_isAnimationEnd) return;
  _isAnimationEnd = true;
  _barAnimeLv = _nowLv;
  SetBarAnimationParam(_nowLv, _nowExp);
  if (_nowLv < _maxLv) {
    ShowLevelText();
    engine::SetShown(_lvUpObj, false);
    DrawBar(_barNowExp, _barMaxExp, _barMinExp);
  } else {
    ShowAtMax();
  }
}

void ResultAnimationInfo::ShowLevelText() {
  if (_expObj) Club::SetText(_expObj.get(), "_dytext_lv", "Lv." + std::to_string(_barAnimeLv));
}

void ResultAnimationInfo::ShowAtMax() {
  engine::SetShown(_lvText, false);
  engine::SetShown(_barObj, false);
  engine::SetShown(_lvMaxObj, true);
  DrawBar(0, 100, 0);
}

void ResultAnimationInfo::DrawBar(int32_t now, int32_t max, int32_t min) {
  auto* bar = _barObj ? _barObj->GetComponent<SpriteUtil::BarSpriteRenderer>() : nullptr;
  if (!bar) return;
  bar->SetParam(now, max, min, SpriteUtil::BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
}

// Holds the gauges by shared pointer because it lives across frames. With no gauges, or all ended
// already, it returns without a sound.
engine::Routine RunResultGauges(std::shared_ptr<ResultGauges> gauges) {
  if (std::all_of(gauges->begin(), gauges->end(),
                  [](const auto& gauge) { return gauge->IsAnimationEnd(); }))
    co_return;
  bool bar_se = false;
  for (;;) {
    bool all_ended = true, moving = false, lv_up = false;
    for (const auto& gauge : *gauges) {
      // The update stands left of && so that it runs for every gauge; the other way round, one
      // unfinished gauge would stop those after it.
      all_ended = gauge->UpdateBarAnm() && all_ended;
      moving = moving || gauge->IsAnimationNowBar();
      lv_up = lv_up || gauge->IsAnimationNowLvUp();
    }
    if (moving && !bar_se) {
      AudioManager::PlaySe(kBarSe, std::string("se_group"), true);
      bar_se = true;
    }
    if (lv_up && !AudioManager::IsPlaySe(kLvUpSe)) AudioManager::PlaySe(kLvUpSe);
    co_await engine::NextFrame{};
    if (all_ended) {
      if (bar_se) AudioManager::StopSe(kBarSe);
      co_return;
    }
  }
}

void EndResultGauges(const ResultGauges& gauges) {
  // Gauges still waiting for their start return false here too, so they jump to the end as well.
  for (const auto& gauge : gauges)
    if (!gauge->UpdateBarAnm()) gauge->SetAnmEnd();
  AudioManager::StopSe(kBarSe);
}

}  // namespace Expedition
