// The title scene's steps, start flow, menu, notices, cache deletion, music and back key.
#include "startup/title/TitleManager2.h"

#include <memory>

#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "display/text/TextUnit.h"
#include "engine/io/Browser.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "home/notice/InformationControll.h"
#include "net/request/OfferWallRequest.h"
#include "startup/lightmode/LightSettingManager.h"
#include "startup/title/ConfirmConstitution.h"
#include "startup/title/ConfirmEndCacheDel.h"
#include "startup/title/TitleGuiPass.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace Title {

namespace {

// The system's scene behaviour, which runs the routines that are not started on the title itself.
// Callers test it for null and then skip the routine.
GameLib::GameMgrSceneBehaviour* Behaviour() {
  return GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
}

// Finds a component by exact child path. A missing root, object or component gives the same log
// line and an empty reference, so callers test the result before use.
template <class T>
engine::ObjRef<T> Part(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (!part) engine::LogError("TitleManager2: no " + path);
  return part;
}

// Searches by name at any depth, for buttons whose place in the picture isn't fixed by a path.
// Unlike Part it logs nothing when the button is missing.
engine::ObjRef<ButtonAction2> ByName(engine::SceneObject* root, const char* name) {
  engine::SceneObject* obj = root ? root->FindDeep(name) : nullptr;
  return obj ? obj->GetComponent<ButtonAction2>() : nullptr;
}

void OpenOutside(const std::string& url) {
  std::string error;
  if (!engine::OpenInBrowser(url, &error))
    engine::LogError("TitleManager2: cannot open " + url + ": " + error);
}

// ShowTitleMenu registers this action and HideTitleMenu invokes it. Both build it here so that
// owner and name agree.
BackButtonAction MenuAction(TitleManager2* self) {
  return {self, "HideTitleMenuSub", [self] { self->HideTitleMenuSub(); }};
}

}  // namespace

TitleManager2::TitleManager2() {
  _install_start = false;
  _check_login = false;
}

TitleManager2::~TitleManager2() {
  ReleaseDisplayObj();
}

// A user id of -1 means no account; any other value, 0 included, counts as one.
bool TitleManager2::HasAccount() {
  return UserData::GetUserId() != -1;
}

// The versions are compared for difference, not order. Server 4 against accepted 3 asks again even
// when the terms were read, and so does server 2 against 3; 3 against 3 asks only when `read` is
// false.
bool TitleManager2::IsTermsNeeded(int server_version, int accepted_version, bool read) {
  return server_version != accepted_version || !read;
}

// Version "1.2" with build number 34 gives "Ver 1.2 34".
std::string TitleManager2::VersionLabel(const std::string& version) {
  return "Ver " + version + " " + std::to_string(BuildNumber::Number);
}

void TitleManager2::SetBackKey(bool enabled) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enabled);
}

void TitleManager2::Init() {
  if (FadeManager* fade = FadeManager::GetInstance()) fade->ResetBack();
  _gui_scaler = GuiScaler(1138.0f, 640.0f, false);
  _input_style.font = kFont;
  _input_style.textColor = engine::Color::White();
  _input_style.alignment = engine::TextAnchor::MiddleCenter;
  gameObject()->AddComponent<TitleGuiPass>()->SetOwner(this);
  // The windows belong to the layout and can be found now. The buttons of the title picture can't:
  // InitDisplayObj makes that picture later, in StartScene.
  FindWindows();
  StartRoutine(LoadAssetDisplayObj(), "LoadAssetDisplayObj");
}

