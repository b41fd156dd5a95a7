// The PIN dialog of the posting link: the service's authorisation page opens in the system
// browser, the player copies the PIN shown there into the dialog.
#pragma once

// Template "Prefabs/TwitterConnection/TwitterConnectionCertification": the child "MainObj"
// with "ButtonClose", the OK button "code_issue/btn_code_issue", the PIN field "input_code"
// and optionally "Dialog Camera". The close button and the back key hide the dialog, which
// ends an attempt; the caller deletes it.

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/back/BackButtonInterfaceClass.h"

class PostingConnectionDlg : public engine::Component {
 public:
  static constexpr const char* TEMPLATE =
      "Prefabs/TwitterConnection/TwitterConnectionCertification";
  static constexpr const char* FAILED_MESSAGE =
      "Twitter connection failed.\nPlease check PIN Code.";

  // Made under `parent` (local values kept) when one is given; null (logged) when the template
  // cannot be made.
  static PostingConnectionDlg* CreatePostingConnectionDlg(engine::SceneObject* parent,
                                                          bool camera_on);
  void Startup(bool camera_on);
  // The link by PIN, as often as the player tries (run on the caller's runner); success in
  // IsConnectionSuccess. With `save_local` the local settings are saved after a link.
  engine::Routine StartConnection_Coroutine(bool save_local);
  bool IsConnectionSuccess() const { return _is_connection_success; }
  // Hides the dialog.
  void CloseDlg();
  void Delete();
  void OnDestroy() override;

  bool _is_connection_success = false;
  engine::ObjRef<engine::SceneObject> _main_obj;

 private:
  BackButtonAction CloseAction();
  std::shared_ptr<BackButtonInterfaceClass> _back;
  std::string _pin;
};
