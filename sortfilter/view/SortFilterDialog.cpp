// The main window's open, sort line, decide, reset and close steps.

#include "sortfilter/view/SortFilterDialog.h"

#include "display/ChildPath.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "sortfilter/master/SortFilterDataManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"
#include "ui/input/InputTextField.h"

namespace SortFilter {
namespace {

// Runs the main window: it loads the current settings into the sort line, the two lists and the
// name field, and hands the result to the decide action. Init finds the parts and binds the
// buttons once; each Open then refreshes them from the data manager. The sort result comes from
// the order button's process ids, which SetSortLine fills, while the filter result comes from the
// filter list's saved rows. The sort list's decide button therefore only updates the sort line,
// and the settings are handed over when Decide runs here.
constexpr const char* kWho = "SortFilterDialog";

// A null root gives null, so chained lookups below a missing part stay null instead of failing.
engine::SceneObject* Part(engine::SceneObject* root, const char* path) {
  return root ? FindChildOrLog(*root, path, kWho) : nullptr;
}

template <class T>
T* PartComponent(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = Part(root, path);
  return obj ? obj->GetComponent<T>() : nullptr;
}

// The item a button or field sits in: its parent.
engine::SceneObject* ItemOf(engine::Component* part) {
  return part ? part->gameObject()->parent() : nullptr;
}

// Text is written only when the label is shown; a hidden label keeps its old text until its turn
// comes.
void ShowText(const engine::ObjRef<engine::TextLabel>& label, bool shown, const std::string& text) {
  if (engine::TextLabel* l = label.get()) {
    l->gameObject()->SetActive(shown);
    if (shown) l->SetText(text);
  }
}

}  // namespace

// The tap action captures this, so it must not stay on a button that outlives this object.
SortOrderBtn::~SortOrderBtn() {
  if (ButtonAction2* b = _btn.get()) b->ResetActionFunction();
}

void SortOrderBtn::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  if (!obj) return;
  _btn = obj->GetComponent<ButtonAction2>();
  _textAsc = PartComponent<engine::TextLabel>(obj, "Text_ascend");
  _textDesc = PartComponent<engine::TextLabel>(obj, "Text_descend");
  if (ButtonAction2* b = _btn.get()) b->SetActionFunction([this] { Tap(); });
}

// Shows one of the two labels and hides the other. The names must be set beforehand, as they are
// copied into the label here; Tap calls this again with the opposite direction.
void SortOrderBtn::SetupOrder(bool isAsc) {
  _isAsc = isAsc;
  ShowText(_textAsc, isAsc, _ascName);
  ShowText(_textDesc, !isAsc, _descName);
}

SortFilterDialog::~SortFilterDialog() {
  // The order button is not in this list because SortOrderBtn clears its own action, as do the
  // list dialogs for theirs.
  for (ButtonAction2* b :
       {_btnSort._btn.get(), _btnFilter.get(), _btnDecide.get(), _btnReset.get(), _btnClose.get()})
    if (b) b->ResetActionFunction();
  if (_backButtonInterfaceClass)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
}

