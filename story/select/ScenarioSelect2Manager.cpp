/*
 * Runs the scenario selection scene. The set-up routine fetches the user's states into _store,
 * finds the layout's parts and opens the first mode; only then does the scene report itself ready.
 * Each later switch goes through ModeChangeCoroutine, with _isEndModeChange false from the request
 * until the new mode is in place. Unlock answers are merged into the same store before the event
 * mode refreshes from it.
 */
#include "story/select/ScenarioSelect2Manager.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/record/NumberText.h"
#include "story/info/AdvInfoDataLoader.h"
#include "story/info/AdvMasterDataHolder.h"
#include "story/select/CharaScenarioMode.h"
#include "story/select/EventScenarioMode.h"
#include "story/select/NoClassificationMode.h"
#include "story/select/SelectConnections.h"
#include "story/select/SelectParts.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

namespace {

constexpr int32_t kFooterTypeCommon = 0;

// Adding MODE_MAX_NUM first keeps the remainder from going negative: -1 gives (-1 + 3) % 3 = 2,
// and 3 gives 6 % 3 = 0. One step past either end is thus covered.
int32_t Wrap(int32_t mode) {
  return (mode + ScenarioSelect2Manager::MODE_MAX_NUM) % ScenarioSelect2Manager::MODE_MAX_NUM;
}

}  // namespace

// Null when the current common manager is of another type.
ScenarioSelect2Manager* ScenarioSelect2Manager::Active() {
  return dynamic_cast<ScenarioSelect2Manager*>(CommonManager::Instance());
}

// Event mode 1, page 2, category 30 and id "a1" give "scenario_select%1%1%2%30%a1". The first
// number is the list mode that FirstMode reads; the rest, in this order, reaches the mode as its
// parameters, so writer and reader must agree on the order.
std::string ScenarioSelect2Manager::GetSceneNameEventDetailMode(int32_t eventModeVal,
                                                                int32_t pageVal,
                                                                int32_t mainCategory,
                                                                const std::string& advId) {
  return std::string(SCENE_NAME) + "%" +
         std::to_string(static_cast<int32_t>(ListMode::EvnetScenarioList)) + "%" +
         std::to_string(eventModeVal) + "%" + std::to_string(pageVal) + "%" +
         std::to_string(mainCategory) + "%" + advId;
}

// One field shorter than the event address: page 2, category 30 and id "a1" give
// "scenario_select%2%2%30%a1", where the first 2 is the list mode and the second the page.
std::string ScenarioSelect2Manager::GetSceneNameNoCalssificationMode(int32_t pageVal,
                                                                     int32_t mainCategory,
                                                                     const std::string& advId) {
  return std::string(SCENE_NAME) + "%" +
         std::to_string(static_cast<int32_t>(ListMode::NoClassification)) + "%" +
         std::to_string(pageVal) + "%" + std::to_string(mainCategory) + "%" + advId;
}

// {"2", "2", "30", "a1"} gives NoClassification with {"2", "30", "a1"} left for the mode. No
// parameters at all leave modeParam without a value, while a lone mode number gives an empty list,
// so a reader must check the size as well.
ScenarioSelect2Manager::ListMode ScenarioSelect2Manager::FirstMode(
    const std::vector<std::string>& params, std::optional<std::vector<std::string>>& modeParam) {
  modeParam.reset();
  if (params.empty()) return ListMode::CharaList;
  const auto value = NumberText::ParseInt32(params[0]);
  modeParam = std::vector<std::string>(params.begin() + 1, params.end());
  // The range check keeps the cast within the enum, and so keeps the index into the title arrays
  // valid later.
  if (!value || *value < 0 || *value >= MODE_MAX_NUM) {
    engine::LogError("ScenarioSelect: first mode \"" + params[0] + "\" read as 0");
    return ListMode::CharaList;
  }
  return static_cast<ListMode>(*value);
}

// --- set-up ---------------------------------------------------------------------------------

