#pragma once

// The players book's page buttons and grid cells: touch buttons that keep their decision
// state at none and take their taps from the scene manager.

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ObjectIcon;
class TextUnit;
namespace engine {
class CircleCollider2D;
}  // namespace engine

// Template fields: "objSelect" (the current-page marker), "textPage" (the page number).
class PlayersbookPage : public ButtonAction {
 public:
  void Init(std::function<void(int32_t page)> on_tap);
  // A plain page button for `page`, numbered page + 1.
  void SetPage(int32_t page);
  // The current page: takes no tap and shows its marker; -1 keeps the number shown.
  void SetSelect(int32_t page);
  int32_t GetPage() const { return _page; }

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_select;
  engine::ObjRef<TextUnit> _text_page;
  int32_t _page = 0;
};

// Template fields: "objNone" (the empty look), "icon" (the heroine's icon); the child
// "not_get" is the not-owned overlay, the cell's circle its hit area.
class PlayersbookUnit : public ButtonAction {
 public:
  void Init(std::function<void(int32_t chara_id)> on_tap);
  void SetNone();
  // A not-owned heroine shows the overlay and takes no touch.
  void SetChara(int32_t chara_id, bool owned);
  int32_t GetCharaId() const { return _chara_id; }

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _obj_none;
  engine::ObjRef<ObjectIcon> _icon;
  int32_t _chara_id = -1;
  engine::ObjRef<engine::SceneObject> _not_get;
  engine::ObjRef<engine::CircleCollider2D> _collider;
};
