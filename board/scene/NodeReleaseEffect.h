#pragma once

// The release effect: the released node's first reward with its name, and whether it went to
// the present box. A heroine shows in her group ("_characterObj": "_icon", "_characterText1"
// name, "_characterText2" outfit, "_characterPresentTextObj"), any other reward in the item
// group ("_itemObj": "_itemText1" category, "_itemText2" name, "_presentTextObj" with the label
// "_itemPresentText").

#include <string>

#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace LumenBoard {

class LumenBoardManager;

class NodeReleaseEffect : public engine::Component {
 public:
  static constexpr const char* PRESENT_TEXT = "(Items have been sent to Inbox)";
  static constexpr const char* POSITION_TEXT = "(Position affinity added)";
  // Closes itself after this long (the effect has no animation of its own yet).
  static constexpr float SHOW_SECONDS = 1.5f;

  // The display name of a reward; empty for types without one.
  static std::string GetItemObjectName(const ObjectManager::ObjectData& item);
  // The object type whose category names the reward: an item standing for gold, hearts or
  // rental points takes theirs.
  static int32_t CategoryType(const ObjectManager::ObjectData& item);
  // Null: a node without a reward shows an empty name.
  void SetItemText(const LumenBoardManager& manager, const ObjectManager::ObjectData* item,
                   bool sent);
  void OnEnable() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _characterObj;
  engine::ObjRef<engine::SceneObject> _itemObj;
  engine::ObjRef<engine::TextLabel> _itemText1;
  engine::ObjRef<engine::TextLabel> _itemText2;
  engine::ObjRef<engine::SceneObject> _presentTextObj;
  engine::ObjRef<engine::TextLabel> _itemPresentText;
  engine::ObjRef<engine::SpriteRenderer> _icon;
  engine::ObjRef<engine::TextLabel> _characterText1;
  engine::ObjRef<engine::TextLabel> _characterText2;
  engine::ObjRef<engine::SceneObject> _characterPresentTextObj;
  float _shown = 0.0f;
};

}  // namespace LumenBoard
