#include "league/select/windows/OwnerListRows.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

namespace League2Select {

ScrollControlList* RebuildOwnerRows(engine::SceneObject* wnd, engine::SceneObject* src,
                                    size_t count,
                                    const std::function<void(engine::SceneObject*, size_t)>& fill) {
  engine::SceneObject* camera_obj = wnd ? wnd->Find("right/OwnerList/List Camera") : nullptr;
  engine::SceneObject* list_obj = wnd ? wnd->Find("right/OwnerList/Owner/List/List") : nullptr;
  if (!camera_obj || !list_obj) {
    engine::LogError("League2Select: " + (wnd ? wnd->name() : std::string("?")) +
                     " has no owner list");
    return nullptr;
  }
  auto* camera = camera_obj->GetOrAddComponent<ScrollControlListCamera>();
  // The old rows go at the end of the frame; they are detached first so that the new rows
  // are the only children the list lays out.
  for (engine::SceneObject* child : list_obj->children()) child->SetActive(false);
  Common::DeleteChildAll(list_obj);
  auto* list = list_obj->GetOrAddComponent<ScrollControlList>();
  list->SetParent(list_obj);
  list->ResetDefaultPos();
  camera->SetTarget(list);
  list->SetCamera(camera);
  list->SetNum(0);
  for (size_t i = 0; src && i < count; ++i) {
    engine::SceneObject* copy = engine::Instantiate(src, list_obj);
    copy->SetActive(true);
    list->SetObjectParam(copy, list->GetNum());
    list->AddNum(copy, -1.0f, -1.0f);
    fill(copy, i);
  }
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
  return list;
}

}  // namespace League2Select
