#pragma once

// What the two banner-list modes (past events, other stories) share: the scene manager, the
// category masters, the banner list of categories and the category chosen from it, the state of
// their set-up and screen change, and the way to the list.

#include <memory>
#include <string>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "story/select/EventList.h"
#include "story/select/ScenarioSelect2Manager.h"

namespace Scenario2 {

class AdvMasterDataHolder;

class CategoryListMode : public ModeClass,
                         public EventListObjectClass::EventListObjectClassInterface {
 public:
  bool IsInitEnd() const override { return _isInitEnd; }
  bool IsEndPrepareMainModeChange() const override { return _isEndModeChange; }
  bool IsEndModeChange() const { return _isEndModeChange; }

  ScenarioSelect2Manager* GetSceneManager() const { return _manager.get(); }
  engine::SceneObject* GetMainObject() const;
  AdvUserData* GetAdvUserData(const std::string& advId);
  AdvCategoryData* GetSelectedData() const { return _selectData; }
  EventListObjectClass* List() const { return _eventListObjCls.get(); }

 protected:
  // Takes the manager once (false for a second call or none) and marks the set-up running.
  bool TakeManager(ScenarioSelect2Manager* manager);
  // The released category rows, read.
  void LoadMasters();
  // The banner list (made at the first call) prepared and shown, then the scene's title; ends
  // early when the mode or its manager is gone.
  static engine::Routine ShowCategoryList(std::weak_ptr<CategoryListMode> weak);

  engine::ObjRef<ScenarioSelect2Manager> _manager;
  std::shared_ptr<AdvMasterDataHolder> _masters;
  bool _isInitEnd = false;
  bool _isEndModeChange = true;
  std::shared_ptr<EventListObjectClass> _eventListObjCls;
  AdvCategoryData* _selectData = nullptr;
};

}  // namespace Scenario2
