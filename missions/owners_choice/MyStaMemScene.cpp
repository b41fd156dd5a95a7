/*
 * Runs the owner's choice scene: it fetches the campaign state, preloads images and sound, builds
 * the pages, and sends the unlock and register requests. MyStaMemSceneManager starts the
 * Controller's coroutine, which waits for WebOpen to fill the data before it loads anything that
 * depends on it. Each request runs as a persistent routine that holds the shared InternalManager,
 * so data and request objects outlive the waits even if the scene goes. Successful answers update
 * the shared data first, and only then run the actions registered by the pages.
 */
#include "missions/owners_choice/MyStaMemScene.h"

#include "assets/load/GameAssetMgr.h"
#include "assets/load/Resource.h"
#include "navi/navi/NaviChara.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "missions/MissionParts.h"
#include "missions/owners_choice/MyStaMemViewer.h"
#include "net/request/HttpLoader.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/LayoutScene.h"

namespace MyStaMem {

namespace {

constexpr int32_t kFooterTypeCommon = 0;
constexpr const char* kSheets[] = {
    "ownersChoice/c16_ownersChoice.png", "ownersChoice/c32_ownersChoice.png",
    "ownersChoice/help_ownersChoice.png", "common/icon_chara_76.png", "common/c32_ui_v5.png"};

// Sends one request under the caller key; the answer's "response_str" split at TAB, or none
// when the request failed.
struct Request {
  // A new loader for each request, so the completion and error state belongs to this request
  // alone.
  std::shared_ptr<HttpLoader> loader = std::make_shared<HttpLoader>();
  Request(const std::string& key, const char* path, const Dict& fields) {
    loader->Startup();
    loader->AddRequest(key, Common::GetWebServerURL(path), &fields);
    loader->StartRequest();
  }
  bool Done() const { return loader->IsCmpAll(); }
  // Call it only once Done() is true. The text comes back whole; ResponseData::Init or Item does
  // the splitting. It is a copy, so it does not depend on the loader.
  std::optional<std::string> Reply(const std::string& key) const {
    const Dict* answer = loader->GetResponceData(key);
    if (loader->IsError() || !answer) return std::nullopt;
    const Value* text = answer->Find("response_str");
    if (!text || !text->IsText()) {
      engine::LogError("MyStaMem: the answer has no response_str");
      return std::nullopt;
    }
    return std::string(text->AsText());
  }
};

// A visit that cannot be shown goes back home rather than hold the user on a blank scene.
void LeaveForHome(const std::string& why) {
  engine::LogError("MyStaMem: " + why + "; going home");
  Missions::LoadScene(FadeManager::kHomeScene);
}

// Counts from 0: for "a", "b", "c" joined by TABs, index 1 gives "b". Too few items give an empty
// string, which SetupOne then rejects as a record.
std::string Item(const std::string& reply, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = reply.find('\t', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // For the last item find returns npos; npos - start is still larger than the rest, so substr
  // takes everything to the end.
  return reply.substr(start, reply.find('\t', start) - start);
}

}  // namespace

// --- requests -------------------------------------------------------------------------------

void WebOpen::Init(std::string asset_key, std::weak_ptr<InternalManager> context) {
  _assetKey = std::move(asset_key);
  // Held weakly, because the InternalManager owns this object through its WebManager and a shared
  // pointer back would keep both alive forever.
  _internalManager = std::move(context);
}

void WebOpen::Execute() {
  auto context = _internalManager.lock();
  if (!context) return;
  // Set before the routine is launched, because InitCoroutine polls IsLoading() right after
  // Execute() and would otherwise go on without data.
  _isLoading = true;
  _isFailed = false;
  Missions::RunPersistent(Run(context));
}

engine::Routine WebOpen::Run(std::shared_ptr<InternalManager> context) {
  // Reached through `context`, whose shared pointer lives in the coroutine and keeps this object
  // alive across the waits.
  WebOpen& self = context->GetWebManager().GetWebOpen();
  Request request(self._assetKey, MyStaMemSceneManager::GET_URL, Dict());
  while (!request.Done()) co_await engine::NextFrame{};
  if (const auto reply = request.Reply(self._assetKey))
    context->GetDataController().Init(*reply);
  else
    self._isFailed = true;
  // Cleared last, so whoever waits on IsLoading() finds the data or the failure flag already set.
  self._isLoading = false;
}

void WebOpenUnit::Init(std::string asset_key, std::weak_ptr<InternalManager> context) {
  _assetKey = std::move(asset_key);
  _internalManager = std::move(context);
}

void WebOpenUnit::Execute(int32_t unit_id) {
  auto context = _internalManager.lock();
  // One unlock at a time: a second tap while a request is running is dropped, not queued.
  if (_isExecute || !context) return;
  _isExecute = true;
  // If the routine could not be launched, nothing would reach the reset at its end, and the button
  // would stay dead.
  if (!Missions::RunPersistent(Run(context, unit_id))) _isExecute = false;
}

engine::Routine WebOpenUnit::Run(std::shared_ptr<InternalManager> context, int32_t unit_id) {
  WebOpenUnit& self = context->GetWebManager().GetWebOpenUnit();
  Dict fields;
  fields.Set("unit_id", Value(unit_id));
  Request request(self._assetKey, MyStaMemSceneManager::OPEN_UNIT_URL, fields);
  while (!request.Done()) co_await engine::NextFrame{};
  const auto reply = request.Reply(self._assetKey);
  auto& records = context->Data().GetResponseData().GetMyStaMemUnitDataIManager();
  // Item 1 of the reply is the unit's new record. The actions run only after it is stored, so they
  // read the new lock state; on a failed request or an unreadable record the old one stays and no
  // action runs.
  if (reply && records.SetupOne(unit_id, Item(*reply, 1))) {
    for (const auto& action : self._afterActionList) action(unit_id);
  }
  self._isExecute = false;
}

void WebRegister::Init(std::string asset_key, std::weak_ptr<InternalManager> context) {
  _assetKey = std::move(asset_key);
  _internalManager = std::move(context);
}

// Ignores the call while another registration is running or when no candidate is given. As with
// the unlock, the flag is taken back if the routine cannot start.
void WebRegister::Execute(int32_t unit_id, const Container& container) {
  auto context = _internalManager.lock();
  if (_isExecute || !context || !container) return;
  _isExecute = true;
  if (!Missions::RunPersistent(Run(context, unit_id, container))) _isExecute = false;
}

// The container is taken by value, so `row` stays valid through the waits even if the candidate
// list is rebuilt meanwhile.
engine::Routine WebRegister::Run(std::shared_ptr<InternalManager> context, int32_t unit_id,
                                 Container container) {
  WebRegister& self = context->GetWebManager().GetWebRegister();
  const MyStaMemListDataM& row = container->GetMyStaMemListDataM();
  Dict fields;
  fields.Set("unit_id", Value(unit_id));
  fields.Set("period_id", Value(row._periodId));
  fields.Set("list_id", Value(row._listId));
  Request request(self._assetKey, MyStaMemSceneManager::REGISTER_URL, fields);
  while (!request.Done()) co_await engine::NextFrame{};
  const auto reply = request.Reply(self._assetKey);
  DataManager& data = context->Data();
  if (!reply ||
      !data.GetResponseData().GetMyStaMemUnitDataIManager().SetupOne(unit_id, Item(*reply, 1))) {
    // The dialog stays open; the user may decide again.
    self._isExecute = false;
    co_return;
  }
  // Added before the flags are refreshed below, so SetFlags finds the key in the box and marks the
  // candidate as had without a new fetch of the state.
  data.GetResponseData().AddCharaPoseCosListInPresentBox(row.CharaKey());
  const auto& chara = row._charaData;
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  assets->StartLoadAsset_CharaCutin(runner, chara._id, chara._chara_pose, chara._chara_costume,
                                    self._assetKey);
  while (!assets->IsEndLoadAsset(self._assetKey)) co_await engine::NextFrame{};
  data.GetMyStaMemListDataManager().SetupOne(data.GetResponseData(), row._periodId, row._listId,
                                             OwnedCostumes());
  // Closed in reverse order of registration, so a dialog added later goes before the one added
  // earlier.
  for (auto it = self._closeDialogActionList.rbegin(); it != self._closeDialogActionList.rend();
       ++it)
    (*it)();
  for (const auto& action : self._afterActionList) action(unit_id, container);
  self._isExecute = false;
}

void WebManager::Init(const std::string& asset_key, const std::weak_ptr<InternalManager>& context) {
  _webOpen.Init(asset_key, context);
  _webOpenUnit.Init(asset_key, context);
  _webRegister.Init(asset_key, context);
}

::NaviChara* InternalManager::NaviChara() const {
  return _naviChara.get();
}

void InternalManager::SetNaviChara(::NaviChara* navi) {
  _naviChara = navi;
}

void InternalManager::Init() {
  // weak_from_this() needs a shared pointer that already owns the object, so this cannot move into
  // the constructor; Controller creates it with make_shared first.
  _webManager.Init(_assetKey, weak_from_this());
}

// --- controller -----------------------------------------------------------------------------

Controller::Controller()
    : _viewer(std::make_shared<Viewer::Viewer>()),
      _internalManager(std::make_shared<InternalManager>()) {
  _viewer->_self = _viewer;
}

Controller::~Controller() = default;

engine::Routine Controller::InitCoroutine(engine::SceneObject* scene_object) {
  // The scene object may be destroyed during any wait below, so it is tested again before each
  // use. The two shared pointers keep context and viewer alive for the same reason.
  engine::ObjRef<engine::SceneObject> scene(scene_object);
  std::shared_ptr<InternalManager> context = _internalManager;
  std::shared_ptr<Viewer::Viewer> viewer = _viewer;
  context->Init();
  WebOpen& open = context->GetWebManager().GetWebOpen();
  open.Execute();
  while (open.IsLoading()) co_await engine::NextFrame{};
  // Without the reply there are no periods, records or candidates to show. The viewer is left
  // without a top page, and StartRoutine_ recognises the failure by that.
  if (open.IsFailed()) {
    LeaveForHome("the campaign state did not arrive");
    co_return;
  }
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  DataManager& data = context->Data();
  for (const auto& record :
       data.GetResponseData().GetMyStaMemUnitDataIManager().GetMyStaMemUnitDataIList()) {
    const Container container =
        data.GetMyStaMemListDataManager().GetContainer(record._periodId, record._listId);
    // A record may name no candidate on offer, such as an unregistered unit with list id -1 or one
    // whose period is not active; it has no image to load.
    if (!container) continue;
    const auto& chara = container->GetMyStaMemListDataM()._charaData;
    assets->StartLoadAsset_CharaCutin(scene ? scene->GetComponent<MyStaMemSceneManager>() : nullptr,
                                      chara._id, chara._chara_pose, chara._chara_costume,
                                      context->AssetKey());
  }
  // The open buttons show the icon of the item a unit opens with; the three heart items keep
  // the template's.
  for (const MyStaMemUnitDataM& unit :
       data.GetMyStaMemUnitDataMManager().GetMyStaMemUnitDataMList()) {
    const int32_t item = unit.OpenItemId();
    // -1 is a unit that no item opens, so it has no icon either.
    if (item == -1 || item == 1 || item == 2 || item == 3) continue;
    assets->StartLoadAsset_Item(scene ? scene->GetComponent<MyStaMemSceneManager>() : nullptr,
                                Resource::GetImageId_fromItemId(item), context->AssetKey());
  }
  while (!assets->IsEndLoadAsset(context->AssetKey())) co_await engine::NextFrame{};
  AudioManager::LoadSe(MyStaMemSceneManager::SE_NAME);
  for (const char* sheet : kSheets) DelaySprite::RequestLoadImg(sheet);
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  // The pages are built into the scene object, so nothing is left to do once it is gone.
  if (!scene) co_return;
  viewer->Init(scene.get(), context);
  if (!viewer->GetTopPage().Object()) LeaveForHome("the layout has no top page");
}

void Controller::Setup() {
  _viewer->Setup();
}

void Controller::Open() {
  _viewer->Open();
}

void Controller::Release() {
  // Drops what was loaded under the InternalManager's key; the scene's own key is released
  // separately in DestoryScene.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(InternalManager::ASSET_KEY);
}

// --- scene ----------------------------------------------------------------------------------

MyStaMemSceneManager* MyStaMemSceneManager::Active() {
  // Null when the current manager belongs to another scene, so callers must test the result.
  return dynamic_cast<MyStaMemSceneManager*>(CommonManager::Instance());
}

MyStaMemSceneManager::MyStaMemSceneManager() : _controller(std::make_shared<Controller>()) {}

void MyStaMemSceneManager::InitScene() {
  StartRoutine(StartRoutine_());
}

engine::Routine MyStaMemSceneManager::StartRoutine_() {
  LoadBGAsset(ASSET_KEY);
  const auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  while (!game->IsFinishInitMenu()) co_await engine::NextFrame{};
  // A local copy keeps the controller alive while its coroutine is suspended.
  std::shared_ptr<Controller> controller = _controller;
  co_await controller->InitCoroutine(gameObject());
  // InitCoroutine returns no result, so the top page is the sign of success. Setup and Open work
  // on the pages and are skipped without one.
  if (controller->GetViewer() && controller->GetViewer()->GetTopPage().Object()) {
    controller->Setup();
    controller->Open();
  }
  // Also without pages: a visit on its way home must come up for the switch to leave it.
  _isFinishInit = true;
}

void MyStaMemSceneManager::StartScene() {
  SetupBG();
}

void MyStaMemSceneManager::BackButtonFuncSub() {
  // A page can take over the back button by setting an action, which then replaces the default
  // handling entirely.
  if (_backButtonAction) {
    _backButtonAction();
    return;
  }
  CommonManager::BackButtonFuncSub();
}

void MyStaMemSceneManager::DestoryScene() {
  // Releases what this scene loaded, under both asset keys and the sound, before the base class
  // tears down the rest.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  _controller->Release();
  AudioManager::UnloadSe(SE_NAME);
  CommonManager::DestoryScene();
}

PITCH_REGISTER_COMPONENT(MyStaMemSceneManager)

void RegisterMyStaMemScene() {
  RegisterLayoutScene<MyStaMemSceneManager>(MyStaMemSceneManager::SCENE_NAME, MyStaMemSceneManager::LAYOUT_TEMPLATE,
                                            "MyStaMemSceneManager");
}

}  // namespace MyStaMem