void TitleManager2::FindWindows() {
  engine::SceneObject* root = gameObject();
  _windowConstitution = Part<ConfirmConstitution>(root, "Windows/ConfirmConstitution");
  _windowEndCacheDelete = Part<ConfirmEndCacheDel>(root, "Windows/ConfirmEndCacheDel");
  _confirm_take_over_select = root->Find("Windows/confirm_take_over_select");
  _takeover_input = root->Find("Windows/takeover_input");
  _takeover_input_close = Part<ButtonAction>(root, "Windows/takeover_input/btn_close");
  _takeover_send = Part<ButtonAction>(root, "Windows/takeover_input/btn_send");
  _takeover_input_error = root->Find("Windows/takeover_input_error");
  _takeover_error_serihu = Part<TextUnit>(root, "Windows/takeover_input_error/serihu");
  _takeover_input_error_close = Part<ButtonAction>(root, "Windows/takeover_input_error/btn_close");
  _takeover_input_success = root->Find("Windows/takeover_input_success");
  _takeover_input_success_serihu = Part<TextUnit>(root, "Windows/takeover_input_success/serihu");
  _takeover_game_start = Part<ButtonAction>(root, "Windows/takeover_input_success/btn_start");
  // Only the take-over windows are plain objects that need hiding here. The terms and cache
  // windows are pop-ups opened with On and closed with Off.
  for (engine::SceneObject* window : {_confirm_take_over_select.get(), _takeover_input.get(),
                                      _takeover_input_error.get(), _takeover_input_success.get()})
    if (window) window->SetActive(false);
}

void TitleManager2::StartScene() {
  // Has to come first: the version label, the buttons and the notice icon used below are all found
  // in the picture made here.
  InitDisplayObj();
  if (_version) _version->SetText(VersionLabel(Common::GetBinVersion()));
  // The flag is static and can still be set from an earlier stay on the title. StartBGM would then
  // return without playing anything.
  _isSceneEnd = false;
  WireButtons();
  if (_info_obj) {
    if (engine::SceneObject* icon = _info_obj->Find("icon_new"))
      icon->SetActive(UserInfo::GetInstance()->InformationNum > 0);
  }
  if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour())
    behaviour->StartRoutine(ArmStartButton(), "TitleArmStart");
}

// Makes the title picture and collects its parts. If the template can't be made, the references
// stay empty and the package is left out, and the wiring afterwards skips what is missing.
void TitleManager2::InitDisplayObj() {
  _title_display_obj = engine::Instantiate(kDisplayTemplate, gameObject());
  if (!_title_display_obj) return;  // logged
  _notBGObj = _title_display_obj->Find("Canvas_UI/notBG");
  engine::SceneObject* ui = _notBGObj.get();
  _start = ByName(ui, "btn_start");
  _v_logo = ByName(ui, "Image_series_rogo");
  _titleMenuObj = ui ? ui->Find("title_menu") : nullptr;
  _to_youbou = Part<ButtonAction2>(ui, "title_menu/btn_goiken");
  _to_contact = Part<ButtonAction2>(ui, "title_menu/btn_toiawase");
  _to_defect_report = Part<ButtonAction2>(ui, "title_menu/btn_huguai");
  _to_takeover = Part<ButtonAction2>(ui, "title_menu/btn_hikitugi");
  _toLightSetting = Part<ButtonAction2>(ui, "title_menu/btn_keiryou");
  _to_license = Part<ButtonAction2>(ui, "title_menu/btn_license");
  _btnCallDeleteCacheDialog = Part<ButtonAction2>(ui, "title_menu/btn_cash_clear");
  _info_obj = ui ? ui->Find("title_menu/btn_infomation") : nullptr;
  _version = Part<engine::TextLabel>(ui, "Text_version");
  if (_titleMenuObj) _titleMenuObj->SetActive(false);
  // The package comes after the lookups because it dresses a picture that already stands. Without
  // package text, or when the package can't be made, the template keeps its own look.
  if (!_load_title_display_obj_base.empty()) {
    engine::SceneObject* package = engine::InstantiateFromText(
        _load_title_display_obj_label, _load_title_display_obj_base, gameObject());
    if (package) ApplyPackage(package);
  }
}