void ScenarioSelect2Manager::InitScene() {
  // Holds back IsStartSceneOK and the arrow buttons until the routine has run to its end.
  _isInitScene = false;
  StartRoutine(ScenneInitCoroutine());
}

engine::Routine ScenarioSelect2Manager::ScenneInitCoroutine() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  // Only starts the load; the wait for it comes near the end, so the request and the first mode
  // proceed meanwhile.
  LoadBGAsset(LOAD_KEY);
  mgr->InitStartMenu();
  mgr->InitFooterManager(kFooterTypeCommon);
  while (!mgr->IsFinishInitMenu()) co_await engine::NextFrame{};
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  auto connection = std::make_shared<GetDataConnection>();
  connection->Start();
  while (!connection->IsEnd()) co_await engine::NextFrame{};
  // The store is filled before any mode opens, because the modes read the user's states from it.
  // After a failed request the texts are empty and the costs are the connection's defaults.
  _store.SetHideIds(connection->GetHideScenarioIds());
  _store.UncmpAndAddUserAdvInfo(connection->GetUserDataStr());
  _store._advCost = connection->GetAdvCost();
  _store._advCostLimit = connection->GetLimit();
  const auto loader = AdvInfoDataLoader::GetInstance();
  loader->Init();
  FindParts();
  // _modeParam must be set before the change starts, as the opening mode reads it through
  // GetSceneParam.
  const ListMode first = FirstMode(_param_list, _modeParam);
  // The flag starts out true, so without this the wait below could end before the mode has opened.
  _isEndModeChange = false;
  StartModeChange(first);
  while (!_isEndModeChange) co_await engine::NextFrame{};
  while (!loader->IsEndInit() && !loader->IsInitFailed()) co_await engine::NextFrame{};
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(LOAD_KEY))
    co_await engine::NextFrame{};
  // Needs the background asset whose load was waited for just above.
  SetupBG();
  _isInitScene = true;
}

// A missing part is logged by the helpers and leaves its reference null, so the uses of these
// members test for that. The arrow handlers hold an ObjRef to the manager and test it on each
// press instead of capturing a raw this.
void ScenarioSelect2Manager::FindParts() {
  _modeParentObj = parts::Find(gameObject(), "Canvas_scenario/scaling");
  engine::SceneObject* root = _modeParentObj.get();
  _leftArrowBtn = parts::Button(root, "btn_arrow_L");
  _rightArrowBtn = parts::Button(root, "btn_arrow_R");
  _titleObj = parts::Find(root, "header");
  _backBtnObj = parts::Find(root, "btn_back");
  engine::ObjRef<ScenarioSelect2Manager> self(this);
  if (_leftArrowBtn)
    _leftArrowBtn->AddActionFunction([self] {
      if (self) self->OnChangeModeButton(true);
    });
  if (_rightArrowBtn)
    _rightArrowBtn->AddActionFunction([self] {
      if (self) self->OnChangeModeButton(false);
    });
}

void ScenarioSelect2Manager::DestoryScene() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  // These keys are released whether or not the mode that uses them was opened during the visit.
  for (const char* key : {LOAD_KEY, EVENT_LIST_LOAD_KEY, EVENT_DETAIL_LOAD_KEY,
                          NO_CLASSFICATION_LOAD_KEY, WINDOW_LOAD_KEY})
    assets->ReleaseAsset(key);
  AdvInfoDataLoader::Release();
  AdvMasterDataHolder::Release();
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  CommonManager::DestoryScene();
}

// --- modes -----------------------------------------------------------------------------------

