/*
 * Runs the older selection scene from request to teardown. InitScene starts the routine that
 * fetches the user's progress and then the scenario and category tables; the second step loads
 * pictures and navigator lines for what the lists contain, and the start step sets up the tabs.
 * The lists are created on first use and shared by every getter here, so they must not be asked
 * for before the routine has filled the tables. DestoryScene clears the tabs and releases what was
 * loaded.
 */
#include "story/select/older/ScenarioSelectManager.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpLoader.h"
#include "story/info/AdvInfoData.h"
#include "story/select/older/ScenarioSelectTabs.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControl.h"

namespace Scenario {

namespace {

constexpr int kFooterTypeCommon = 0;
constexpr auto kNaviPlace = NaviChara::PLACE_ID::SCENARIO;

GameLib::GameAssetMgr& Assets() {
  return *GameLib::GameAssetMgr::GetInstance();
}

}  // namespace

// Null when the current common manager is of another kind.
ScenarioSelectManager* ScenarioSelectManager::Active() {
  return dynamic_cast<ScenarioSelectManager*>(CommonManager::Instance());
}

void ScenarioSelectManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  reader.Bind("scroll", _scroll);
  reader.Bind("tabControl", _tab_control);
  reader.Bind("tab1", _tab1);
  reader.Bind("tab2", _tab2);
}

// --- lists ----------------------------------------------------------------------------------

ScenarioSelectLists& ScenarioSelectManager::Lists() {
  // Created at the first request and not in InitScene, because the tables it refers to are filled
  // by the data routine.
  if (!_lists) {
    _lists.emplace(AdvInfoData::GetInstance()->GetScenarioInfoArray(),
                   GameLib::GameMgr::GetInstance()->GetScenarioUserInfoDataArray());
  }
  return *_lists;
}

const ScenarioSelectManager::List& ScenarioSelectManager::GetCharaScenario() {
  return Lists().GetCharaScenario();
}

const ScenarioSelectManager::List& ScenarioSelectManager::GetMainScenario(bool skip) {
  return Lists().GetMainScenario(skip);
}

const ScenarioSelectManager::List& ScenarioSelectManager::GetMainScenarioNew() {
  return Lists().GetMainScenarioNew();
}

ScenarioSelectManager::List ScenarioSelectManager::GetMainScenario(int32_t categoryMain,
                                                                   int32_t categorySub, bool skip) {
  return Lists().GetMainScenario(categoryMain, categorySub, skip);
}

ScenarioSelectManager::CategoryNames ScenarioSelectManager::GetMainScenarioCategory(bool skip) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  return Lists().GetMainScenarioCategory(
      skip, [mgr](int32_t main, int32_t sub) { return mgr->GetScenarioCategory(main, sub); });
}

// --- scene steps ----------------------------------------------------------------------------

void ScenarioSelectManager::InitScene() {
  // Cleared before the routine starts; it turns true only at the routine's very end, after all
  // tables are read.
  _loaded = false;
  StartRoutine(GetDataCoroutine());
  if (ScrollControl* scroll = _scroll.get(); scroll && scroll->gameObject()->activeInHierarchy()) {
    scroll->Init(0, true);
    scroll->ScrollIn(0);
  }
}

// Fetches in a fixed order: the user's scenario states, then the infos for exactly those ids, then
// the category names. Each wait gives up the frame, so the scene keeps running meanwhile.
engine::Routine ScenarioSelectManager::GetDataCoroutine() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->RequestMenuResponse();
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  _http_loader->AddRequest(REQUEST_KEY, Common::GetWebServerURL(REQUEST_PATH));
  _http_loader->StartRequest();
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  // The menu and the footer are set up before the answer is checked, so they are also there when
  // the request failed.
  mgr->InitStartMenu();
  mgr->InitFooterManager(kFooterTypeCommon);
  // A failed request has shown the request layer's panel; the scene stays unready.
  const Dict* response = _http_loader->GetResponceData(REQUEST_KEY);
  if (!response) co_return;
  const Value* users = response->Find("scenario_user");
  const Dict* states = users ? users->TryGetDict() : nullptr;
  // An answer without a usable table raises the error panel and ends the routine, leaving _loaded
  // false.
  if (!states) {
    GameLib::ErrorPanelCtrl::GetInstance()->StartUnreadableAnswerPanel(
        std::string("ScenarioSelect: ") + REQUEST_PATH + " has no \"scenario_user\"");
    co_return;
  }
  // A problem in the states is only logged, and loading goes on.
  if (const ReadStatus status = mgr->SetScenarioUserInfoData(states); !status)
    engine::LogError(std::string("ScenarioSelect: \"scenario_user\": ") + status.error());
  // Only scenarios with a progress state are read; the lists drop those without one anyway.
  std::vector<std::string> ids;
  for (const auto& [id, state] : *states) ids.emplace_back(std::string(id));
  const auto infos = AdvInfoData::GetInstance();
  infos->ReadScenarioInfoRequest(ids);
  while (infos->IsReadingScenarioInfo()) co_await engine::NextFrame{};
  mgr->ReadScenarioCategoryRequest();
  while (mgr->IsReadingScenarioCategory()) co_await engine::NextFrame{};
  _http_loader.reset();
  _loaded = true;
}

