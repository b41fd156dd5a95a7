// The division confirm window's win-point graph and its reward icons with the reward window.

#include <string>

#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2ResultDataI.h"
#include "display/icon/ObjectIcon.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "league/select/Main_League2Select.h"
#include "league/select/windows/RewardDetail.h"
#include "league/select/windows/RewardPictures.h"
#include "league/select/windows/division/League2WinPointLine.h"
#include "league/select/windows/division/SubWnd_DivisionConfirm.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace League2Select {
namespace {

// Switches the direct children only; the object itself keeps its state, so a hidden parent stays
// hidden.
void SetChildrenShown(engine::SceneObject* obj, bool shown) {
  if (!obj) return;
  for (engine::SceneObject* child : obj->children()) child->SetActive(shown);
}

// Changes the height alone and keeps x and z as the layout has them.
void SetLocalY(engine::SceneObject* obj, float y) {
  if (!obj) return;
  engine::Vec3 p = obj->localPosition();
  p.y = y;
  obj->SetLocalPosition(p);
}

}  // namespace

// --- graph ---

void SubWnd_DivisionConfirm::BuildGraph() {
  // Builds the whole graph from one WinPointGraph: the stage boxes, the line with its runner and
  // point label, and the promotion and demotion marks. It expects a division to be set, which
  // StartWnd checks before it gets here.
  engine::SceneObject* view = _winPointLineParent;
  if (!view) return;
  view->SetActive(true);
  Common::SetFindTextVal(view, "_dytext_title", "Current Victory Points");
  const WinPointGraph graph =
      BuildWinPointGraph(*_division_data_m, _root->Data()._is_view_demote_point);
  for (int i = 0; i < WinPointGraph::kStages; ++i) {
    // The box names count from 1 while the stages count from 0, so stage 0 goes into the box whose
    // name ends in 1.
    engine::SceneObject* box =
        view->Find("graph_base/LeagueDivisionStageOne " + std::to_string(i + 1));
    if (!box) continue;
    // Each box is reset first, because it may still show a result of the division opened before;
    // only played stages are then filled.
    ResetdivisionInfoObj(i, box);
    const auto& stage = graph.stages[static_cast<size_t>(i)];
    if (stage.played) UpdatedivisionInfoObj(stage, box);
  }
  if (_winPointLine) {
    _winPointLine->SetParam(graph.points,
                            [this](engine::Vec3 tip) { SetLineMoveObjPos(tip.x, tip.y, tip.z); });
    // Has to follow SetParam, which clears this flag.
    _winPointLine->SetStartDrawFlg(true);
  }
  if (_winPtDispObj)
    Common::SetFindTextVal2(_winPtDispObj, "_dytext_get_fan", std::to_string(graph.total));
  // Brings the runner and label back to the line's origin before they are shown, so they do not
  // appear at the tip of an earlier run.
  SetLineMoveObjPos(0, 0, 0);
  engine::SetShown(_chara_ssp_posObj, true);
  engine::SetShown(_winPtDispObj, true);
  if (engine::SceneObject* up = view->Find("graph_base/grade_up")) {
    SetLocalY(up, graph.promote_y);
    Common::SetFindTextVal(up, "_dytext_point", std::to_string(_division_data_m->_promote_point));
  }
  if (engine::SceneObject* down = view->Find("graph_base/grade_down")) {
    SetLocalY(down, graph.demote_y);
    Common::SetFindTextVal(down, "_dytext_point", std::to_string(graph.demote_point));
    // A demotion border of 0 points means there is nothing to fall below, so its mark is hidden.
    down->SetActive(graph.demote_point > 0);
  }
}

// Puts a box into the not-played state: no scales, and of the score cases only the one with the
// stage number, so index 0 reads "1".
void SubWnd_DivisionConfirm::ResetdivisionInfoObj(int index, engine::SceneObject* box) {
  SetChildrenShown(box->Find("scales"), false);
  engine::SceneObject* score = box->Find("score");
  SetChildrenShown(score, false);
  if (engine::SceneObject* not_play = score ? score->Find("_case_not_play") : nullptr) {
    not_play->SetActive(true);
    Common::SetFindTextVal(not_play, "_dytext_stageNum", std::to_string(index + 1));
  }
}

// Turns a box from the not-played state into a result. Hiding the score's children again is what
// removes the not-played case set by ResetdivisionInfoObj.
void SubWnd_DivisionConfirm::UpdatedivisionInfoObj(const WinPointGraph::Stage& stage,
                                                   engine::SceneObject* box) {
  engine::SceneObject* scales = box->Find("scales");
  engine::SceneObject* score = box->Find("score");
  SetChildrenShown(scales, false);
  SetChildrenShown(score, false);
  // With scales at 3 this lights one_scale_1 to one_scale_3; with 0 the loop does not run and none
  // is lit.
  for (int k = 1; scales && k <= stage.scales; ++k) {
    engine::SetShown(scales->Find("one_scale_" + std::to_string(k)), true);
  }
  using RESULT = League2ResultDataI::RESULT;
  const auto result = static_cast<RESULT>(stage.result);
  engine::SceneObject* shown = nullptr;
  // A win on penalties uses the win case but shows its draw text instead of the win text. Both
  // kinds of defeat share one case and one text.
  if (result == RESULT::WIN || result == RESULT::PK_WIN) {
    shown = score ? score->Find("_case_win") : nullptr;
    if (shown) {
      engine::SetShown(shown->Find("text_win"), result == RESULT::WIN);
      engine::SetShown(shown->Find("text_draw"), result == RESULT::PK_WIN);
    }
  } else if (result == RESULT::LOSE || result == RESULT::PK_LOSE) {
    shown = score ? score->Find("_case_lose") : nullptr;
    if (shown) engine::SetShown(shown->Find("text_lose"), true);
  }
  // A result outside these four, or a box without the matching case, ends here with no score
  // shown.
  if (!shown) return;
  shown->SetActive(true);
  Common::SetFindTextVal(shown, "_dytext_challenge1", "+" + std::to_string(stage.win_point_get));
}

