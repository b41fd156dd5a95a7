// The fixed record pool: making, binding and rotating records as the scroll view moves, and
// restoring a saved position.
#include "ui/list/canvas/CanvasScrollControlFixedRecordNum.h"

#include <algorithm>

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/ScrollView.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/list/canvas/KeepLayout.h"

using engine::SceneObject;

void CanvasScrollControlFixedRecordNum::Record::Init(int id, SceneObject* obj,
                                                     std::unique_ptr<RecordClass> recordClass,
                                                     DelegateFunc initCallback) {
  _id = id;
  _obj = obj;
  _rectTransform = obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
  _recordClass = std::move(recordClass);
  _initCallback = std::move(initCallback);
}

void CanvasScrollControlFixedRecordNum::Record::SetParent(SceneObject* parent) {
  if (SceneObject* obj = _obj.get()) KeepLayout::SetParent(obj, parent);
}

void CanvasScrollControlFixedRecordNum::Record::SetPos(float pos_x, float pos_y) {
  if (engine::RectTransform* rt = _rectTransform.get()) rt->SetAnchoredPosition({pos_x, pos_y});
}

engine::Vec2 CanvasScrollControlFixedRecordNum::Record::GetPos() const {
  const engine::RectTransform* rt = _rectTransform.get();
  return rt ? rt->anchoredPosition() : engine::Vec2{};
}

void CanvasScrollControlFixedRecordNum::Record::InitCallback(const std::any& objectData) {
  if (_initCallback) _initCallback(*this, objectData);
}

void CanvasScrollControlFixedRecordNum::Record::Release() {
  if (SceneObject* obj = _obj.get()) {
    obj->SetActive(false);
    engine::Destroy(obj);
  }
}

void CanvasScrollControlFixedRecordNum::Init() {
  _scrollRect = gameObject()->GetComponent<engine::ScrollView>();
  SceneObject* content = gameObject()->Find("Viewport/Content");
  if (!_scrollRect || !content) {
    engine::LogError("CanvasScrollControlFixedRecordNum on \"" + gameObject()->Path() +
                     "\": needs a ScrollView and \"Viewport/Content\"");
    return;
  }
  SceneObject* parent = engine::CreateObject("listParent", content);
  parent->SetLayer(content->layer());
  auto* rt = parent->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin({0.0f, 1.0f});
  rt->SetAnchorMax({1.0f, 1.0f});
  rt->SetPivot({0.5f, 1.0f});
  rt->SetSizeDelta({0.0f, 0.0f});
  _listParentObj = parent;
  _listParentLayoutElement = parent->AddComponent<engine::LayoutElement>();
}

bool CanvasScrollControlFixedRecordNum::IsVertical() const {
  const engine::ScrollView* view = _scrollRect.get();
  return view && view->vertical();
}

void CanvasScrollControlFixedRecordNum::CreateBaseObject(const SceneObject* recordObjBase,
                                                         RecordClassFactory recordClassType,
                                                         int recordNum,
                                                         std::vector<std::any> recordDataAllList,
                                                         Record::DelegateFunc recordInitCallback) {
  if (!recordObjBase) {
    engine::LogError("CanvasScrollControlFixedRecordNum::CreateBaseObject: no record template");
    return;
  }
  if (const auto* rt = recordObjBase->GetComponent<engine::RectTransform>())
    _recordSize = rt->size();
  _recordDataAllList = std::move(recordDataAllList);
  const int count = std::min(std::max(recordNum, 0), RowCount());
  for (int i = 0; i < count; ++i) {
    SceneObject* clone = KeepLayout::Clone(recordObjBase, _listParentObj.get());
    AddBaseObject(clone, recordClassType, &_recordDataAllList[static_cast<size_t>(i)],
                  recordInitCallback);
  }
  if (IsVertical())
    if (engine::LayoutElement* e = _listParentLayoutElement.get())
      e->SetMinHeight(static_cast<float>(RowCount()) * _recordSize.y);
}

void CanvasScrollControlFixedRecordNum::AddBaseObject(SceneObject* recordObj,
                                                      const RecordClassFactory& recordClassType,
                                                      const std::any* objectData,
                                                      Record::DelegateFunc recordInitCallback) {
  if (!recordObj) return;
  auto record = std::make_shared<Record>();
  record->Init(PoolSize(), recordObj, recordClassType ? recordClassType() : nullptr,
               std::move(recordInitCallback));
  record->SetParent(_listParentObj.get());
  const float y = IsVertical() ? -_recordSize.y * static_cast<float>(PoolSize()) : 0.0f;
  record->SetPos(0.0f, y);
  recordObj->SetActive(true);
  if (objectData) record->InitCallback(*objectData);
  _recordList.push_back(std::move(record));
}

void CanvasScrollControlFixedRecordNum::SetupFirstRecords() {
  ResetScrollPos();
  const int count = std::min(PoolSize(), RowCount());
  for (int i = 0; i < count; ++i) {
    Record& record = *_recordList[static_cast<size_t>(i)];
    record.SetParent(_listParentObj.get());
    record.SetPos(0.0f, -static_cast<float>(i) * _recordSize.y);
    record.InitCallback(_recordDataAllList[static_cast<size_t>(i)]);
  }
}

