/*
 * Builds a board's node tree from two texts and keeps its look in step with the user's flags and
 * points. Init or InitPlain must come first, as it loads the layout table and sizes the path
 * resources that SetPlainData uses. SetPlainData creates the node objects, then links, rates,
 * draws and places them; later changes go through updateAllNode or updateNode. _nodeList owns the
 * node records, and the scenario list, the selection and the highlight point into it, so Clear
 * empties them together. SetPlainData appends, so call Clear before loading another graph.
 */
#include "board/graph/CharaGraph.h"

#include <algorithm>
#include <limits>

#include "data/chara/CharaKeys.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "net/cipher/TextUtil.h"
#include "ui/touch/Pinch.h"

namespace LumenBoard {

namespace {

// A node without an entry has had no points put into it, so it counts as 0.
int32_t ChargeOf(const ChargeTable& charges, int32_t node_id) {
  const auto it = charges.find(node_id);
  return it == charges.end() ? 0 : it->second;
}

}  // namespace

// Meeting the conditions is not enough: the parent must be released too. A node without a parent
// needs only its own conditions.
bool CharaGraph::NodeInfo::canChargeNode() const {
  return _state == NodeState::UNLOCKED && (!_parent || _parent->_state == NodeState::RELEASED);
}

void CharaGraph::NodeInfo::SetSelect(bool on) {
  if (_nodeBh) _nodeBh->SetSelect(on);
}

void CharaGraph::NodeInfo::SetHighLight(bool on) {
  if (_nodeBh) _nodeBh->SetHighLight(on);
}

void CharaGraph::NodeInfo::updateNeedKoukando(int32_t charge) {
  // Shows what is still to pay: a node that needs 100 with 30 already charged shows 70.
  if (_nodeBh) _nodeBh->SetNeedKoukando(_needKoukando - charge);
}

// Release wins over conditions: an open node, or one whose own flag is set, is RELEASED even when
// its conditions are unmet. Otherwise every condition flag must be set; an empty list therefore
// gives UNLOCKED, and a negative condition index gives LOCKED.
CharaGraph::NodeState CharaGraph::ComputeState(int32_t node_id, bool is_open,
                                               const std::vector<int32_t>& conds,
                                               const FlagSet& board_flags,
                                               const FlagSet& condition_flags) {
  if (is_open || (node_id >= 0 && Flag::GetFlag(board_flags, node_id))) {
    return NodeState::RELEASED;
  }
  const bool all = std::all_of(conds.begin(), conds.end(), [&](int32_t c) {
    return c >= 0 && Flag::GetFlag(condition_flags, c);
  });
  return all ? NodeState::UNLOCKED : NodeState::LOCKED;
}

bool CharaGraph::Init(std::string_view pos_data, std::string_view password,
                      NodeClickCallBack callback) {
  int error = 0;
  return InitPlain(TextUtil::DecryptText(pos_data, password, error), std::move(callback));
}

bool CharaGraph::InitPlain(std::string_view plain, NodeClickCallBack callback) {
  std::string why;
  // Nothing is assigned until the text has parsed, so a failed call leaves the earlier layout and
  // callback in place.
  auto table = GraphText::ParsePositionText(plain, &why);
  if (!table) {
    engine::LogError("CharaGraph: the position text does not read: " + why);
    return false;
  }
  _distanceNum = table->_distanceNum;
  _directionNum = table->_directionNum;
  _posList = std::move(table->_posList);
  // Needed before SetPlainData asks for path objects by direction and distance.
  _resHolder.Init(_directionNum, _distanceNum);
  _clickCallback = std::move(callback);
  return true;
}

bool CharaGraph::SetData(std::string_view data_str, std::string_view password,
                         const FlagSet& board_flags, const FlagSet& condition_flags,
                         const ChargeTable& charges, Pinch* pinch) {
  int error = 0;
  return SetPlainData(TextUtil::DecryptText(data_str, password, error), board_flags,
                      condition_flags, charges, pinch);
}

// Works in passes, since each needs the one before it finished for the whole graph: create the
// nodes, link them and work out states, then draw and place. A false result does not mean an empty
// graph: most troubles are only logged and the build goes on.
bool CharaGraph::SetPlainData(std::string_view plain, const FlagSet& board_flags,
                              const FlagSet& condition_flags, const ChargeTable& charges,
                              Pinch* pinch) {
  std::string why;
  // Lines returned along with a parse error are still built; the error only turns the result
  // false.
  std::vector<GraphText::NodeLine> lines = GraphText::ParseGraphText(plain, &why);
  bool ok = why.empty();
  if (!ok) engine::LogError("CharaGraph: the graph text does not read: " + why);
  // Lets a button's action notice that the graph is gone before it calls into it.
  engine::ObjRef<CharaGraph> self(this);
  for (GraphText::NodeLine& line : lines) {
    auto node = std::make_shared<NodeInfo>();
    // The record lives on the heap, so this pointer stays valid as _nodeList grows and until Clear
    // drops the record.
    NodeInfo* info = node.get();
    engine::SceneObject* obj = engine::Instantiate(NODE_TEMPLATE, gameObject());
    if (!obj) {
      engine::LogError(std::string("CharaGraph: no node from ") + NODE_TEMPLATE);
      // Leaves before the linking pass; the nodes made so far stay in _nodeList until Clear.
      return false;
    }
    obj->SetName("node_" + std::to_string(line._nodeId));
    info->_nodeObj = engine::ObjRef<engine::SceneObject>(obj);
    info->_nodeBh = engine::ObjRef<GraphNodeBehaviour>(obj->GetComponent<GraphNodeBehaviour>());
    if (auto* button = obj->GetComponent<PinchButtonAction>()) {
      button->SetPinch(pinch);
      button->SetActionFunction([self, info] {
        if (self) self->onNodeClick(info);
      });
    }
    // Only a root takes its position from the text; other nodes get theirs from PlaceNode, worked
    // out from their parent.
    if (line._isRootNode) obj->SetLocalPosition(line._position);
    for (const GraphText::ChildLine& child : line._children) {
      NodeInfo::ChildInfo ci{child._number, child._direction, child._distance, nullptr, {}};
      const std::string path = _resHolder.GetPathObject(child._direction, child._distance);
      // Created under the node's own object, so the edge moves and goes with it. Without a path
      // object the child is still recorded, because linking needs only its number.
      if (engine::SceneObject* edge = path.empty() ? nullptr : engine::Instantiate(path, obj)) {
        ci._path = engine::ObjRef<engine::SceneObject>(edge);
      }
      info->_childInfoList.push_back(std::move(ci));
    }
    info->_nodeId = line._nodeId;
    info->_isRootNode = line._isRootNode;
    info->_needKoukando = line._needKoukando;
    info->_needNovaHeart = line._needNovaHeart;
    info->_unlockConditionIndexList = line._conditions;
    if (!line._items.empty()) {
      ReadStatus status;
      info->_itemDataList = ObjectManager::DecodeObject(line._items, status);
      if (!status) engine::LogError("CharaGraph: node rewards: " + status.error());
      // Only the first reward decides the node's picture.
      if (const ObjectManager::ObjectData* head = info->HeadItemData(); head && info->_nodeBh) {
        std::shared_ptr<engine::Sprite> icon;
        // For type 1 the id packs heroine, pose and costume, which are unpacked to look up the
        // icon. Without a lookup the picture is set with a null icon.
        if (head->_type == 1 && _iconLookup) {
          const Dict packed = StdChara::CharaFormat(static_cast<int32_t>(head->_id));
          icon = _iconLookup(packed.Find("chara_id")->AsInt32(), packed.Find("pose")->AsInt32(),
                             packed.Find("costume")->AsInt32());
        }
        if (!info->_nodeBh->SetItemImage(_resHolder, *head, icon)) ok = false;
      }
    }
    info->_isOpenNode = line.IsOpenNode();
    _nodeList.push_back(std::move(node));
  }
  // Linking waits for this second pass because a child is named by its place in _nodeList and may
  // come after its parent.
  for (auto& node : _nodeList) {
    if (!MakeChain(*node)) ok = false;
    UpdateState(*node, board_flags, condition_flags);
    // Open nodes count in neither number: with 10 nodes, 1 of them open and 3 others released, the
    // graph starts at 3 of 9.
    if (!node->_isOpenNode) {
      ++_nodeNumExpectOpened;
      if (node->_state == NodeState::RELEASED) ++_releasedNodeNum;
    }
    if (!node->_unlockConditionIndexList.empty()) {
      // Only a node's first condition goes into this list.
      _conditionList.push_back(node->_unlockConditionIndexList.front());
    }
    // For a first reward of type 6 the id is used as a scenario id, which GetItemScenarioIDList
    // later returns as text.
    if (const auto* head = node->HeadItemData(); head && head->_type == 6) {
      _nodeScenarioList.push_back({head->_id, node.get()});
    }
  }
  // Drawing depends on the parent's state, and a parent may stand later in the list, so all the
  // states have to be known first.
  for (auto& node : _nodeList) {
    UpdateDisplay(*node, ChargeOf(charges, node->_nodeId));
    if (node->_isRootNode && node->_nodeObj) {
      PlaceNode(*node, node->_nodeObj->localPosition(), 0);
    }
  }
  float min_x = 999.0f, min_y = 999.0f, max_x = -999.0f, max_y = -999.0f;
  if (!_nodeList.empty()) {
    min_x = min_y = std::numeric_limits<float>::max();
    max_x = max_y = std::numeric_limits<float>::lowest();
  }
  for (auto& node : _nodeList) {
    if (!node->_nodeObj) continue;
    const engine::Vec3 p = node->_nodeObj->localPosition();
    min_x = std::min(min_x, p.x);
    min_y = std::min(min_y, p.y);
    max_x = std::max(max_x, p.x);
    max_y = std::max(max_y, p.y);
  }
  // Pulls each side in by 0.1: nodes from x = -2 to 3 give a left edge of -1.9 and a width of 4.8.
  // An empty graph keeps the seeds of 999 and -999, so its rectangle has a negative size.
  const float x0 = min_x + 0.1f, y0 = min_y + 0.1f, x1 = max_x - 0.1f, y1 = max_y - 0.1f;
  _rect = engine::Rect(x0, y0, x1 - x0, y1 - y0);
  return ok;
}

// Child numbers are indexes into _nodeList, not node ids. The first bad child ends the work for
// this node: links made before it stay, and the children after it are left unlinked. Running it
// again on a linked node sets the same links once more.
bool CharaGraph::MakeChain(NodeInfo& node) {
  for (NodeInfo::ChildInfo& child : node._childInfoList) {
    if (child._number < 0 || static_cast<std::size_t>(child._number) >= _nodeList.size()) {
      engine::LogError("CharaGraph: node " + std::to_string(node._nodeId) + " names child " +
                       std::to_string(child._number) + " outside the graph");
      return false;
    }
    NodeInfo* target = _nodeList[static_cast<std::size_t>(child._number)].get();
    // A child that is the node itself or one of its ancestors would make a cycle.
    for (NodeInfo* up = &node; up; up = up->_parent) {
      if (up == target) {
        engine::LogError("CharaGraph: node " + std::to_string(node._nodeId) +
                         " names its own ancestor as a child");
        return false;
      }
    }
    child._nodeInstance = target;
    target->_parent = &node;
  }
  return true;
}

void CharaGraph::UpdateState(NodeInfo& node, const FlagSet& board_flags,
                             const FlagSet& condition_flags) {
  node._state = ComputeState(node._nodeId, node._isOpenNode, node._unlockConditionIndexList,
                             board_flags, condition_flags);
}

// Expects the states of the node and its parent to be up to date. An unlocked node shows the
// points still needed, for example 120 - 50 = 70, and looks releasable only under a released
// parent or with none.
void CharaGraph::UpdateDisplay(NodeInfo& node, int32_t charge) {
  GraphNodeBehaviour* bh = node._nodeBh.get();
  const bool released = node._state == NodeState::RELEASED;
  if (bh) {
    if (released) {
      bh->SetNodeReleased();
    } else if (node._state == NodeState::UNLOCKED) {
      const int32_t need = node._needKoukando - charge;
      if (!node._parent || node._parent->_state == NodeState::RELEASED) {
        bh->SetNodeReleasable(need);
      } else {
        bh->SetNodeUnreleasable(need);
      }
    } else {
      bh->SetNodeLocked();
    }
  }
  // An edge follows the state of the node it starts from, not that of the child it leads to.
  for (NodeInfo::ChildInfo& child : node._childInfoList) {
    auto* path = child._path ? child._path->GetComponent<CharaGraphPathBehaviour>() : nullptr;
    if (!path) continue;
    if (released) {
      path->SetReleasePath();
    } else {
      path->SetUnreleasePath();
    }
  }
}

void CharaGraph::PlaceNode(NodeInfo& node, engine::Vec3 at, int32_t depth) {
  if (node._nodeObj) node._nodeObj->SetLocalPosition(at);
  // The chain has no cycles, so the depth is bounded by the node count.
  if (depth > static_cast<int32_t>(_nodeList.size())) return;
  // Edges hang under this node's object, so their offset is used as it is. Node objects all hang
  // under the graph, so a child's offset is added to this node's position: from (1, 2) with offset
  // (0.5, -1) the child lands at (1.5, 1).
  for (NodeInfo::ChildInfo& child : node._childInfoList) {
    const NodePosInfo pos = GetNodePos(child._direction, child._distance);
    if (child._path) child._path->SetLocalPosition({pos._path.x, pos._path.y, 0.01f});
    if (!child._nodeInstance) continue;
    PlaceNode(*child._nodeInstance, {at.x + pos._node.x, at.y + pos._node.y, 0.0f}, depth + 1);
  }
}

// The records only refer to their scene objects, so those are destroyed first, while the
// references can still be reached. The layout, path resources and click callback stay, so
// SetPlainData can run again without another Init.
void CharaGraph::Clear() {
  for (auto& node : _nodeList) {
    if (node->_nodeObj) engine::Destroy(node->_nodeObj.get());
  }
  _nodeList.clear();
  _conditionList.clear();
  _nodeScenarioList.clear();
  _nodeNumExpectOpened = 0;
  _releasedNodeNum = 0;
  _lastSelectNodeInfo = nullptr;
  // The nodes are gone, so no highlight can be left on one.
  _lastHighLight = nullptr;
}

// Updates all the states before drawing anything, because a node's look depends on its parent's
// state. The released count starts again from 0.
void CharaGraph::updateAllNode(const FlagSet& board_flags, const FlagSet& condition_flags,
                               const ChargeTable& charges) {
  _releasedNodeNum = 0;
  for (auto& node : _nodeList) {
    UpdateState(*node, board_flags, condition_flags);
    if (node->IsReleased()) ++_releasedNodeNum;
  }
  for (auto& node : _nodeList) UpdateDisplay(*node, ChargeOf(charges, node->_nodeId));
}

// Touches this node alone. Its children's look and _releasedNodeNum can depend on the new state
// too, and updateAllNode refreshes those.
void CharaGraph::updateNode(NodeInfo* node, const FlagSet& board_flags,
                            const FlagSet& condition_flags, const ChargeTable& charges) {
  if (!node) return;
  MakeChain(*node);
  UpdateState(*node, board_flags, condition_flags);
  UpdateDisplay(*node, ChargeOf(charges, node->_nodeId));
}

void CharaGraph::SetCharaIcon(std::shared_ptr<engine::Sprite> icon) {
  for (auto& node : _nodeList) {
    // Only nodes that are open from the start carry the heroine's icon.
    if (node->_isOpenNode && node->_nodeBh) node->_nodeBh->SetCharaIcon(_resHolder, icon);
  }
}

bool CharaGraph::onNodeClick(NodeInfo* node) {
  // The callback decides: without one, or when it returns false, the old selection stays.
  if (!_clickCallback || !_clickCallback(node)) return false;
  // Deselecting comes first so that a second click on the same node leaves it selected. A null
  // node just clears the selection.
  if (_lastSelectNodeInfo) _lastSelectNodeInfo->SetSelect(false);
  if (node) node->SetSelect(true);
  _lastSelectNodeInfo = node;
  return true;
}

void CharaGraph::SetHighLight(NodeInfo* node) {
  // The old highlight goes off before the new one comes on, so naming the same node twice keeps it
  // lit; null only clears it.
  if (_lastHighLight) _lastHighLight->SetHighLight(false);
  if (node) node->SetHighLight(true);
  _lastHighLight = node;
}

std::vector<std::string> CharaGraph::GetItemScenarioIDList() const {
  std::vector<std::string> ids;
  for (const NodeScenarioInfo& info : _nodeScenarioList) ids.push_back(std::to_string(info._advId));
  return ids;
}

// Takes the place in _nodeList, as child numbers do; past the end it gives null.
CharaGraph::NodeInfo* CharaGraph::GetGraphNode(std::size_t index) const {
  return index < _nodeList.size() ? _nodeList[index].get() : nullptr;
}

// Searches by the id from the graph text, which need not match the list position; the first match
// wins.
CharaGraph::NodeInfo* CharaGraph::GetGraphNodeFromNodeID(int32_t node_id) const {
  for (const auto& node : _nodeList) {
    if (node->_nodeId == node_id) return node.get();
  }
  return nullptr;
}

CharaGraph::NodePosInfo CharaGraph::GetNodePos(int32_t direction, int32_t distance) const {
  // The table holds all directions of distance 0, then those of distance 1, and so on: with 8
  // directions, direction 3 at distance 2 is entry 19.
  const int64_t index = int64_t{direction} + int64_t{distance} * _directionNum;
  // Direction has its own check because one that is too large could still hit a valid entry of the
  // next distance.
  if (direction < 0 || direction >= _directionNum || index < 0 ||
      index >= static_cast<int64_t>(_posList.size())) {
    engine::LogError("CharaGraph: no layout entry for direction " + std::to_string(direction) +
                     ", distance " + std::to_string(distance));
    // Zero offsets place the child on its parent's spot, and the layout goes on.
    return {};
  }
  return _posList[static_cast<std::size_t>(index)];
}

// Counterpart of the CharaGraph link line in RegisterBoardComponents.
PITCH_REGISTER_COMPONENT(CharaGraph)

}  // namespace LumenBoard