// Called by the line with each new tip. The runner takes x and y but keeps its own depth, while
// the label is moved relative to its resting place: with that at (10, 40, 0), a tip of (30, 20, 0)
// puts the label at (40, 60, 0).
void SubWnd_DivisionConfirm::SetLineMoveObjPos(float x, float y, float z) {
  if (_chara_ssp_posObj) {
    _chara_ssp_posObj->SetLocalPosition({x, y, _chara_ssp_posObj->localPosition().z});
  }
  if (_winPtDispObj) _winPtDispObj->SetLocalPosition(_winPtDispBasePos + engine::Vec3{x, y, z});
}

// --- rewards ---

void SubWnd_DivisionConfirm::SetupRewardIcons() {
  // Unlike the stage boxes, the icon names count from 0, so the slot index is used as it is.
  for (size_t i = 0; i < WorkRewardData::kSlots; ++i) {
    engine::SceneObject* icon =
        gameObject()->Find("right/reward_list/reward_icon " + std::to_string(i));
    if (icon) tmp_SetupRewardIcon(icon, _reward_data_ary[i]);
  }
}

// Starts by hiding every child, then switches on the parts this slot needs. An empty slot ends
// early with its placeholder shown and its collider off, and a filled one turns the collider on
// again.
void SubWnd_DivisionConfirm::tmp_SetupRewardIcon(engine::SceneObject* icon_obj,
                                                 const WorkRewardData& slot) {
  SetChildrenShown(icon_obj, false);
  // The icons are reused from division to division: every part is set each time.
  if (engine::SceneObject* type = icon_obj->Find("reward_type")) {
    const char* mark = slot.GetMarkName();
    type->SetActive(mark != nullptr);
    for (const char* name :
         {"mark_reward_victory", "mark_reward_win", "mark_reward_manual", "mark_reward_join"}) {
      // The null test must come first, since a string_view cannot be made from a null pointer. The
      // view compares the text of the names rather than their addresses.
      engine::SetShown(type->Find(name), mark && std::string_view(mark) == name);
    }
  }
  auto* collider = icon_obj->GetComponent<engine::Collider2D>();
  if (slot.IsEmpty()) {
    if (collider) collider->SetEnabled(false);
    engine::SetShown(icon_obj->Find("item_empty"), true);
    return;
  }
  if (collider) collider->SetEnabled(true);
  const RewardNode& node = *slot._reward;
  engine::SceneObject* icon = icon_obj->Find("Icon");
  engine::SetShown(icon, true);
  if (engine::SceneObject* ratio = icon_obj->Find("reward_ratio")) {
    ratio->SetActive(true);
    Common::SetFindTextVal2(ratio, "_dytext_ratio", node.GetPerLvStr());
  }
  // Character icons are drawn larger and carry the rarity from _extra; the others have no rarity
  // to set.
  if (node.GetObjIconType() == RewardNode::ICON_TYPE_CHARA_ICON) {
    if (ObjectIcon* object_icon = SetRewardIcon(icon, node, ObjectIconKinds::SIZE::SIZE_96,
                                                ObjectIconKinds::FRAME::TOUCH)) {
      object_icon->SetRarity(node._extra);
    }
  } else {
    SetRewardIcon(icon, node, ObjectIconKinds::SIZE::SIZE_76, ObjectIconKinds::FRAME::TOUCH);
  }
  if (auto* button = icon_obj->GetComponent<ButtonAction>()) {
    // The slot is captured by value, so the handler does not refer back to _reward_data_ary, which
    // InitWnd replaces for another division.
    button->SetActionFunction([this, slot] { SetRewardWindow(slot); });
  }
}

// Fills the pop-up before showing it, and leaves everything untouched for an empty slot. The close
// button and the back key get actions with the same owner and name, both made by
// CloseRewardAction.
void SubWnd_DivisionConfirm::SetRewardWindow(const WorkRewardData& slot) {
  engine::SceneObject* wnd = gameObject()->Find("LeagueRewardWindow");
  if (!wnd || slot.IsEmpty()) return;
  const RewardNode& node = *slot._reward;
  FillRewardDetail(*wnd, node,
                   {slot.GetTypeName(), _chara_rarity_obj_base_pos.x, node._extra, true});
  if (engine::SceneObject* close = Common::GetFindGameObj(wnd, "Close")) {
    if (auto* button = close->GetComponent<ButtonAction>()) {
      // The button goes through the back-button interface instead of calling CloseRewardWindow
      // directly, so both ways of closing take the same path.
      button->SetActionFunction(
          [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(CloseRewardAction()); });
    }
  }
  BackButtonInterfaceClass::RegisterBackButtonFunc(CloseRewardAction());
  wnd->SetActive(true);
  // Over the reward icons and the rest of the window, as a pop-up.
  DialogLayer::Raise(wnd);
}

BackButtonAction SubWnd_DivisionConfirm::CloseRewardAction() {
  return BackButtonAction{this, "CloseRewardWindow", [this] { CloseRewardWindow(); }};
}

// Only hides the pop-up; its contents stay until SetRewardWindow fills it for the next slot.
void SubWnd_DivisionConfirm::CloseRewardWindow() {
  engine::SetShown(gameObject()->Find("LeagueRewardWindow"), false);
}

}  // namespace League2Select
