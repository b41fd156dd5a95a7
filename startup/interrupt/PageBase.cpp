/*
 * Holds what the guide's pages have in common: Init stores the page object and the callback and
 * finds the parts, Setup restarts the typing, and UpdateMessage sends the callback a text one
 * visible character longer than before.
 */
#include "startup/interrupt/PageBase.h"

#include <algorithm>

#include "display/motion/TransUnit2D.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace SceneInterrupt::Interrupt::AfterTutorial::Page {

void PageBase::Init(engine::SceneObject* page, MessageAction setMessageAction) {
  _obj = page;
  _setMessageAction = std::move(setMessageAction);
  SetupByChildObj();
}

void PageBase::SetupByChildObj() {
  if (!_obj) {
    engine::LogError("after-tutorial guide: a page object is missing");
    return;
  }
  _transUnit2D = _obj->GetComponent<TransUnit2D>();
  // The unit drives the page's local place from here on; it starts where the template put it.
  if (_transUnit2D) {
    const engine::Vec3 at = _obj->localPosition();
    _transUnit2D->SetPos(at.x, at.y);
  }
  SetupByChildObjSub();
}

void PageBase::Setup() {
  // SetMessage leaves this count alone, so it is Setup that makes a new message start from its
  // beginning.
  _nowMessageLength = 0;
  SetupSub();
}

void PageBase::UpdateMessage() {
  // The count stops at the message's length, after which the full text is sent again: for three
  // characters it runs 1, 2, 3, 3.
  _nowMessageLength = std::min(_nowMessageLength + 1, _textBlockList.Length());
  if (_setMessageAction) _setMessageAction(_textBlockList.GetText(_nowMessageLength));
}

void PageBase::SetActive(bool active) {
  if (_obj) _obj->SetActive(active);
}

}  // namespace SceneInterrupt::Interrupt::AfterTutorial::Page
