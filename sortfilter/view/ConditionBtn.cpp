// Condition buttons and the "All" button of the condition lists.

#include "sortfilter/view/ConditionBtn.h"

#include "display/ChildPath.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction2.h"

namespace SortFilter {
namespace {

// Gives null for a null root, a missing child or a child without the component. The users of these
// parts test for null, so an incomplete template loses a feature instead of crashing.
template <class T>
T* ComponentAt(engine::SceneObject* root, const char* path, const char* who) {
  engine::SceneObject* obj = root ? FindChildOrLog(*root, path, who) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// With a null object the other references stay as they were. A missing child is logged under
// `who`, which tells the two button kinds apart.
void ConditionBtnParts::Find(engine::SceneObject* obj, const char* who) {
  _sceneObject = obj;
  if (!obj) return;
  _rectTransform = obj->GetComponent<engine::BoxCollider2D>();
  _btn = obj->GetComponent<ButtonAction2>();
  _textName = ComponentAt<engine::TextLabel>(obj, "Text", who);
  _icon = ComponentAt<engine::SpriteRenderer>(obj, "icon", who);
  _objSelectWindow = FindChildOrLog(*obj, "windowSelect", who);
  _objNotSelectWindow = FindChildOrLog(*obj, "windowNotSelect", who);
  _objSelect = FindChildOrLog(*obj, "select_obj", who);
}

void ConditionBtnParts::SetupIcon(std::shared_ptr<engine::Sprite> sprite) {
  engine::SpriteRenderer* icon = _icon.get();
  if (!icon) return;
  icon->gameObject()->SetActive(sprite != nullptr);
  if (!sprite) return;
  // Replaces any size left from the icon of a row shown earlier on this button.
  icon->SetSize({0.0f, 0.0f});
  icon->SetSprite(std::move(sprite));
}

// One scene unit is 100 design pixels here, and Place divides by the same factor: a box of 1.2 x
// 0.5 units reports 120 x 50. Without a collider the size is zero, and a grid built on it is
// spaced by its gaps alone.
engine::Vec2 ConditionBtnParts::GetSize() const {
  const engine::BoxCollider2D* rect = _rectTransform.get();
  return rect ? rect->size() * 100.0f : engine::Vec2{0.0f, 0.0f};
}

void ConditionBtnParts::Place(engine::Vec3 local_px) {
  if (engine::SceneObject* obj = _sceneObject.get())
    obj->SetLocalPosition({local_px.x / 100.0f, local_px.y / 100.0f, local_px.z / 100.0f});
}

void ConditionBtnParts::Show(bool shown) {
  engine::SetShown(_sceneObject, shown);
}

// The action installed by Init captures `this`, and the button component can outlive this object
// in the scene, so it must be detached here.
ConditionBtn::~ConditionBtn() {
  if (ButtonAction2* b = _parts._btn.get()) b->ResetActionFunction();
}

// Call once, before SetName: the label's position is remembered here as the one-line position, and
// SetName moves the label. The installed action looks up _btnAction at click time, so a group can
// replace _btnAction later without touching the component. As the action holds `this`, the object
// must not change its address afterwards.
void ConditionBtn::Init(engine::SceneObject* obj) {
  _parts.Find(obj, "ConditionBtn");
  if (engine::TextLabel* label = _parts._textName.get())
    _nameDefaultPos = label->gameObject()->localPosition();
  if (ButtonAction2* b = _parts._btn.get())
    b->SetActionFunction([this] {
      if (_btnAction) _btnAction();
    });
  SetupSelect(false);
}

// Reads the object's own active flag, so a hidden parent does not count.
bool ConditionBtn::IsShown() const {
  const engine::SceneObject* obj = _parts._sceneObject.get();
  return obj && obj->activeSelf();
}

// The flag is stored even when it is not drawn. Changing _canSelect alone redraws nothing; the
// frames follow at the next call.
void ConditionBtn::SetupSelect(bool isSelect) {
  _isSelect = isSelect;
  const bool drawn = _canSelect && isSelect;
  engine::SetShown(_parts._objSelect, drawn);
  engine::SetShown(_parts._objSelectWindow, drawn);
  engine::SetShown(_parts._objNotSelectWindow, !drawn);
}

// "Left@Right" becomes two lines. Spacing and position are set in both cases because a reused
// button may still carry the two-line layout of its previous row.
void ConditionBtn::SetName(const std::string& name) {
  engine::TextLabel* label = _parts._textName.get();
  if (!label) return;
  std::string text = name;
  bool two_lines = false;
  for (char& c : text)
    if (c == '@') {
      c = '\n';
      two_lines = true;
    }
  label->SetText(text);
  label->SetLineSpacing(two_lines ? 0.6f : 1.0f);
  label->gameObject()->SetLocalPosition(
      two_lines ? _nameDefaultPos + engine::Vec3{0.0f, 0.09f, 0.0f} : _nameDefaultPos);
}

void ConditionBtn::SetupRowLook(const std::string& imgPath, const std::string& iconName,
                                const std::string& name) {
  // An icon needs both a sheet and a name; with either empty, the null sprite makes SetupIcon hide
  // the icon.
  SetupIcon(!imgPath.empty() && !iconName.empty() ? DelaySprite::GetSprite(imgPath, iconName)
                                                  : nullptr);
  SetName(name);
}

// Keeps a copy of the whole row, which the group's GetSelectList later hands out.
void SortConditionBtn::SetupBySortDataM(const SortDataM& row) {
  _sortDataM = row;
  _conditionId = row._sortId;
  SetupRowLook(row._imgPath, row._iconName, row._sortName);
}

void FilterConditionBtn::SetupByFilterDataM(const FilterDataM& row) {
  _filterDataM = row;
  _conditionId = row._filterId;
  SetupRowLook(row._imgPath, row._iconName, row._filterName);
}

FilterSelectGroupBtn::~FilterSelectGroupBtn() {
  if (ButtonAction2* b = _parts._btn.get()) b->ResetActionFunction();
}

// The frames are fixed to the unselected look here; this button holds no selection state of its
// own.
void FilterSelectGroupBtn::Init(engine::SceneObject* obj) {
  _parts.Find(obj, "FilterSelectGroupBtn");
  engine::SetShown(_parts._objSelect, false);
  engine::SetShown(_parts._objSelectWindow, false);
  engine::SetShown(_parts._objNotSelectWindow, true);
  _parts.SetupIcon(DelaySprite::GetSprite(kSortFilterSheet, "icon_all"));
  if (engine::TextLabel* label = _parts._textName.get()) label->SetText("All");
}

// Init must have run, or there is no button to take the action and the call does nothing.
void FilterSelectGroupBtn::SetBtnAction(std::function<void()> action) {
  if (ButtonAction2* b = _parts._btn.get()) b->SetActionFunction(std::move(action));
}

}  // namespace SortFilter
