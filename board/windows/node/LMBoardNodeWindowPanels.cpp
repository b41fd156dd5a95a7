/*
 * Fills the node window's panels for a locked node, with its unlock text, and for a released one,
 * with its scenario or the free panel. Init stores the manager, which both panels ask for their
 * data, and SetData then fills them for one node.
 */
#include "board/windows/node/LMBoardNodeWindowPanels.h"

#include "board/scene/LumenBoardManager.h"
#include "display/text/TextUnit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"

namespace LumenBoard {

void LMBoardNodeWindowSideLocked::Init(LumenBoardManager* manager) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
}

void LMBoardNodeWindowSideLocked::SetData(CharaGraph::NodeInfo* nodeInfo) {
  // With the node, the label or the manager missing, the text stays as it was.
  if (!nodeInfo || !_unlockText || !_manager) return;
  _unlockText->SetText2(_manager->GetConditionUnlockExplain(nodeInfo->GetConditionNumber(0)));
}

void LMBoardNodeWindowSideLocked::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_unlockText", _unlockText);
}

void LMBoardNodeWindowSideReleased::Init(LumenBoardManager* manager) {
  _manager = engine::ObjRef<LumenBoardManager>(manager);
  if (!_scenarioBtn) return;
  engine::ObjRef<LMBoardNodeWindowSideReleased> self(this);
  _scenarioBtn->SetActionFunction([self] {
    // Reads the node and the scenario id at tap time, so one callback set in Init serves each node
    // shown later. An empty id makes the tap do nothing.
    if (self && self->_manager && self->_nodeInfo && !self->_scenarioId.empty())
      self->_manager->ToAdvScene(self->_nodeInfo, self->_scenarioId);
  });
}

void LMBoardNodeWindowSideReleased::SetData(CharaGraph::NodeInfo* nodeInfo) {
  _nodeInfo = nodeInfo;
  const ObjectManager::ObjectData* head = nodeInfo ? nodeInfo->HeadItemData() : nullptr;
  if (!head) return;
  // The type of the first reward alone switches the panel: a scenario shows its object and button,
  // anything else the free object.
  const bool scenario = head->_type == LumenBoardManager::SCENARIO_REWARD_TYPE;
  if (_scenarioObj) _scenarioObj->SetActive(scenario);
  if (_scenarioBtn) _scenarioBtn->gameObject()->SetActive(scenario);
  if (_freeObj) _freeObj->SetActive(!scenario);
  // Another reward type clears the id, so the scenario of an earlier node cannot be played from
  // this one.
  _scenarioId = scenario ? std::to_string(head->_id) : std::string();
  if (!scenario || !_scenarioNewIcon) return;
  // Only a scenario the record lists as unread is new.
  const UserAdvData* read = _manager ? _manager->GetUserAdvInfo(_scenarioId) : nullptr;
  // A scenario without a record, or a missing manager, hides the mark as a read one does.
  _scenarioNewIcon->SetActive(read && !read->_readFlg);
}

void LMBoardNodeWindowSideReleased::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _freeObj, _scenarioObj, _scenarioNewIcon, _scenarioBtn);
}

PITCH_REGISTER_COMPONENT(LMBoardNodeWindowSideLocked)
PITCH_REGISTER_COMPONENT(LMBoardNodeWindowSideReleased)

}  // namespace LumenBoard
