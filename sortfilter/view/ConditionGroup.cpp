// Grid placement, selection operations and set-up of the sort and filter groups.

#include "sortfilter/view/ConditionGroup.h"

#include <algorithm>

#include "core/game/GameMgr.h"
#include "display/ChildPath.h"
#include "display/DisplayServices.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "sortfilter/filter/FilterProcessUtility.h"

namespace SortFilter {

// A missing title or parent is logged and leaves its reference unset; SetTitle then changes just
// the group id.
void ConditionGroup::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  if (!obj) return;
  if (engine::SceneObject* title = FindChildOrLog(*obj, "title", "ConditionGroup"))
    _textTitle = title->GetComponent<engine::TextLabel>();
  _objBtnParent = FindChildOrLog(*obj, "btnParent", "ConditionGroup");
}

void ConditionGroup::SetTitle(int32_t groupId, const std::string& title) {
  _groupId = groupId;
  if (engine::TextLabel* label = _textTitle.get()) label->SetText(title);
}

void ConditionGroup::Show(bool shown) {
  if (engine::SceneObject* obj = _sceneObject.get()) obj->SetActive(shown);
}

// Slots fill row by row from the top left, and y is negative because rows go downwards. With three
// columns, slot 4 would be column 1 of row 1.
engine::Vec3 ConditionGroup::SlotPosition(engine::Vec2 size, int32_t slot) {
  return {(size.x + BtnSpaceX) * static_cast<float>(slot % BtnNumX),
          -(size.y + BtnSpaceY) * static_cast<float>(slot / BtnNumX), 0.0f};
}

// Rounds up to whole rows: with three columns, 3 slots need one row and 4 need two. Zero slots
// would still count as one row, because -1 / 3 truncates to 0.
float ConditionGroup::GroupHeight(engine::Vec2 size, int32_t slots) {
  return (size.y + BtnSpaceY) * static_cast<float>((slots - 1) / BtnNumX + 1) + TitleHeight;
}

engine::SceneObject* ConditionGroup::InstantiateBtnObject() {
  engine::SceneObject* obj = engine::Instantiate(kConditionBtnTemplate, _objBtnParent.get());
  if (!obj) engine::LogError(std::string("ConditionGroup: no template ") + kConditionBtnTemplate);
  return obj;
}

// The list grows and does not shrink, so buttons are reused by later set-ups. If the template
// cannot be made, the loop stops early and fewer than `count` buttons exist; callers must limit
// their own loops to the list's size. The first button's size stands for all, as they share one
// template.
engine::Vec2 ConditionGroup::EnsureButtons(size_t count) {
  while (_conditionBtnList.size() < count) {
    engine::SceneObject* obj = InstantiateBtnObject();
    if (!obj) break;
    obj->SetLocalScale({1.0f, 1.0f, 1.0f});
    _conditionBtnList.push_back(CreateBtnOneSub(obj));
  }
  return _conditionBtnList.empty() ? engine::Vec2{0.0f, 0.0f} : _conditionBtnList[0]->GetSize();
}

// Surplus buttons are hidden, not destroyed, and keep their last row and selection flag.
void ConditionGroup::HideFrom(size_t count) {
  for (size_t i = count; i < _conditionBtnList.size(); ++i)
    _conditionBtnList[i]->Parts().Show(false);
}

void ConditionGroup::Reset() {
  for (const auto& button : _conditionBtnList)
    if (button->_canSelect && button->_isSelect) button->SetupSelect(false);
}

// Also flags hidden spare buttons; FilterConditionGroup::GetSelectList leaves those out through
// IsShown.
void ConditionGroup::SelectAll() {
  for (const auto& button : _conditionBtnList)
    if (button->_canSelect && !button->_isSelect) button->SetupSelect(true);
}

// Locked buttons count as satisfied, otherwise one locked condition would keep the "All" button
// from ever clearing the group. An empty list gives true.
bool ConditionGroup::IsSelectAll() const {
  return std::all_of(_conditionBtnList.begin(), _conditionBtnList.end(),
                     [](const auto& button) { return !button->_canSelect || button->_isSelect; });
}

// --- sort ---

template <class Button>
std::unique_ptr<ConditionBtn> MakeButton(engine::SceneObject* obj) {
  // The button is on the heap before Init captures its address, so moving the unique_ptr into the
  // list, or growing the list, does not invalidate the click handler.
  auto button = std::make_unique<Button>();
  button->Init(obj);
  return button;
}

// The list holds no other button type in this group, which is what makes the static_casts to
// SortConditionBtn valid.
std::unique_ptr<ConditionBtn> SortConditionGroup::CreateBtnOneSub(engine::SceneObject* obj) {
  return MakeButton<SortConditionBtn>(obj);
}

void SortConditionGroup::Setup(int32_t groupId, const std::string& title,
                               const std::vector<SortDataM>& rows, RowAction rowAction) {
  SetTitle(groupId, title);
  const engine::Vec2 size = EnsureButtons(rows.size());
  const size_t made = std::min(rows.size(), _conditionBtnList.size());
  for (size_t i = 0; i < made; ++i) {
    auto& button = static_cast<SortConditionBtn&>(*_conditionBtnList[i]);
    button.SetupBySortDataM(rows[i]);
    // The button is captured by reference, which holds because the list keeps its buttons. The row
    // is copied, since `rows` belongs to the caller and may be gone by the time of a click.
    button._btnAction = [&button, rowAction, row = rows[i]] {
      if (!button._canSelect) return;
      // Runs before this button is marked, so an action that clears the group's selection does not
      // wipe out the new choice.
      if (rowAction) rowAction(row);
      button.SetupSelect(true);
    };
    button.Parts().Place(SlotPosition(size, static_cast<int32_t>(i)));
    button.Parts().Show(true);
  }
  HideFrom(made);
  SetMinHeight(GroupHeight(size, static_cast<int32_t>(made)));
}

