#pragma once

// One placed node window: the node's first reward (picture, category, explanation), then one
// panel by the node's state: the unlock condition of a locked node, the charge panel of a
// node that can take points, the "release the node before" panel of one that cannot yet, or
// the released node's panel. Properties "_spriteObj", "_charaIconSpriteObj" (sprite
// renderers), "_category", "_explain" (TextUnits), "_closeBtn", "_release", "_lock",
// "_unlock", "_unreleaseObj".

#include <cstdint>
#include <functional>
#include <string>

#include "board/graph/CharaGraph.h"
#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnit;

namespace engine {
class SpriteSheet;
}  // namespace engine

namespace LumenBoard {

class LumenBoardManager;
class LMBoardNodeWindowSideLocked;
class LMBoardNodeWindowSideReleased;
class LMBoardNodeWindowSideUnlocked;

class LMBoardNodeWindowSide : public engine::Component {
 public:
  // What the window shows of a reward: the sheet picture ("" for none or the heroine icon),
  // the object type whose category names it, and the explanation ("@" breaks a line).
  struct RewardLook {
    std::string image;
    int32_t categoryType = 0;
    std::string explain;
  };
  // A scenario's title by its id, for the explanation of a scenario reward.
  using TitleOf = std::function<std::string(const std::string& advId)>;
  static RewardLook LookOf(const ObjectManager::ObjectData& item, const TitleOf& title);

  void Init(LumenBoardManager* manager);
  void SetData(CharaGraph::NodeInfo* nodeInfo, const engine::SpriteSheet* spriteAry);

  LMBoardNodeWindowSideLocked* Locked() const { return _lock.get(); }
  LMBoardNodeWindowSideReleased* Released() const { return _release.get(); }
  LMBoardNodeWindowSideUnlocked* Unlocked() const { return _unlock.get(); }
  engine::SceneObject* UnreleaseObj() const { return _unreleaseObj.get(); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowPanels(bool locked, bool released, bool unlocked, bool unrelease);
  void SetReward(const ObjectManager::ObjectData& item, const engine::SpriteSheet* spriteAry);

  engine::ObjRef<engine::SpriteRenderer> _spriteObj;
  engine::ObjRef<engine::SpriteRenderer> _charaIconSpriteRenderer;
  engine::ObjRef<TextUnit> _category;
  engine::ObjRef<TextUnit> _explain;
  engine::ObjRef<ButtonAction> _closeBtn;
  engine::ObjRef<LMBoardNodeWindowSideReleased> _release;
  engine::ObjRef<LMBoardNodeWindowSideLocked> _lock;
  engine::ObjRef<LMBoardNodeWindowSideUnlocked> _unlock;
  engine::ObjRef<engine::SceneObject> _unreleaseObj;
  engine::ObjRef<LumenBoardManager> _manager;
};

}  // namespace LumenBoard
