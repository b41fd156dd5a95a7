/*
 * Carries a scene from creation to its end. Awake records the manager in one shared slot, and
 * Start launches a coroutine that sets the scene up over several frames, pausing wherever a
 * readiness test does not hold yet. Update does nothing until that coroutine sets
 * `_isPreparaionEnd` as its last act. Music, backgrounds and the end of the scene go through the
 * display hooks, the tutorial through the start-up hooks.
 */
#include "core/scene/CommonManager.h"

#include <charconv>

#include "core/DisplayHooks.h"
#include "core/GameMgrUI.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DesignedWaits.h"

namespace {

engine::ObjRef<CommonManager>& ManagerSlot() {
  static engine::ObjRef<CommonManager> slot;
  return slot;
}

}  // namespace

CommonManager::CommonManager() = default;
CommonManager::~CommonManager() = default;

CommonManager* CommonManager::Instance() {
  return ManagerSlot().get();
}

void CommonManager::SetManagerObject(CommonManager* a_manager_obj) {
  ManagerSlot() = a_manager_obj;
}

void CommonManager::BackButtonFunc() {
  BackButtonFuncSub();
}

bool CommonManager::IsStartSceneAllOK() {
  return IsStartSceneOK() && IsStartSceneOK_Step2();
}

// Empties the slot whichever manager it holds, unlike OnDestroy, which first checks that it holds
// this one.
void CommonManager::DestoryScene() {
  ManagerSlot().reset();
}

bool CommonManager::IsBGMName(const std::string& key) {
  return GameLib::DisplayHooks::Get().IsBGMName(key);
}

std::optional<std::string> CommonManager::GetBGMName() {
  return GameLib::DisplayHooks::Get().GetBGMName(engine::ActiveSceneName());
}

void CommonManager::BackButtonFuncSub() {
  GameLib::GameMgr::GetInstance()->UI().LoadLevel("ownerroom", 0.2f, -0.2f, true);
}

// With two parameters, index 1 gives the second and index 2 gives `null_val`, or "" when there is
// none.
std::string CommonManager::GetParam(int index, const std::optional<std::string>& null_val) const {
  if (index < 0) {
    engine::LogError("CommonManager::GetParam: negative index " + std::to_string(index));
    return null_val.value_or("");
  }
  if (index < GetParamNum()) return _param_list[static_cast<size_t>(index)];
  return null_val.value_or("");
}

// The fallback goes through text and back, so an absent parameter takes the same path as a present
// one. "12" gives 12; "12a" stops at the "a", and like an empty text or a number beyond 32 bits it
// gives `null_val`.
int32_t CommonManager::GetParamInt(int index, int32_t null_val) const {
  const std::string text = GetParam(index, std::to_string(null_val));
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) {
    // A malformed address must not stop the scene: the parameter reads as absent.
    engine::LogError("CommonManager::GetParamInt: parameter " + std::to_string(index) + " '" +
                     text + "' is not a whole number");
    return null_val;
  }
  return value;
}

// Parameters "3" and "7" give "%3%7".
std::string CommonManager::GetParamAllStr() const {
  std::string out;
  for (const std::string& param : _param_list) out += "%" + param;
  return out;
}

void CommonManager::LoadBGAsset(const std::string& ctrl_key) {
  for (const auto& bg : _bgAry)
    if (engine::Component* c = bg.get())
      GameLib::DisplayHooks::Get().LoadBGAsset(*c, ctrl_key, *this);
}

void CommonManager::SetupBG() {
  for (const auto& bg : _bgAry)
    if (engine::Component* c = bg.get()) GameLib::DisplayHooks::Get().SetupBG(*c);
}

void CommonManager::StartPreEndSceneMain() {
  GameLib::DisplayHooks::Get().EndScene();
  StartPreEndScene();
}

void CommonManager::StartAudioEndScene() {
  GameLib::DisplayHooks::Get().EndSence(2.0f);
}

bool CommonManager::IsEndAudioOK() const {
  return !GameLib::DisplayHooks::Get().IsEndScene();
}

void CommonManager::StartAudioBeginScene() {
  if (_play_bgm == kPlayBgmDefault) {
    // Without an entry for the scene the music that plays goes on.
    if (!IsBGMName(engine::ActiveSceneName())) return;
    // The marker is replaced by the table's answer, so the tests below and IsEndAudioBeginOK see
    // the real choice. When the scene has no entry the marker stays, and IsEndAudioBeginOK then
    // holds at once.
    _play_bgm = GetBGMName();
  }
  auto& display = GameLib::DisplayHooks::Get();
  if (!_play_bgm) {
    display.StopBgm(0.5f);
  } else if (!_play_bgm->empty()) {
    display.PlayBgm(*_play_bgm, 0.5f, true);
  }
}

bool CommonManager::IsEndAudioBeginOK() const {
  if (_play_bgm == kPlayBgmDefault) return true;
  return !GameLib::DisplayHooks::Get().IsLoadingBgm();
}