void SortFilterDialog::Init(engine::SceneObject* sceneObject, SortFilterDataManager& dataManager,
                            DecideAction decideAction) {
  _sceneObject = sceneObject;
  _dataManager = &dataManager;
  _decideAction = std::move(decideAction);
  engine::SetShown(sceneObject, false);
  engine::SceneObject* items = Part(sceneObject, "window/grp_item");
  // The sort item has to be found first: its button, its label and the order button are all looked
  // up beneath it.
  _btnSort._sceneObject = Part(items, "item_sort");
  _btnSort._btn = PartComponent<ButtonAction2>(_btnSort._sceneObject.get(), "btn");
  _btnSort._textName =
      PartComponent<engine::TextLabel>(_btnSort._sceneObject.get(), "btn/Text_term");
  _btnSortOrder.Init(Part(_btnSort._sceneObject.get(), "button_order"));
  _btnFilter = PartComponent<ButtonAction2>(items, "item_filter/btn_filter");
  _inputFieldNameFilter = PartComponent<InputTextField>(items, "item_nameFilter/InputField");
  engine::SceneObject* frame = Part(sceneObject, "window");
  _btnDecide = PartComponent<ButtonAction2>(frame, "btn_decide");
  _btnReset = PartComponent<ButtonAction2>(frame, "btn_deleteAll");
  _btnClose = PartComponent<ButtonAction2>(frame, "btn_close");
  _sortConditionListDialog.Init(Part(sceneObject, "sort_list_dialog"));
  _filterConditionListDialog.Init(Part(sceneObject, "filter_list_dialog"));
  // Choosing in the sort list changes only the sort line here; nothing reaches _decideAction until
  // the main window's own Decide.
  _sortConditionListDialog.SetDecideAction(
      [this](const std::vector<SortDataM>& selection) { SortChosen(selection); });
  const auto bind = [](ButtonAction2* button, std::function<void()> action) {
    if (button) button->SetActionFunction(std::move(action));
  };
  bind(_btnSort._btn.get(), [this] { OpenSortList(); });
  bind(_btnFilter.get(), [this] { OpenFilterList(); });
  bind(_btnDecide.get(), [this] { Decide(); });
  bind(_btnReset.get(), [this] { ResetSelection(); });
  bind(_btnClose.get(), [this] { CloseButton(); });
}

// Names and process ids go in before SetupOrder, which draws from them. For a row with ascending
// id 11 and descending id 12, passing false shows the descending name and makes GetNowProcessId
// return 12.
void SortFilterDialog::SetSortLine(const SortDataM& row, bool isAsc) {
  if (engine::TextLabel* label = _btnSort._textName.get()) label->SetText(row._sortName);
  _btnSortOrder._ascName = row._orderNameAsc;
  _btnSortOrder._ascProcessId = row._processIdAsc;
  _btnSortOrder._descName = row._orderNameDesc;
  _btnSortOrder._descProcessId = row._processIdDesc;
  _btnSortOrder.SetupOrder(isAsc);
}

void SortFilterDialog::SortChosen(const std::vector<SortDataM>& selection) {
  // A newly chosen key starts ascending, whatever direction the line had before. An empty
  // selection leaves the line as it was.
  if (!selection.empty()) SetSortLine(selection.front(), true);
}

void SortFilterDialog::Open(SortFilterDataManager& dataManager) {
  _dataManager = &dataManager;
  if (!_backButtonInterfaceClass)
    _backButtonInterfaceClass =
        BackButtonInterfaceClass::Create({this, "SortFilterDialog", [this] { CloseByBackBtn(); }});
  const auto* sort_rows = dataManager.GetSortDataMListByNowPlaceId();
  const bool has_sort = sort_rows && !sort_rows->empty();
  if (has_sort) {
    // The saved rows are set before Setup, which selects the buttons from them.
    _sortConditionListDialog.SetSelectList(
        dataManager.GetSelectSortDataMList().value_or(std::vector<SortDataM>()));
    const std::vector<int32_t>* chosen = dataManager.GetSelectSortProcessIdList();
    if (chosen && !chosen->empty()) {
      if (const SortDataM* row = dataManager.GetSortDataMByProcessId(chosen->front()))
        SetSortLine(*row, chosen->front() == row->_processIdAsc);
    }
    _sortConditionListDialog.Setup(dataManager);
  }
  // Besides hiding the line, this flag tells Decide whether to send a sort type.
  engine::SetShown(_btnSort._sceneObject.get(), has_sort);
  const auto* filter_rows = dataManager.GetFilterDataMListByNowPlaceId();
  const bool has_filter = filter_rows && !filter_rows->empty();
  if (ButtonAction2* b = _btnFilter.get()) {
    b->gameObject()->SetActive(has_filter);
    engine::SetShown(ItemOf(b), has_filter);
  }
  if (has_filter) {
    _filterConditionListDialog.SetSelectList(
        dataManager.GetSelectFilterDataMList().value_or(std::vector<FilterDataM>()));
    _filterConditionListDialog.Setup(dataManager);
  }
  const bool has_name = dataManager.IsUseNameFilter();
  if (InputTextField* field = _inputFieldNameFilter.get()) {
    field->gameObject()->SetActive(has_name);
    engine::SetShown(ItemOf(field), has_name);
    if (has_name) field->SetText(dataManager.GetNameFilterStr());
  }
  // Sorting alone does not bring up the reset button; it needs a filter or the name field.
  if (ButtonAction2* b = _btnReset.get()) b->gameObject()->SetActive(has_filter || has_name);
  engine::SetShown(_sceneObject.get(), true);
}