void TitleManager2::WireButtons() {
  for (const auto& mail : {_to_youbou, _to_contact, _to_defect_report, _v_logo}) {
    if (!mail) continue;
    ButtonAction2* button = mail.get();
    // Captures the button's pointer and not `mail`, which refers to an element of a temporary list
    // that is gone after the loop.
    button->SetActionFunction([button] {
      button->ResetState();
      OpenOutside(kSupportMail);
    });
  }
  if (_to_license)
    _to_license->SetActionFunction([] { OpenOutside(Common::GetWebPageServerURL(kLicensePage)); });
  // The menu's take-over entry stays hidden. PressStart offers the take-over instead, to a device
  // without an account.
  if (_to_takeover) _to_takeover->gameObject()->SetActive(false);
  if (_info_obj) {
    if (auto* info = _info_obj->GetComponent<ButtonAction2>())
      info->SetActionFunction([this] { ExeOpenInfomation(); });
    if (_toLightSetting)
      _toLightSetting->SetActionFunction([this] {
        _toLightSetting->ResetState();
        OpenLightSetting(kLightTemplate);
      });
  }
  if (_btnCallDeleteCacheDialog)
    _btnCallDeleteCacheDialog->SetActionFunction([this] {
      if (!_windowEndCacheDelete) return;
      // After an earlier deletion the window still holds the notice; Setup brings the question
      // back before it opens.
      _windowEndCacheDelete->Setup();
      _windowEndCacheDelete->SetOKFunc([this] { DeleteCache(); });
      _windowEndCacheDelete->On();
    });
  if (auto menu = ByName(_notBGObj.get(), "btn_menu"))
    menu->SetActionFunction([this] { ShowTitleMenu(); });
  if (_titleMenuObj)
    if (engine::SceneObject* close = _titleMenuObj->Find("btn_close"))
      if (auto* button = close->GetComponent<ButtonAction2>())
        button->SetActionFunction([this] { HideTitleMenu(); });
  if (engine::SceneObject* select = _confirm_take_over_select.get()) {
    if (auto* black = Part<ButtonAction>(select, "black").get())
      black->SetActionFunction([this] {
        // Uses the owner and name that PressStart registered, so a touch beside the window and the
        // back key close it in the same way.
        BackButtonInterfaceClass::InvokeBackButtonFunc(
            {this, "ConfirmTakeOverSelectClose", [this] { ConfirmTakeOverSelectClose(); }});
      });
    if (auto* fresh = Part<ButtonAction>(select, "button_new").get())
      fresh->SetActionFunction([this] {
        PushGameStart();
        if (_confirm_take_over_select) _confirm_take_over_select->SetActive(false);
        if (_notBGObj) _notBGObj->SetActive(false);
      });
    if (auto* takeover = Part<ButtonAction>(select, "button_takeover").get())
      takeover->SetActionFunction([this] {
        _take_input = true;
        ConfirmTakeOverInputOpen();
      });
  }
  if (_takeover_input_close)
    _takeover_input_close->SetActionFunction([this] { CloseInputThroughBack(); });
  if (_takeover_send) _takeover_send->SetActionFunction([this] { SendTakeOver(); });
  if (_takeover_input_error_close)
    _takeover_input_error_close->SetActionFunction([this] {
      _takeover_input_error_close->ResetState();
      _take_input = true;
      BackButtonInterfaceClass::InvokeBackButtonFunc(
          {this, "ConfirmTakeoverInputErrorClose", [this] { ConfirmTakeoverInputErrorClose(); }});
      ConfirmTakeOverInputOpen();
    });
  if (_takeover_game_start)
    _takeover_game_start->SetActionFunction([this] {
      _takeover_game_start->ResetState();
      BackButtonInterfaceClass::InvokeBackButtonFunc(
          {this, "ConfirmTakeOverSelectClose", [this] { ConfirmTakeOverSelectClose(); }});
      PushGameStart();
    });
}

// Armed from the persistent behaviour once the scene stands, so a press on the first frame of
// the picture is not taken.
engine::Routine TitleManager2::ArmStartButton() {
  co_await engine::NextFrame{};
  if (!_start) co_return;
  _start->SetPlaySe("se_0001");
  _start->SetActionFunction([this] { PressStart(); });
}

// With an account the start flow begins at once. Without one the picture's UI gives way to the
// choice window, and the back key gets an entry that closes it.
void TitleManager2::PressStart() {
  if (!HasAccount()) {
    if (_notBGObj) _notBGObj->SetActive(false);
    if (_confirm_take_over_select) _confirm_take_over_select->SetActive(true);
    BackButtonInterfaceClass::RegisterBackButtonFunc(
        {this, "ConfirmTakeOverSelectClose", [this] { ConfirmTakeOverSelectClose(); }});
  } else {
    PushGameStart();
  }
  if (_start) _start->ResetState();
}

