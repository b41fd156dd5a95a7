#pragma once

// The event mode's second screen: one story category on three pages (summary, cast, scenario
// list), the unlock of one or all locked scenarios, the heroine window from the cast, and
// playing a scenario with a return address that reopens this page at the same scroll place.
// Each page is built once per category and redrawn afterwards; presses while a page is being
// built are ignored.
//
// Layout "Prefabs/ScenarioSelect2/eventDetail": "title/_dyText_eventName", the pages
// "tgl_summary" ("ScrollView", "ScrollView/Viewport/_dyText_summary"), "tgl_cast"
// ("ScrollView") and "tgl_scenarios" ("ScrollView"), "grp_button" with "btn_summary",
// "btn_cast", "btn_scenarios" and their "_active" images, "btn_buyAllEventScenarios".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "story/select/CharaWidgets.h"
#include "story/select/ScenarioListElem.h"
#include "ui/list/canvas/CustomScroll.h"

namespace Scenario2 {

class AdvCategoryData;
class EventScenarioModeClass;
class WindowUnlockScenario;

class EventDetailObjectClass : public ScenarioListElem::ScenarioListElemInterface,
                               public CharaListElemRow::CharaListElemLineInterface,
                               public std::enable_shared_from_this<EventDetailObjectClass> {
 public:
  enum class EventDetailPage : int32_t { Summary = 0, Cast = 1, AdvList = 2 };
  static constexpr const char* DETAIL_TEMPLATE = "Prefabs/ScenarioSelect2/eventDetail";
  static constexpr int ROW_POOL = 6;

  // The scenario list's position when a scenario was played; used once by the next list page.
  static inline std::optional<CustomScroll::ScrollPosInfo> _returnScrollPos;

  void Init(EventScenarioModeClass* parentCls);
  bool IsInitEnd() const { return _isEndInit; }
  void Setup(const AdvCategoryData* categoryData, EventDetailPage page);
  bool IsEndSetup() const { return _isEndChangePage; }
  bool IsEndChangePage() const { return _isEndChangePage; }
  void ChangePage(EventDetailPage page);
  void UpdateScene();
  void UpdateCharaListPage();
  void UpdateAdvListPage();
  void SetVisibleBuyAllBtn();
  void SetScrollPosFromAdvId(const std::string& /*advId*/) {}
  void ReleaseAssets();
  void SetVisible(bool isVisible);
  void UpdateAfterUnlockScenario(int32_t mainCategory);

  void OnClickBuy(const std::string& advId) override;
  void OnClickBuyAll();
  void OnClickPlay(const std::string& advId) override;
  void OnClickIcon(int32_t charaId) override;

  EventDetailPage Page() const { return _page; }
  const AdvCategoryData* Category() const { return _advCategoryData; }
  const std::vector<ScenarioListElem::ElementData>& AdvRows() const { return _advDataList; }
  const std::vector<CharaListLineData>& CastRows() const { return _charaList; }
  CustomScroll* AdvScroll() const { return _scenarioListScroll.get(); }
  engine::SceneObject* MainObject() const { return _mainObject.get(); }
  WindowUnlockScenario* UnlockWindow() const { return _unlockScenarioWindow.get(); }
  CharaInfoWindow* InfoWindow() const { return _charaInfoWindow.get(); }

 private:
  struct CharaListInterfaceClass : CustomScroll::CustomScrollInterface {
    EventDetailObjectClass* _detail = nullptr;
    std::unique_ptr<CustomScroll::ListElementClass> CreateListElementClass() override {
      return std::make_unique<CharaListElemRow>(_detail);
    }
  };
  struct ScenarioListInterfaceClass : CustomScroll::CustomScrollInterface {
    EventDetailObjectClass* _detail = nullptr;
    std::unique_ptr<CustomScroll::ListElementClass> CreateListElementClass() override {
      return std::make_unique<ScenarioListElem>(_detail);
    }
  };

  static engine::Routine InitCoutinue(std::weak_ptr<EventDetailObjectClass> weak);
  static engine::Routine ChagneSummaryPage(std::weak_ptr<EventDetailObjectClass> weak);
  static engine::Routine ChagneCastPage(std::weak_ptr<EventDetailObjectClass> weak);
  static engine::Routine ChagneAdvListPage(std::weak_ptr<EventDetailObjectClass> weak);
  static engine::Routine UnlockRoutine(std::weak_ptr<EventDetailObjectClass> weak,
                                       std::optional<std::string> advId);
  static engine::Routine CharaWindowRoutine(std::weak_ptr<EventDetailObjectClass> weak,
                                            int32_t charaId);
  static engine::Routine WaitIconLoads();
  std::vector<ScenarioListElem::ElementData> BuildAdvRows(bool loadIcons);
  void FillList(CustomScroll* scroll, engine::SceneObject* rowTemplate, std::vector<std::any> rows);
  void ApplyPageTable();

  engine::ObjRef<engine::SceneObject> _mainObject;
  EventScenarioModeClass* _parentCls = nullptr;
  bool _isInitStarted = false;
  bool _isEndInit = false;
  bool _isEndChangePage = true;
  EventDetailPage _page = EventDetailPage::Summary;
  engine::ObjRef<engine::SceneObject> _oneCharaListElemObject;
  engine::ObjRef<engine::SceneObject> _oneScenarioListElemObject;
  CharaListInterfaceClass _charaListInterfaceClass;
  ScenarioListInterfaceClass _scenarioListInterfaceClass;
  engine::ObjRef<CustomScroll> _charaListScroll;
  engine::ObjRef<CustomScroll> _scenarioListScroll;
  std::vector<CharaListLineData> _charaList;
  std::vector<ScenarioListElem::ElementData> _advDataList;
  const AdvCategoryData* _advCategoryData = nullptr;
  bool _isEndLoadCast = false;
  bool _isEndLoadSummary = false;
  bool _isEndLoadAdvList = false;
  bool _isCanBuyCategory = false;
  bool _isCastListSet = false;
  bool _isAdvListSet = false;
  std::shared_ptr<WindowUnlockScenario> _unlockScenarioWindow;
  std::shared_ptr<CharaInfoWindow> _charaInfoWindow;
};

}  // namespace Scenario2
