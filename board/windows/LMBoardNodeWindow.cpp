/*
 * Shows one board node in a window and starts the charge or the scenario that the node allows.
 * SetData keeps the node and works out texts and buttons from it and the manager; the button
 * callbacks later act on that same node until Hide clears it. ChargeAmount decides both whether
 * the charge button shows and how much ChargeAll sends, and ScenarioId does the same for the story
 * button. Init has to come before SetData, which without a manager only stores the node and
 * switches the window on or off.
 */
#include "board/windows/LMBoardNodeWindow.h"

#include <algorithm>

#include "board/scene/LumenBoardManager.h"
#include "board/scene/NodeReleaseEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

void LMBoardNodeWindow::Init(LumenBoardManager* manager) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
  engine::ObjRef<LMBoardNodeWindow> self(this);
  if (_storyButton)
    _storyButton->SetActionFunction([self] {
      // Everything is tested again at the tap, since the node may have been cleared or replaced
      // after the button was shown.
      if (self && self->_manager && self->_node && !self->ScenarioId().empty())
        self->_manager->ToAdvScene(self->_node, self->ScenarioId());
    });
  if (_chargeButton) {
    _chargeButton->SetActionFunction([self] {
      if (self) self->ChargeAll();
    });
  }
  // The window starts hidden and shows once SetData gets a node.
  Hide();
}

int32_t LMBoardNodeWindow::ChargeAmount() const {
  if (!_manager || !_node || !_node->canChargeNode() || _manager->IsExpiredCharge()) return 0;
  const int32_t remaining = _node->GetNeedKoukando(_manager->GetNodeCharge(_node->NodeID()));
  const int64_t points = std::max<int64_t>(_manager->GetLUXPt(), 0);
  // With 300 still needed and 120 points this gives 120; with 500 points it gives 300. Raising a
  // negative need to 0 keeps the upper bound from falling below the lower one, which std::clamp
  // requires, and since that bound is an int32_t the cast loses nothing.
  return static_cast<int32_t>(std::clamp<int64_t>(points, 0, std::max(remaining, 0)));
}

void LMBoardNodeWindow::SetData(CharaGraph::NodeInfo* node, bool left) {
  // The pointer is not owned, so the node has to stay alive until Hide or the next SetData
  // replaces it.
  _node = node;
  gameObject()->SetActive(node != nullptr);
  if (!node || !_manager) return;
  engine::Vec3 at = gameObject()->localPosition();
  at.x = left ? _leftPos : _rightPos;
  gameObject()->SetLocalPosition(at);
  const ObjectManager::ObjectData* head = node->HeadItemData();
  if (_nameText) _nameText->SetText(head ? NodeReleaseEffect::GetItemObjectName(*head) : "");
  // The order matters: a node that can be charged is caught before the plain UNLOCKED test, which
  // leaves "Release the node before" for unlocked nodes that cannot be charged yet.
  const char* state = node->State() == CharaGraph::NodeState::RELEASED   ? "Released"
                      : node->canChargeNode()                            ? "Can be charged"
                      : node->State() == CharaGraph::NodeState::UNLOCKED ? "Release the node before"
                                                                         : "Locked";
  // A locked node says what unlocks it, when its first condition has a text.
  const std::string unlock = node->State() == CharaGraph::NodeState::LOCKED
                                 ? _manager->GetConditionUnlockExplain(node->GetConditionNumber(0))
                                 : std::string();
  if (_stateText)
    _stateText->SetText(_manager->IsExpiredCharge() ? "Time is up"
                        : unlock.empty()            ? std::string(state)
                                                    : unlock);
  const int32_t remaining = node->GetNeedKoukando(_manager->GetNodeCharge(node->NodeID()));
  if (_needText) {
    _needText->SetText(node->State() == CharaGraph::NodeState::RELEASED
                           ? std::string()
                           : "Points needed: " + std::to_string(remaining));
  }
  // The button is hidden whenever a tap would charge nothing: no points, nothing needed, the
  // period over or a node that cannot be charged.
  if (_chargeButton) _chargeButton->gameObject()->SetActive(ChargeAmount() > 0);
  if (_storyButton) _storyButton->gameObject()->SetActive(!ScenarioId().empty());
}

std::string LMBoardNodeWindow::ScenarioId() const {
  const ObjectManager::ObjectData* head = _node ? _node->HeadItemData() : nullptr;
  if (!head || head->_type != SCENARIO_REWARD_TYPE ||
      _node->State() != CharaGraph::NodeState::RELEASED)
    return "";
  return std::to_string(head->_id);
}

void LMBoardNodeWindow::Hide() {
  _node = nullptr;
  gameObject()->SetActive(false);
}

void LMBoardNodeWindow::ChargeAll() {
  // The amount is worked out anew at the tap, so points spent since SetData count. A positive
  // amount also proves that the node is set, which the call below relies on.
  const int32_t amount = ChargeAmount();
  if (amount <= 0 || !_manager) return;
  _manager->StartExeReleaseNode(_node->NodeID(), amount);
}

void LMBoardNodeWindow::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_nameText", _nameText);
  reader.Bind("_stateText", _stateText);
  reader.Bind("_needText", _needText);
  reader.Bind("_chargeButton", _chargeButton);
  reader.Bind("_storyButton", _storyButton);
  _leftPos = reader.GetFloat("_leftPos", _leftPos);
  _rightPos = reader.GetFloat("_rightPos", _rightPos);
}

PITCH_REGISTER_COMPONENT(LMBoardNodeWindow)

}  // namespace LumenBoard
