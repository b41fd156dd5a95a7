/*
 * Draws a bingo card with its cells and plays the animations for stamped cells, cleared lines and
 * a completed card. The card makes its cells on the first Init that has data, and this must come
 * before any animation or dialog setup. Each animation first fills a queue of cells; callbacks set
 * on the animated objects then take one cell at a time off it and start that cell's flash. The
 * routines wait frame by frame until their objects have ended, and a hidden object counts as
 * ended, so the skip methods stop most waits simply by hiding things.
 */
#include "missions/bingo/BingoViews.h"

#include <algorithm>

#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "missions/MissionParts.h"
#include "missions/bingo/BingoDialogs.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/EventHelpers.h"

namespace Bingo {

namespace {

// 26 waits of 0.1 seconds give the cell flashes about 2.6 seconds before the completion animation.
// The wait is cut into steps so that a skip is noticed within one of them.
constexpr int32_t kCompWaits = 26;
constexpr float kCompWaitStep = 0.1f;
constexpr float kCompHold = 1.0f;

// An object has ended when its own enabled animator has played through once and the same holds for
// each active child, at any depth. Disabled animators and inactive children do not hold it up, and
// a tree without animators has ended at once.
bool Ended(const engine::SceneObject& obj) {
  if (const auto* animator = obj.GetComponent<engine::Animator>())
    if (animator->enabled() && animator->normalizedTime() < 1.0f) return false;
  for (const engine::SceneObject* child : obj.children())
    if (child->activeSelf() && !Ended(*child)) return false;
  return true;
}

// Hidden, shown and hidden again, so that its animation starts from the beginning next time.
void Rewind(engine::SceneObject* obj) {
  if (!obj) return;
  obj->SetActive(false);
  obj->SetActive(true);
  obj->SetActive(false);
}

void SetAnimCallback(engine::SceneObject* obj, std::function<void()> func) {
  if (obj) obj->GetOrAddComponent<CallInAnimaton>()->SetFunction(std::move(func));
}

bool Shown(const engine::ObjRef<engine::SceneObject>& obj) {
  // Looks at the object's own switch only, so it stays true under a hidden parent, where
  // IsAnimEnded already reports the end.
  return obj && obj->activeSelf();
}

}  // namespace

bool IsAnimEnded(const engine::SceneObject* obj) {
  // Missing objects and those hidden anywhere up the tree count as ended; otherwise a wait on a
  // card that was hidden or removed would never finish.
  return !obj || !obj->activeInHierarchy() || Ended(*obj);
}

// --- cell view ------------------------------------------------------------------------------

void BingoUnit::FindObj() {
  // Each lookup runs only while its reference is empty, so this may be called repeatedly and in
  // any order with Init and SetOpenDialog. The paths go by object name and must match the prefab
  // letter for letter.
  engine::SceneObject* self = gameObject();
  if (!_icon_obj) _icon_obj = Missions::Find(self, "icon/image");
  // The button sits on the parent, which is the card's "panel" holder, so the cell must already be
  // placed under it.
  if (!_detail_btn && self->parent()) _detail_btn = self->parent()->GetComponent<ButtonAction>();
  if (!_clear_obj) _clear_obj = Missions::Find(self, "status_complete");
  if (!_text_message)
    if (auto* obj = Missions::Find(self, "dytext_requirement"))
      _text_message = obj->GetComponent<TextUnit>();
  if (!_text_reward)
    if (auto* obj = Missions::Find(self, "dytext_item_volume"))
      _text_reward = obj->GetComponent<TextUnit>();
  if (!_panel_clear_anim_obj)
    _panel_clear_anim_obj = Missions::Find(self, "hit_animation_base/effect_panel_flash");
  if (!_line_clear_anim_obj)
    _line_clear_anim_obj = Missions::Find(self, "bnigo_animation_base/bingo_animation");
}

void BingoUnit::Init(std::shared_ptr<BingoUnitData> bingo_unit_data, bool is_get_reward_after) {
  FindObj();
  Rewind(_panel_clear_anim_obj.get());
  // The callback holds an object reference instead of the bare pointer, so an animation that fires
  // after the cell is gone does nothing.
  engine::ObjRef<BingoUnit> self(this);
  SetAnimCallback(_panel_clear_anim_obj.get(), [self] {
    if (self) self->CallInAnimPanel();
  });
  Rewind(_line_clear_anim_obj.get());
  _bingo_unit_data = std::move(bingo_unit_data);
  // Without data the cell forgets its old entry but keeps the icon, texts and stamp drawn before.
  if (!_bingo_unit_data) return;
  const RewardData& reward = _bingo_unit_data->_reward_data_cls;
  if (_icon_obj)
    if (auto* renderer = _icon_obj->GetComponent<engine::SpriteRenderer>())
      renderer->SetSprite(reward.GetIconSprite());
  if (_text_message) _text_message->SetText2(_bingo_unit_data->_message, 0, 0);
  if (_text_reward)
    _text_reward->SetText(reward._obj_data ? "x" + std::to_string(reward._obj_data->_num) : "");
  // State 0 shows no stamp and state 2 or more shows it. State 1 is a fresh clear: its stamp stays
  // hidden until the animation or a skip sets it, unless the card is drawn as it looks after the
  // rewards.
  const int32_t state = reward._clear_state;
  engine::SetShown(_clear_obj.get(), state >= 1 && (state != 1 || is_get_reward_after));
}

void BingoUnit::SetOpenDialog(BingoDetailDialog* confirm) {
  FindObj();
  if (!_detail_btn) return;
  engine::ObjRef<BingoUnit> self(this);
  engine::ObjRef<BingoDetailDialog> dialog(confirm);
  _detail_btn->SetDecisionState(ButtonAction::State::NONE);
  // The entry is read at the press, not captured here, so a later Init with other data needs no
  // new setup.
  _detail_btn->SetActionFunction([self, dialog] {
    if (self && dialog && self->_bingo_unit_data) dialog->Open(self->_bingo_unit_data);
  });
}

engine::Routine BingoUnit::RewardAnimationCoroutine(std::string se_str) {
  // This routine only shows the flash and waits for it. The stamp itself is set by
  // CallInAnimPanel, called back from the flash object.
  engine::SetShown(_panel_clear_anim_obj.get(), true);
  if (!se_str.empty()) AudioManager::PlaySe(se_str);
  while (!IsAnimEnded(_panel_clear_anim_obj.get())) co_await engine::NextFrame{};
  engine::SetShown(_panel_clear_anim_obj.get(), false);
}

engine::Routine BingoUnit::RewardAnimationCoroutine_Line(std::string se_str) {
  // Hidden first so that the flash starts from the beginning even if it is still showing, as can
  // happen to a cell that lies on two lines.
  engine::SetShown(_line_clear_anim_obj.get(), false);
  engine::SetShown(_line_clear_anim_obj.get(), true);
  if (!se_str.empty()) AudioManager::PlaySe(se_str);
  while (!IsAnimEnded(_line_clear_anim_obj.get())) co_await engine::NextFrame{};
  engine::SetShown(_line_clear_anim_obj.get(), false);
}

engine::Routine BingoUnit::RewardAnimationCoroutine_Comp(std::string se_str) {
  // The completion reuses the line flash, which is why SkipAnimLine stops both and SetCallAnimFunc
  // sets its callback on the line object.
  engine::Routine flash = RewardAnimationCoroutine_Line(std::move(se_str));
  co_await flash;
}

void BingoUnit::CallInAnimPanel() {
  engine::SetShown(_clear_obj.get(), true);
}

void BingoUnit::SetCallAnimFunc(std::function<void()> func) {
  FindObj();
  SetAnimCallback(_line_clear_anim_obj.get(), std::move(func));
}

void BingoUnit::SkipAnimPanel() {
  // The stamp is set here because hiding the flash may cut it off before its callback would have
  // done so.
  engine::SetShown(_clear_obj.get(), true);
  if (Shown(_panel_clear_anim_obj)) engine::SetShown(_panel_clear_anim_obj.get(), false);
}

void BingoUnit::SkipAnimLine() {
  if (Shown(_line_clear_anim_obj)) engine::SetShown(_line_clear_anim_obj.get(), false);
}

void BingoUnit::SkipAnimComp() {
  SkipAnimLine();
}

bool BingoUnit::IsEndCompAnim() const {
  // Also true before the flash has started, so it says "not running" rather than "has played".
  return !Shown(_line_clear_anim_obj);
}

bool BingoUnit::IsStamped() const {
  return Shown(_clear_obj);
}

PITCH_REGISTER_COMPONENT(BingoUnit)

// --- card view ------------------------------------------------------------------------------

const std::array<const char*, BingoOne::LINE_COUNT> BingoOne::LINE_PATHS = {
    "bingo_line_animation/bingo_wide_line_animation_base_upper/line",
    "bingo_line_animation/bingo_wide_line_animation_base_center/line",
    "bingo_line_animation/bingo_wide_line_animation_base_under/line",
    "bingo_line_animation/bingo_length_line_animation_base_left/line",
    "bingo_line_animation/bingo_length_line_animation_base_center/line",
    "bingo_line_animation/bingo_length_line_animation_base_right/line",
    "bingo_line_animation/bingo_ Slanting_line_animation_base_left/line",
    "bingo_line_animation/bingo_ Slanting_line_animation_base_right/line",
};

void BingoOne::Init(std::shared_ptr<BingoData> bingo_data, bool is_get_reward_after) {
  InitAnimObj();
  _bingo_data = std::move(bingo_data);
  InitUnitList(_bingo_data, is_get_reward_after);
}

void BingoOne::InitAnimObj() {
  // The objects are looked up and hidden on the first call only; a later Init leaves a running
  // animation alone.
  if (_anim_found) return;
  _anim_found = true;
  engine::SceneObject* self = gameObject();
  _panel_anim_obj = Missions::Find(self, "panel_open_ball_animation_base/ball");
  _comp_anim_obj = Missions::Find(self, "complete_aniamtion_base/complete_animation");
  // A line id is an index into LINE_PATHS: 0 to 2 are the wide lines from upper to under, 3 to 5
  // the length lines from left to right, 6 and 7 the slanting ones. Reordering the paths would
  // play the wrong line.
  for (int32_t type = 0; type < LINE_COUNT; ++type)
    _line_anim_obj_dic[static_cast<size_t>(type)] =
        Missions::Find(self, LINE_PATHS[static_cast<size_t>(type)]);
  engine::SetShown(_panel_anim_obj.get(), false);
  engine::SetShown(_comp_anim_obj.get(), false);
  for (auto& line : _line_anim_obj_dic) engine::SetShown(line.get(), false);
}

void BingoOne::InitUnitList(const std::shared_ptr<BingoData>& bingo_data,
                            bool is_get_reward_after) {
  // Returning before the flag is set lets a later Init with data still make the cells.
  if (!bingo_data) return;
  if (!_units_made) {
    _units_made = true;
    const size_t count = bingo_data->_unit_data_list.size();
    for (size_t k = 1; k <= count; ++k) {
      engine::SceneObject* holder = gameObject()->Find("panel" + std::to_string(k));
      // Stops instead of skipping the number, so that list index i stays the cell in panel i + 1,
      // which the drawing below relies on.
      if (!holder) break;
      engine::SceneObject* made = Missions::Make(UNIT_TEMPLATE, holder);
      auto* unit = made ? made->GetComponent<BingoUnit>() : nullptr;
      if (!unit) break;
      made->SetLocalPosition({0.0f, 0.0f, 0.0f});
      _bingo_unit_list.emplace_back(unit);
    }
  }
  // Cells are made once, for the size of the first card drawn. If a later card has 4 entries and 9
  // cells exist, the first 4 are redrawn and the other 5 keep what they showed.
  const size_t drawn = std::min(bingo_data->_unit_data_list.size(), _bingo_unit_list.size());
  for (size_t i = 0; i < drawn; ++i)
    if (BingoUnit* unit = _bingo_unit_list[i].get())
      unit->Init(bingo_data->_unit_data_list[i], is_get_reward_after);
}

void BingoOne::SetOpenDialog(BingoDetailDialog* confirm) {
  // The cells exist only after Init, so an earlier call reaches none of them.
  for (auto& unit : _bingo_unit_list)
    if (unit) unit->SetOpenDialog(confirm);
}

void BingoOne::SetSeAry(const std::vector<std::string>& se_str_ary) {
  // A list shorter than the five sounds is not trusted: the card keeps its own sounds.
  if (se_str_ary.size() >= static_cast<size_t>(OpenResponseData::SE_COUNT)) {
    // The position decides the use: 0 the ball, 1 the flash of a stamped cell, 2 the line, 3 the
    // cell flashes of a line or completion, 4 the completion. Names beyond these are ignored.
    _anim_panel_se = se_str_ary[0];
    _anim_panel_end_se = se_str_ary[1];
    _anim_line_se = se_str_ary[2];
    _anim_line_panel_se = se_str_ary[3];
    _anim_comp_se = se_str_ary[4];
    return;
  }
  if (!se_str_ary.empty())
    engine::LogWarning("BingoOne: " + std::to_string(se_str_ary.size()) +
                       " sound names are too few; the default sounds play");
  // The ball and the line have no default sound; their names are emptied, and PlaySe skips empty
  // names.
  _anim_panel_se.clear();
  _anim_panel_end_se = DEFAULT_PANEL_END_SE;
  _anim_line_se.clear();
  _anim_line_panel_se = DEFAULT_LINE_PANEL_SE;
  _anim_comp_se = DEFAULT_COMP_SE;
}

std::array<std::string, 5> BingoOne::Sounds() const {
  return {_anim_panel_se, _anim_panel_end_se, _anim_line_se, _anim_line_panel_se, _anim_comp_se};
}

void BingoOne::PlaySe(const std::string& name) const {
  if (!name.empty()) AudioManager::PlaySe(name);
}

BingoUnit* BingoOne::UnitOf(int32_t unit_id) const {
  for (const auto& unit : _bingo_unit_list)
    if (unit && unit->GetUnitId() == unit_id) return unit.get();
  return nullptr;
}

engine::SceneObject* BingoOne::Line(int32_t type) const {
  if (type < 0 || type >= LINE_COUNT) return nullptr;
  return _line_anim_obj_dic[static_cast<size_t>(type)].get();
}

engine::Routine BingoOne::RewardAnimationCoroutine_Stamp(int32_t unit_id) {
  _anim_unit_list.clear();
  BingoUnit* unit = UnitOf(unit_id);
  if (unit) _anim_unit_list.emplace_back(unit);
  engine::SceneObject* ball = _panel_anim_obj.get();
  // Without the ball or the cell nothing plays, and the stamp is not set by this call.
  if (!ball || !unit) co_return;
  const engine::Vec3 at = unit->gameObject()->position();
  // The ball moves to the cell's place but keeps its own z, so its depth against the card stays
  // the same.
  ball->SetWorldPosition({at.x, at.y, ball->position().z});
  ball->SetActive(true);
  PlaySe(_anim_panel_se);
  engine::ObjRef<BingoOne> self(this);
  // The ball's callback starts the flash as a separate routine, so this one ends with the ball and
  // does not wait for the flash.
  SetAnimCallback(ball, [self] {
    if (self) self->CallInAnimPanel();
  });
  while (!IsAnimEnded(_panel_anim_obj.get())) co_await engine::NextFrame{};
  engine::SetShown(_panel_anim_obj.get(), false);
}

engine::Routine BingoOne::RewardAnimationCoroutine_Line(int32_t target_line_id,
                                                        std::vector<int32_t> target_unit_id_list) {
  _anim_unit_list.clear();
  for (const auto& unit : _bingo_unit_list) {
    if (!unit) continue;
    // Cells are queued in the card's order, not the list's, and once per mention: for the ids 7,
    // 3, 7 on a card that holds 3 before 7, the queue is 3, 7, 7.
    const auto matches =
        std::count(target_unit_id_list.begin(), target_unit_id_list.end(), unit->GetUnitId());
    for (ptrdiff_t i = 0; i < matches; ++i) _anim_unit_list.push_back(unit);
  }
  engine::SceneObject* line = Line(target_line_id);
  if (!line) {
    engine::LogError("BingoOne: no line " + std::to_string(target_line_id));
    co_return;
  }
  engine::ObjRef<BingoOne> self(this);
  // Each call starts a single cell, so the line's animation has to fire once for every queued
  // cell.
  SetAnimCallback(line, [self] {
    if (self) self->CallInAnimLine();
  });
  line->SetActive(true);
  PlaySe(_anim_line_se);
  // The wait spans frames in which the object may be destroyed, so it goes through a reference and
  // not the bare pointer.
  engine::ObjRef<engine::SceneObject> shown(line);
  while (!IsAnimEnded(shown.get())) co_await engine::NextFrame{};
  engine::SetShown(shown.get(), false);
}

engine::Routine BingoOne::RewardAnimationCoroutine_Comp() {
  // Clears the mark left by an earlier skip, which would otherwise end this run at its first
  // check.
  _is_skip_anim = false;
  _anim_unit_list.clear();
  for (const auto& unit : _bingo_unit_list)
    if (unit) _anim_unit_list.push_back(unit);
  engine::ObjRef<BingoOne> self(this);
  // Chains the cells: each flash calls back to start the next. Of nine cells the first eight get
  // the callback and the last has its own removed. Writing i + 1 keeps an empty list from wrapping
  // round below zero.
  for (size_t i = 0; i + 1 < _anim_unit_list.size(); ++i)
    _anim_unit_list[i]->SetCallAnimFunc([self] {
      if (self) self->CallInAnimComp();
    });
  if (!_anim_unit_list.empty()) _anim_unit_list.back()->SetCallAnimFunc(nullptr);
  CallInAnimComp();
  for (int32_t i = 0; i < kCompWaits; ++i) {
    if (_is_skip_anim) co_return;
    co_await engine::WaitSeconds{kCompWaitStep};
  }
  if (_is_skip_anim) co_return;
  RewardAnimationCompLast();
  PlaySe(_anim_comp_se);
  while (!IsAnimEnded(_comp_anim_obj.get())) co_await engine::NextFrame{};
  // After a skip the wait above ends because the object was hidden; this check drops the closing
  // hold as well.
  if (_is_skip_anim) co_return;
  co_await engine::WaitSeconds{kCompHold};
  engine::SetShown(_comp_anim_obj.get(), false);
}

void BingoOne::StartNextUnit(engine::Routine (BingoUnit::*routine)(std::string),
                             const std::string& se) {
  // Callbacks that come after the queue has run out, or after a skip emptied it, are ignored.
  if (_anim_unit_list.empty()) return;
  engine::ObjRef<BingoUnit> unit = _anim_unit_list.front();
  // Taken off before its routine starts, so the next callback finds the following cell. A cell
  // destroyed meanwhile is dropped without a flash.
  _anim_unit_list.erase(_anim_unit_list.begin());
  if (unit) StartRoutine(((*unit).*routine)(se));
}

void BingoOne::CallInAnimPanel() {
  StartNextUnit(&BingoUnit::RewardAnimationCoroutine, _anim_panel_end_se);
}

void BingoOne::CallInAnimLine() {
  StartNextUnit(&BingoUnit::RewardAnimationCoroutine_Line, _anim_line_panel_se);
}

void BingoOne::CallInAnimComp() {
  StartNextUnit(&BingoUnit::RewardAnimationCoroutine_Comp, _anim_line_panel_se);
}

void BingoOne::RewardAnimationCompLast() {
  engine::SetShown(_comp_anim_obj.get(), true);
}

void BingoOne::SkipAnim_Stamp(const std::vector<std::shared_ptr<BingoUnitData>>& unit_data_list) {
  engine::SetShown(_panel_anim_obj.get(), false);
  // Emptied so that a late callback from the ball cannot start another flash.
  _anim_unit_list.clear();
  for (const auto& unit : _bingo_unit_list) {
    if (!unit) continue;
    // Only cells in state 1 are stamped, all of them at once, including those whose ball had not
    // played yet. Cells not cleared stay without a stamp.
    const bool fresh =
        std::any_of(unit_data_list.begin(), unit_data_list.end(), [&unit](const auto& data) {
          return data && data->_unit_id == unit->GetUnitId() &&
                 data->_reward_data_cls._clear_state == 1;
        });
    if (fresh) unit->SkipAnimPanel();
  }
}

void BingoOne::SkipAnim_Line() {
  // Hiding the line ends the wait in RewardAnimationCoroutine_Line on its next check; the cell
  // flashes end the same way.
  for (auto& line : _line_anim_obj_dic) engine::SetShown(line.get(), false);
  for (auto& unit : _bingo_unit_list)
    if (unit) unit->SkipAnimLine();
}

void BingoOne::SkipAnim_Comp() {
  // The flag is needed beside the hiding because the timed wait of the completion routine watches
  // no object.
  _is_skip_anim = true;
  engine::SetShown(_comp_anim_obj.get(), false);
  for (auto& unit : _bingo_unit_list)
    if (unit) unit->SkipAnimLine();
}

void BingoOne::AnimAll() {
  // Shows the card's animated objects together, without sounds, queued cells or a wait, and leaves
  // them shown.
  engine::SetShown(_panel_anim_obj.get(), true);
  for (auto& line : _line_anim_obj_dic) engine::SetShown(line.get(), true);
  engine::SetShown(_comp_anim_obj.get(), true);
}

PITCH_REGISTER_COMPONENT(BingoOne)

}  // namespace Bingo
