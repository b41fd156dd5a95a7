// The title scene "title": the title picture (dressed by a seasonal package from the install),
// the start flow, the title menu, the music, and for a device without an account the choice
// between a new game and taking an account over.
#pragma once

// The scene's layout "Prefabs/Title/TitleScene" holds the cameras and the windows (terms,
// cache deletion, the take-over windows, below "Windows"); the title picture
// "Prefabs/Title/title_v5.6" is made in StartScene, its UI root "Canvas_UI/notBG". The start
// flow looks the domains up when they are missing, fetches the install information, opens the
// terms when they were not accepted (or in another version), then leads a device without an
// account to the light-mode dialog and any other to "downloading". A failed install
// information request leaves the title usable: the back key works and the start button starts
// the flow again. The take-over input draws its two fields through the GUI pass while
// `_take_input` holds; the password field shows only its mask, and both are emptied when the
// input closes and after every check.

#include <memory>
#include <optional>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/gui/GuiScaler.h"

class ButtonAction;
class ButtonAction2;
class ConfirmConstitution;
class HttpRequest2;
class TextUnit;
namespace Title {
class ConfirmEndCacheDel;
}

namespace Title {

class TitleManager2 : public CommonManager {
 public:
  static constexpr int TAKEOVER_ERROR_CODE = 1;
  static constexpr const char* ASSET_KEY = "title";
  static constexpr const char* kSceneName = "title";
  static constexpr const char* kLayoutTemplate = "Prefabs/Title/TitleScene";
  static constexpr const char* kDisplayTemplate = "Prefabs/Title/title_v5.6";
  static constexpr const char* kLightTemplate = "Prefabs/Other/DialogLightSetting";
  static constexpr const char* kLightFirstTemplate = "Prefabs/Other/DialogLightSetting_no_close";
  static constexpr const char* kFont = "FOT-NEWRODINPRON-DB";
  static constexpr const char* kTextShader = "Custom/MyTextShader";
  static constexpr const char* kSupportMail = "mailto:support@pitchside.example";
  static constexpr const char* kLicensePage = "web/html/oss/android/LICENSE.html";
  static constexpr const char* kTitleMusic = "bgm_1000_title";
  static constexpr const char* kTakeOverError =
      "Transfer ID or password is incorrect.\r\nPlease try again.";
  static constexpr const char* kTakeOverSuccess = "Data transfer complete.";

  TitleManager2();
  ~TitleManager2() override;

  // --- scene steps ---
  void Init() override;
  bool IsStartSceneOK() override { return _is_load_end_asset; }
  void StartScene() override;
  void StartScene_Step2() override;
  void DestoryScene() override;
  void BackButtonFuncSub() override;

  // --- start flow ---
  void PushGameStart();
  void NextScene();
  bool IsGameStartRunning() const { return _gameStartCoroutine.IsRunning(); }
  static bool HasAccount();
  // The terms window is due: another terms version than the accepted one, or never read.
  static bool IsTermsNeeded(int server_version, int accepted_version, bool read);

  // --- title menu, notices, cache ---
  void ExeOpenInfomation();
  void DeleteCache();
  void ShowTitleMenu();
  void HideTitleMenu();
  void HideTitleMenuSub();
  // The version label: "Ver ", the version, " " and the build number.
  static std::string VersionLabel(const std::string& version);
  // The offer wall closed: the item counts are fetched again.
  void OnOfferWallClosed();

  // --- title package ---
  engine::Routine LoadAssetDisplayObj();
  bool IsLoadedAssetDisplayObj() const { return _is_load_end_asset; }
  // The package path of the display master, when it names a bare package the install lists.
  static std::optional<std::string> PackagePath(const std::string& chosen);
  static void ReplaceChildrenAtoB(engine::SceneObject* source, engine::SceneObject* target,
                                  const std::string& path);
  static void CreateMaterialInParticle(engine::SceneObject* obj);
  static void SetupParticle(engine::SceneObject* obj);
  void ReleaseDisplayObj();

