// The release confirmation of a club staff card or an expedition member.
#include "team/screen/rows/RemoveOtherConfirmWindow.h"

#include "data/chara/CharaDataEx.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "team/edit/deck/TeamDeckEditor.h"
#include "team/screen/TeamScreen.h"
#include "team/screen/rows/TeamCharaListDetail.h"

namespace Team {

namespace {

// Looks up a part by its path below root and, if asked, its component. A path that is not found
// leaves both references null. Callers that want only the object pass a null component and must
// name T themselves, as it cannot be deduced from nullptr.
template <class T>
void Bind(engine::SceneObject* root, const char* path, engine::ObjRef<engine::SceneObject>& obj,
          engine::ObjRef<T>* component) {
  obj = root->Find(path);
  if (component) *component = obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// Has to run before SetChara, which relies on the manager and the parts bound here. The OK and
// "not remove" buttons both just close the window; only the remove button acts on the card.
void RemoveOtherConfirmWindow::Init(TeamScreen* screen) {
  _manager = screen;
  engine::SceneObject* root = gameObject();
  Bind(root, "Dialog/btn_confirm/btn_Ok", _btnOKObj, &_btnOk);
  Bind(root, "Dialog/btn_confirm/btn_Remove", _btnOkRemoveObj, &_btnOkRemove);
  Bind(root, "Dialog/btn_confirm/btn_Not_Remove", _btnNoRemoveObj, &_btnNoRemove);
  Bind<engine::SceneObject>(root, "Dialog/text/text_company", _textCompany, nullptr);
  Bind<engine::SceneObject>(root, "Dialog/text/text_clubhouse", _textClubHouse, nullptr);
  Bind<engine::SceneObject>(root, "Dialog/text/text_stadium", _textStadium, nullptr);
  Bind<engine::SceneObject>(root, "Dialog/text/text_expedition", _textExpedition, nullptr);
  Bind<engine::SceneObject>(root, "Dialog/text/text_not_expedition", _textNotExpedition, nullptr);
  Bind(root, "Dialog/chara_list/icon", _charaIconObj, &_charaIcon);
  Bind(root, "Dialog/chara_list/chara_name_set", _charaNameSetObj, &_charaNameSet);
  if (_btnOk) _btnOk->SetActionFunction([this] { Off(); });
  if (_btnNoRemove) _btnNoRemove->SetActionFunction([this] { Off(); });
  if (_btnOkRemove) _btnOkRemove->SetActionFunction([this] { Remove(); });
}

// Shows the card, then picks one reason text and the matching buttons. A null card is stored,
// which makes Remove do nothing, but the display is left untouched.
void RemoveOtherConfirmWindow::SetChara(std::shared_ptr<StdChara::CharaDataEx> card) {
  _chara = std::move(card);
  if (!_chara) return;
  if (_charaIcon) _charaIcon->SetIcon(_chara, ObjectIcon::SIZE::SIZE_120, ObjectIcon::FRAME::NONE);
  if (_charaNameSet) _charaNameSet->SetParam(*_chara);
  // The window can be set for one card after another, so all five texts are hidden before one is
  // chosen.
  for (const auto* text :
       {&_textCompany, &_textClubHouse, &_textStadium, &_textExpedition, &_textNotExpedition})
    engine::SetShown(*text, false);
  bool can_release = true;
  // Expedition membership is checked before the club job, so a member gets an expedition text
  // whatever its job. During a running expedition can_release turns false and the "not expedition"
  // text is shown instead.
  if (_manager && _manager->Editor().Cards().IsExpeditionMember(_chara->_man_id)) {
    can_release = !_manager->Host().IsNowExpedition();
    engine::SetShown(can_release ? _textExpedition : _textNotExpedition, true);
  } else if (_manager) {
    // The job values are the constants of TeamCharaListDetail. Any other value shows no reason
    // text, and can_release stays true.
    switch (_manager->Editor().Cards().GetCharaManageType(_chara->_man_id)) {
      case TeamCharaListDetail::COMPANY:
        engine::SetShown(_textCompany, true);
        break;
      case TeamCharaListDetail::STADIUM:
        engine::SetShown(_textStadium, true);
        break;
      case TeamCharaListDetail::CLUBHOUSE:
        engine::SetShown(_textClubHouse, true);
        break;
      default:
        break;
    }
  }
  // Either the lone OK button or the remove and "not remove" pair is shown, never both: a card
  // held by a running expedition can only be acknowledged.
  engine::SetShown(_btnOKObj, !can_release);
  engine::SetShown(_btnOkRemoveObj, can_release);
  engine::SetShown(_btnNoRemoveObj, can_release);
}

// Passes on only the card's id; the release is carried out by the screen. This method does not
// close the window itself.
void RemoveOtherConfirmWindow::Remove() {
  if (!_manager || !_chara) return;
  _manager->ExeRemoveOtherMember(_chara->_man_id);
}

PITCH_REGISTER_COMPONENT(RemoveOtherConfirmWindow)

}  // namespace Team
