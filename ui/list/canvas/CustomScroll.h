// The pooled vertical screen-space list: the content sized for every row, a small pool of
// elements placed and bound from the first visible row, which follows the content's position.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ScrollView.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// Sits on the scroll view's object; elements are children of its content. Positions are
// whole pixels of the content's rectangle. The per-frame update runs between SetupEnd and
// Reset: when the content's y moved to another head row the pool is laid out again.
//
// Template properties: "leftMargin", "rightMargin", "topMargin", "bottomMargin",
// "intervalY" (default 5).
class CustomScroll : public engine::Component {
 public:
  // The per-element class of a screen: made once per element, binds rows to it.
  class ListElementClass {
   public:
    virtual ~ListElementClass() = default;
    virtual void InitListSceneObject(engine::SceneObject* obj) = 0;
    virtual void SetListElemData(engine::SceneObject* obj, const std::any& data) = 0;
  };
  class CustomScrollInterface {
   public:
    virtual ~CustomScrollInterface() = default;
    virtual std::unique_ptr<ListElementClass> CreateListElementClass() = 0;
  };
  struct ListElement {
    std::shared_ptr<ListElementClass> _elemCls;
    engine::ObjRef<engine::SceneObject> _sceneObject;
    engine::ObjRef<engine::RectTransform> _rectTransform;
    int _dataIndex = -1;
    bool _isStretch = false;
  };
  struct ScrollPosInfo {
    int _posY = 0;
  };
  struct IntVector2 {
    int _x = 0;
    int _y = 0;
  };

  // The interface must outlive the list's set-up (the screen owning both).
  void Init(CustomScrollInterface* interfaceCls);
  void AddElemObject(const engine::SceneObject* originalElemObject, int num);
  ListElement GetElement(engine::SceneObject* obj, bool isObjectDestory);
  void SetData(std::vector<std::any> dataList);
  void SetupEnd();
  void UpdateList() { UpdateListElement(false); }
  void ResetScrollPos();
  void ResetScrollPosPrivate();
  void SetScrollPosByHeadIndex(int headElemIndex);
  ScrollPosInfo GetScrollPos() const;
  void SetScrollPos(const ScrollPosInfo& posInfo);
  int CalcDrawHeadIndex(int posY) const;
  void Reset();
  static IntVector2 GetElementAdjustPos(const engine::RectTransform& rectTrans);
  void UpdateListElement(bool isSetContentObject);

  void SetMargins(int left, int right, int top, int bottom);
  void SetIntervalY(int interval) { _intervalY = interval; }
  int drawHeadElemIndex() const { return _drawHeadElemIndex; }
  const std::vector<ListElement>& elements() const { return _elemList; }

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  // The row step: the gap plus the first element's height, whole pixels.
  int Step() const;
  engine::RectTransform* Content() const;
  int ContentY() const;
  void SetContentY(float y);

  int _leftMargin = 0;
  int _rightMargin = 0;
  int _topMargin = 0;
  int _bottomMargin = 0;
  int _intervalY = 5;
  CustomScrollInterface* _interface = nullptr;
  bool _isSetupEnd = false;
  int _prevPosY = -1;
  engine::ObjRef<engine::ScrollView> _scrollRect;
  int _drawHeadElemIndex = -1;
  std::vector<std::any> _dataList;
  std::vector<ListElement> _elemList;
};
