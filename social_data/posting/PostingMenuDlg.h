// The posting-service menu of the settings window: the linked account's name, link or unlink.
#pragma once

// Template "Prefabs/TwitterConnection/TwitterConnection": "link_clear" (with the button
// "btn_link_clear"), "code_issue" (with "btn_code_issue"), "ButtonClose" and the label
// "user_name/text_detail". The link runs on a system object of the menu's own, so deleting the
// menu stops it.

#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/back/BackButtonInterfaceClass.h"

class PostingMenuDlg : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/TwitterConnection/TwitterConnection";
  static constexpr const char* UNREGISTERED = "Unregistered";
  static constexpr const char* NAME_PATH = "user_name/text_detail";

  // Makes the menu under `parent`, waits until it closes, deletes it.
  static engine::Routine CreatePostingMenuDlg_Coroutine(engine::SceneObject* parent);
  // Null (logged) when the template cannot be made.
  static PostingMenuDlg* CreatePostingMenuDlg(engine::SceneObject* parent);
  void Startup();
  // The screen name and the unlink area with a usable link, else "Unregistered" and the link
  // area.
  void UpdateParam();
  void Close();
  void Delete();
  bool IsEnd() const { return _is_end; }
  void OnDestroy() override;

  engine::ObjRef<engine::SceneObject> _link_clear;
  engine::ObjRef<engine::SceneObject> _code_issue;
  engine::ObjRef<engine::SceneObject> _parent_obj;
  bool _is_end = false;

 private:
  engine::Routine StartClearCoroutine();
  engine::Routine tmp_StartConnection();
  BackButtonAction CloseAction();

  engine::ObjRef<engine::SceneObject> _runner_obj;
  engine::ObjRef<engine::Component> _runner;
  std::shared_ptr<BackButtonInterfaceClass> _back;
};
