#pragma once

// The banner list of story categories, three to a row, shared by the event mode (event
// categories with unread and unlockable marks) and the unclassified mode (its own choice,
// no marks). The owner answers which categories to take, whether to mark them and what a tap
// does. Banner pictures ("cmn/event_banner/NNNN.png") are loaded once per image number and
// kept on every category that shows that number.
//
// Layouts: "Prefabs/ScenarioSelect2/eventList" ("ScrollView") and its row
// "Prefabs/ScenarioSelect2/EventListElemLine" ("elem1" to "elem3", each with "_eventIcon",
// "eventUntil/_dyText_eventUntil", "grp_caution/unread", "grp_caution/notOpen", "btn_decide").

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/list/canvas/CustomScroll.h"

namespace Scenario2 {

class AdvCategoryData;
class AdvMasterDataHolder;
class ScenarioSelect2Manager;

struct EventListData {
  AdvCategoryData* _advCategoryData = nullptr;
  bool _existUnlock = false;
  bool _existNotRead = false;
};

struct ListRowData {
  std::vector<EventListData> _dataList;
};

class EventBannerObjectClass {
 public:
  class EventBannerObjectClassInterface {
   public:
    virtual ~EventBannerObjectClassInterface() = default;
    virtual void ClickCallback(AdvCategoryData* categoryData) = 0;
  };
  void Init(engine::SceneObject* mainObject, EventBannerObjectClassInterface* interfaceObj);
  void SetData(const EventListData& listData);
  void SetVisible(bool isVisible);

 private:
  engine::ObjRef<engine::SceneObject> _mainObject;
  EventBannerObjectClassInterface* _interfaceObj = nullptr;
  engine::ObjRef<engine::SceneObject> _image;
  engine::ObjRef<engine::SceneObject> _periodText;
  engine::ObjRef<engine::SceneObject> _notReadObj;
  engine::ObjRef<engine::SceneObject> _notLockObj;
  AdvCategoryData* _categoryData = nullptr;
};

class EventBannerRowListElementClass
    : public CustomScroll::ListElementClass,
      public EventBannerObjectClass::EventBannerObjectClassInterface {
 public:
  class EventBannerRowObjectClassInterface {
   public:
    virtual ~EventBannerRowObjectClassInterface() = default;
    virtual void ClickCallback(AdvCategoryData* categoryData) = 0;
  };
  explicit EventBannerRowListElementClass(EventBannerRowObjectClassInterface* interfaceObj)
      : _interfaceObj(interfaceObj) {}
  void InitListSceneObject(engine::SceneObject* obj) override;
  void SetListElemData(engine::SceneObject* obj, const std::any& data) override;
  void ClickCallback(AdvCategoryData* categoryData) override;

 private:
  EventBannerRowObjectClassInterface* _interfaceObj;
  std::array<EventBannerObjectClass, 3> _objClsList;
};

class EventListObjectClass
    : public CustomScroll::CustomScrollInterface,
      public EventBannerRowListElementClass::EventBannerRowObjectClassInterface,
      public std::enable_shared_from_this<EventListObjectClass> {
 public:
  class EventListObjectClassInterface {
   public:
    virtual ~EventListObjectClassInterface() = default;
    virtual bool IsShowMarkObj() = 0;
    virtual bool IsChooseCategory(const AdvCategoryData& categoryData) = 0;
    virtual void ClickCallback(AdvCategoryData* categoryData) = 0;
  };
  static constexpr const char* LIST_TEMPLATE = "Prefabs/ScenarioSelect2/eventList";
  static constexpr const char* ROW_TEMPLATE = "Prefabs/ScenarioSelect2/EventListElemLine";
  static constexpr const char* BANNER_PATH = "event_banner/%04d.png";
  static constexpr int ROW_POOL = 6;
  static constexpr std::size_t ROW_NUM = 3;

  // Waits for the list's set-up, prepares its rows and shows them.
  static engine::Routine PrepareAndShow(std::shared_ptr<EventListObjectClass> list);

  void Init(ScenarioSelect2Manager* manager, EventListObjectClassInterface* owner);
  bool IsInitEnd() const { return _isInitEnd; }
  void PrepareData();
  bool IsEndPrepare();
  void UpdateList();
  void UpdateScene() { UpdateList(); }
  void SetVisible(bool isVisible);
  void UpdateAfterUnlockScenario(int32_t mainCategory);

  std::unique_ptr<CustomScroll::ListElementClass> CreateListElementClass() override;
  void ClickCallback(AdvCategoryData* categoryData) override;

  const std::vector<ListRowData>& Rows() const { return _rowDataList; }
  CustomScroll* Scroll() const { return _customScroll.get(); }
  engine::SceneObject* MainObject() const { return _mainObject.get(); }

 private:
  static engine::Routine InitCoutinue(std::weak_ptr<EventListObjectClass> weak);
  void SetMarks(EventListData& entry);
  void RequestBanner(int32_t imgNumber);

  engine::ObjRef<ScenarioSelect2Manager> _manager;
  EventListObjectClassInterface* _owner = nullptr;
  std::shared_ptr<AdvMasterDataHolder> _masters;
  engine::ObjRef<engine::SceneObject> _mainObject;
  engine::ObjRef<engine::SceneObject> _oneListElemObject;
  engine::ObjRef<CustomScroll> _customScroll;
  bool _isInitEnd = false;
  bool _isListSet = false;
  bool _isPreprareData = false;
  bool _isInitStarted = false;
  std::vector<ListRowData> _rowDataList;
};

}  // namespace Scenario2
