/*
 * Holds one scout choice and passes it unchanged to the caller's function on a press.
 */
#include "scout/draw/first/ButtonScout.h"

#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"

namespace Scout {

void ButtonScout::SetScoutData(Dict data, int32_t tryNum, int32_t scoutNum, int32_t needItemId,
                               int32_t needNum, bool isFree, bool isFirst, ScoutFunc func) {
  _data = std::move(data);
  _tryNum = tryNum;
  _scoutNum = scoutNum;
  _needItemId = needItemId;
  _needNum = needNum;
  _isFree = isFree;
  _isFirst = isFirst;
  _func = std::move(func);
  // The handler checks an ObjRef instead of using a bare this, so a press that arrives after the
  // button is gone does nothing.
  engine::ObjRef<ButtonScout> self(this);
  SetActionFunction(DelegateFunc(this, "onPress", [self] {
    if (self) self->onPress();
  }));
}

void ButtonScout::onPress() {
  // A button that was given no function ignores the press.
  if (_func) _func(_data, _tryNum, _scoutNum, _needItemId, _needNum, _isFree, _isFirst);
}

void ButtonScout::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("_costText", _costText);
}

}  // namespace Scout

PITCH_REGISTER_COMPONENT_AS(Scout::ButtonScout, ButtonScout)
