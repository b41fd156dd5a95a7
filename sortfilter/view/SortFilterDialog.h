#pragma once

// The main window of the sort and filter dialog ("terms" in the canvas): the sort line (key
// button and order button), the filter button, the name text field, and decide, reset and
// close. It changes nothing in the settings while open: decide hands one sort type, the
// saved filter selection and the text to the decide action; close restores the backup.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "sortfilter/view/ConditionListDialog.h"

class BackButtonInterfaceClass;
class ButtonAction2;
class InputTextField;

namespace SortFilter {

class SortFilterDataManager;

using DecideAction =
    std::function<void(const std::vector<int32_t>& sortTypes,
                       const std::vector<int32_t>& filterTypes, const std::string& nameText)>;

struct SortBtn {
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<ButtonAction2> _btn;
  engine::ObjRef<engine::TextLabel> _textName;
};

class SortOrderBtn {
 public:
  ~SortOrderBtn();
  void Init(engine::SceneObject* obj);
  void SetupOrder(bool isAsc);
  int32_t GetNowProcessId() const { return _isAsc ? _ascProcessId : _descProcessId; }
  bool IsAsc() const { return _isAsc; }
  void Tap() { SetupOrder(!_isAsc); }

  std::string _ascName;
  int32_t _ascProcessId = 0;
  std::string _descName;
  int32_t _descProcessId = 0;

 private:
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<ButtonAction2> _btn;
  engine::ObjRef<engine::TextLabel> _textAsc;
  engine::ObjRef<engine::TextLabel> _textDesc;
  bool _isAsc = true;
};

class SortFilterDialog {
 public:
  ~SortFilterDialog();
  void Init(engine::SceneObject* sceneObject, SortFilterDataManager& dataManager,
            DecideAction decideAction);
  void Open(SortFilterDataManager& dataManager);
  void Close();
  void CloseByBackBtn();
  void ClearSelectCondition();
  // The button steps, also reached by taps.
  void Decide();
  void ResetSelection();
  void CloseButton();
  void OpenSortList();
  void OpenFilterList();

  bool IsOpen() const;
  SortOrderBtn& OrderBtn() { return _btnSortOrder; }
  SortConditionListDialog& SortList() { return _sortConditionListDialog; }
  FilterConditionListDialog& FilterList() { return _filterConditionListDialog; }
  InputTextField* NameField() const { return _inputFieldNameFilter.get(); }
  std::string SortKeyName() const;
  engine::SceneObject* Object() const { return _sceneObject.get(); }

 private:
  void SetSortLine(const SortDataM& row, bool isAsc);
  void SortChosen(const std::vector<SortDataM>& selection);
  bool IsShown(const char* part) const;

  engine::ObjRef<engine::SceneObject> _sceneObject;
  SortBtn _btnSort;
  SortOrderBtn _btnSortOrder;
  engine::ObjRef<ButtonAction2> _btnFilter;
  engine::ObjRef<InputTextField> _inputFieldNameFilter;
  engine::ObjRef<ButtonAction2> _btnDecide;
  engine::ObjRef<ButtonAction2> _btnReset;
  engine::ObjRef<ButtonAction2> _btnClose;
  SortConditionListDialog _sortConditionListDialog;
  FilterConditionListDialog _filterConditionListDialog;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  SortFilterDataManager* _dataManager = nullptr;
  DecideAction _decideAction;
};

}  // namespace SortFilter
