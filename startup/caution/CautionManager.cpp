/*
 * Decides where the player goes after start-up and runs the dialogs met on the way. StartScene
 * prepares the screen and, when no opening tutorial runs, calls GotoNext at once; otherwise the
 * next button or the back key calls it. GotoNext has Decide choose one destination from the
 * message, the opening step and the league state, so a later call can choose differently once one
 * of these has changed. Giving up a match and skipping the tutorial are routines that wait for the
 * server, update the game state and then leave through GotoOwnerRoom.
 */
#include "startup/caution/CautionManager.h"

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/SceneID.h"
#include "core/stores/LoginUserExtras.h"
#include "data/user/UserData.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/device/AnalyticsHelper.h"
#include "net/device/URLSchemeReader.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "net/request/HttpLoader.h"
#include "net/request/OfferWallRequest.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace Caution {

namespace {

constexpr const char* kDialogButtons = "Window/Dialog/Dialog0/Dialog/";

// One opener is shared by all managers and stays empty until SetPushConsentOpener is called.
// Calling an empty std::function throws, hence the test in StartScene.
CautionManager::PushConsentOpener& PushOpener() {
  static CautionManager::PushConsentOpener opener;
  return opener;
}

void SetBackKey(bool enabled) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enabled);
}

// Accepts a null root and returns null after logging, so a layout without the button gives a log
// line and callers test the result.
ButtonAction* ButtonAt(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
  if (!button) engine::LogError("CautionManager: no button " + path);
  return button;
}

void SetValid(const engine::ObjRef<ButtonAction>& button, bool valid) {
  if (button) button->_invalid_flg = !valid;
}

BackButtonAction DialogAction(CautionManager* self) {
  return {self, "CloseLeagueGameDialog", [self] { self->CloseLeagueGameDialog(); }};
}

}  // namespace

// The order of the tests is the priority. With an unread message, an opening step and a match in
// play, the message wins; once it is read the opening wins, and the match is offered after that.
// An opening step counts only if NextStepOf names a scene for it; otherwise the league test still
// gets its turn.
CautionManager::Decision CautionManager::Decide(const std::optional<std::string>& mng_msg,
                                                bool msg_read, int32_t opening_step,
                                                bool league_in_play) {
  if (mng_msg && !mng_msg->empty() && !msg_read) return Decision::ManagementMessage;
  const bool opening =
      opening_step < static_cast<int32_t>(OpeningTutorial::OpeningTutorialStep::End);
  if (opening && !OpeningTutorial::NextStepOf(opening_step).scene.empty()) return Decision::Opening;
  if (league_in_play) return Decision::UnfinishedMatch;
  return Decision::LoginBonusOrHome;
}

bool CautionManager::IsPushLinkId(const std::optional<std::string>& id) {
  if (!id) return false;
  // Text that is no number counts as 0 and so falls outside the range: "2000" and "2999" pass,
  // "3000" and "abc" do not.
  const std::optional<int32_t> number = NumberText::ParseInt32(*id);
  return number.value_or(0) >= 2000 && number.value_or(0) <= 2999;
}

void CautionManager::SetPushConsentOpener(PushConsentOpener opener) {
  PushOpener() = std::move(opener);
}

CautionManager::CautionManager() {
  _install_start = true;
  _check_login = true;
}

// Missing parts leave their references null, and the code that uses them later tests for that. The
// background picture is added to _bgAry only when its object carries the component.
void CautionManager::FindParts() {
  engine::SceneObject* root = gameObject();
  _btnGotoNext = ButtonAt(root, "btn_next");
  _button_tutorial_skip = ButtonAt(root, "btn_tutorial_skip");
  _items = root->Find("items");
  _dialog_game_stop = _items ? _items->Find("dialog_game_stop") : nullptr;
  if (engine::SceneObject* bg = root->Find("background"))
    if (auto* picture = bg->GetComponent<BGFromAssetBundle>()) _bgAry.emplace_back(picture);
}

void CautionManager::Init() {
  FindParts();
  if (_btnGotoNext) _btnGotoNext->SetActionFunction([this] { GotoNext(); });
  // Hidden by default; StartScene shows it again when an opening tutorial is running.
  if (_button_tutorial_skip) _button_tutorial_skip->gameObject()->SetActive(false);
}

void CautionManager::InitScene() {
  LoadBGAsset(ASSET_CTRL_KEY);
}

// True once what InitScene requested under ASSET_CTRL_KEY has loaded. Request, test and release in
// DestoryScene must keep using the same key.
bool CautionManager::IsStartSceneOK() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY);
}

