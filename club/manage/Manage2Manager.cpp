/*
 * Runs the club scene as routines that advance once per frame: the start sequence loads menus,
 * sounds, club data and pictures, then hands over to one of three mode objects, built on first use
 * and kept in a map. A mode switch has two halves, set-up and then display, and _isEndSetupMode
 * stands between them; per-frame updates and BackButtonFuncSub do nothing while it is false.
 * Server requests are routines as well and hold _isProccessing while they run. The staff lists
 * copied at the start are the baseline that decides whether staff changes have to be sent.
 */
#include "club/manage/Manage2Manager.h"

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "club/manage/Manage2Facility.h"
#include "club/manage/Manage2Select.h"
#include "club/manage/Manage2SetMember.h"
#include "club/manage/records/ManageConnection.h"
#include "club/manage/records/ManageUserData.h"
#include "club/manage/records/StdManage.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "home/footers/MenuHiddenFooters.h"
#include "net/device/AnalyticsHelper.h"
#include "ui/scene/LayoutScene.h"

namespace Manage2 {

namespace {

constexpr int32_t kFooterTypeCommon = 0;

// Each link of the chain may be missing, so the result can be null; ShowModeObject then leaves the
// footer as it is.
MenuHiddenFooterBase* NowFooter() {
  if (!GameLib::GameMgr::IsCreated()) return nullptr;
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  return footer ? footer->GetComponent<MenuHiddenFooterBase>() : nullptr;
}

}  // namespace

engine::SceneObject* Manage2ModeBase::MakeScreen(const char* screen_template, const char* who) {
  engine::SceneObject* screen =
      _manager ? engine::Instantiate(screen_template, _manager->gameObject()) : nullptr;
  if (!screen) {
    engine::LogError(std::string(who) + ": no template " + screen_template);
    return nullptr;
  }
  // Set only on success: a mode takes a non-null main object as "already built", so after a
  // failure its next Init tries again.
  _mainObject = screen;
  return screen;
}

Manage2Manager::Manage2Manager() = default;
Manage2Manager::~Manage2Manager() = default;

Manage2Manager* Manage2Manager::Active() {
  // The cast gives null when the running scene's manager is of another class, so callers must test
  // the result.
  return dynamic_cast<Manage2Manager*>(CommonManager::Instance());
}

// --- start ----------------------------------------------------------------------------------

void Manage2Manager::InitScene() {
  _isEndInit = false;
  StartRoutine(StartRoutineSteps());
}

// Loads and fetches in order of need. The scene counts as started only after the last step,
// because IsStartSceneOK reads _isEndInit.
engine::Routine Manage2Manager::StartRoutineSteps() {
  LoadBGAsset(ASSET_KEY_BG);
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  while (!game->IsFinishInitMenu()) co_await engine::NextFrame{};
  for (const auto& se : _load_se) AudioManager::LoadSe(se);
  ManageConnection connection;
  // A request goes out only if the held club record or log is missing or invalid. Otherwise the
  // wait below relies on an unstarted connection counting as ended.
  if (IsTimingUpdateManageData()) connection.StartConnection();
  while (!connection.IsConnectionEnd()) co_await engine::NextFrame{};
  while (AudioManager::InstanceIfAny() && !AudioManager::InstanceIfAny()->IsLoadingEnd())
    co_await engine::NextFrame{};
  // Started before the mode's own loading so that both run side by side; the wait comes further
  // down and again in SetupModeRoutine.
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon(this);
  // The tables first: the select mode may set itself up at once.
  _tables.Build(Manage::ManageBuildDataM::LoadGetManageBuildDataMList_fromFile(),
                Manage::ManageBuildLogTypeDataM::LoadGetManageBuildLogTypeDataMList_fromFile());
  // Must follow the fetch and precede the first mode, or the baseline would miss server data or
  // already contain the user's moves.
  _prevData = CopyStaffLists(ClubRecord().get());
  StartChangeModeSetup(Mode::Select);
  while (GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon())
    co_await engine::NextFrame{};
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY_BG))
    co_await engine::NextFrame{};
  SetupBG();
  while (!_isEndSetupMode) co_await engine::NextFrame{};
  ShowModeObject();
  _isEndInit = true;
}