// A press while the flow runs is dropped. Once the routine has ended, after a failed fetch or with
// the terms window open, a new call starts it afresh.
void TitleManager2::PushGameStart() {
  if (_gameStartCoroutine.IsRunning()) return;
  _gameStartCoroutine = StartRoutine(GameStartCoroutine(), "GameStart");
}

engine::Routine TitleManager2::GameStartCoroutine() {
  // The back key stays off during the domain lookup and the install fetch, so it can't interrupt
  // the flow between them.
  SetBackKey(false);
  if (!Common::web_domain() || !Common::asset_domain()) {
    if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour()) {
      const engine::RoutineHandle lookup = behaviour->StartRoutine(
          GameLib::GameMgr::GetInstance()->GetDomainCoroutine(), "GetDomainCoroutine");
      // The lookup runs on the system behaviour, so this routine watches its handle. It also goes
      // on when the lookup ended without domains.
      co_await engine::WaitWhile{[&lookup] { return lookup.IsRunning(); }};
    }
  }
  // A system reset may free the install manager meanwhile. A failed fetch is asked again.
  const engine::ObjRef<GameLib::InstallMgr> install = GameLib::InstallMgr::GetInstance();
  // Information already fetched with success is used as it stands; an unfinished or failed fetch
  // leads to a new request.
  if (!install->IsFinishLoadPHP() || !install->IsGetInstallDataSuccess()) {
    install->StartLoadPHP();
    // The reference turns empty when the manager is freed. Testing it first ends the wait in that
    // case and keeps the call off a dead object.
    co_await engine::WaitUntil{[&install] { return !install || install->IsFinishLoadPHP(); }};
  }
  // Stands before the result check so that a failed fetch also gives the back key back.
  SetBackKey(true);
  // The request layer's panel has told the player; the start button tries again.
  if (!install || !install->IsGetInstallDataSuccess()) co_return;
  const bool needed = IsTermsNeeded(install->GetTeamsOfServiceVer(),
                                    GameLib::FileListNoFile::GetInstance()->GetTeamsOfServiceVer(),
                                    UserData::GetReadConstitutionFlag());
  if (needed && _windowConstitution) {
    _windowConstitution->Init();
    _windowConstitution->SetOKAction([this] { NextScene(); });
    _windowConstitution->On();
    // Runs on accepting as well as on declining. A device without an account returns to the choice
    // window, any other to the title picture; after accepting, NextScene then moves on from there.
    _windowConstitution->SetFunctionDisable([this] {
      if (!HasAccount()) {
        if (_confirm_take_over_select) _confirm_take_over_select->SetActive(true);
      } else if (_notBGObj) {
        _notBGObj->SetActive(true);
      }
    });
  } else {
    NextScene();
  }
}

void TitleManager2::OpenLightSetting(const char* template_path) {
  if (!_lightSettingObj) _lightSettingObj = engine::Instantiate(template_path);
  auto* manager =
      _lightSettingObj ? _lightSettingObj->GetComponent<LightSettingManager>() : nullptr;
  if (!manager) {
    engine::LogError(std::string("TitleManager2: no light-mode dialog in ") + template_path);
    return;
  }
  manager->Init(false);
}

