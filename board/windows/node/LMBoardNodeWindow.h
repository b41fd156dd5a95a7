#pragma once

// The node window: the same window placed left ("_left") or right ("_right") of the screen,
// one shown at a time, both drawing the reward pictures from the board's icon sheet.

#include <cstdint>
#include <memory>
#include <vector>

#include "board/graph/CharaGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class SpriteSheet;
}

namespace LumenBoard {

class LumenBoardManager;
class LMBoardNodeWindowSide;

class LMBoardNodeWindow : public engine::Component {
 public:
  void Init(LumenBoardManager* manager, std::vector<int64_t> scenarioIdList);
  // Shows the node in the left window when `isLeft`, else in the right one.
  void SetData(CharaGraph::NodeInfo* nodeInfo, bool isLeft);
  void Hide();
  LMBoardNodeWindowSide* Side(bool left) const;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<LMBoardNodeWindowSide> _left;
  engine::ObjRef<LMBoardNodeWindowSide> _right;
  engine::ObjRef<LumenBoardManager> _manager;
  std::vector<int64_t> _scenarioIdList;
  std::shared_ptr<engine::SpriteSheet> _spriteAry;
};

}  // namespace LumenBoard