std::vector<SortDataM> SortConditionGroup::GetSelectList() const {
  std::vector<SortDataM> rows;
  for (const auto& button : _conditionBtnList)
    if (button->_isSelect) rows.push_back(static_cast<const SortConditionBtn&>(*button)._sortDataM);
  return rows;
}

// --- filter ---

void FilterConditionGroupCommand::SetupBtn(const FilterDataM& row, FilterConditionBtn& button) {
  button.SetupByFilterDataM(row);
  // A reused button may have been locked for its previous row.
  button._canSelect = true;
}

// Collects a 0 followed by the added houses; SetupBtn uses just the length. Without a game manager
// the length is 1. The early return keeps a second call from adding the houses twice.
void FilterConditionGroupCommand_Dormitory::SetupStart(const std::vector<FilterDataM>&) {
  if (!_releaseLevelList.empty()) return;
  _releaseLevelList.push_back(0);
  // The club facility levels are not in this client yet: the game manager's added houses.
  if (GameLib::GameMgr::IsCreated()) {
    const auto mgr = GameLib::GameMgr::GetInstance();
    const std::vector<int32_t> added = mgr->GetAddHouseData();
    _releaseLevelList.insert(_releaseLevelList.end(), added.begin(), added.end());
  }
}

void FilterConditionGroupCommand_Dormitory::SetupBtn(const FilterDataM& row,
                                                     FilterConditionBtn& button) {
  button.SetupByFilterDataM(row);
  const int32_t owned = DisplayServices::Get().GetItemNum("12");
  // k is the row's index within its group. With two added houses the list has 3 entries, so k = 5
  // returns early (5 - 2 >= 3) with the row's plain look. For k = 3 at least 2 of item "12" are
  // needed: owning 1 locks the button, owning 2 leaves it selectable.
  const int32_t k =
      FilterProcessUtility::CalcFillterDataByProcessType(row._processId)._inGroupIndex;
  if (k - 2 >= static_cast<int32_t>(_releaseLevelList.size())) return;
  if (owned < k - 1) {
    // Must follow SetupByFilterDataM, which would otherwise overwrite the lock icon and text with
    // the row's own.
    button.SetupIcon(DelaySprite::GetSprite(kSortFilterSheet, "icon_lock"));
    button.SetName("Locked");
    button._canSelect = false;
  } else {
    button._canSelect = true;
  }
}

std::unique_ptr<ConditionBtn> FilterConditionGroup::CreateBtnOneSub(engine::SceneObject* obj) {
  return MakeButton<FilterConditionBtn>(obj);
}

void FilterConditionGroup::Setup(int32_t groupId, const std::string& title,
                                 const std::vector<FilterDataM>& rows) {
  SetTitle(groupId, title);
  // Chosen anew on every call, because the same group object can be set up for another group id.
  // SetupStart has to run before the first SetupBtn, which relies on the list it builds.
  if (groupId == kDormitoryGroupId)
    _command = std::make_unique<FilterConditionGroupCommand_Dormitory>();
  else
    _command = std::make_unique<FilterConditionGroupCommand>();
  _command->SetupStart(rows);
  engine::Vec2 size = EnsureButtons(rows.size());
  int32_t first_slot = 0;
  // A single condition needs no "All" button. With two or more it takes slot 0 and moves the
  // conditions on by one, so five rows fill slots 0 to 5. If the button cannot be made, first_slot
  // stays 0 and no gap is left. Once made, it is kept and hidden when a later set-up has fewer
  // rows.
  if (rows.size() >= 2) {
    if (!_filterSelectGroupBtn) {
      if (engine::SceneObject* obj = InstantiateBtnObject()) {
        _filterSelectGroupBtn = std::make_unique<FilterSelectGroupBtn>();
        _filterSelectGroupBtn->Init(obj);
      }
    }
    if (_filterSelectGroupBtn) {
      _filterSelectGroupBtn->Parts().Place({0.0f, 0.0f, 0.0f});
      // Clears the group when everything selectable is selected, otherwise selects the rest. It
      // captures `this`, so the group must stay at its address while the button exists.
      _filterSelectGroupBtn->SetBtnAction([this] { IsSelectAll() ? Reset() : SelectAll(); });
      _filterSelectGroupBtn->Parts().Show(true);
      first_slot = 1;
    }
  } else if (_filterSelectGroupBtn) {
    _filterSelectGroupBtn->Parts().Show(false);
  }
  const size_t made = std::min(rows.size(), _conditionBtnList.size());
  for (size_t i = 0; i < made; ++i) {
    auto& button = static_cast<FilterConditionBtn&>(*_conditionBtnList[i]);
    _command->SetupBtn(rows[i], button);
    // _canSelect is read at click time, so a locked button ignores the click.
    button._btnAction = [&button] {
      if (button._canSelect) button.SetupSelect(!button._isSelect);
    };
    button.Parts().Place(SlotPosition(size, first_slot + static_cast<int32_t>(i)));
    button.Parts().Show(true);
  }
  HideFrom(made);
  SetMinHeight(GroupHeight(size, first_slot + static_cast<int32_t>(made)));
}

// The IsShown test matters after a set-up with fewer rows: going from five rows to two leaves
// three hidden buttons that may still be flagged with old rows.
std::vector<FilterDataM> FilterConditionGroup::GetSelectList() const {
  std::vector<FilterDataM> rows;
  for (const auto& button : _conditionBtnList)
    if (button->IsShown() && button->_isSelect)
      rows.push_back(static_cast<const FilterConditionBtn&>(*button)._filterDataM);
  return rows;
}

}  // namespace SortFilter