void CautionManager::StartScene() {
  SetupBG();
  const bool opening = OpeningTutorial::GetInstance()->IsNowOpening();
  if (opening && _button_tutorial_skip) {
    _button_tutorial_skip->gameObject()->SetActive(true);
    _button_tutorial_skip->SetDecisionState(ButtonAction::State::NONE);
    // The skip routine is static and runs on the system behaviour, not on this manager, so it
    // captures nothing from the scene and does not rely on this manager while it waits for the
    // server.
    _button_tutorial_skip->SetActionFunction([] {
      if (GameLib::GameMgrSceneBehaviour* behaviour =
              GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour())
        behaviour->StartRoutine(TutorialSkipCoroutine(), "TutorialSkip");
    });
  }
  engine::SceneObject* push_info = gameObject()->Find("push_info");
  if (push_info) push_info->SetActive(false);
  if (URLSchemeReader::ExistURLSchemeData() &&
      IsPushLinkId(URLSchemeReader::GetURLSchemeParam(URLSchemeReader::ID_KEY)) && push_info) {
    push_info->SetActive(true);
    if (PushOpener())
      PushOpener()(*push_info);
    else
      engine::LogWarning("CautionManager: no push-notification consent window is installed");
  }
  // Closes whatever dialogs the layout left open. This has to come before GotoNext below, which
  // may open the league dialog straight away.
  if (_items)
    for (engine::SceneObject* dialog : _items->children()) dialog->SetActive(false);
  SetupLeagueGameDialog();
  if (!opening) GotoNext();
}

// Shared by the next button, the back key and the automatic start.
void CautionManager::GotoNext() {
  if (_btnGotoNext) _btnGotoNext->ResetState();
  tmp_next_btn_proc();
}

void CautionManager::tmp_next_btn_proc() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  const std::optional<std::string>& mng_msg = GameLib::ApplicationSettingData::GetMngMsg();
  switch (
      Decide(mng_msg, _isMngMsgRead, UserData::GetOpeningStep(), mgr->IsLeagueState_PlayGame())) {
    case Decision::ManagementMessage:
      // Decide returns this case only for a message that is present and not empty, so the
      // dereference holds. Marking it read makes the next GotoNext move on to the later cases
      // instead of showing the message again.
      OpenMsgWindow(*mng_msg);
      _isMngMsgRead = true;
      return;
    case Decision::Opening:
      OpeningTutorial::GetInstance()->GetSceneName();
      return;
    case Decision::UnfinishedMatch:
      StartLeagueGameDialog();
      return;
    case Decision::LoginBonusOrHome:
      GotoOwnerRoom();
      return;
  }
}

void CautionManager::OpenMsgWindow(const std::string& message) {
  ErrorPanelGeneralPurpose::StartMsgWnd(message);
}

