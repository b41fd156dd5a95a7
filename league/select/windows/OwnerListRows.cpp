/*
 * Empties and binds the scroll lists of the select windows, then fills them in one of two ways: a
 * copy of the template per entry, or a pool of recycled rows. Both ways pass through
 * ResetOwnerList and BindEmptyRowList first, so rows are added to a list with a count of zero.
 * Pooled rows start hidden, and RefreshOwnerRows binds them to their entries from the top.
 */
#include "league/select/windows/OwnerListRows.h"

#include "engine/io/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace League2Select {

ScrollControlList* BindEmptyRowList(engine::SceneObject* camera_obj,
                                    engine::SceneObject* list_obj) {
  if (!camera_obj || !list_obj) return nullptr;
  auto* camera = camera_obj->GetOrAddComponent<ScrollControlListCamera>();
  // The old rows go at the end of the frame; they are hidden first so that the new rows are
  // the only ones the list shows.
  for (engine::SceneObject* child : list_obj->children()) child->SetActive(false);
  Common::DeleteChildAll(list_obj);
  auto* list = list_obj->GetComponent<ScrollControlList>();
  if (!list) {
    // A list from the layout keeps the rest position it woke at, however far it was scrolled.
    list = list_obj->AddComponent<ScrollControlList>();
    list->ResetDefaultPos();
  }
  list->SetParent(list_obj);
  list->ClearRendererList();
  camera->SetTarget(list);
  list->SetCamera(camera);
  list->SetNum(0);
  return list;
}

namespace {

ScrollControlList* ResetOwnerList(engine::SceneObject* wnd) {
  ScrollControlList* list = wnd ? BindEmptyRowList(wnd->Find("right/OwnerList/List Camera"),
                                                   wnd->Find("right/OwnerList/Owner/List/List"))
                                : nullptr;
  if (!list) {
    // The window itself may be what is missing, so its name is read only when it exists.
    engine::LogError("League2Select: " + (wnd ? wnd->name() : std::string("?")) +
                     " has no owner list");
  }
  return list;
}

}  // namespace

ScrollControlList* RebuildOwnerRows(engine::SceneObject* wnd, engine::SceneObject* src,
                                    size_t count,
                                    const std::function<void(engine::SceneObject*, size_t)>& fill) {
  ScrollControlList* list = ResetOwnerList(wnd);
  if (!list) return nullptr;
  engine::SceneObject* list_obj = list->gameObject();
  // Without a template the loop does not run and the emptied list is returned, so null still means
  // that the list is missing.
  for (size_t i = 0; src && i < count; ++i) {
    engine::SceneObject* copy = engine::Instantiate(src, list_obj);
    copy->SetActive(true);
    list->SetObjectParam(copy, list->GetNum());
    list->AddNum(copy, -1.0f, -1.0f);
    // By now the copy is active and in the list, and `i` equals its list index because the count
    // began at zero.
    fill(copy, i);
  }
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
  return list;
}

ScrollControlList* MakeOwnerRowPool(engine::SceneObject* wnd, engine::SceneObject* src, int count,
                                    const ScrollControlListObject::DelegateFunc& init,
                                    const ScrollControlListObject::DelegateFunc& update) {
  // Checked before the reset, so a missing template leaves the present rows in place.
  if (!src) {
    engine::LogError("League2Select: " + (wnd ? wnd->name() : std::string("?")) +
                     " has no owner row template");
    return nullptr;
  }
  ScrollControlList* list = ResetOwnerList(wnd);
  if (!list) return nullptr;
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  // `count` is the size of the pool, not the number of entries, which the reset has put at zero.
  list->CreateBaseObject(src, count, init, update);
  // A copy shows once it holds an entry.
  for (const auto& row : list->GetBaseObjectList()) {
    if (row) row->gameObject()->SetActive(false);
  }
  return list;
}

void RefreshOwnerRows(ScrollControlList& list) {
  // The scroll comes first, so that the update binds the rows to the entries at the top.
  list.SetPosY_fromRate(0.0f, true, true);
  list.UpdateBaseObject(true, true);
  if (ScrollControlListBar* bar = list.GetBar()) bar->SetScale();
}

}  // namespace League2Select
