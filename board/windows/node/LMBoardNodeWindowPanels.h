#pragma once

// The node window's panels of a locked and of a released node.

#include <string>

#include "board/graph/CharaGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnit;

namespace LumenBoard {

class LumenBoardManager;

// What unlocks the node: the text of its first unlock condition. Property "_unlockText".
class LMBoardNodeWindowSideLocked : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetData(CharaGraph::NodeInfo* nodeInfo);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnit> _unlockText;
  engine::ObjRef<LumenBoardManager> _manager;
};

// A released node: its scenario's button (with the new mark while the scenario is unread) when
// its first reward is a scenario, else the free panel. Properties "_freeObj", "_scenarioObj",
// "_scenarioNewIcon", "_scenarioBtn".
class LMBoardNodeWindowSideReleased : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetData(CharaGraph::NodeInfo* nodeInfo);
  // The scenario the button plays; empty unless the node's first reward is one.
  const std::string& ScenarioId() const { return _scenarioId; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _freeObj;
  engine::ObjRef<engine::SceneObject> _scenarioObj;
  engine::ObjRef<engine::SceneObject> _scenarioNewIcon;
  engine::ObjRef<ButtonAction> _scenarioBtn;
  engine::ObjRef<LumenBoardManager> _manager;
  CharaGraph::NodeInfo* _nodeInfo = nullptr;
  std::string _scenarioId;
};

}  // namespace LumenBoard
