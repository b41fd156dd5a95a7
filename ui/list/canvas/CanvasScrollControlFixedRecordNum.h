// A long vertical list on the engine's screen-space scroll view shown with a small fixed pool
// of records that are moved and rebound while the user scrolls.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/components/RectTransform.h"
#include "engine/gui/LayoutElement.h"
#include "engine/gui/ScrollView.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

// Sits on the scroll view's object. Init makes "listParent" under "Viewport/Content"; its
// layout element's minimum height (rows x record height) sizes the content, so the view
// scrolls over the whole list while only the pool's records exist. Each frame a record that
// left the view's band at one end moves to the other end and is bound to the next row.
class CanvasScrollControlFixedRecordNum : public engine::Component {
 public:
  // The caller's per-record state; the list makes one per record from the caller's factory.
  class RecordClass {
   public:
    virtual ~RecordClass() = default;
  };
  using RecordClassFactory = std::function<std::unique_ptr<RecordClass>()>;

  class Record {
   public:
    // Binds a data row to a record (fills its texts and icons).
    using DelegateFunc = std::function<void(Record&, const std::any&)>;

    void Init(int id, engine::SceneObject* obj, std::unique_ptr<RecordClass> recordClass,
              DelegateFunc initCallback);
    void SetParent(engine::SceneObject* parent);
    void SetPos(float pos_x, float pos_y);
    engine::Vec2 GetPos() const;
    void InitCallback(const std::any& objectData);
    void Release();
    RecordClass* GetRecordClass() const { return _recordClass.get(); }
    engine::SceneObject* GetSceneObject() const { return _obj.get(); }
    int GetId() const { return _id; }

   private:
    int _id = 0;
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<engine::RectTransform> _rectTransform;
    std::unique_ptr<RecordClass> _recordClass;
    DelegateFunc _initCallback;
  };

  struct ScrollPosInfo {
    float _rate = 1.0f;  // vertical normalised position
    int _headIndex = 0;  // first data row shown
  };

  void Init();
  // Up to recordNum clones of the template, the i-th bound to row i; a vertical view's
  // content is sized for every row. A null template is logged and makes nothing.
  void CreateBaseObject(const engine::SceneObject* recordObjBase,
                        RecordClassFactory recordClassType, int recordNum,
                        std::vector<std::any> recordDataAllList,
                        Record::DelegateFunc recordInitCallback);
  void AddBaseObject(engine::SceneObject* recordObj, const RecordClassFactory& recordClassType,
                     const std::any* objectData, Record::DelegateFunc recordInitCallback);
  void SetupFirstRecords();
  void ResetScrollPos();
  // Records go; the top index stays (callers follow with ResetScrollPos).
  void Clear();
  std::vector<RecordClass*> GetRecordClassList() const;
  ScrollPosInfo GetScrollPosInfo() const;
  // Restores a saved position: hides the records for a frame, then rebinds from the top
  // and steps forward to the saved head row.
  engine::Routine ScrollToTargetRecordIndexCoroutine(ScrollPosInfo posInfo);

  bool IsScrollToNext() const;
  bool IsScrollToPrev() const;
  bool UpdateScrollToNext();
  bool UpdateScrollToPrev();
  bool UpdateScrollToNext(int nextIndex);

  int recordDataTopIndex() const { return _recordDataTopIndex; }
  const std::vector<std::shared_ptr<Record>>& records() const { return _recordList; }
  engine::ScrollView* scrollView() const { return _scrollRect.get(); }

  void Update() override;

 private:
  bool IsVertical() const;
  // 1 - the vertical normalised position: 0 at the top, 1 at the bottom.
  float ScrollFromTop() const;
  // a = 1 / (rows - records + 2), the share of the scroll range one row's band takes.
  float BandShare() const;
  void Recycle();
  // Moves the first record below the last one, bound to `row`.
  void RotateFirstToEnd(int row);
  int RowCount() const { return static_cast<int>(_recordDataAllList.size()); }
  int PoolSize() const { return static_cast<int>(_recordList.size()); }

  engine::ObjRef<engine::ScrollView> _scrollRect;
  engine::ObjRef<engine::SceneObject> _listParentObj;
  engine::ObjRef<engine::LayoutElement> _listParentLayoutElement;
  engine::Vec2 _recordSize;
  std::vector<std::shared_ptr<Record>> _recordList;
  std::vector<std::any> _recordDataAllList;
  int _recordDataTopIndex = 0;
};