// Leaves for the login bonus scene when a bonus waits and that scene is registered, otherwise for
// home. A waiting bonus without its scene is logged and the player still reaches home.
void CautionManager::GotoOwnerRoom() {
  std::string scene = kHomeScene;
  if (UserData::GetLoginBonusFlag()) {
    engine::Engine* engine = engine::Engine::Current();
    if (engine && engine->scenes().IsRegistered(kLoginBonusScene))
      scene = kLoginBonusScene;
    else
      engine::LogWarning("CautionManager: a login bonus waits, but there is no login bonus scene");
  }
  FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void CautionManager::SetupLeagueGameDialog() {
  if (!_dialog_game_stop) return;
  const std::string buttons = kDialogButtons;
  // Go by the actions, not the object names: "btn_not_Resumption" leaves the scene without
  // touching the match, while "btn_Resumption" leads to the confirmation for giving it up.
  if (ButtonAction* keep = ButtonAt(_dialog_game_stop.get(), buttons + "btn_not_Resumption"))
    keep->SetActionFunction([this] { GotoOwnerRoom(); });
  _button_stop = ButtonAt(_dialog_game_stop.get(), buttons + "btn_Resumption");
  SetValid(_button_stop, false);
  if (_button_stop) _button_stop->SetActionFunction([this] { OpenStopConfirm(); });
}

void CautionManager::StartLeagueGameDialog() {
  BackButtonInterfaceClass::RegisterBackButtonFunc(DialogAction(this));
  if (_dialog_game_stop) _dialog_game_stop->SetActive(true);
  // An earlier guard must be stopped first, or its remaining wait would enable the give-up button
  // before the new second is over.
  _stop_guard.Stop();
  _stop_guard = StartRoutine(StopGuardCoroutine(), "StopGuard");
}

// Keeps the give-up button invalid for the first second after the dialog opens, so a tap carried
// over from the previous screen cannot start giving up the match.
engine::Routine CautionManager::StopGuardCoroutine() {
  SetValid(_button_stop, false);
  co_await engine::WaitSeconds{1.0f};
  SetValid(_button_stop, true);
}

void CautionManager::OpenStopConfirm() {
  if (_button_stop && _button_stop->_invalid_flg) return;
  // The confirmation is looked up and its buttons wired on the first opening; later openings reuse
  // them. If it is missing the method logs and returns, and the next press looks again.
  if (!_dialog_game_stop_confirm) {
    _dialog_game_stop_confirm = _items ? _items->Find("dialog_game_stop_confirm") : nullptr;
    if (!_dialog_game_stop_confirm) {
      engine::LogError("CautionManager: no dialog_game_stop_confirm");
      return;
    }
    engine::SceneObject* confirm = _dialog_game_stop_confirm.get();
    _obj_check = confirm->Find("Dialog/check/check_box/check_mark");
    _button_stop_confirm = ButtonAt(confirm, "Dialog/btn_Resumption");
    if (_button_stop_confirm) {
      _button_stop_confirm->SetDecisionState(ButtonAction::State::NONE);
      _button_stop_confirm->SetActionFunction([this] {
        // Tests the tick itself as well as relying on the button's invalid flag, so no cancel
        // request starts without the box ticked.
        if (!_stop_check) return;
        StartRoutine(CancelLeagueCoroutine(), "CancelLeague");
      });
    }
    if (ButtonAction* box = ButtonAt(confirm, "Dialog/check/check_box"))
      box->SetActionFunction([this] { TickStop(!_stop_check); });
    if (ButtonAction* close = ButtonAt(confirm, "Dialog/btn_close"))
      close->SetActionFunction([this] {
        TickStop(false);
        if (_dialog_game_stop_confirm) _dialog_game_stop_confirm->SetActive(false);
      });
  }
  _dialog_game_stop_confirm->SetActive(true);
  // Each opening starts unticked, whatever was left from the time before.
  TickStop(false);
}

// Keeps three things in step: the stored answer, the visible check mark and whether the confirm
// button can be used. Change the tick through this method only. It also works before the
// confirmation has been looked up, as missing parts are skipped.
void CautionManager::TickStop(bool ticked) {
  _stop_check = ticked;
  if (_obj_check) _obj_check->SetActive(ticked);
  SetValid(_button_stop_confirm, ticked);
}

engine::Routine CautionManager::CancelLeagueCoroutine() {
  // The back key stays off while the request runs, so the dialog cannot be closed under it. It is
  // turned on again before the result is examined, which covers both the failing and the
  // successful way out.
  SetBackKey(false);
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  // The loader gets a pointer to this empty set, which lives in the routine's frame and so lasts
  // through the wait below.
  const Dict none;
  loader->AddRequest("exe_cancel_league", Common::GetWebServerURL(kCancelLeague), &none);
  loader->StartRequest();
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  SetBackKey(true);
  // The match is given up only once the server has taken it; the player may try again.
  if (loader->IsError()) {
    engine::LogWarning("CautionManager: the give-up was not taken; the dialog stays");
    co_return;
  }
  GameLib::GameMgr::GetInstance()->SetLeagueState(kLeagueStateCancelled);
  GotoOwnerRoom();
}

// Also the back key's action for the league dialog. Stopping the guard leaves the give-up button
// as it was; the next StartLeagueGameDialog makes it invalid again and restarts the second.
void CautionManager::CloseLeagueGameDialog() {
  _stop_guard.Stop();
  if (_dialog_game_stop) _dialog_game_stop->SetActive(false);
  if (_dialog_game_stop_confirm) _dialog_game_stop_confirm->SetActive(false);
  TickStop(false);
}

engine::Routine CautionManager::TutorialSkipCoroutine() {
  SetBackKey(false);
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  if (!_http_loader) _http_loader = std::make_shared<HttpLoader>();
  // The static loader is made on the first skip and reused. This copy keeps it alive across the
  // wait even if the static one is replaced.
  const std::shared_ptr<HttpLoader> loader = _http_loader;
  loader->Startup();
  loader->AddRequest("tutorial_skip", Common::GetWebServerURL(kTutorialSkip));
  loader->StartRequest();
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  // The opening step, the two scenes' tutorial data and the league state are all set before
  // leaving, so the next scene starts with the skip already in effect.
  OpeningTutorial::GetInstance()->SetStartOpeningStep(OpeningTutorial::OpeningTutorialStep::Skip);
  for (const char* scene : {"treatment", "tutorial_chara"})
    mgr->SetTutorialSceneData(GameLib::SceneID::SceneNameToSceneID(scene), 1);
  mgr->SetLeagueState(kLeagueStateSkipped);
  mgr->EndIndicatorPanel();
  AnalyticsHelper::Send_user_skip_tutorial();
  SetBackKey(true);
  // By now another manager may be current. If it is still the caution scene, its own exit is used
  // and a login bonus is respected; otherwise home is loaded directly.
  if (auto* caution = dynamic_cast<CautionManager*>(CommonManager::Instance()))
    caution->GotoOwnerRoom();
  else
    FadeManager::GetInstance()->LoadLevel(kHomeScene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
}

void CautionManager::BackButtonFuncSub() {
  GotoNext();
}

// Starts loading the character icons on the way out, unless CallbackBeforeBackButton has recorded
// a back-key press.
void CautionManager::StartEndScene() {
  if (!_isBackButton) GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon();
}

void CautionManager::DestoryScene() {
  _stop_guard.Stop();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  CommonManager::DestoryScene();
}

void CautionManager::OnOfferWallClosed() {
  StartRoutine(OfferWallCoroutine(), "CautionOfferWall");
}

engine::Routine CautionManager::OfferWallCoroutine() {
  // The result stays in the routine's frame while its done flag is polled; nothing further happens
  // here once the flag is set.
  const OfferWallRequest sent = SendOfferWallRequest(false);
  co_await engine::WaitUntil{[&sent] { return *sent.done; }};
}

}  // namespace Caution
