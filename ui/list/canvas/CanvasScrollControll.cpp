// Cells of the simple screen-space list: the template, adding, spacing, clearing and the
// normalised position.
#include "ui/list/canvas/CanvasScrollControll.h"

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollView.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/list/canvas/KeepLayout.h"

using engine::SceneObject;

void CanvasScrollControll::Init() {
  _content = gameObject()->Find("Viewport/Content");
  _scrollRect = gameObject()->GetComponent<engine::ScrollView>();
  if (!_content || !_scrollRect)
    engine::LogError("CanvasScrollControll on \"" + gameObject()->Path() +
                     "\": needs a ScrollView and \"Viewport/Content\"");
}

SceneObject* CanvasScrollControll::GetBaseListOneObj() {
  if (SceneObject* base = _baseListOneObj.get()) return base;
  SceneObject* base = engine::CreateObject("listOne", gameObject());
  base->SetLayer(gameObject()->layer());
  base->AddComponent<engine::RectTransform>();
  base->AddComponent<engine::LayoutElement>();
  base->SetActive(false);
  _baseListOneObj = base;
  return base;
}

void CanvasScrollControll::AddList(SceneObject* obj, float elementWidth, float elementHeight) {
  SceneObject* content = _content.get();
  if (!obj || !content) {
    engine::LogError("CanvasScrollControll::AddList: no element or no content");
    return;
  }
  SceneObject* cell = KeepLayout::Clone(GetBaseListOneObj(), content);
  if (!cell) return;
  KeepLayout::SetParent(obj, cell);
  if (auto* e = cell->GetComponent<engine::LayoutElement>()) {
    e->SetMinWidth(elementWidth);
    e->SetMinHeight(elementHeight);
  }
  _scrollObjlist.emplace_back(cell);
  cell->SetActive(true);
}

void CanvasScrollControll::SetObjSpacing(float space) {
  SceneObject* content = _content.get();
  if (auto* group = content ? content->GetComponent<engine::VerticalLayoutGroup>() : nullptr)
    group->SetSpacing(space);
}

void CanvasScrollControll::ClearList() {
  for (auto& cell : _scrollObjlist)
    if (SceneObject* obj = cell.get()) {
      obj->SetActive(false);  // out of the layout at once; the object goes at the frame end
      engine::Destroy(obj);
    }
  _scrollObjlist.clear();
}

float CanvasScrollControll::GetNormalizedScrollPosY() const {
  const engine::ScrollView* view = _scrollRect.get();
  return view ? view->verticalNormalizedPosition() : 1.0f;
}

void CanvasScrollControll::SetNormalizedScrollPosY(float normalizePosY) {
  if (engine::ScrollView* view = _scrollRect.get())
    view->SetVerticalNormalizedPosition(1.0f - normalizePosY);
}

PITCH_REGISTER_COMPONENT(CanvasScrollControll)