// Ends the start flow. Without an account it stays on the title and opens the light-mode dialog;
// with one it shuts the music down and loads "downloading".
void TitleManager2::NextScene() {
  if (!HasAccount()) {
    // The terms window's close brought the new-game window back; the light-mode dialog that
    // leads on to the download takes its place.
    if (_confirm_take_over_select) _confirm_take_over_select->SetActive(false);
    OpenLightSetting(kLightFirstTemplate);
    return;
  }
  // Stops a music start that is still counting its frames. The flag set below covers the other
  // case, a voice that ends only after this point: StartBGM then returns early.
  _bgmCoroutine.Stop();
  _bgmCoroutine = {};
  _isSceneEnd = true;
  FadeManager::GetInstance()->LoadLevel("downloading", FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void TitleManager2::ExeOpenInfomation() {
  // One notice list at a time: the routine runs as long as its list is open, so further presses
  // are dropped until it closes.
  if (_openInfomationCoroutine.IsRunning()) return;
  if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour())
    _openInfomationCoroutine = behaviour->StartRoutine(OpenInfomationCoroutine(), "TitleNotices");
}

engine::Routine TitleManager2::OpenInfomationCoroutine() {
  if (!Common::web_domain() || !Common::asset_domain()) {
    engine::Routine lookup = GameLib::GameMgr::GetInstance()->GetDomainCoroutine();
    co_await lookup;
  }
  auto notices = std::make_unique<InformationControll>();
  notices->Open();
  // The routine owns the list. Leaving before it has closed would destroy it while it is still on
  // the screen.
  co_await engine::WaitWhile{[&notices] { return notices->IsOpen(); }};
}

void TitleManager2::DeleteCache() {
  if (!_windowEndCacheDelete) return;
  _windowEndCacheDelete->Setup();
  _windowEndCacheDelete->SetOKFunc([this] { DeleteCache(); });
  StartRoutine(DeleteCacheCoroutine(), "DeleteCache");
}

engine::Routine TitleManager2::DeleteCacheCoroutine() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->exeDeleteCache();
  co_await engine::WaitUntil{[&mgr] { return mgr->IsEndDeleteCache(); }};
  // The window may have gone during the wait, which can last many frames.
  if (!_windowEndCacheDelete) co_return;
  // Closes from the top down, first the question and then the menu below it. The same window then
  // opens again and AfterChacheDel swaps in the notice.
  _windowEndCacheDelete->Off();
  HideTitleMenu();
  _windowEndCacheDelete->On();
  _windowEndCacheDelete->AfterChacheDel();
}

void TitleManager2::ShowTitleMenu() {
  if (_titleMenuObj) _titleMenuObj->SetActive(true);
  BackButtonInterfaceClass::RegisterBackButtonFunc(MenuAction(this));
}

// The way to close the menu from code. Calling HideTitleMenuSub directly would hide it without
// touching the back-key entry that ShowTitleMenu registered.
void TitleManager2::HideTitleMenu() {
  BackButtonInterfaceClass::InvokeBackButtonFunc(MenuAction(this));
}

void TitleManager2::HideTitleMenuSub() {
  if (_titleMenuObj) _titleMenuObj->SetActive(false);
}

void TitleManager2::StartScene_Step2() {
  // The music follows the voice through a callback that captures nothing. StartBGM is static and
  // reads only static state, so the callback doesn't need a living title.
  AudioManager::PlayVoice(0, 0, {}, true, [] { StartBGM(); });
}

void TitleManager2::StartBGM() {
  if (_isSceneEnd) return;
  if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour())
    _bgmCoroutine = behaviour->StartRoutine(BgmCoroutine(), "TitleBgm");
}

engine::Routine TitleManager2::BgmCoroutine() {
  // Three waits put the music three frames after the request. NextScene can still stop it within
  // that span; afterwards the handle is cleared.
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
  AudioManager::PlayBgm(kTitleMusic, 0.0f, true);
  _bgmCoroutine = {};
}

void TitleManager2::BackButtonFuncSub() {
  WindowCloseApplication::CreateOpen(this);
}

void TitleManager2::OnOfferWallClosed() {
  if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour())
    behaviour->StartRoutine(OfferWallCoroutine(), "TitleOfferWall");
}

// The back key comes back also after a failure: the request layer's panel has told the player.
engine::Routine TitleManager2::OfferWallCoroutine() {
  SetBackKey(false);
  const OfferWallRequest sent = SendOfferWallRequest(true);
  // The request reports its end through the `done` flag, which is polled here; the back key stays
  // off until it is set.
  co_await engine::WaitUntil{[&sent] { return *sent.done; }};
  SetBackKey(true);
}

// The destructor calls ReleaseDisplayObj as well, so that method has to bear a second call with
// nothing left to release.
void TitleManager2::DestoryScene() {
  ReleaseDisplayObj();
  CommonManager::DestoryScene();
}

}  // namespace Title