// ResetSystem runs before the manager is recorded and the game manager fetched, so a scene that
// resets everything there does not undo either step.
void CommonManager::Awake() {
  ResetSystem();
  SetManagerObject(this);
  GameLib::GameMgr::GetInstance();
  AwakeBefore();
  AwakeAfter();
}

void CommonManager::Start() {
  InitScene_System();
  StartBefore();
  StartAfter();
  StartRoutine(StartupRoutine(), "StartupRoutine");
}

void CommonManager::Update() {
  if (!_isPreparaionEnd) return;
  auto& tutorial = GameLib::StartupSceneHooks::Get();
  if (tutorial.IsTutorialFileLoadEnd()) {
    // Name and number are read before UpdateSceneTutorial runs, so EndSceneTutorial gets the
    // values from before that call even if it changes them.
    const std::string scene_name = tutorial.GetUpdateSceneName();
    const int scene_num = tutorial.GetUpdateSceneNum();
    if (tutorial.UpdateSceneTutorial()) EndSceneTutorial(scene_name, scene_num);
  }
  UpdateBefore();
  UpdateAfter();
}

void CommonManager::OnDestroy() {
  // The next scene's manager may already be in the slot when this one is destroyed; it must stay
  // there.
  if (ManagerSlot().get() == this) ManagerSlot().reset();
}

engine::Routine CommonManager::StartupRoutine() {
  // The manager is held for the routine's life: the boot scene's reset may replace it.
  const std::shared_ptr<GameLib::GameMgr> game_mgr = GameLib::GameMgr::GetInstance();
  // Both hooks are held for as long as the routine lives, because the references below are used
  // again after each suspension.
  const auto tutorial_hooks = GameLib::StartupSceneHooks::Share();
  const auto display_hooks = GameLib::DisplayHooks::Share();
  auto& tutorial = *tutorial_hooks;
  auto& display = *display_hooks;

  // 1
  if (!game_mgr->STARTUP_GAME_FLAG()) {
    game_mgr->StartupGame();
    // The flag lives on the game manager, so later scenes under the same manager skip this block
    // and its frame.
    game_mgr->SetSTARTUP_GAME_FLAG(true);
    co_await engine::NextFrame{};
    engine::DesignedWaits::Mark();
  }
  // 2
  game_mgr->UI().SetLoadStart();
  game_mgr->SetupCamera();
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  // 3
  display.DiscardPrevSceneResource();
  Init();
  game_mgr->StartupScene(this);
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  // 4
  if (!tutorial.IsDownLoadSceneManager(*this))
    while (!game_mgr->IsStartupGame()) co_await engine::NextFrame{};
  // 5, at once
  const bool is_scene_tutorial = tutorial.ShowSceneTutorial();
  game_mgr->UI().AddBackButtonTarget(*this);
  InitScene();
  // 6
  while (!IsStartSceneOK()) co_await engine::NextFrame{};
  // The test comes before the wait, so a scene that is ready at once loses no frame here; one that
  // never becomes ready stays at this step.
  StartScene();
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  // 7
  InitScene_Step2();
  while (!IsStartSceneOK_Step2()) co_await engine::NextFrame{};
  StartScene_Step2();
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  // 8
  while (display.IsDelaySpriteLoading()) co_await engine::NextFrame{};
  display.LoadingEndInScene();
  bool is_indicator = false;
  if (is_scene_tutorial) {
    // The indicator stays up while step 10 waits for the tutorial's files and is taken down in
    // step 11.
    game_mgr->StartIndicatorPanel(0.0f);
    is_indicator = true;
  }
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  // 9
  Preparation();
  PreparationLast();
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
  // 10
  if (is_scene_tutorial) {
    while (!tutorial.IsTutorialFileLoadEnd()) co_await engine::NextFrame{};
    tutorial.StartSceneTutorial();
    co_await engine::NextFrame{};
    engine::DesignedWaits::Mark();
  } else if (tutorial.ShowSceneTutorialMidstream()) {
    while (!tutorial.IsTutorialFileLoadEnd()) co_await engine::NextFrame{};
    // Here the files are only waited for; StartSceneTutorial is not called, unlike in the branch
    // above.
    co_await engine::NextFrame{};
    engine::DesignedWaits::Mark();
  }
  // 11
  if (is_indicator) game_mgr->EndIndicatorPanel();
  game_mgr->UI().SetLoadEnd();
  // Opens the gate in Update. It comes last so that UpdateBefore and UpdateAfter do not run on a
  // scene still being set up.
  _isPreparaionEnd = true;
}

void CommonManagerSub::Awake() {
  // Read before the steps below so that they can use it; a later change of user is not followed.
  _user_id = UserData::GetUserId();
  AwakeBefore();
  AwakeAfter();
}

void CommonManagerSub::Start() {
  StartBefore();
  StartAfter();
}

// There is no start-up routine to wait for, so these steps run from the first Update on.
void CommonManagerSub::Update() {
  UpdateBefore();
  UpdateAfter();
}