void ScenarioSelectManager::InitScene_Step2() {
  LoadBGAsset(LOAD_KEY);
  NaviChara::CharaLoadData navi;
  navi._isNaviChara = true;
  navi._placeId = static_cast<int32_t>(kNaviPlace);
  NaviChara::LoadSerifData(this, {navi});
  // Heroine 1 first (the navigator), then every listed scenario's look, each once; heroines
  // the master lacks have no icon to load.
  std::vector<std::tuple<int32_t, int32_t, int32_t>> looks;
  // The set finds duplicates while the vector keeps the order of loading. Two scenarios with the
  // same heroine, pose and costume cause one load; a different pose causes a second.
  std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
  const auto add = [&](int32_t chara, int32_t pose, int32_t costume) {
    if (!GameLib::GameMgr::GetCharaMasterData(chara)) return;
    if (seen.insert({chara, pose, costume}).second) looks.emplace_back(chara, pose, costume);
  };
  add(1, 0, 0);
  // Taking addresses is fine, as both getters return references to cached lists. Unless something
  // asked earlier, this call builds the main list with skip false, and later calls get that same
  // list whatever flag they pass.
  for (const List* list : {&GetCharaScenario(), &GetMainScenario(false)})
    for (const auto& info : *list) add(info->_chara_id, info->_pose, info->_costume);
  for (const auto& [chara, pose, costume] : looks)
    Assets().StartLoadAsset_CharaIcon(this, chara, pose, costume, LOAD_KEY);
}

// Both loads started in InitScene_Step2 must be done: the navigator's lines, and everything under
// LOAD_KEY, which covers the icons.
bool ScenarioSelectManager::IsStartSceneOK_Step2() {
  return !NaviChara::IsLoadingSerifData() && Assets().IsEndLoadAsset(LOAD_KEY);
}

void ScenarioSelectManager::StartScene_Step2() {
  SetupBG();
  ParamInit();
}

// Sets up the navigator, the two pages and the tab buttons, then opens the tab and category left
// in the scene manager. The pages are initialised before the tab is chosen and before SetMode is
// called on the second one.
void ScenarioSelectManager::ParamInit() {
  if (engine::SceneObject* obj = gameObject()->Find(NAVI_PATH))
    _navi_chara = obj->GetComponent<NaviChara>();
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(static_cast<int32_t>(kNaviPlace), -1, nullptr);
    navi->UpdateComment(-1);
  }
  ScenarioSelectTab1* tab1 = _tab1.get();
  ScenarioSelectTab2* tab2 = _tab2.get();
  if (tab1) tab1->Init(*this);
  if (tab2) tab2->Init(*this);
  SceneManager& scenes = *SceneManager::GetInstance();
  if (TabControl* tabs = _tab_control.get()) {
    // A tab's button selects it and shows its page.
    engine::ObjRef<ScenarioSelectManager> self(this);
    for (int i = 0; i < tabs->TabCount(); ++i) {
      // Tabs without an object or a button are passed over but keep their index, so the page
      // numbers below still match.
      ButtonAction* button = tabs->GetTab(i) ? tabs->GetTab(i)->GetButton() : nullptr;
      if (!button) continue;
      // The index is copied for each button. Index 0 shows the first page, 1 the second, and any
      // other index hides both. The reference to the manager turns empty once it is destroyed, and
      // the press then does nothing.
      button->SetActionFunction([self, i] {
        if (!self) return;
        if (TabControl* control = self->_tab_control.get()) control->ChangeTab(i);
        if (self->_tab1) self->_tab1->gameObject()->SetActive(i == 0);
        if (self->_tab2) self->_tab2->gameObject()->SetActive(i == 1);
      });
    }
    // A stored tab outside the range falls back to the first. With two tabs, 1 opens the second,
    // while 2 or -1 opens the first.
    const int tab = scenes._scenario_tab >= 0 && scenes._scenario_tab < tabs->TabCount()
                        ? scenes._scenario_tab
                        : 0;
    tabs->SetTab(tab);
  }
  // A stored category of -1 means none was chosen, so the second tab starts with its category
  // list; any other value goes straight to that category's scenarios.
  if (scenes._scenario_tab == 1 && tab2) {
    if (scenes._scenario_category != -1)
      tab2->SetMode(ScenarioSelectTab2::MODE::SCENARIO, scenes._scenario_category);
    else
      tab2->SetMode(ScenarioSelectTab2::MODE::CATEGORY, -1);
  }
  // The stored choice is used once. Resetting it makes the next visit start at the first tab
  // unless the choice is set again before then.
  scenes._scenario_tab = 0;
  scenes._scenario_category = -1;
}

// The tabs are cleared before the assets under LOAD_KEY are released, and the base class's
// teardown runs last.
void ScenarioSelectManager::DestoryScene() {
  if (ScenarioSelectTab1* tab = _tab1.get()) tab->Clear();
  if (ScenarioSelectTab2* tab = _tab2.get()) tab->Clear();
  Assets().ReleaseAsset(LOAD_KEY);
  NaviChara::ReleaseAssetSerifData();
  CommonManager::DestoryScene();
}

PITCH_REGISTER_COMPONENT(ScenarioSelectManager)

void RegisterOlderScenarioSelectScene() {
  // When the layout does not load, a bare object with only the manager is made, so the scene still
  // has one. Its scroll, tabs and pages are then unbound, which is why the steps above check each
  // of them for null.
  engine::RegisterScene(ScenarioSelectManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(ScenarioSelectManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("ScenarioSelect: no layout ") +
                       ScenarioSelectManager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("ScenarioSelectManager");
      root->AddComponent<ScenarioSelectManager>();
    }
    root->SetName("ScenarioSelectManager");
  });
}

}  // namespace Scenario
