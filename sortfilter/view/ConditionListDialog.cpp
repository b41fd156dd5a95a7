// Building, opening and closing the condition lists, and their saved selections.

#include "sortfilter/view/ConditionListDialog.h"

#include <algorithm>

#include "display/ChildPath.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "sortfilter/master/SortFilterDataManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"

namespace SortFilter {
namespace {

// Fills a list window with condition groups for the ids the data manager returns, and opens and
// closes it. Setup makes or reuses the group objects, stacks them and selects their buttons from
// _selectBackup; Open applies that saved selection again before the window shows. SetSelectList
// has to come before Setup, or the buttons show the earlier selection. Button states reach
// _selectBackup through Decide in the SelectionListDialog template. The back-button registration
// made in Open lasts until CloseByBackBtn drops it.
ButtonAction2* ButtonAt(engine::SceneObject& root, const char* path) {
  engine::SceneObject* obj = FindChildOrLog(root, path, "ConditionListDialog");
  return obj ? obj->GetComponent<ButtonAction2>() : nullptr;
}

}  // namespace

// The button actions capture this, so they are cleared here in case the scene buttons outlive the
// dialog.
ConditionListDialog::~ConditionListDialog() {
  for (ButtonAction2* b : {_btnClose.get(), _btnReset.get(), _btnDecide.get()})
    if (b) b->ResetActionFunction();
  if (_backButtonInterfaceClass)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
}

void ConditionListDialog::Init(engine::SceneObject* obj) {
  _sceneObject = obj;
  if (obj) {
    obj->SetActive(false);
    _btnClose = ButtonAt(*obj, "btn_close");
    _objGroupParent =
        FindChildOrLog(*obj, "Scroll View/Viewport/groupParent", "ConditionListDialog");
    _btnReset = ButtonAt(*obj, "footer/btn_deleteAll");
    _btnDecide = ButtonAt(*obj, "footer/btn_decide");
  }
  // Runs even for a null root: BindButton skips empty references, so the dialog then simply has no
  // working buttons.
  InitSub();
}

void ConditionListDialog::BindButton(const engine::ObjRef<ButtonAction2>& button,
                                     std::function<void()> action) {
  if (ButtonAction2* b = button.get()) b->SetActionFunction(std::move(action));
}

void ConditionListDialog::Setup(const SortFilterDataManager& dataManager) {
  const std::vector<int32_t> ids = GroupIds(dataManager).value_or(std::vector<int32_t>());
  // Groups are only ever added. A later set-up with fewer ids keeps the surplus ones hidden for
  // reuse, and a failed template ends the loop so that the groups made so far are still filled.
  while (_conditionGroupList.size() < ids.size()) {
    engine::SceneObject* obj = engine::Instantiate(kConditionGroupTemplate, _objGroupParent.get());
    if (!obj) {
      engine::LogError(std::string("ConditionListDialog: no template ") + kConditionGroupTemplate);
      break;
    }
    obj->SetLocalScale({1.0f, 1.0f, 1.0f});
    _conditionGroupList.push_back(CreateConditionGroupOneSub(obj));
  }
  // Groups stack downwards by their minimum heights.
  float top = 0.0f;
  for (size_t i = 0; i < _conditionGroupList.size(); ++i) {
    ConditionGroup& group = *_conditionGroupList[i];
    if (i >= ids.size()) {
      group.Show(false);
      continue;
    }
    const SortFilterGroupDataM* caption = dataManager.GroupRows().GetSortFilterGroupDataM(ids[i]);
    // Must run before MinHeight is read below, because the set-up is what determines the height.
    // An id without a caption row gets an empty title.
    SetupGroup(dataManager, group, ids[i], caption ? caption->_groupName : std::string());
    if (engine::SceneObject* obj = group.Object()) {
      const engine::Vec3 p = obj->localPosition();
      // Heights are in design pixels, 100 to one scene unit. With groups 165 and 99 high, the
      // first sits at y 0, the second at -1.65 and a third at -2.64.
      obj->SetLocalPosition({p.x, -top / 100.0f, p.z});
    }
    top += group.MinHeight();
    group.Show(true);
  }
}

void ConditionListDialog::Open() {
  if (!_backButtonInterfaceClass)
    _backButtonInterfaceClass = BackButtonInterfaceClass::Create(
        {this, "ConditionListDialog", [this] { CloseByBackBtn(); }});
  OpenSub();
  if (engine::SceneObject* obj = _sceneObject.get()) obj->SetActive(true);
}

void ConditionListDialog::Close() {
  if (_backButtonInterfaceClass) {
    // The local copy keeps the registration alive through its own call, even when CloseByBackBtn
    // resets the member meanwhile.
    const auto target = _backButtonInterfaceClass;
    target->BackButtonFunc();
  } else {
    CloseByBackBtn();
  }
}

void ConditionListDialog::CloseByBackBtn() {
  _backButtonInterfaceClass.reset();
  if (engine::SceneObject* obj = _sceneObject.get()) obj->SetActive(false);
}

bool ConditionListDialog::IsOpen() const {
  const engine::SceneObject* obj = _sceneObject.get();
  return obj && obj->activeSelf();
}

// --- sort ---

void SortConditionListDialog::InitSub() {
  if (ButtonAction2* b = _btnReset.get()) b->gameObject()->SetActive(false);
  BindButton(_btnDecide, [this] { Decide(); });
  BindButton(_btnClose, [this] { Close(); });
}

std::optional<std::vector<int32_t>> SortConditionListDialog::GroupIds(
    const SortFilterDataManager& dataManager) const {
  return dataManager.GetSortGroupIdList();
}

void SortConditionListDialog::SetupGroup(const SortFilterDataManager& dataManager,
                                         ConditionGroup& group, int32_t groupId,
                                         const std::string& title) {
  // The cast holds because CreateConditionGroupOneSub makes only groups of this dialog's own kind.
  auto& sort_group = static_cast<SortConditionGroup&>(group);
  sort_group.Setup(
      groupId, title,
      dataManager.GetSortDataMListByGroupId(groupId).value_or(std::vector<SortDataM>()),
      [this](const SortDataM&) { Reset(); });
  // Comes after Setup, since rows are matched by the group id and the button condition ids. The
  // saved rows may span several groups; those of other groups are skipped.
  sort_group.SetupSelectByList(_selectBackup);
}

// Also the action handed to every sort group for its rows. SelectAll is used only if all groups
// report IsSelectAll; a single group that does not makes every group Reset.
void SortConditionListDialog::Reset() {
  const bool all = std::all_of(_conditionGroupList.begin(), _conditionGroupList.end(),
                               [](const auto& group) { return group->IsSelectAll(); });
  for (const auto& group : _conditionGroupList) all ? group->SelectAll() : group->Reset();
}

void SortConditionListDialog::ClearSelectCondition() {
  for (const auto& group : _conditionGroupList) group->Reset();
}

void SortConditionListDialog::SetDecideAction(
    std::function<void(const std::vector<SortDataM>&)> sortSelectAction) {
  // The saved rows are read when the action runs, not when it is set. Decide saves first, so the
  // action receives the new choice.
  _decideAction = [this, action = std::move(sortSelectAction)] {
    if (action) action(_selectBackup);
  };
}

// --- filter ---

void FilterConditionListDialog::InitSub() {
  BindButton(_btnReset, [this] { Reset(); });
  BindButton(_btnDecide, [this] { Decide(); });
  BindButton(_btnClose, [this] { Close(); });
}

std::optional<std::vector<int32_t>> FilterConditionListDialog::GroupIds(
    const SortFilterDataManager& dataManager) const {
  return dataManager.GetFilterGroupIdList();
}

void FilterConditionListDialog::SetupGroup(const SortFilterDataManager& dataManager,
                                           ConditionGroup& group, int32_t groupId,
                                           const std::string& title) {
  auto& filter_group = static_cast<FilterConditionGroup&>(group);
  filter_group.Setup(
      groupId, title,
      dataManager.GetFilterDataMListByGroupId(groupId).value_or(std::vector<FilterDataM>()));
  filter_group.SetupSelectByList(_selectBackup);
}

void FilterConditionListDialog::Reset() {
  for (const auto& group : _conditionGroupList) group->Reset();
}

void FilterConditionListDialog::ClearSelectCondition() {
  Reset();
  // Emptying the saved rows makes the clearing count at once, without this list's decide button,
  // because the main window reads GetSelectList.
  _selectBackup.clear();
}

}  // namespace SortFilter
