/*
 * Keeps the one game manager in a static slot, made and started on the first GetInstance and let
 * go by FreeInstance. Construction gives the lower layers callbacks that look the slot up anew at
 * each call, so they follow whichever manager is current. Startup then builds the system object
 * that survives scene loads, with the cameras and shared panels, and reads the tips. The UI maker,
 * the request-layer reset and the start-up hook are kept outside the manager and so outlive it;
 * they must be set before the moment that uses them.
 */
#include "core/game/GameMgr.h"

#include <charconv>

#include "core/GameMgrUI.h"
#include "core/MenuHooks.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/masters/MasterLoad.h"
#include "core/scene/CommonManager.h"
#include "core/scene/SceneInterruptController.h"
#include "data/Def.h"
#include "data/LocalData.h"
#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/SysObjects.h"
#include "net/codec/KstFile.h"

namespace GameLib {

namespace {

// A function-local static is built on first use, so code running during static initialisation
// elsewhere can still reach it.
std::shared_ptr<GameMgr>& Slot() {
  static std::shared_ptr<GameMgr> slot;
  return slot;
}

// Read once per manager, in its constructor; a maker set later reaches only the next manager.
std::function<std::unique_ptr<GameMgrUI>()>& UIMaker() {
  static std::function<std::unique_ptr<GameMgrUI>()> maker;
  return maker;
}

std::function<void()>& RequestLayerReset() {
  static std::function<void()> reset;
  return reset;
}

std::function<void()>& StartupHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

// Runs while the slot is still empty, so the callbacks below do not find this manager yet, and a
// GetInstance call from here would start building another. Work that needs the slot belongs in
// Startup.
GameMgr::GameMgr()
    : _ui(UIMaker() ? UIMaker()() : nullptr),
      _sceneInterruptController(std::make_unique<SceneInterrupt::SceneInterruptController>()),
      _local_data(std::make_unique<LocalData>(Common::GetLocalFilePath(LocalData::FILE_NAME))) {
  // Covers both no maker and a maker that returned null. From here on _ui is never null, and the
  // other methods use it unchecked.
  if (!_ui) _ui = std::make_unique<GameMgrUI>();
  // Lower layers reach the manager through these hooks (they may not include core/).
  Def::SetServerConstLookup([](std::string_view name) -> std::optional<std::string> {
    // The slot is asked at each call and no this pointer is captured, so the callback stays valid
    // after FreeInstance and simply finds no constant then.
    if (const auto& mgr = Slot()) return mgr->GetConstData(name);
    return std::nullopt;
  });
  SysObjects::SetMaker([](const std::string& name) -> engine::SceneObject* {
    if (const auto& mgr = Slot()) return mgr->CreateSysObj(name);
    // Without a manager the object stands on its own and has to be kept across scene loads itself;
    // otherwise it hangs under the system object.
    engine::SceneObject* obj = engine::CreateObject(name);
    engine::DontDestroyOnLoad(obj);
    return obj;
  });
  UserData::SetLeagueStateReceiver([](int32_t state) {
    if (const auto& mgr = Slot()) mgr->SetLeagueState(state);
  });
  // The injury end of each injured card, the cards asked afresh.
  UserInfo::SetInjuryEndsSource([]() -> std::vector<DateTime> {
    std::vector<DateTime> ends;
    if (const auto& mgr = Slot()) {
      for (const auto& [id, card] : mgr->GetCharaDataArray()) {
        if (card && card->IsInjury()) ends.push_back(card->GetInjuryDateTime());
      }
    }
    return ends;
  });
  // A missing or unreadable settings file leaves the defaults.
  _local_data->Load();
  _startup_game_flag = false;
}

GameMgr::~GameMgr() = default;

// Creates the manager on demand; use IsCreated or IfCreated to ask without that side effect.
std::shared_ptr<GameMgr> GameMgr::GetInstance() {
  if (!Slot()) {
    Slot() = std::make_shared<GameMgr>();
    // Startup runs only after the slot is filled, so a hook that calls GetInstance during it gets
    // this manager and does not begin a second one. It is not run again for the same manager, even
    // if it returned early.
    Slot()->Startup();
  }
  return Slot();
}

bool GameMgr::IsCreated() {
  return Slot() != nullptr;
}

// A plain pointer that does not keep the manager alive; null when there is none.
GameMgr* GameMgr::IfCreated() {
  return Slot().get();
}

// Destroys the system object, then drops the slot's reference. The manager itself lives on while
// someone else holds a shared pointer, as a running StartupChain does.
void GameMgr::FreeInstance() {
  if (const auto& mgr = Slot()) engine::Destroy(mgr->_sys_game_obj.get());
  Slot().reset();
}

void GameMgr::SetUIMaker(std::function<std::unique_ptr<GameMgrUI>()> maker) {
  UIMaker() = std::move(maker);
}

void GameMgr::SetRequestLayerReset(std::function<void()> reset) {
  RequestLayerReset() = std::move(reset);
}

void GameMgr::SetStartupHook(std::function<void()> hook) {
  StartupHook() = std::move(hook);
}

// Needs a running engine. Without one it logs and returns, leaving the cameras, panels and tips
// unmade and the start-up hook uncalled, while the manager stays in the slot.
void GameMgr::Startup() {
  if (!SystemObject()) {
    engine::LogError("GameMgr::Startup: no engine to build the system objects on");
    return;
  }
  _loading_camera = CreateSysObjFromTemplate(TEMPLATE_LOADING_CAMERA);
  _skybox_camera = CreateSysObjFromTemplate(TEMPLATE_SKYBOX_CAMERA);
  _ui->AddOriginalObject(PANEL_KEY_INDCATOR, TEMPLATE_INDICATOR);
  _ui->AddOriginalObject(PANEL_KEY_LOADING, TEMPLATE_LOADING);
  _ui->CreatePaddingObject(*this);
  ReadTipsData();
  // Called last, so the hook finds the cameras, panels and tips in place. It runs again for each
  // new manager.
  if (StartupHook()) StartupHook()();
}

// Returns the start-up state to its beginning and releases panels, menu and master tables. The
// manager stays in the slot, and its cards and decks are not touched here.
void GameMgr::ResetSystem() {
  _is_startup_ok = false;
  _startup_done = _startup_asked;
  _is_install_end_func_ok = false;
  _is_user_check_cmp = false;
  _ui->ReleaseObj_fromKeyForce(PANEL_KEY_INDCATOR);
  _ui->ReleaseObj_fromKeyForce(PANEL_KEY_LOADING);
  if (RequestLayerReset()) RequestLayerReset()();
  ReleaseMenu();
  // A load still running finishes first; the next manager loads the tables again.
  _master_load.reset();
  // Cleared only after the load is gone, as a load still running could fill the tables again.
  MasterTables::Instance().Clear();
}

// Makes the object on first need and returns the same one afterwards. On failure nothing is
// stored, so the next call tries again.
engine::SceneObject* GameMgr::SystemObject() {
  if (!_sys_game_obj) {
    engine::SceneObject* obj = engine::CreateObject("sys:GameMgr");
    if (!obj) return nullptr;
    engine::DontDestroyOnLoad(obj);
    // Stored before the behaviour is added and initialised, so a nested call to SystemObject
    // returns this object and does not make another.
    _sys_game_obj = obj;
    _sys_scene_behaviour = obj->AddComponent<GameMgrSceneBehaviour>();
    _sys_scene_behaviour->Init(*this);
  }
  return _sys_game_obj.get();
}

// Does not create anything: null until SystemObject has succeeded, which callers must check.
GameMgrSceneBehaviour* GameMgr::GetSystemScenebehaviour() const {
  return _sys_scene_behaviour.get();
}

engine::SceneObject* GameMgr::CreateSysObj(const std::string& obj_name) {
  engine::SceneObject* sys = SystemObject();
  return sys ? engine::CreateObject(obj_name, sys) : nullptr;
}

engine::SceneObject* GameMgr::CreateSysObj(const engine::SceneObject* org_obj) {
  engine::SceneObject* sys = SystemObject();
  if (!sys || !org_obj) {
    engine::LogError("GameMgr::CreateSysObj: no object to copy");
    return nullptr;
  }
  return engine::Instantiate(org_obj, sys);
}

engine::SceneObject* GameMgr::CreateSysObjFromTemplate(std::string_view template_path) {
  engine::SceneObject* sys = SystemObject();
  engine::SceneObject* obj = sys ? engine::Instantiate(template_path, sys) : nullptr;
  // Reached both when there is no system object and when the template cannot be made; the message
  // is the same.
  if (!obj)
    engine::LogError("GameMgr: cannot make the system object '" + std::string(template_path) + "'");
  return obj;
}

void GameMgr::AddChildGameObj(engine::SceneObject* obj) {
  engine::SceneObject* sys = SystemObject();
  if (obj && sys) obj->SetParent(sys);
}

void GameMgr::DeleteSysObj(engine::SceneObject* obj) {
  engine::Destroy(obj);
}

void GameMgr::SetActiveCommonMgr(CommonManager* cmn_mgr) {
  _active_cmn_mgr = cmn_mgr;
}

CommonManager* GameMgr::GetActiveCommonMgr() const {
  return _active_cmn_mgr.get();
}

BackButtonCtrl* GameMgr::GetBackButtonCtrl() const {
  return _ui->GetBackButtonCtrl();
}

// Without a behaviour the answer is false, and the setter below drops its value.
bool GameMgr::IsAllowResumeHttpRequest() const {
  const GameMgrSceneBehaviour* b = _sys_scene_behaviour.get();
  return b && b->IsAllowResumeHttpRequest();
}

void GameMgr::SetIsAllowResumeHttpRequest(bool allow) {
  if (GameMgrSceneBehaviour* b = _sys_scene_behaviour.get()) b->SetIsAllowResumeHttpRequest(allow);
}

// An empty optional means the name is unknown, which keeps it apart from a constant whose text is
// empty.
std::optional<std::string> GameMgr::GetConstData(std::string_view name) const {
  const auto it = _const_data.find(name);
  if (it == _const_data.end()) return std::nullopt;
  return it->second;
}

// Adds to the constants already held: a repeated key takes the new value, other keys stay. Values
// are kept as text whatever their type.
void GameMgr::SetConstData(const Dict* object) {
  if (!object) return;
  for (const auto& [key, value] : *object) _const_data[key] = value.ToText();
}

void GameMgr::ReadTipsData() {
  const std::string path = Common::GetLocalInstallFilePath("db/loading_tips2_m.dat");
  // A missing file is no error and is not logged; the tips in use stay, as they do when the file
  // cannot be read.
  if (!engine::Files::Exists(path)) return;
  int error = 0;
  std::string reason;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error, &reason);
  if (!table) {
    engine::LogWarning("GameMgr::ReadTipsData: " + path + ": " + reason);
    return;
  }
  // The whole table is built first and put in place at once: the loading panel on the main
  // thread reads it while the master-data thread reloads it.
  Dict tips;
  for (const auto& [row_key, row] : *table) {
    const Value* id = row.Find("id");
    const Value* text = row.Find("text");
    if (!id || !text) continue;
    const std::string id_text = id->ToText();
    int32_t id_value = 0;
    const auto [ptr, ec] =
        std::from_chars(id_text.data(), id_text.data() + id_text.size(), id_value);
    // The whole text must be a number that fits 32 bits. For "12a" from_chars reads 12 but stops
    // at the a, so the end check rejects the row; empty text fails through ec.
    if (ec != std::errc() || ptr != id_text.data() + id_text.size()) {
      engine::LogWarning("GameMgr::ReadTipsData: row " + row_key + ": id '" + id_text +
                         "' is not a whole number");
      continue;
    }
    UserData::AddTip(tips, id_value, text->ToText());
  }
  // Also runs when no row was usable, which leaves an empty list.
  UserData::replaceTipsList(std::move(tips));
}

// True once more than 30 ms have passed since check_time: 31 ms gives true, exactly 30 ms false. A
// check_time ahead of the clock gives a negative span and so false.
bool GameMgr::checkSleepTime(std::chrono::system_clock::time_point check_time) {
  return engine::Time::UtcNow() - check_time > std::chrono::milliseconds(30);
}

}  // namespace GameLib