ModeClass* ScenarioSelect2Manager::GetModeClass(ListMode mode) {
  // A mode object is built on first request and then reused, so it keeps its state when the user
  // comes back to it. ModeChangeCoroutine uses the result unchecked, so the value must be one of
  // the three; FirstMode and Wrap see to that.
  switch (mode) {
    case ListMode::CharaList:
      if (!_charaScenarioModeClass)
        _charaScenarioModeClass = std::make_shared<CharaScenarioModeClass>();
      return _charaScenarioModeClass.get();
    case ListMode::EvnetScenarioList:
      if (!_eventScenarioModeClass)
        _eventScenarioModeClass = std::make_shared<EventScenarioModeClass>();
      return _eventScenarioModeClass.get();
    case ListMode::NoClassification:
      if (!_noClassificationModeClass)
        _noClassificationModeClass = std::make_shared<NoClassificationModeClass>();
      return _noClassificationModeClass.get();
  }
  return nullptr;
}

// Leaves _isArrowBtnDown alone, so a change asked for here does not itself cause OnMainModeChange.
// Unlike the arrow handler it does not test for a change already under way.
void ScenarioSelect2Manager::ModeChange(ListMode mode) {
  _isEndModeChange = false;
  StartModeChange(mode);
}

void ScenarioSelect2Manager::StartModeChange(ListMode mode) {
  StartRoutine(ModeChangeCoroutine(mode), "ModeChange");
}

void ScenarioSelect2Manager::OnChangeModeButton(bool isLeft) {
  if (!_isEndModeChange || !_isInitScene) return;
  const int32_t now = static_cast<int32_t>(_mode);
  _isArrowBtnDown = true;
  // Cleared before the routine is started, so a second press is refused from this moment on.
  _isEndModeChange = false;
  // Left from CharaList (0) becomes Wrap(-1) = 2, NoClassification; right from there becomes
  // Wrap(3) = 0.
  StartModeChange(static_cast<ListMode>(Wrap(isLeft ? now - 1 : now + 1)));
}

// Prepares the next mode completely while the old one stays visible, then swaps them and records
// the new state in one stretch without a wait.
engine::Routine ScenarioSelect2Manager::ModeChangeCoroutine(ListMode mode) {
  ModeClass* before = _nowModeClass;
  ModeClass* next = GetModeClass(mode);
  // Called on every change, also for a mode that was opened before, so each mode's Init must cope
  // with repeated calls.
  next->Init(this);
  while (!next->IsInitEnd()) co_await engine::NextFrame{};
  if (_isArrowBtnDown) {
    // Lets the mode return to its starting list after an arrow press, and waits for that before
    // the mode is shown.
    next->OnMainModeChange();
    while (!next->IsEndPrepareMainModeChange()) co_await engine::NextFrame{};
    _isArrowBtnDown = false;
  }
  next->SetVisible(true);
  // The test for the same mode matters when a change leads to the mode already open: hiding it
  // would undo the SetVisible(true) just above.
  if (before && before != next) before->SetVisible(false);
  UpdateScene(mode);
  _nowModeClass = next;
  _mode = mode;
  // The address parameters serve only the first mode opened; later changes find none and do not
  // jump back to the played scenario.
  _modeParam.reset();
  // Comes last, since it ends the set-up routine's wait and lets the arrows work again.
  _isEndModeChange = true;
}

// Each arrow is labelled with the mode it leads to. In mode 0 the left arrow shows "Other" (index
// 2) and the right one the past events (index 1).
void ScenarioSelect2Manager::UpdateScene(ListMode mode) {
  const auto index = static_cast<std::size_t>(mode);
  parts::SetText(_titleObj.get(), "grp_title/_dy_text", _titieStringArray[index]);
  const auto label = [&](ButtonAction2* arrow, int32_t shown) {
    if (!arrow) return;
    const std::string& text = _arrowTitieStringArray[static_cast<std::size_t>(shown)];
    // Only the event title contains a line break. The label not in use is emptied, otherwise its
    // text from the previous mode would stay visible.
    const bool two_lines = shown == static_cast<int32_t>(ListMode::EvnetScenarioList);
    parts::SetText(arrow->gameObject(), "_dy_text_1line", two_lines ? "" : text);
    parts::SetText(arrow->gameObject(), "_dy_text_2line", two_lines ? text : "");
  };
  label(_leftArrowBtn.get(), Wrap(static_cast<int32_t>(mode) - 1));
  label(_rightArrowBtn.get(), Wrap(static_cast<int32_t>(mode) + 1));
}

