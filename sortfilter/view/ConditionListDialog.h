#pragma once

// The two list windows of the sort and filter dialog: the sort list (single choice over all
// its groups) and the filter list (multiple choice, "All" per group, a reset). Each keeps a
// saved selection, written only by its own decide button and shown again at every open, so
// leaving with the close button or the back key throws the changes away.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "sortfilter/view/ConditionGroup.h"

class BackButtonInterfaceClass;
class ButtonAction2;

namespace SortFilter {

class SortFilterDataManager;

class ConditionListDialog {
 public:
  virtual ~ConditionListDialog();
  // Keeps and hides the window root ("btn_close", "Scroll View/Viewport/groupParent",
  // "footer/btn_deleteAll", "footer/btn_decide").
  void Init(engine::SceneObject* obj);
  void Setup(const SortFilterDataManager& dataManager);
  void Open();
  void Close();
  void CloseByBackBtn();
  virtual void Reset() = 0;
  bool IsOpen() const;
  const std::vector<std::unique_ptr<ConditionGroup>>& Groups() const { return _conditionGroupList; }

 protected:
  virtual void InitSub() = 0;
  virtual std::unique_ptr<ConditionGroup> CreateConditionGroupOneSub(engine::SceneObject* obj) = 0;
  // Sets group i up for the group id (caption already known).
  virtual void SetupGroup(const SortFilterDataManager& dataManager, ConditionGroup& group,
                          int32_t groupId, const std::string& title) = 0;
  virtual std::optional<std::vector<int32_t>> GroupIds(
      const SortFilterDataManager& dataManager) const = 0;
  virtual void OpenSub() {}
  void BindButton(const engine::ObjRef<ButtonAction2>& button, std::function<void()> action);

  engine::ObjRef<engine::SceneObject> _sceneObject;
  std::vector<std::unique_ptr<ConditionGroup>> _conditionGroupList;
  engine::ObjRef<ButtonAction2> _btnClose;
  engine::ObjRef<engine::SceneObject> _objGroupParent;
  engine::ObjRef<ButtonAction2> _btnReset;
  engine::ObjRef<ButtonAction2> _btnDecide;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
};

// What both lists share: their group kind and the saved selection (rows of that kind).
template <class Group>
class SelectionListDialog : public ConditionListDialog {
 public:
  using Row = typename Group::Row;
  const std::vector<Row>& GetSelectList() const { return _selectBackup; }
  void SetSelectList(std::vector<Row> rows) { _selectBackup = std::move(rows); }
  // The decide button's steps (save, the decide action, close).
  void Decide() {
    SaveToBackup();
    if (_decideAction) _decideAction();
    Close();
  }
  // The saved selection becomes every group's selected rows, groups in order.
  void SaveToBackup() {
    _selectBackup.clear();
    for (const auto& group : _conditionGroupList) {
      const auto rows = static_cast<Group&>(*group).GetSelectList();
      _selectBackup.insert(_selectBackup.end(), rows.begin(), rows.end());
    }
  }

 protected:
  std::unique_ptr<ConditionGroup> CreateConditionGroupOneSub(engine::SceneObject* obj) override {
    auto group = std::make_unique<Group>();
    group->Init(obj);
    return group;
  }
  // Unsaved changes of the last visit are gone.
  void OpenSub() override {
    for (const auto& group : _conditionGroupList)
      static_cast<Group&>(*group).SetupSelectByList(_selectBackup);
  }

  std::vector<Row> _selectBackup;
  // Runs after the selection is saved; none by default.
  std::function<void()> _decideAction;
};

class SortConditionListDialog : public SelectionListDialog<SortConditionGroup> {
 public:
  void Reset() override;
  void ClearSelectCondition();
  void SetDecideAction(std::function<void(const std::vector<SortDataM>&)> sortSelectAction);

 protected:
  void InitSub() override;
  void SetupGroup(const SortFilterDataManager& dataManager, ConditionGroup& group, int32_t groupId,
                  const std::string& title) override;
  std::optional<std::vector<int32_t>> GroupIds(
      const SortFilterDataManager& dataManager) const override;
};

class FilterConditionListDialog : public SelectionListDialog<FilterConditionGroup> {
 public:
  void Reset() override;
  void ClearSelectCondition();

 protected:
  void InitSub() override;
  void SetupGroup(const SortFilterDataManager& dataManager, ConditionGroup& group, int32_t groupId,
                  const std::string& title) override;
  std::optional<std::vector<int32_t>> GroupIds(
      const SortFilterDataManager& dataManager) const override;
};

}  // namespace SortFilter
