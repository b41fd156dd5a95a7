// The download scene "downloading": the install fetches what the device lacks, with a size
// confirmation, the progress display and the mini game meanwhile.
#pragma once

// Its steps start while the start-up chain still runs (the scene framework does not wait for
// this manager). The layout "Prefabs/DownLoad/DownLoadScene" gives, below the manager's
// object: "progress" (the progress display), "Interface Camera", "disp" (the mini game and the
// progress, hidden until the confirmation is set up), "disp/text", "confirm" with "btn_ok",
// "btn_close" and "text". With nothing to download the scene goes on to "caution" once the
// after-install work has ended; after a download the next button (DownLoadingBtn) does.
// The back key first stops the install; it is refused until the install has stopped (or
// ended), then the back-to-title window opens.

#include <cstdint>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnit;

class DownLoadSceneManager : public CommonManager {
 public:
  enum class DOWNLOAD_STATE : int32_t { FIRST = 0, SECOND = 1, END = 2 };
  static constexpr const char* kSceneName = "downloading";
  static constexpr const char* kLayoutTemplate = "Prefabs/DownLoad/DownLoadScene";
  static constexpr const char* kNextScene = "caution";

  // "A download of approximately\n {size} is required.\n\nStart download?"
  static std::string ConfirmText(int64_t total_bytes);
  // "{0:N1}MB" above 1048575 bytes, else "{0:N1}KB".
  static std::string SizeText(int64_t total_bytes);

  DownLoadSceneManager();

  void InitScene() override;
  void StartScene() override;
  void UpdateAfter() override;
  void DestoryScene() override;
  void CallbackBeforeBackButton() override;
  bool IsAllowBackButton() override;
  void BackButtonFuncSub() override;

  void StartInstall();
  void AfterInstall();
  // Not called by the scene: the start-up chain runs the after-install work itself.
  void StartAfterInstallProcess();

  DOWNLOAD_STATE State() const { return _state; }
  bool IsProcessEnd() const { return _isProcessEnd; }
  bool IsConfirmSetUp() const { return _start_flg; }

 private:
  void FindParts();

  engine::ObjRef<engine::SceneObject> _progrress_object;
  engine::ObjRef<engine::SceneObject> _camera;
  engine::ObjRef<engine::SceneObject> _disp_obj;
  engine::ObjRef<engine::SceneObject> _text_obj;
  engine::ObjRef<engine::SceneObject> _confirm_obj;
  engine::ObjRef<ButtonAction> _btnOK;
  engine::ObjRef<ButtonAction> _btnClose;
  engine::ObjRef<TextUnit> _confirm_Text;
  bool _start_flg = false;
  bool _isEndLoadingPanel = false;
  DOWNLOAD_STATE _state = DOWNLOAD_STATE::FIRST;
  bool _isProcessEnd = false;
};
