#pragma once

// The scene "scenario_select": the user's scenario states fetched once per visit, three list
// modes (heroines, past events, unclassified) cycled by two arrows, the unlock of scenarios
// with hearts and the scene addresses that bring a played scenario back to the screen it was
// started from ("scenario_select%mode%params...").
//
// Layout: the template "Prefabs/ScenarioSelect2/ScenarioSelect" (root "ScenarioSelect2Manager")
// with "Canvas_scenario/scaling" holding "header/grp_title/_dy_text", "btn_arrow_L" and
// "btn_arrow_R" (each with "_dy_text_1line" and "_dy_text_2line") and "btn_back".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "story/select/AdvUserStore.h"

class ButtonAction2;

namespace Scenario2 {

class AdvCategoryData;
class CharaScenarioModeClass;
class EventScenarioModeClass;
class NoClassificationModeClass;
class ScenarioSelect2Manager;

// One list mode of the scene; made on first use and kept for the visit.
class ModeClass {
 public:
  virtual ~ModeClass() = default;
  virtual void Init(ScenarioSelect2Manager* manager) = 0;
  virtual bool IsInitEnd() const = 0;
  // The user arrived by an arrow.
  virtual void OnMainModeChange() = 0;
  virtual bool IsEndPrepareMainModeChange() const = 0;
  virtual void SetVisible(bool isShow) = 0;
  virtual void UpdateSceneEveryFrame() {}
  virtual bool BackButtonFunc() { return true; }
};

class ScenarioSelect2Manager : public CommonManager {
 public:
  enum class ListMode : int32_t { CharaList = 0, EvnetScenarioList = 1, NoClassification = 2 };

  static constexpr const char* SCENE_NAME = "scenario_select";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/ScenarioSelect2/ScenarioSelect";
  static constexpr const char* LOAD_KEY = "scenarioselect";
  static constexpr const char* EVENT_LIST_LOAD_KEY = "scenarioEventListLoadKey";
  static constexpr const char* EVENT_DETAIL_LOAD_KEY = "scenarioEventLoadKey";
  static constexpr const char* NO_CLASSFICATION_LOAD_KEY = "scenarioNoCalssificationKey";
  static constexpr const char* WINDOW_LOAD_KEY = "scenarioCharaWndLoadKey";
  static constexpr int32_t MODE_MAX_NUM = 3;
  static constexpr const char* UNLOCK_SE = "se_0107";

  static ScenarioSelect2Manager* Active();

  // --- scene steps ---
  void InitScene() override;
  bool IsStartSceneOK() override { return _isInitScene; }
  void DestoryScene() override;

  // --- for the modes ---
  engine::SceneObject* GetMainObject() const { return _modeParentObj.get(); }
  const std::optional<std::vector<std::string>>& GetSceneParam() const { return _modeParam; }
  void ShowTitle();
  void ShowBackButton(std::function<void()> backBtnCallback);
  void ModeChange(ListMode mode);
  bool IsEndModeChange() const { return _isEndModeChange; }
  // Presses while a change runs are ignored: a second change would start from the mode that
  // is still stored.
  void OnChangeModeButton(bool isLeft);
  ListMode GetMode() const { return _mode; }

  AdvUserStore& Store() { return _store; }
  AdvUserData* GetAdvUserData(const std::string& advId) { return _store.GetAdvUserData(advId); }
  int32_t GetUnreadScenarioNum(int32_t charaId) { return _store.GetUnreadScenarioNum(charaId); }
  std::vector<std::string> GetUnlockEventScenarioIds(int32_t mainCategory) const;
  int32_t GetUnlockOneScenarioCost() const { return _store._advCost; }
  int32_t CalcUnlockCategoryCost(int32_t mainCategory) const;
  void StartUnlockScenarioConnection(int32_t category, const std::string& advId, int32_t heartNum,
                                     std::function<void()> endCallback);
  void StartUnlockCategorykScenarioConnection(int32_t category, int32_t heartNum,
                                              std::function<void()> endCallback);

  static std::string GetSceneNameEventDetailMode(int32_t eventModeVal, int32_t pageVal,
                                                 int32_t mainCategory, const std::string& advId);
  static std::string GetSceneNameNoCalssificationMode(int32_t pageVal, int32_t mainCategory,
                                                      const std::string& advId);
  // The first mode and the parameters handed to it, from the scene's parameters.
  static ListMode FirstMode(const std::vector<std::string>& params,
                            std::optional<std::vector<std::string>>& modeParam);

  ModeClass* GetModeClass(ListMode mode);
  ModeClass* NowModeClass() const { return _nowModeClass; }
  EventScenarioModeClass* EventMode() const { return _eventScenarioModeClass.get(); }
  bool IsInitScene() const { return _isInitScene; }

  std::array<std::string, 3> _titieStringArray{"Player", "Past Events", "Other"};
  std::array<std::string, 3> _arrowTitieStringArray{"Player", "Past\nEvents", "Other"};
  std::vector<std::string> _load_se{UNLOCK_SE};

 private:
  engine::Routine ScenneInitCoroutine();
  engine::Routine ModeChangeCoroutine(ListMode mode);
  engine::Routine UnlockCoroutine(int32_t category, std::vector<std::string> ids, int32_t heartNum,
                                  std::function<void()> endCallback);
  void StartModeChange(ListMode mode);
  void UpdateScene(ListMode mode);
  void FindParts();

  std::shared_ptr<CharaScenarioModeClass> _charaScenarioModeClass;
  std::shared_ptr<EventScenarioModeClass> _eventScenarioModeClass;
  std::shared_ptr<NoClassificationModeClass> _noClassificationModeClass;
  engine::ObjRef<engine::SceneObject> _modeParentObj;
  engine::ObjRef<ButtonAction2> _leftArrowBtn;
  engine::ObjRef<ButtonAction2> _rightArrowBtn;
  engine::ObjRef<engine::SceneObject> _titleObj;
  engine::ObjRef<engine::SceneObject> _backBtnObj;
  AdvUserStore _store;
  ListMode _mode = ListMode::CharaList;
  ModeClass* _nowModeClass = nullptr;
  bool _isInitScene = false;
  bool _isArrowBtnDown = false;
  bool _isEndModeChange = true;
  std::optional<std::vector<std::string>> _modeParam;
};

// Registers the scene "scenario_select" with this manager.
void RegisterScenarioSelectScene();

}  // namespace Scenario2
