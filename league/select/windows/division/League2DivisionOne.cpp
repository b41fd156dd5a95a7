/*
 * Fills one division row and answers its button. Startup comes first: it stores the division,
 * finds the row's parts, hooks the buttons and ends with UpdateParam, which can be called again to
 * redraw from the same division. The mode, grade and lock text come from the row state functions,
 * and SetBtnMode shows the one case that fits the mode. A press runs OnOkAction, which either
 * raises the division change through the root or passes the division to the callback given at
 * Startup.
 */
#include "league/select/windows/division/League2DivisionOne.h"

#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "display/motion/ColorSetter.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace League2Select {
namespace {

NumericObj* NumberAt(engine::SceneObject* grade_info, std::string_view name) {
  engine::SceneObject* obj = grade_info ? grade_info->Find(name) : nullptr;
  return obj ? obj->GetOrAddComponent<NumericObj>() : nullptr;
}

}  // namespace

void League2DivisionOne::Startup(Main_League2Select& root, engine::SceneObject* page,
                                 std::shared_ptr<League2DivisionDataM> division,
                                 SelectAction select_action) {
  // The root is kept as a bare pointer and used again on a press, so it must outlive the row.
  _root = &root;
  _parent_obj = page;
  _division_data_m = std::move(division);
  _select_action = std::move(select_action);
  engine::SceneObject* row = gameObject();
  _grade_info = row->Find("grade_info");
  _case_challenge = row->Find("_case_challenge");
  _case_retry = row->Find("_case_retry");
  _case_cannot_challenge = row->Find("_case_cannot_challenge");
  _grade_num = NumberAt(_grade_info, "grade_num");
  _plus_grade_num = NumberAt(_grade_info, "plus_grade_num");
  if (_plus_grade_num) _plus_grade_num->SetLeftPacking(true);
  // Challenge and retry share one handler, which decides from the play state and not from the
  // button pressed. A button may carry either button class, so both are looked up.
  for (engine::SceneObject* button_obj :
       {_case_challenge ? _case_challenge->Find("btn_challenge") : nullptr,
        _case_retry ? _case_retry->Find("btn_retry") : nullptr}) {
    if (!button_obj) continue;
    if (auto* button = button_obj->GetComponent<ButtonAction>()) {
      button->AddActionFunction([this] { OnOkAction(); });
    }
    if (auto* button = button_obj->GetComponent<ButtonAction2>()) {
      button->AddActionFunction([this] { OnOkAction(); });
    }
  }
  UpdateParam();
}

void League2DivisionOne::UpdateParam() {
  if (!_division_data_m) return;
  SetBtnMode(GetDivisionBtnMode(*_division_data_m));
  if (_case_challenge) {
    engine::SetShown(_case_challenge->Find("icon_joining"), IsDivisionJoining(*_division_data_m));
  }
  // All grade forms are hidden first because the switch below just turns on the one that fits;
  // otherwise a form left by the layout or an earlier call would stay visible.
  for (const char* name : {"text_plus", "text_bu", "text_other"}) {
    engine::SetShown(Common::GetFindGameObj(_grade_info, name), false);
  }
  if (_grade_num) _grade_num->SetActive(false);
  if (_plus_grade_num) _plus_grade_num->SetActive(false);
  const DivisionGrade grade = GetDivisionGrade(_division_data_m->_name);
  switch (grade.kind) {
    case DivisionGrade::Kind::BU:
      if (_grade_num) {
        _grade_num->SetActive(true);
        _grade_num->SetNum(grade.text);
      }
      engine::SetShown(Common::GetFindGameObj(_grade_info, "text_bu"), true);
      break;
    case DivisionGrade::Kind::PLUS:
      if (_plus_grade_num) {
        _plus_grade_num->SetActive(true);
        _plus_grade_num->SetNum(grade.text);
      }
      engine::SetShown(Common::GetFindGameObj(_grade_info, "text_plus"), true);
      break;
    case DivisionGrade::Kind::OTHER:
      if (engine::SceneObject* other = Common::GetFindGameObj(_grade_info, "text_other")) {
        other->SetActive(true);
        Common::SetFindTextVal2(other, "", grade.text);
      }
      break;
  }
  // This is the plain cost, so a _use_act of 3 shows "(3)" even on a last game, for which
  // GetStartNeed gives 0.
  if (_grade_info) {
    Common::SetFindTextVal2(_grade_info, "_dytext_challenge1",
                            "(" + std::to_string(_division_data_m->_use_act) + ")");
  }
}

void League2DivisionOne::SetBtnMode(BTN_MODE mode) {
  _mode = mode;
  engine::SetShown(_case_challenge, mode == BTN_MODE::CHALLENGE);
  engine::SetShown(_case_retry, mode == BTN_MODE::RETRY);
  engine::SetShown(_case_cannot_challenge, mode == BTN_MODE::LOCK);
  // A locked row whose unlock type is 0 shows no lock line. The division test lets the mode be set
  // before Startup, as SetLockInfo reads the division when enabled.
  SetLockInfo(mode == BTN_MODE::LOCK && _division_data_m && _division_data_m->GetUnlockType() != 0);
  // The colour setter passes only the alpha on, so the grade stays fully opaque. A row built
  // while its window is still hidden wakes later: its start-up clearing would hide the grade.
  if (_grade_info) {
    auto* setter = _grade_info->GetOrAddComponent<ColorSetter>();
    setter->init_clear(false);
    setter->SetColor(0.5f, 0.5f, 0.5f, 1.0f);
  }
}

// Pass true once a division is set, since the text is built from it; false needs none.
void League2DivisionOne::SetLockInfo(bool enable) {
  engine::SceneObject* lock_info = gameObject()->Find("lock_info");
  if (!lock_info) return;
  lock_info->SetActive(enable);
  if (enable) Common::SetFindTextVal2(lock_info, "_text", GetDivisionLockText(*_division_data_m));
}

void League2DivisionOne::OnOkAction() {
  if (!_root || !_division_data_m) return;
  // While division A of a league is in play, a press on B asks for the change and stops here. A
  // press on A, or on a row while none is in play, goes on to the callback. Score attack skips the
  // question.
  if (!_division_data_m->IsScoreAttackEvent()) {
    const auto playing = _root->GetFindPlayDivisionDataI(_division_data_m->_league_id);
    const auto own = _division_data_m->GetDivisionDataI();
    // A division without its own record counts as not in play, so it also leads to the change
    // message.
    if (playing && !(own && own->IsPlaying(true))) {
      _root->SetDivisionChangeMsg(_division_data_m, playing);
      return;
    }
  }
  if (_select_action) _select_action(_division_data_m);
}

}  // namespace League2Select
