#pragma once

// The list mode "Player": the heroines of the user's cards, five icons to a row, each with a
// badge of her unread readable scenarios; sorted and filtered by the shared sort and filter
// engine (place Scenario, newest costume first by default) and narrowed to heroines with
// unread scenarios (on at first). A tap opens the character screen of her card on its
// scenario tab. Arrow visits keep the list, its sort and the only-unread setting.
//
// Layouts: "Prefabs/ScenarioSelect2/charaList" ("ScrollView", "grp_buttons" with "btn_unread"
// and its "check", "txtSpace/_dyText_filterByChara", "btn_filterByChara", "btn_reset") and its
// row "Prefabs/ScenarioSelect2/CharaListRow" ("charaIcon1" to "charaIcon5", each a button with
// "_charaIcon", "unread/_unreadCount", "_dyText_charaName").

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "sortfilter/SortFilterController.h"
#include "story/select/ScenarioSelect2Manager.h"
#include "ui/list/canvas/CustomScroll.h"

namespace StdChara {
class CharaDataEx;
}

namespace Scenario2 {

class CharaScenarioModeClass;
using CardPtr = std::shared_ptr<StdChara::CharaDataEx>;

struct CharaListRowData {
  std::vector<CardPtr> _charaList;
};

class CharaIconObjectClass {
 public:
  class CharaIconObjectClassInterface {
   public:
    virtual ~CharaIconObjectClassInterface() = default;
    virtual void ClickCallback(int32_t charaId) = 0;
  };
  void Init(engine::SceneObject* obj, ScenarioSelect2Manager* manager,
            CharaIconObjectClassInterface* interfaceObj);
  void SetData(const CardPtr& card);
  void OnClick();
  void SetVisible(bool visible);

 private:
  engine::ObjRef<engine::SceneObject> _mainObject;
  engine::ObjRef<ScenarioSelect2Manager> _manager;
  CharaIconObjectClassInterface* _interfaceObj = nullptr;
  CardPtr _charaData;
};

class CharaListRowListElementClass : public CustomScroll::ListElementClass,
                                     public CharaIconObjectClass::CharaIconObjectClassInterface {
 public:
  using CharaListRowListElementClassInterface = CharaIconObjectClass::CharaIconObjectClassInterface;
  CharaListRowListElementClass(ScenarioSelect2Manager* manager,
                               CharaListRowListElementClassInterface* interfaceObj)
      : _manager(manager), _interfaceObj(interfaceObj) {}
  void InitListSceneObject(engine::SceneObject* obj) override;
  void SetListElemData(engine::SceneObject* obj, const std::any& data) override;
  void ClickCallback(int32_t charaId) override;

 private:
  engine::ObjRef<ScenarioSelect2Manager> _manager;
  CharaListRowListElementClassInterface* _interfaceObj;
  std::array<CharaIconObjectClass, 5> _charaIconObjectClsList;
};

class CharaList : public CustomScroll::CustomScrollInterface,
                  public CharaIconObjectClass::CharaIconObjectClassInterface,
                  public std::enable_shared_from_this<CharaList> {
 public:
  static constexpr std::size_t LIST_ROW_NUM = 5;
  static constexpr int ROW_POOL = 6;
  static constexpr const char* LIST_TEMPLATE = "Prefabs/ScenarioSelect2/charaList";
  static constexpr const char* ROW_TEMPLATE = "Prefabs/ScenarioSelect2/CharaListRow";
  // The character screen's scenario tab.
  static constexpr int32_t CHARA_MENU_SCENARIO = 3;

  void Init(CharaScenarioModeClass* parent);
  bool IsInitEnd() const { return _isInitEnd; }
  void PrepareData();
  bool IsEndPrepare() const;
  void UpdateList();
  void UpdateScene() { UpdateList(); }
  void SetVisible(bool visible);
  void makeCharaDataListForDisplay(const std::vector<CardPtr>& cards);
  void SortCallback(const SortFilter::ObjectList& sorted);
  void OnCheckOnlyUnread();
  void OnResetSort();

  std::unique_ptr<CustomScroll::ListElementClass> CreateListElementClass() override;
  void ClickCallback(int32_t charaId) override;

  const std::vector<CharaListRowData>& Rows() const { return _displayList; }
  const std::vector<CardPtr>& Sorted() const { return _sortFileterCharaList; }
  bool IsOnlyUnread() const { return _isOnlyUnread; }
  SortFilter::SortFilterController& Sorter() { return _sortFilterController; }
  engine::SceneObject* MainObject() const { return _mainObject.get(); }

 private:
  static engine::Routine InitRoutine(std::weak_ptr<CharaList> weak);
  // Sort and filter set up anew on the owned cards: default sort, no filters.
  void SetupSort();
  void Keep(const SortFilter::ObjectList& sorted);
  ScenarioSelect2Manager* Manager() const;

  engine::ObjRef<engine::SceneObject> _mainObject;
  CharaScenarioModeClass* _parentCls = nullptr;
  bool _isInitStarted = false;
  bool _isInitEnd = false;
  std::vector<CardPtr> _sortFileterCharaList;
  std::vector<CharaListRowData> _displayList;
  engine::ObjRef<engine::SceneObject> _oneListElemObject;
  engine::ObjRef<CustomScroll> _customScroll;
  bool _isOnlyUnread = true;
  SortFilter::SortFilterController _sortFilterController;
};

class CharaScenarioModeClass : public ModeClass,
                               public std::enable_shared_from_this<CharaScenarioModeClass> {
 public:
  void Init(ScenarioSelect2Manager* manager) override;
  bool IsInitEnd() const override { return _isInitEnd; }
  void OnMainModeChange() override;
  bool IsEndPrepareMainModeChange() const override { return true; }
  void SetVisible(bool isShow) override;

  ScenarioSelect2Manager* GetSceneManager() const { return _manager.get(); }
  engine::SceneObject* GetMainObject() const;
  CharaList* List() const { return _charaList.get(); }

 private:
  static engine::Routine InitRoutine(std::weak_ptr<CharaScenarioModeClass> weak);

  engine::ObjRef<ScenarioSelect2Manager> _manager;
  bool _isInitEnd = false;
  std::shared_ptr<CharaList> _charaList;
};

}  // namespace Scenario2
