// The caution scene "caution": the management message once, the opening tutorial with its skip
// button, the offer to give up an unfinished league match, else the login bonus or home.
#pragma once

// The layout "Prefabs/Caution/CautionScene" gives, below the manager's object: "btn_next",
// "btn_tutorial_skip", "push_info" and "items" (its direct children are the dialogs:
// "dialog_game_stop" and "dialog_game_stop_confirm"). Without a running opening the scene
// decides at once; with one it waits for the next button. An opening step that leads
// nowhere (7 to 9) falls through to the rows after it. A give-up the server did not take
// leaves the dialog open (the request layer's panel has told the player); the skip goes on
// once its request has finished, whatever the outcome.
// The push-notification consent and the login bonus scene belong to other screens: the first
// is opened through the installed opener, the second loaded when it is registered.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ButtonAction;
class HttpLoader;

namespace Caution {

class CautionManager : public CommonManager {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "CautionManager";
  static constexpr const char* kSceneName = "caution";
  static constexpr const char* kLayoutTemplate = "Prefabs/Caution/CautionScene";
  static constexpr const char* kLoginBonusScene = "login_bonus_v5";
  static constexpr const char* kHomeScene = "ownerroom";
  static constexpr const char* kCancelLeague = "web/league2/exe_cancel_league.php";
  static constexpr const char* kTutorialSkip = "web/tutorial/exe_tutorial_skip.php";
  static constexpr int32_t kLeagueStateCancelled = -1;
  static constexpr int32_t kLeagueStateSkipped = 7;

  // What the decision does.
  enum class Decision { ManagementMessage, Opening, UnfinishedMatch, LoginBonusOrHome };
  static Decision Decide(const std::optional<std::string>& mng_msg, bool msg_read,
                         int32_t opening_step, bool league_in_play);
  // A launch link whose "id" is a whole number from 2000 to 2999 asks for push consent.
  static bool IsPushLinkId(const std::optional<std::string>& id);
  // Opens the push-notification consent window on the given object.
  using PushConsentOpener = std::function<void(engine::SceneObject& parent)>;
  static void SetPushConsentOpener(PushConsentOpener opener);

  CautionManager();

  void Init() override;
  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void StartEndScene() override;
  bool IsEndSceneOK() override { return true; }
  void DestoryScene() override;
  void BackButtonFuncSub() override;
  void CallbackBeforeBackButton() override { _isBackButton = true; }

  void GotoNext();
  void tmp_next_btn_proc();
  void OpenMsgWindow(const std::string& message);
  void StartLeagueGameDialog();
  void CloseLeagueGameDialog();
  void SetupLeagueGameDialog();
  void GotoOwnerRoom();
  void TutorialClearUpdate() {}
  void OnOfferWallClosed();

  bool IsStopConfirmTicked() const { return _stop_check; }
  bool IsBackButtonUsed() const { return _isBackButton; }

 private:
  void FindParts();
  void OpenStopConfirm();
  void TickStop(bool ticked);
  engine::Routine StopGuardCoroutine();
  engine::Routine CancelLeagueCoroutine();
  static engine::Routine TutorialSkipCoroutine();
  engine::Routine OfferWallCoroutine();

  engine::ObjRef<ButtonAction> _btnGotoNext;
  engine::ObjRef<engine::SceneObject> _items;
  engine::ObjRef<engine::SceneObject> _dialog_game_stop;
  engine::ObjRef<engine::SceneObject> _dialog_game_stop_confirm;
  engine::ObjRef<engine::SceneObject> _obj_check;
  engine::ObjRef<ButtonAction> _button_stop;
  engine::ObjRef<ButtonAction> _button_stop_confirm;
  bool _stop_check = false;
  engine::RoutineHandle _stop_guard;
  static inline std::shared_ptr<HttpLoader> _http_loader;
  bool _isMngMsgRead = false;
  engine::ObjRef<ButtonAction> _button_tutorial_skip;
  bool _isBackButton = false;
};

}  // namespace Caution
