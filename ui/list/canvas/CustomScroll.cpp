// The pooled list's set-up, content sizing, head-row placement and per-frame follow-up.
#include "ui/list/canvas/CustomScroll.h"

#include <cmath>

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ScrollView.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/list/canvas/KeepLayout.h"

using engine::SceneObject;

void CustomScroll::Init(CustomScrollInterface* interfaceCls) {
  _interface = interfaceCls;
  _scrollRect = gameObject()->GetComponent<engine::ScrollView>();
  if (!_scrollRect || !_scrollRect->content())
    engine::LogError("CustomScroll on \"" + gameObject()->Path() +
                     "\": needs a ScrollView with content");
  _prevPosY = 0;
  _drawHeadElemIndex = 0;
}

void CustomScroll::SetMargins(int left, int right, int top, int bottom) {
  _leftMargin = left;
  _rightMargin = right;
  _topMargin = top;
  _bottomMargin = bottom;
}

engine::RectTransform* CustomScroll::Content() const {
  const engine::ScrollView* view = _scrollRect.get();
  return view ? view->content() : nullptr;
}

int CustomScroll::ContentY() const {
  const engine::RectTransform* content = Content();
  return content ? static_cast<int>(content->anchoredPosition().y) : 0;
}

void CustomScroll::SetContentY(float y) {
  if (engine::RectTransform* content = Content())
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
}

void CustomScroll::AddElemObject(const SceneObject* originalElemObject, int num) {
  engine::RectTransform* content = Content();
  if (!originalElemObject || !content) {
    engine::LogError("CustomScroll::AddElemObject: no template or no content");
    return;
  }
  for (int i = 0; i < num; ++i) {
    SceneObject* obj = KeepLayout::Clone(originalElemObject, content->gameObject());
    if (obj) _elemList.push_back(GetElement(obj, false));
  }
}

CustomScroll::ListElement CustomScroll::GetElement(SceneObject* obj, bool /*isObjectDestory*/) {
  ListElement elem;
  elem._sceneObject = obj;
  elem._elemCls = _interface ? _interface->CreateListElementClass() : nullptr;
  elem._rectTransform = obj->GetComponent<engine::RectTransform>();
  if (const engine::RectTransform* rt = elem._rectTransform.get())
    elem._isStretch = rt->anchorMin().x == 0.0f && rt->anchorMax().x == 1.0f;
  if (elem._elemCls) elem._elemCls->InitListSceneObject(obj);
  return elem;
}

int CustomScroll::Step() const {
  if (_elemList.empty()) return _intervalY;
  const engine::RectTransform* rt = _elemList.front()._rectTransform.get();
  return _intervalY + (rt ? static_cast<int>(rt->size().y) : 0);
}

void CustomScroll::SetData(std::vector<std::any> dataList) {
  _dataList = std::move(dataList);
  engine::RectTransform* content = Content();
  if (!content) return;
  const int rows = static_cast<int>(_dataList.size());
  const float height = static_cast<float>(_topMargin + _bottomMargin + rows * Step() - _intervalY);
  const engine::Vec2 size = content->size();
  const engine::Vec2 delta = content->sizeDelta();
  content->SetSizeDelta({delta.x, delta.y + height - size.y});
}

void CustomScroll::SetupEnd() {
  UpdateListElement(true);
  _isSetupEnd = true;
}

void CustomScroll::ResetScrollPosPrivate() {
  _drawHeadElemIndex = 0;
  _prevPosY = 0;
}

void CustomScroll::ResetScrollPos() {
  ResetScrollPosPrivate();
  UpdateListElement(true);
}

void CustomScroll::SetScrollPosByHeadIndex(int headElemIndex) {
  if (engine::ScrollView* view = _scrollRect.get()) view->StopMovement();
  _drawHeadElemIndex = headElemIndex;
  UpdateListElement(true);
}

CustomScroll::ScrollPosInfo CustomScroll::GetScrollPos() const {
  return ScrollPosInfo{ContentY()};
}

