/*
 * Shows one bonus as an icon and a line with its name and count. Init places the icon once and
 * SetIcon calls it on each use, so callers need no separate set-up; the icon and the text are
 * filled independently, and either may be absent.
 */
#include "scout/draw/aokawa/ScoutAokawaOmakeUnit.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/object/ObjectData.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace Gacha {

void ScoutAokawaOmakeUnit::Init() {
  if (_icon || !_obj_icon) return;
  engine::SceneObject* obj = engine::Instantiate("Prefabs/Common/Icon", _obj_icon.get());
  if (!obj) return;
  obj->SetLocalPosition({0, 0, 0});
  _icon = obj->GetComponent<ObjectIcon>();
  if (_icon) _icon->SetLayer("Default", "middle", 100);
}

void ScoutAokawaOmakeUnit::SetIcon(int32_t type, int32_t id, int32_t count) {
  Init();
  const auto data = GameLib::GameMgr::GetObjectData2(type, id, count, -1, 10000);
  if (ObjectIcon* icon = _icon.get()) {
    icon->SetIconObject(type, id, ObjectIcon::SIZE::SIZE_48, ObjectIcon::FRAME::NOT_TOUCH);
    icon->SetLayer("Default", "middle", 100);
  }
  // An object with no data leaves the name empty but still shows the count, so a count of 3 reads
  // " × 3".
  if (_text_name) {
    _text_name->SetText((data ? data->_object_name.value_or("") : std::string()) + " × " +
                        std::to_string(count));
  }
}

void ScoutAokawaOmakeUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _text_name);
}

PITCH_REGISTER_COMPONENT(ScoutAokawaOmakeUnit)

}  // namespace Gacha
