// The confirmation that releases a card from its club job or from the expedition, so it can
// join a deck; while the expedition is under way it only says why the card cannot leave.
#pragma once

#include <memory>

#include "display/icon/ObjectIcon.h"
#include "engine/scene/ObjRef.h"
#include "team/widget/PresetName.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace StdChara {
class CharaDataEx;
}

namespace Team {

class TeamScreen;

class RemoveOtherConfirmWindow : public ConfirmBase {
 public:
  // Finds the parts below "Dialog" and wires the buttons.
  void Init(TeamScreen* screen);
  void SetChara(std::shared_ptr<StdChara::CharaDataEx> card);
  void Remove();

  engine::ObjRef<engine::SceneObject> _btnOKObj;
  engine::ObjRef<ButtonAction> _btnOk;
  engine::ObjRef<engine::SceneObject> _btnOkRemoveObj;
  engine::ObjRef<ButtonAction> _btnOkRemove;
  engine::ObjRef<engine::SceneObject> _btnNoRemoveObj;
  engine::ObjRef<ButtonAction> _btnNoRemove;
  engine::ObjRef<engine::SceneObject> _textCompany;
  engine::ObjRef<engine::SceneObject> _textClubHouse;
  engine::ObjRef<engine::SceneObject> _textStadium;
  engine::ObjRef<engine::SceneObject> _textExpedition;
  engine::ObjRef<engine::SceneObject> _textNotExpedition;
  engine::ObjRef<engine::SceneObject> _charaIconObj;
  engine::ObjRef<ObjectIcon> _charaIcon;
  engine::ObjRef<engine::SceneObject> _charaNameSetObj;
  engine::ObjRef<PresetName> _charaNameSet;

 private:
  TeamScreen* _manager = nullptr;
  std::shared_ptr<StdChara::CharaDataEx> _chara;
};

}  // namespace Team
