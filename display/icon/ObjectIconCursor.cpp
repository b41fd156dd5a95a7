// The icon selection cursor and the per-key cursors of ObjectIcon.

#include "display/icon/ObjectIconCursor.h"

#include <map>
#include <string>

#include "display/icon/ObjectIcon.h"
#include "engine/draw/components/Drawable.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"

namespace {

// Keeps one selection cursor per string key and moves it between icons. SetCursorOn creates the
// key's entry on demand, takes the cursor off its old icon and puts it on the new one. The map
// lives in a function static, and since nothing here erases entries, pointers from GetCursor stay
// usable.
std::map<std::string, ObjectIconCursor>& Cursors() {
  static std::map<std::string, ObjectIconCursor> cursors;
  return cursors;
}

}  // namespace

void ObjectIconCursor::On(ObjectIcon* icon) {
  if (!icon) return;
  // Made again when the icon it sat on was destroyed and took it along.
  if (!_obj_cursor) {
    _obj_cursor = engine::Instantiate(kTemplate);
    if (!_obj_cursor) {
      engine::LogError(std::string("ObjectIconCursor: cannot build ") + kTemplate);
      return;
    }
  }
  engine::SceneObject* cursor = _obj_cursor.get();
  engine::SceneObject* target = icon->gameObject();
  _select_icon = icon;
  cursor->SetActive(true);
  // Layer, sorting layer and order come from the icon, so the cursor draws with it; a base order
  // of 10 gives 31.
  Common::SetLayer(cursor, icon->_init_layer);
  for (engine::Drawable* d : cursor->GetComponentsInChildren<engine::Drawable>(true)) {
    d->SetSortingLayerName(icon->_init_sortiong_layer);
    d->SetSortingOrder(icon->_init_base_sorting_order + 21);
  }
  cursor->SetParent(target, false);
  cursor->SetLocalPosition(target->localPosition());
  cursor->SetLocalScale({1.0f, 1.0f, 1.0f});
  engine::SceneObject* back = target->Find("back");
  // Read before the plate is hidden, because Off puts this state back.
  _back_flg = back && back->activeSelf();
  icon->SetBackActive(false);
  _flg = true;
}

void ObjectIconCursor::Off() {
  engine::SceneObject* cursor = _obj_cursor.get();
  if (!cursor) return;
  cursor->SetActive(false);
  if (ObjectIcon* icon = _select_icon.get()) icon->SetBackActive(_back_flg);
  _flg = false;
}

void ObjectIcon::SetCursorOn(const std::string& key, ObjectIcon* icon) {
  ObjectIconCursor& cursor = Cursors()[key];
  // Off must come first: it restores the old icon's back plate while _back_flg still belongs to
  // that icon. With a null icon, this is all that happens.
  cursor.Off();
  cursor.On(icon);
}

void ObjectIcon::SetCursorOff(const std::string& key) {
  auto& cursors = Cursors();
  // Uses find, not the index operator, so an unknown key adds no entry.
  if (const auto found = cursors.find(key); found != cursors.end()) found->second.Off();
}

const ObjectIconCursor* ObjectIcon::GetCursor(const std::string& key) {
  const auto& cursors = Cursors();
  const auto found = cursors.find(key);
  return found == cursors.end() ? nullptr : &found->second;
}
