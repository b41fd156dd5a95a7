/*
 * Fills a result pop-up with one row per object and keeps the rows for the next Init. Slots
 * without a row get a new one, the rows in use are added to the scroll list and handed to a filler
 * shared by all instances, and surplus rows are hidden. The filler has to be set before Init,
 * which is where rows are filled. Init ends by closing the window, so showing it is left to the
 * caller.
 */
#include "startup/splash/TutorialScenarioResult.h"

#include "data/object/ObjectData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/list/ScrollControlListCamera.h"

PITCH_REGISTER_COMPONENT(TutorialScenarioResult)

namespace {

TutorialScenarioResult::RowFiller& Filler() {
  // A static inside the function is built on first use, so the filler can be set at any point of
  // program start-up.
  static TutorialScenarioResult::RowFiller filler;
  return filler;
}

}  // namespace

void TutorialScenarioResult::SetRowFiller(RowFiller filler) {
  Filler() = std::move(filler);
}

void TutorialScenarioResult::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  _camera_path = reader.GetString("listCamera", _camera_path);
}

void TutorialScenarioResult::Awake() {
  ConfirmBase::Awake();
  if (engine::SceneObject* camera =
          _camera_path.empty() ? nullptr : gameObject()->Find(_camera_path))
    _scroll_list_camera = camera->GetComponent<ScrollControlListCamera>();
}

int TutorialScenarioResult::GetContentNum() const {
  const ScrollControlList* list = GetScrollList();
  // Without a scroll list the answer is the number of rows the last Init set up.
  return list ? list->GetNum() : _count;
}

void TutorialScenarioResult::Init(
    const std::vector<std::shared_ptr<GameLib::ObjectData>>& objects) {
  ScrollControlList* list = GetScrollList();
  if (list) {
    // The list's count starts again from zero because reused rows are added again below, just like
    // new ones.
    list->SetNum(0);
    if (_scroll_list_camera) _scroll_list_camera->SetTarget(list);
  }
  _count = 0;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Row i belongs to object i, so a slot whose row is gone is refilled in place. With 3 rows
    // kept and 5 objects, only rows 3 and 4 are created.
    if (i >= _create_list.size() || !_create_list[i]) {
      engine::SceneObject* parent = list ? list->gameObject() : gameObject();
      engine::SceneObject* row = engine::Instantiate(kRowTemplate, parent);
      if (!row) {
        engine::LogError(std::string("TutorialScenarioResult: no row template ") + kRowTemplate);
        break;
      }
      if (i < _create_list.size())
        _create_list[i] = row;
      else
        _create_list.emplace_back(row);
    }
    engine::SceneObject* row = _create_list[i].get();
    row->SetActive(true);
    if (list) {
      list->SetObjectParam(row, static_cast<int>(i));
      list->AddNum(row);
    }
    if (objects[i] && Filler()) Filler()(row, *objects[i]);
    ++_count;
  }
  // Rows left from a longer earlier list are hidden, not destroyed: after 5 objects, an Init with
  // 2 hides rows 2 to 4.
  for (size_t i = objects.size(); i < _create_list.size(); ++i)
    if (_create_list[i]) _create_list[i]->SetActive(false);
  // The bar is scaled after the loop, once the rows have been added to the list.
  if (list)
    if (ScrollControlListBar* bar = list->GetBar()) bar->SetScale();
  Off();
}
