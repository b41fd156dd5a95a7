#pragma once

// The release effect: the released node's first reward with its name, and whether it went to
// the present box. Properties "_itemText1" (category), "_itemText2" (name), "_presentTextObj".

#include <string>

#include "data/object/ObjectManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class TextLabel;
}

namespace LumenBoard {

class NodeReleaseEffect : public engine::Component {
 public:
  static constexpr const char* PRESENT_TEXT = "(Items have been sent to Inbox)";
  // Closes itself after this long (the effect has no animation of its own yet).
  static constexpr float SHOW_SECONDS = 1.5f;

  // The display name of a reward; empty for types without one.
  static std::string GetItemObjectName(const ObjectManager::ObjectData& item);
  // Null: a node without a reward shows an empty name.
  void SetItemText(const ObjectManager::ObjectData* item, bool sent);
  void OnEnable() override;
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _itemText1;
  engine::ObjRef<engine::TextLabel> _itemText2;
  engine::ObjRef<engine::SceneObject> _presentTextObj;
  float _shown = 0.0f;
};

}  // namespace LumenBoard
