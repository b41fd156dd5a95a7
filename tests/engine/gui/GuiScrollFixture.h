// A screen-space scroll view built in code for the scroll view, layout and list tests.
#pragma once

#include <string>

#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ContentSizeFitter.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollView.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace guitest {

struct ScrollViewTree {
  engine::SceneObject* canvas = nullptr;
  engine::ScrollView* view = nullptr;
  engine::RectTransform* viewport = nullptr;
  engine::RectTransform* content = nullptr;
};

inline engine::RectTransform* MakeRect(const std::string& name, engine::SceneObject* parent,
                                       engine::Vec2 anchor_min, engine::Vec2 anchor_max,
                                       engine::Vec2 pivot, engine::Vec2 size_delta) {
  auto* rt = engine::CreateObject(name, parent)->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin(anchor_min);
  rt->SetAnchorMax(anchor_max);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size_delta);
  rt->SetAnchoredPosition({0.0f, 0.0f});
  return rt;
}

// A canvas laid out in design px (scale 0.01, centred on the layout's middle) holding a
// vertical scroll view of `size` px with a collider over it, a "Viewport" filling it and a
// "Viewport/Content" anchored along its top edge; with `stacked` the content stacks its
// children and grows with them.
inline ScrollViewTree MakeScrollViewTree(engine::Vec2 size, bool stacked) {
  ScrollViewTree t;
  t.canvas = engine::CreateObject("Canvas");
  t.canvas->AddComponent<engine::Canvas>();
  t.canvas->SetLocalScale({0.01f, 0.01f, 1.0f});
  engine::SceneObject* view = engine::CreateObject("List", t.canvas);
  auto* rt = view->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta(size);
  view->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  t.viewport = MakeRect("Viewport", view, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  t.content = MakeRect("Content", t.viewport->gameObject(), {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0});
  if (stacked) {
    t.content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    t.content->gameObject()->AddComponent<engine::ContentSizeFitter>();
  }
  t.view = view->AddComponent<engine::ScrollView>();
  return t;
}

// A row of a given height for a stacked content.
inline engine::RectTransform* AddRow(engine::RectTransform* content, float height,
                                     const std::string& name = "Row") {
  engine::RectTransform* row =
      MakeRect(name, content->gameObject(), {0, 1}, {0, 1}, {0.5f, 0.5f}, {100.0f, height});
  row->gameObject()->AddComponent<engine::LayoutElement>()->SetMinHeight(height);
  return row;
}

}  // namespace guitest