// --- modes ----------------------------------------------------------------------------------

Manage2ModeBase* Manage2Manager::GetModeObject(Mode mode) const {
  // Uses find, not operator[], because a lookup must not leave an empty entry that ShowModeObject
  // would then dereference.
  const auto it = _modes.find(mode);
  return it == _modes.end() ? nullptr : it->second.get();
}

void Manage2Manager::ChangeMode(Mode manageMode) {
  StartRoutine(ChangeModeRoutine(manageMode));
}

engine::Routine Manage2Manager::ChangeModeRoutine(Mode mode) {
  StartChangeModeSetup(mode);
  while (!_isEndSetupMode) co_await engine::NextFrame{};
  ShowModeObject();
}

void Manage2Manager::StartChangeModeSetup(Mode mode) {
  // Cleared before the routine starts: ChangeModeRoutine tests the flag right after this call, and
  // a true left from the previous mode would show the new one before its set-up.
  _isEndSetupMode = false;
  auto& slot = _modes[mode];
  if (!slot) {
    switch (mode) {
      case Mode::Select:
        slot = std::make_shared<Manage2Select>();
        break;
      case Mode::Facility:
        slot = std::make_shared<Manage2Facility>();
        break;
      case Mode::SetMember:
        slot = std::make_shared<Manage2SetMember>();
        break;
    }
  }
  // The mode changes before its set-up is finished, which is why UpdateAfter and BackButtonFuncSub
  // test _isEndSetupMode and not just _mode.
  _mode = mode;
  StartRoutine(SetupModeRoutine(slot.get()));
}

// The routine borrows the pointer while _modes owns the object, so an entry must not be erased
// during a set-up.
engine::Routine Manage2Manager::SetupModeRoutine(Manage2ModeBase* mode) {
  // Runs on each switch, also for a mode built earlier. Init may then return at once, while
  // SetupScene brings the kept screen up to date.
  mode->Init(this);
  while (!mode->IsInitEnd()) co_await engine::NextFrame{};
  mode->StartLoadResource();
  while (!mode->IsEndResource()) co_await engine::NextFrame{};
  while (GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon())
    co_await engine::NextFrame{};
  mode->SetupScene();
  _isEndSetupMode = true;
}

void Manage2Manager::ShowModeObject() {
  // The other modes are hidden, not destroyed, so returning to one needs no new screen.
  for (auto& [mode, object] : _modes) object->SetVisible(mode == _mode);
  if (MenuHiddenFooterBase* footer = NowFooter()) {
    if (Manage2ModeBase* current = GetModeObject(_mode))
      footer->SetMessageText(current->GetMneuMarqueeString());
    if (_mode == Mode::Facility || _mode == Mode::SetMember) {
      // Back leads one step up: from SetMember to Facility, from Facility to Select.
      const Mode back = _mode == Mode::Facility ? Mode::Select : Mode::Facility;
      footer->EnableBtnBack();
      footer->SetReturnActionFunction([this, back] { ChangeMode(back); });
    } else if (auto* common = dynamic_cast<MenuHiddenFooter*>(footer)) {
      // The select screen is the scene's first: its way out is the owner room.
      common->EnableOwnerroomBack();
    }
  }
}

void Manage2Manager::UpdateAfter() {
  CommonManager::UpdateAfter();
  if (!_isEndInit || !_isEndSetupMode) return;
  if (Manage2ModeBase* mode = GetModeObject(_mode)) mode->UpdateSceneEveryFrame();
}