void CanvasScrollControlFixedRecordNum::ResetScrollPos() {
  _recordDataTopIndex = 0;
  if (IsVertical()) _scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void CanvasScrollControlFixedRecordNum::Clear() {
  for (auto& record : _recordList) record->Release();
  _recordList.clear();
  _recordDataAllList.clear();
}

std::vector<CanvasScrollControlFixedRecordNum::RecordClass*>
CanvasScrollControlFixedRecordNum::GetRecordClassList() const {
  std::vector<RecordClass*> out;
  for (const auto& record : _recordList) out.push_back(record->GetRecordClass());
  return out;
}

CanvasScrollControlFixedRecordNum::ScrollPosInfo
CanvasScrollControlFixedRecordNum::GetScrollPosInfo() const {
  const engine::ScrollView* view = _scrollRect.get();
  return ScrollPosInfo{view ? view->verticalNormalizedPosition() : 1.0f, _recordDataTopIndex};
}

float CanvasScrollControlFixedRecordNum::ScrollFromTop() const {
  return 1.0f - _scrollRect->verticalNormalizedPosition();
}

float CanvasScrollControlFixedRecordNum::BandShare() const {
  return 1.0f / static_cast<float>(RowCount() - PoolSize() + 2);
}

bool CanvasScrollControlFixedRecordNum::IsScrollToNext() const {
  if (PoolSize() >= RowCount() || !IsVertical()) return false;
  const float position = _scrollRect->verticalNormalizedPosition();
  const float a = BandShare();
  return position < 1.0f &&
         a * static_cast<float>(_recordDataTopIndex + 1) + 1.1f * a < ScrollFromTop();
}

bool CanvasScrollControlFixedRecordNum::IsScrollToPrev() const {
  if (PoolSize() >= RowCount() || !IsVertical()) return false;
  const float position = _scrollRect->verticalNormalizedPosition();
  const float a = BandShare();
  return position > 0.0f &&
         ScrollFromTop() < a * static_cast<float>(_recordDataTopIndex + 1) - 1.1f * a;
}

void CanvasScrollControlFixedRecordNum::RotateFirstToEnd(int row) {
  std::shared_ptr<Record> first = std::move(_recordList.front());
  const engine::Vec2 last = _recordList.back()->GetPos();
  _recordList.erase(_recordList.begin());
  first->InitCallback(_recordDataAllList[static_cast<size_t>(row)]);
  first->SetPos(last.x, last.y - _recordSize.y);
  _recordList.push_back(std::move(first));
}

bool CanvasScrollControlFixedRecordNum::UpdateScrollToNext() {
  if (_recordList.empty() || _recordDataTopIndex + PoolSize() >= RowCount()) return false;
  const int old_top = _recordDataTopIndex++;
  RotateFirstToEnd(old_top + PoolSize());
  return true;
}

bool CanvasScrollControlFixedRecordNum::UpdateScrollToNext(int nextIndex) {
  if (_recordList.empty() || nextIndex < 0 || nextIndex + PoolSize() >= RowCount()) return false;
  RotateFirstToEnd(nextIndex + PoolSize());
  return true;
}

bool CanvasScrollControlFixedRecordNum::UpdateScrollToPrev() {
  if (_recordList.empty() || _recordDataTopIndex < 1) return false;
  const int old_top = _recordDataTopIndex--;
  std::shared_ptr<Record> last = std::move(_recordList.back());
  const engine::Vec2 first = _recordList.front()->GetPos();
  _recordList.pop_back();
  last->InitCallback(_recordDataAllList[static_cast<size_t>(old_top - 1)]);
  last->SetPos(first.x, first.y + _recordSize.y);
  _recordList.insert(_recordList.begin(), std::move(last));
  return true;
}

void CanvasScrollControlFixedRecordNum::Recycle() {
  if (!_scrollRect) return;
  if (IsScrollToNext()) {
    while (IsScrollToNext() && UpdateScrollToNext()) {
    }
  } else if (IsScrollToPrev()) {
    while (IsScrollToPrev() && UpdateScrollToPrev()) {
    }
  }
}

void CanvasScrollControlFixedRecordNum::Update() {
  Recycle();
}

engine::Routine CanvasScrollControlFixedRecordNum::ScrollToTargetRecordIndexCoroutine(
    ScrollPosInfo posInfo) {
  for (auto& record : _recordList)
    if (SceneObject* obj = record->GetSceneObject()) obj->SetActive(false);
  co_await engine::NextFrame{};
  for (auto& record : _recordList)
    if (SceneObject* obj = record->GetSceneObject()) obj->SetActive(true);
  SetupFirstRecords();
  // A saved head beyond today's rows (the list got shorter) ends at the last full page.
  const int head = std::clamp(posInfo._headIndex, 0, std::max(0, RowCount() - PoolSize()));
  _recordDataTopIndex = head;
  if (engine::ScrollView* view = _scrollRect.get())
    view->SetVerticalNormalizedPosition(posInfo._rate);
  for (int i = 0; i < head; ++i)
    if (!UpdateScrollToNext(i)) break;
  Recycle();
}

PITCH_REGISTER_COMPONENT(CanvasScrollControlFixedRecordNum)
