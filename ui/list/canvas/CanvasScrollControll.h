// The simple screen-space list: one cell per element in the scroll view's content, stacked by
// the content's vertical layout group.
#pragma once

#include <vector>

#include "engine/gui/ScrollView.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// Sits on the scroll view's object; the content ("Viewport/Content") carries the vertical
// layout group (and usually a size fitter), so the cells stack and the content grows.
class CanvasScrollControll : public engine::Component {
 public:
  void Init();
  // The cell template "listOne" (an inactive object with a layout element), made on first use.
  engine::SceneObject* GetBaseListOneObj();
  // A new cell under the content holding `obj`, sized to the element; null `obj` is logged.
  void AddList(engine::SceneObject* obj, float elementWidth, float elementHeight);
  void SetObjSpacing(float space);
  void ClearList();
  int GetListCount() const { return static_cast<int>(_scrollObjlist.size()); }
  // 1 at the top, 0 at the bottom (the engine's reading).
  float GetNormalizedScrollPosY() const;
  // The distance from the top: 0 top, 1 bottom (the opposite of the getter).
  void SetNormalizedScrollPosY(float normalizePosY);

 private:
  engine::ObjRef<engine::SceneObject> _content;
  engine::ObjRef<engine::ScrollView> _scrollRect;
  engine::ObjRef<engine::SceneObject> _baseListOneObj;
  std::vector<engine::ObjRef<engine::SceneObject>> _scrollObjlist;
};
