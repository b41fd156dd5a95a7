#pragma once

// The node window: the tapped node's reward, its state and the points still needed; on a
// node that can be charged, "charge" puts in as many of the user's points as the node still
// needs; a locked node says what unlocks it; a released node whose reward is a scenario plays
// it. Properties "_nameText", "_stateText", "_needText", "_chargeButton" and "_storyButton"
// (ButtonActions); the window sits left or right of the node ("_leftPos", "_rightPos" x values).

#include <string>

#include "board/graph/CharaGraph.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;

namespace engine {
class TextLabel;
}

namespace LumenBoard {

class LumenBoardManager;

class LMBoardNodeWindow : public engine::Component {
 public:
  void Init(LumenBoardManager* manager);
  void SetData(CharaGraph::NodeInfo* node, bool left);
  void Hide();
  // Charges what the node still needs, as far as the user's points reach.
  void ChargeAll();
  // The charge the button would make now: min(remaining need, points), 0 when it may not.
  int32_t ChargeAmount() const;
  void ReadProperties(const engine::PropertyReader& reader) override;
  // The object type of a scenario reward.
  static constexpr int32_t SCENARIO_REWARD_TYPE = 6;
  // The scenario a released node's first reward plays; empty for any other node.
  std::string ScenarioId() const;

 private:
  engine::ObjRef<LumenBoardManager> _manager;
  CharaGraph::NodeInfo* _node = nullptr;
  engine::ObjRef<engine::TextLabel> _nameText;
  engine::ObjRef<engine::TextLabel> _stateText;
  engine::ObjRef<engine::TextLabel> _needText;
  engine::ObjRef<ButtonAction> _chargeButton;
  engine::ObjRef<ButtonAction> _storyButton;
  float _leftPos = -3.5f;
  float _rightPos = 3.5f;
};

}  // namespace LumenBoard