  // --- account take-over ---
  engine::Routine ExeTakeover(std::string id, std::string pass, std::string key);
  void ConfirmTakeOverSelectClose();
  void ConfirmTakeOverInputOpen();
  void ConfirmTakeOverInputClose();
  void ConfirmTakeoverInputErrorOpen();
  void ConfirmTakeoverInputErrorClose();
  void ConfirmTakeoverInputSuccessOpen();
  void TakeOverSearchSuccessAction(HttpRequest2& request);
  void TakeOverSearchErrorAction(HttpRequest2& request);
  // The GUI pass while the input is open: the two fields.
  void OnTakeOverGUI();
  bool IsTakeInput() const { return _take_input; }
  const std::string& InputId() const { return _input_id; }
  bool IsPasswordEmpty() const { return _input_pass.empty(); }
  void SetInput(std::string id, std::string pass) {
    _input_id = std::move(id);
    _input_pass = std::move(pass);
  }

  engine::SceneObject* GetTitleDisplayObj() const { return _title_display_obj.get(); }
  engine::SceneObject* GetLightSettingObj() const { return _lightSettingObj.get(); }
  static bool IsSceneEnd() { return _isSceneEnd; }

 private:
  void FindWindows();
  void InitDisplayObj();
  void ApplyPackage(engine::SceneObject* package);
  void WireButtons();
  void PressStart();
  void OpenLightSetting(const char* template_path);
  engine::Routine GameStartCoroutine();
  engine::Routine ArmStartButton();
  engine::Routine OpenInfomationCoroutine();
  engine::Routine DeleteCacheCoroutine();
  engine::Routine OfferWallCoroutine();
  static void StartBGM();
  static engine::Routine BgmCoroutine();
  void SendTakeOver();
  void CloseInputThroughBack();
  void SetBackKey(bool enabled);

  // Title UI and buttons, below the title picture.
  engine::ObjRef<ButtonAction2> _start;
  engine::ObjRef<ButtonAction2> _to_youbou;
  engine::ObjRef<ButtonAction2> _to_contact;
  engine::ObjRef<ButtonAction2> _to_defect_report;
  engine::ObjRef<ButtonAction2> _to_takeover;
  engine::ObjRef<ButtonAction2> _toLightSetting;
  engine::ObjRef<ButtonAction2> _to_license;
  engine::ObjRef<ButtonAction2> _v_logo;
  engine::ObjRef<engine::TextLabel> _version;
  engine::ObjRef<engine::SceneObject> _info_obj;
  engine::ObjRef<ButtonAction2> _btnCallDeleteCacheDialog;
  engine::ObjRef<ConfirmEndCacheDel> _windowEndCacheDelete;
  engine::ObjRef<ConfirmConstitution> _windowConstitution;
  engine::ObjRef<engine::SceneObject> _notBGObj;
  engine::ObjRef<engine::SceneObject> _titleMenuObj;
  engine::RoutineHandle _gameStartCoroutine;
  static inline engine::RoutineHandle _bgmCoroutine;
  static inline bool _isSceneEnd = false;
  engine::ObjRef<engine::SceneObject> _lightSettingObj;
  GuiScaler _gui_scaler{1138.0f, 640.0f, false};
  engine::RoutineHandle _openInfomationCoroutine;
  bool _is_load_end_asset = false;
  engine::ObjRef<engine::SceneObject> _title_display_obj;
  std::string _load_title_display_obj_base;
  std::string _load_title_display_obj_label;
  std::optional<GameLib::AssetBundle> _assetBundle;

  // Take-over windows, below the layout's "Windows".
  engine::ObjRef<engine::SceneObject> _takeover_input;
  engine::ObjRef<ButtonAction> _takeover_input_close;
  engine::ObjRef<ButtonAction> _takeover_send;
  engine::ObjRef<engine::SceneObject> _takeover_input_error;
  engine::ObjRef<TextUnit> _takeover_error_serihu;
  engine::ObjRef<ButtonAction> _takeover_input_error_close;
  engine::ObjRef<engine::SceneObject> _takeover_input_success;
  engine::ObjRef<TextUnit> _takeover_input_success_serihu;
  engine::ObjRef<ButtonAction> _takeover_game_start;
  engine::ObjRef<engine::SceneObject> _confirm_take_over_select;
  bool _take_input = false;
  std::string _input_id;
  std::string _input_pass;
  engine::GuiStyle _input_style;
};

}  // namespace Title