void CustomScroll::SetScrollPos(const ScrollPosInfo& posInfo) {
  if (engine::ScrollView* view = _scrollRect.get()) view->StopMovement();
  _drawHeadElemIndex = CalcDrawHeadIndex(posInfo._posY);
  _prevPosY = posInfo._posY;
  SetContentY(static_cast<float>(posInfo._posY));
  UpdateListElement(false);
}

int CustomScroll::CalcDrawHeadIndex(int posY) const {
  const int step = Step();
  return step == 0 ? 0 : (posY - _topMargin) / step;
}

void CustomScroll::Reset() {
  for (ListElement& elem : _elemList)
    if (SceneObject* obj = elem._sceneObject.get()) {
      obj->SetActive(false);
      engine::Destroy(obj);
    }
  _elemList.clear();
  _isSetupEnd = false;
  _dataList.clear();
  _drawHeadElemIndex = 0;
  _prevPosY = 0;
}

CustomScroll::IntVector2 CustomScroll::GetElementAdjustPos(const engine::RectTransform& rectTrans) {
  const engine::Vec2 pivot = rectTrans.pivot();
  const engine::Vec2 size = rectTrans.size();
  // Halves go to the even number (the default rounding mode).
  return IntVector2{static_cast<int>(std::lrint(pivot.x * size.x)),
                    static_cast<int>(std::lrint(pivot.y * size.y))};
}

void CustomScroll::UpdateListElement(bool isSetContentObject) {
  engine::RectTransform* content = Content();
  if (!content) return;
  if (isSetContentObject) {
    const int y = _drawHeadElemIndex * Step();
    SetContentY(static_cast<float>(y));
    _prevPosY = y;
  }
  const engine::Rect area = content->rect();
  const int rows = static_cast<int>(_dataList.size());
  for (size_t i = 0; i < _elemList.size(); ++i) {
    ListElement& elem = _elemList[i];
    SceneObject* obj = elem._sceneObject.get();
    engine::RectTransform* rt = elem._rectTransform.get();
    if (!obj || !rt) continue;
    const int row = _drawHeadElemIndex + static_cast<int>(i);
    // Placed from the content's top-left corner; the element's own anchors stay.
    const IntVector2 adjust = GetElementAdjustPos(*rt);
    const int own_step = _intervalY + static_cast<int>(rt->size().y);
    const float x = static_cast<float>(_leftMargin + adjust._x);
    const float y = -static_cast<float>(adjust._y + _topMargin + row * own_step);
    const engine::Vec3 local = obj->localPosition();
    obj->SetLocalPosition({area.xMin() + x, area.yMax() + y, local.z});
    if (elem._isStretch) {
      rt->SetOffsetMax({-static_cast<float>(_rightMargin), rt->offsetMax().y});
      rt->SetOffsetMin({static_cast<float>(_leftMargin), rt->offsetMin().y});
    }
    if (row < 0 || row >= rows) {
      obj->SetActive(false);
      elem._dataIndex = -1;
      continue;
    }
    elem._dataIndex = row;
    if (elem._elemCls) elem._elemCls->SetListElemData(obj, _dataList[static_cast<size_t>(row)]);
    obj->SetActive(true);
  }
}

void CustomScroll::Update() {
  if (!_isSetupEnd) return;
  const int y = ContentY();
  if (y == _prevPosY) return;
  const int head = CalcDrawHeadIndex(y);
  if (head != _drawHeadElemIndex) {
    _drawHeadElemIndex = head;
    UpdateListElement(false);
  }
  _prevPosY = y;
}

void CustomScroll::ReadProperties(const engine::PropertyReader& reader) {
  _leftMargin = reader.GetInt("leftMargin", _leftMargin);
  _rightMargin = reader.GetInt("rightMargin", _rightMargin);
  _topMargin = reader.GetInt("topMargin", _topMargin);
  _bottomMargin = reader.GetInt("bottomMargin", _bottomMargin);
  _intervalY = reader.GetInt("intervalY", _intervalY);
}

PITCH_REGISTER_COMPONENT(CustomScroll)
