#pragma once

// The older scenario selection, a two-tab scene: tab 0 lists the heroine scenarios unlocked and
// not read yet, tab 1 the team and event scenarios by main category. A scenario played from
// here comes back to "scenario_select" with the same tab (and, on tab 1, the same category).
//
// Layout: the template "Prefabs/ScenarioSelect/ScenarioSelect" (root "ScenarioSelectManager";
// fields "tabControl", "tab1", "tab2" and the optional "scroll" name their parts) with the
// navigator at "NaviCharaSerif_Delay".

#include <cstdint>
#include <memory>
#include <optional>

#include "core/scene/RequestSceneManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "story/select/older/ScenarioSelectLists.h"

class NaviChara;
class ScrollControl;
class TabControl;

namespace Scenario {

class ScenarioSelectTab1;
class ScenarioSelectTab2;

class ScenarioSelectManager : public RequestSceneManager {
 public:
  using List = ScenarioSelectLists::List;
  using CategoryNames = ScenarioSelectLists::CategoryNames;

  static constexpr const char* SCENE_NAME = "scenario_select";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/ScenarioSelect/ScenarioSelect";
  static constexpr const char* LOAD_KEY = "ScenarioManager";
  static constexpr const char* REQUEST_KEY = "get_data";
  static constexpr const char* REQUEST_PATH = "web/scenario/get_data.php";
  static constexpr const char* NAVI_PATH = "NaviCharaSerif_Delay";

  static ScenarioSelectManager* Active();

  void ReadProperties(const engine::PropertyReader& reader) override;

  // --- scene steps ---
  void InitScene() override;
  void InitScene_Step2() override;
  bool IsStartSceneOK_Step2() override;
  void StartScene_Step2() override;
  void DestoryScene() override;

  // Builds both tabs and opens the tab (and category) handed over by the scene manager, which
  // are then reset so that a later visit opens tab 0.
  void ParamInit();

  // --- the lists, each built at its first call and kept for the visit ---
  const List& GetCharaScenario();
  const List& GetMainScenario(bool skip);
  const List& GetMainScenarioNew();
  List GetMainScenario(int32_t categoryMain, int32_t categorySub, bool skip);
  CategoryNames GetMainScenarioCategory(bool skip);

  bool IsLoaded() const { return _loaded; }
  TabControl* GetTabControl() const { return _tab_control.get(); }
  ScenarioSelectTab1* GetTab1() const { return _tab1.get(); }
  ScenarioSelectTab2* GetTab2() const { return _tab2.get(); }

 private:
  engine::Routine GetDataCoroutine();
  ScenarioSelectLists& Lists();

  engine::ObjRef<ScrollControl> _scroll;
  engine::ObjRef<TabControl> _tab_control;
  engine::ObjRef<ScenarioSelectTab1> _tab1;
  engine::ObjRef<ScenarioSelectTab2> _tab2;
  engine::ObjRef<NaviChara> _navi_chara;
  std::optional<ScenarioSelectLists> _lists;
};

// Registers "scenario_select" with this manager in place of the newer selection.
void RegisterOlderScenarioSelectScene();

}  // namespace Scenario