void SortFilterDialog::OpenSortList() {
  _sortConditionListDialog.Open();
}
void SortFilterDialog::OpenFilterList() {
  _filterConditionListDialog.Open();
}

void SortFilterDialog::Decide() {
  std::vector<int32_t> sorts;
  const engine::SceneObject* sort_line = _btnSort._sceneObject.get();
  // Sends at most one sort type, and none while the sort line is hidden. The check reads the
  // line's own active flag, not that of its parents.
  if (sort_line && sort_line->activeSelf()) sorts.push_back(_btnSortOrder.GetNowProcessId());
  std::vector<int32_t> filters;
  for (const FilterDataM& row : _filterConditionListDialog.GetSelectList())
    filters.push_back(row._processId);
  const InputTextField* field = _inputFieldNameFilter.get();
  const std::string text = field ? field->GetText() : std::string();
  // The action runs while the window is still open; closing follows it.
  if (_decideAction) _decideAction(sorts, filters, text);
  Close();
}

void SortFilterDialog::ResetSelection() {
  if (_dataManager) {
    const std::vector<int32_t>* chosen = _dataManager->GetSelectSortProcessIdList();
    // The sort goes back to the default only if a sort type is currently chosen and the default
    // type has a row. Otherwise the sort line stays, while filters and name are cleared either
    // way.
    if (chosen && !chosen->empty()) {
      const int32_t type = _dataManager->GetDefaultSortProcessType();
      if (const SortDataM* row = _dataManager->GetSortDataMByProcessId(type)) {
        // Updates the saved rows as well as the line, so the sort list opens with the default row
        // selected.
        _sortConditionListDialog.SetSelectList({*row});
        SetSortLine(*row, type == row->_processIdAsc);
      }
    }
  }
  _filterConditionListDialog.ClearSelectCondition();
  if (InputTextField* field = _inputFieldNameFilter.get()) field->SetText(std::string());
}

void SortFilterDialog::CloseButton() {
  // Restores the backup before the window closes, without calling the decide action.
  if (_dataManager) _dataManager->LoadFromBackup();
  Close();
}

void SortFilterDialog::Close() {
  if (_backButtonInterfaceClass) {
    // Holds a second reference, so the registration survives its own call when CloseByBackBtn
    // resets the member.
    const auto target = _backButtonInterfaceClass;
    target->BackButtonFunc();
  } else {
    CloseByBackBtn();
  }
}

void SortFilterDialog::CloseByBackBtn() {
  // Dropping the registration lets the next Open create a new one, since Open makes one only when
  // the member is empty.
  _backButtonInterfaceClass.reset();
  engine::SetShown(_sceneObject.get(), false);
}

void SortFilterDialog::ClearSelectCondition() {
  // Unlike ResetSelection, this brings in no default row: the sort line keeps its label and
  // process ids.
  _sortConditionListDialog.ClearSelectCondition();
  _filterConditionListDialog.ClearSelectCondition();
  if (InputTextField* field = _inputFieldNameFilter.get()) field->SetText(std::string());
}

bool SortFilterDialog::IsOpen() const {
  const engine::SceneObject* obj = _sceneObject.get();
  return obj && obj->activeSelf();
}

std::string SortFilterDialog::SortKeyName() const {
  const engine::TextLabel* label = _btnSort._textName.get();
  return label ? label->text() : std::string();
}

}  // namespace SortFilter
