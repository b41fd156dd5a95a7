#pragma once

// The list mode "Other": the categories of type ETC in which the user has at least one
// scenario (the banner list without marks), and the scenario list of one category, whose back
// button returns to the categories. Playing a scenario saves the list's scroll place and
// returns by "scenario_select%2%2%category%id" to the same list at the same place.
//
// Layout "Prefabs/ScenarioSelect2/NoClassificationAdvList" ("ScrollView"), rows
// "Prefabs/ScenarioSelect2/scenarioListElem".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "story/select/CategoryListMode.h"
#include "story/select/EventList.h"
#include "story/select/ScenarioListElem.h"
#include "story/select/ScenarioSelect2Manager.h"

namespace Scenario2 {

class NoClassificationModeClass;

class NoClassificationAdvListObjectClass
    : public CustomScroll::CustomScrollInterface,
      public ScenarioListElem::ScenarioListElemInterface,
      public std::enable_shared_from_this<NoClassificationAdvListObjectClass> {
 public:
  static constexpr const char* PAGE_TEMPLATE = "Prefabs/ScenarioSelect2/NoClassificationAdvList";
  static constexpr int ROW_POOL = 6;

  static inline std::optional<CustomScroll::ScrollPosInfo> _scrollPos;

  void Init(NoClassificationModeClass* parent);
  bool IsInitEnd() const { return _isEndInit; }
  void Setup(const AdvCategoryData* category);
  bool IsEndSetup() const { return _isEndSetup; }
  void UpdateAdvListPage();
  void UpdateScene() { UpdateAdvListPage(); }
  void SetScrollFirstPos();
  void SetVisible(bool visible);

  std::unique_ptr<CustomScroll::ListElementClass> CreateListElementClass() override;
  void OnClickPlay(const std::string& advId) override;
  // Unlocking is the event detail's; a locked row here has nothing to buy.
  void OnClickBuy(const std::string& /*advId*/) override {}

  const std::vector<ScenarioListElem::ElementData>& Rows() const { return _advDataList; }
  CustomScroll* Scroll() const { return _customScroll.get(); }
  engine::SceneObject* MainObject() const { return _mainObject.get(); }

 private:
  static engine::Routine InitRoutine(std::weak_ptr<NoClassificationAdvListObjectClass> weak);
  static engine::Routine SetupRoutine(std::weak_ptr<NoClassificationAdvListObjectClass> weak);

  NoClassificationModeClass* _parentCls = nullptr;
  engine::ObjRef<engine::SceneObject> _mainObject;
  engine::ObjRef<engine::SceneObject> _oneScenarioListElemObject;
  engine::ObjRef<CustomScroll> _customScroll;
  bool _isInitStarted = false;
  bool _isEndInit = false;
  bool _isEndSetup = false;
  const AdvCategoryData* _advCategoryData = nullptr;
  std::vector<ScenarioListElem::ElementData> _advDataList;
};

class NoClassificationModeClass : public CategoryListMode,
                                  public std::enable_shared_from_this<NoClassificationModeClass> {
 public:
  enum class ScenarioMode : int32_t { None = 0, List = 1, AdvList = 2 };

  void Init(ScenarioSelect2Manager* manager) override;
  void OnMainModeChange() override { ModeChange(ScenarioMode::List); }
  void SetVisible(bool isShow) override;

  void ModeChange(ScenarioMode mode);
  void BackButtonCallback();

  bool IsShowMarkObj() override { return false; }
  bool IsChooseCategory(const AdvCategoryData& category) override;
  void ClickCallback(AdvCategoryData* category) override;

  static std::string GetSceneNameAdvListMode(int32_t mainCategory, const std::string& advId);

  ScenarioMode Mode() const { return _mode; }
  NoClassificationAdvListObjectClass* AdvList() const {
    return _noClasssificationAdvListObjectClass.get();
  }

 private:
  static engine::Routine InitRoutine(std::weak_ptr<NoClassificationModeClass> weak);
  static engine::Routine ModeChangeRoutine(std::weak_ptr<NoClassificationModeClass> weak,
                                           ScenarioMode mode);

  ScenarioMode _mode = ScenarioMode::List;
  std::shared_ptr<NoClassificationAdvListObjectClass> _noClasssificationAdvListObjectClass;
};

}  // namespace Scenario2