// Counterpart of ShowBackButton: of the header and the back button, one is shown and the other
// hidden.
void ScenarioSelect2Manager::ShowTitle() {
  engine::SetShown(_titleObj.get(), true);
  engine::SetShown(_backBtnObj.get(), false);
}

void ScenarioSelect2Manager::ShowBackButton(std::function<void()> backBtnCallback) {
  engine::SetShown(_titleObj.get(), false);
  engine::SetShown(_backBtnObj.get(), true);
  ButtonAction2* back = _backBtnObj ? _backBtnObj->GetComponent<ButtonAction2>() : nullptr;
  if (!back) return;
  // The modes share this one button, so the callback of the previous screen is cleared before the
  // new one is set.
  back->ResetActionFunction();
  back->SetActionFunction(std::move(backBtnCallback));
}

// --- unlock ----------------------------------------------------------------------------------

std::vector<std::string> ScenarioSelect2Manager::GetUnlockEventScenarioIds(
    int32_t mainCategory) const {
  return _store.GetUnlockEventScenarioIds(*AdvMasterDataHolder::GetInstance(), mainCategory);
}

int32_t ScenarioSelect2Manager::CalcUnlockCategoryCost(int32_t mainCategory) const {
  return _store.CalcUnlockCategoryCost(*AdvMasterDataHolder::GetInstance(), mainCategory);
}

void ScenarioSelect2Manager::StartUnlockScenarioConnection(int32_t category,
                                                           const std::string& advId,
                                                           int32_t heartNum,
                                                           std::function<void()> endCallback) {
  // A single unlock takes the same route as a whole category, as a list of one id.
  StartRoutine(UnlockCoroutine(category, {advId}, heartNum, std::move(endCallback)));
}

void ScenarioSelect2Manager::StartUnlockCategorykScenarioConnection(
    int32_t category, int32_t heartNum, std::function<void()> endCallback) {
  // The ids are worked out from the store at this moment, while heartNum is the caller's figure.
  StartRoutine(UnlockCoroutine(category, GetUnlockEventScenarioIds(category), heartNum,
                               std::move(endCallback)));
}

// The ids and the callback are taken by value because the routine runs on after the caller has
// returned.
engine::Routine ScenarioSelect2Manager::UnlockCoroutine(int32_t category,
                                                        std::vector<std::string> ids,
                                                        int32_t heartNum,
                                                        std::function<void()> endCallback) {
  GameLib::GameMgr::ShowIndicator(true);
  auto connection = std::make_shared<ReleaseConnection>();
  connection->Start(category, ids, heartNum);
  while (!connection->IsEnd()) co_await engine::NextFrame{};
  // Merged before the refresh and the callback below, so both see the new states.
  _store.UncmpAndAddUserAdvInfo(connection->GetUserDataStr());
  GameLib::GameMgr::ShowIndicator(false);
  AudioManager::PlaySe(UNLOCK_SE);
  // The event mode exists only once it has been opened in this visit.
  if (_eventScenarioModeClass) _eventScenarioModeClass->UpdateAfterUnlockScenario(category);
  if (endCallback) endCallback();
}

PITCH_REGISTER_COMPONENT(ScenarioSelect2Manager)

void RegisterScenarioSelectScene() {
  engine::RegisterScene(ScenarioSelect2Manager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(ScenarioSelect2Manager::LAYOUT_TEMPLATE);
    if (!root) {
      // Without the layout template a bare object still carries the manager, so the scene can run
      // its steps; FindParts then logs what is missing.
      root = engine::CreateObject("ScenarioSelect2Manager");
      root->AddComponent<ScenarioSelect2Manager>();
    }
    root->SetName("ScenarioSelect2Manager");
  });
}

}  // namespace Scenario2
