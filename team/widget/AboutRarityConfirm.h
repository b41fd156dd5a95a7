// The page that explains rarities in the scout screens' rarity dialog: its show and hide and
// the presses of its two buttons, which the dialog wires to its other page and its close.
#pragma once

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction2.h"

class AboutRarityConfirm {
 public:
  // Takes the buttons "btn_about_rarityUp" and "btn_close" under the page (none when absent,
  // logged).
  explicit AboutRarityConfirm(engine::SceneObject* obj);

  void AddBtnAction(ButtonAction2::DelegateFunc btnAction);
  void AddCloseBtnAction(ButtonAction2::DelegateFunc btnAction);
  void SetActive(bool active);

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<ButtonAction2> _btn;
  engine::ObjRef<ButtonAction2> _closeBtn;

 protected:
  // A page of the same shape whose page button has another name; `owner` names it in the log.
  AboutRarityConfirm(engine::SceneObject* obj, const char* btn_path, const char* owner);
};
