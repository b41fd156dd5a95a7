#pragma once

// One titled group of a condition list: a grid of condition buttons, five to a row, made
// from "Prefabs/SortFilter/ListDialog/ConditionGroup" (children "title" and "btnParent").
// Buttons are made on first need and reused; surplus ones are hidden.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "sortfilter/view/ConditionBtn.h"

namespace SortFilter {

inline constexpr const char* kConditionGroupTemplate =
    "Prefabs/SortFilter/ListDialog/ConditionGroup";

class ConditionGroup {
 public:
  static constexpr float TitleHeight = 33.0f;
  static constexpr int32_t BtnNumX = 5;
  static constexpr float BtnSpaceX = 4.0f;
  static constexpr float BtnSpaceY = 6.0f;

  virtual ~ConditionGroup() = default;
  void Init(engine::SceneObject* obj);
  void SetTitle(int32_t groupId, const std::string& title);
  void Show(bool shown);
  void Reset();
  void SelectAll();
  bool IsSelectAll() const;
  int32_t GroupId() const { return _groupId; }
  // Minimum height of the group in design pixels, set by the last set-up.
  float MinHeight() const { return _minHeight; }
  engine::SceneObject* Object() const { return _sceneObject.get(); }
  const std::vector<std::unique_ptr<ConditionBtn>>& Buttons() const { return _conditionBtnList; }

  // Local position of a slot (design pixels) for buttons of size `size`.
  static engine::Vec3 SlotPosition(engine::Vec2 size, int32_t slot);
  // (h + BtnSpaceY) * ((slots - 1) / BtnNumX + 1) + TitleHeight.
  static float GroupHeight(engine::Vec2 size, int32_t slots);

 protected:
  virtual std::unique_ptr<ConditionBtn> CreateBtnOneSub(engine::SceneObject* obj) = 0;
  // Makes buttons until there are `count`; the first button's size.
  engine::Vec2 EnsureButtons(size_t count);
  engine::SceneObject* InstantiateBtnObject();
  void HideFrom(size_t count);
  void SetMinHeight(float height) { _minHeight = height; }
  template <class Row>
  void ApplySelection(const std::vector<Row>& rows) {
    for (const auto& button : _conditionBtnList) button->SetupSelect(false);
    for (const Row& row : rows) {
      if (row._groupId != _groupId) continue;
      for (const auto& button : _conditionBtnList)
        if (button->_conditionId == row.Id()) button->SetupSelect(true);
    }
  }

  int32_t _groupId = 0;
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<engine::SceneObject> _objBtnParent;
  engine::ObjRef<engine::TextLabel> _textTitle;
  std::vector<std::unique_ptr<ConditionBtn>> _conditionBtnList;

 private:
  float _minHeight = 0.0f;
};

class SortConditionGroup : public ConditionGroup {
 public:
  using RowAction = std::function<void(const SortDataM&)>;
  void Setup(int32_t groupId, const std::string& title, const std::vector<SortDataM>& rows,
             RowAction rowAction);
  using Row = SortDataM;
  // Selects the buttons of the rows of this group, every other button deselected.
  void SetupSelectByList(const std::vector<SortDataM>& rows) { ApplySelection(rows); }
  std::vector<SortDataM> GetSelectList() const;

 protected:
  std::unique_ptr<ConditionBtn> CreateBtnOneSub(engine::SceneObject* obj) override;
};

// How a filter group sets its buttons up; the dormitory group locks the houses the player
// has not opened.
class FilterConditionGroupCommand {
 public:
  virtual ~FilterConditionGroupCommand() = default;
  virtual void SetupStart(const std::vector<FilterDataM>& /*rows*/) {}
  virtual void SetupBtn(const FilterDataM& row, FilterConditionBtn& button);
};

class FilterConditionGroupCommand_Dormitory : public FilterConditionGroupCommand {
 public:
  void SetupStart(const std::vector<FilterDataM>& rows) override;
  void SetupBtn(const FilterDataM& row, FilterConditionBtn& button) override;
  std::vector<int32_t> _releaseLevelList;
};

class FilterConditionGroup : public ConditionGroup {
 public:
  static constexpr int32_t kDormitoryGroupId = 105;
  void Setup(int32_t groupId, const std::string& title, const std::vector<FilterDataM>& rows);
  using Row = FilterDataM;
  void SetupSelectByList(const std::vector<FilterDataM>& rows) { ApplySelection(rows); }
  // The rows of the shown, selected buttons.
  std::vector<FilterDataM> GetSelectList() const;
  const FilterSelectGroupBtn* AllButton() const { return _filterSelectGroupBtn.get(); }

 protected:
  std::unique_ptr<ConditionBtn> CreateBtnOneSub(engine::SceneObject* obj) override;

 private:
  std::unique_ptr<FilterSelectGroupBtn> _filterSelectGroupBtn;
  std::unique_ptr<FilterConditionGroupCommand> _command;
};

}  // namespace SortFilter