void Manage2Manager::BackButtonFuncSub() {
  // A running request blocks the way back, so the mode cannot change under it.
  if (!_isEndInit || !_isEndSetupMode || _isProccessing) return;
  Manage2ModeBase* mode = GetModeObject(_mode);
  // A mode can keep the press for itself by returning false.
  if (!mode || !mode->BackButtonFunc()) return;
  switch (_mode) {
    case Mode::Select:
      CommonManager::BackButtonFuncSub();
      break;
    case Mode::Facility:
      ChangeMode(Mode::Select);
      break;
    case Mode::SetMember:
      ChangeMode(Mode::Facility);
      break;
  }
}

// --- requests -------------------------------------------------------------------------------

void Manage2Manager::StartExpandFacility(std::function<void()> endCallback) {
  StartRoutine(FacilityRoutine(true, std::move(endCallback)));
}

void Manage2Manager::StartTimeSaveingProcess(std::function<void()> endCallback) {
  StartRoutine(FacilityRoutine(false, std::move(endCallback)));
}

engine::Routine Manage2Manager::FacilityRoutine(bool isExpand, std::function<void()> endCallback) {
  const auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  _isProccessing = true;
  // Copied because the selection may change while the routine waits, and the report below must
  // name the facility that was requested.
  const int32_t type = _selectedFacility;
  ManageFacilityConnection connection;
  // Unsent staff changes travel with the request.
  if (CheckDataChange()) connection.SetMemberStr(MakeManageMemberStr());
  connection.StartConnection(type, isExpand);
  while (!connection.IsConnectionEnd()) co_await engine::NextFrame{};
  _lastRequestOk = !connection.IsError();
  if (isExpand && _lastRequestOk) {
    const auto record = ClubRecord();
    if (const auto* facility = record ? record->GetFacility(type) : nullptr)
      AnalyticsHelper::Send_user_upgrades_building(Manage::StdManage::TypeName(type),
                                                   facility->GetLv() + 1);
  }
  // The result and the flag are settled before the callback runs, so it can read both; the
  // indicator closes after it.
  _isProccessing = false;
  if (endCallback) endCallback();
  game->EndIndicatorPanel();
}

// --- end ------------------------------------------------------------------------------------

void Manage2Manager::StartEndScene() {
  CommonManager::StartEndScene();
  // _isOKEndScene starts as true, so with unchanged staff the scene may end at once; otherwise it
  // waits for EndSceneCoroutine.
  if (!CheckDataChange()) return;
  _isOKEndScene = false;
  _isProccessing = true;
  StartRoutine(EndSceneCoroutine());
}

engine::Routine Manage2Manager::EndSceneCoroutine() {
  ManageConnection connection;
  connection.SetMemberStr(MakeManageMemberStr());
  connection.StartConnection();
  while (!connection.IsConnectionEnd()) co_await engine::NextFrame{};
  // Unsent staff changes must not stand as the server's: the next visit fetches afresh.
  if (connection.IsError())
    GameLib::UserDataManager::GetInstance()->SetData(GameLib::UserDataManager::DataType::MANAGE,
                                                     nullptr);
  _isProccessing = false;
  // Set after a failed send too, so an error cannot hold the scene open.
  _isOKEndScene = true;
}

std::string Manage2Manager::GenerateAndReleaseForCharaImage() {
  return _assetLoadKeyCtrl.GenerateAndRelease(ASSET_KEY);
}

// Gives back what the scene loaded: the facility pictures under ASSET_KEY, the background, the
// portraits of the detail window and the sounds. The base class comes last.
void Manage2Manager::DestoryScene() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(ASSET_KEY);
  assets->ReleaseAsset(ASSET_KEY_BG);
  _assetLoadKeyCtrl.ReleaseAll();
  for (const auto& se : _load_se) AudioManager::UnloadSe(se);
  CommonManager::DestoryScene();
}

PITCH_REGISTER_COMPONENT(Manage2Manager)

void RegisterManage2Scene() {
  RegisterLayoutScene<Manage2Manager>(Manage2Manager::SCENE_NAME, Manage2Manager::LAYOUT_TEMPLATE,
                                      "Manage2Manager");
}

}  // namespace Manage2
