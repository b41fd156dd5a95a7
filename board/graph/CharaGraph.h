#pragma once

// One board's node graph on the zoomable plane: the nodes of the graph text under this
// component's object, laid out from the position table, each node's state kept in step with
// the board's released-node flags, the user's condition flags and the charges, and taps on
// nodes reported to the board scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/data/LumenBoardUserData.h"
#include "board/graph/GraphNodeBehaviour.h"
#include "board/graph/GraphText.h"
#include "data/flags/Flag.h"
#include "data/object/ObjectManager.h"
#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class Pinch;

namespace LumenBoard {

class CharaGraph : public engine::Component {
 public:
  static constexpr const char* NODE_TEMPLATE = "Prefabs/LumenBoard/node";

  enum class NodeState : int32_t { LOCKED = 0, UNLOCKED = 1, RELEASED = 2 };

  class NodeInfo;
  using NodeClickCallBack = std::function<bool(NodeInfo* node)>;
  using NodePosInfo = GraphText::NodePosInfo;

  class NodeInfo {
   public:
    struct ChildInfo {
      int32_t _number = 0;
      int32_t _direction = 0;
      int32_t _distance = 0;
      NodeInfo* _nodeInstance = nullptr;
      engine::ObjRef<engine::SceneObject> _path;
    };

    int32_t NodeID() const { return _nodeId; }
    NodeState State() const { return _state; }
    bool IsRootNode() const { return _isRootNode; }
    bool IsOpenNode() const { return _isOpenNode; }
    bool IsReleased() const { return !_isOpenNode && _state == NodeState::RELEASED; }
    engine::SceneObject* NodeObject() const { return _nodeObj.get(); }
    GraphNodeBehaviour* Behaviour() const { return _nodeBh.get(); }
    NodeInfo* Parent() const { return _parent; }
    const std::vector<ChildInfo>& Children() const { return _childInfoList; }
    const std::vector<ObjectManager::ObjectData>& Items() const { return _itemDataList; }
    // The first reward, or null.
    const ObjectManager::ObjectData* HeadItemData() const {
      return _itemDataList.empty() ? nullptr : &_itemDataList.front();
    }
    int32_t GetConditionNumber(std::size_t index) const {
      return index < _unlockConditionIndexList.size() ? _unlockConditionIndexList[index] : -1;
    }
    const std::vector<int32_t>& Conditions() const { return _unlockConditionIndexList; }
    int32_t GetNeedKoukando(int32_t charge) const { return _needKoukando - charge; }
    // Unlocked under a released parent (or no parent).
    bool canChargeNode() const;
    void SetSelect(bool on);
    void SetHighLight(bool on);
    void updateNeedKoukando(int32_t charge);

   private:
    friend class CharaGraph;
    engine::ObjRef<engine::SceneObject> _nodeObj;
    engine::ObjRef<GraphNodeBehaviour> _nodeBh;
    NodeInfo* _parent = nullptr;
    NodeState _state = NodeState::LOCKED;
    int32_t _needNovaHeart = 0;
    int32_t _needKoukando = 0;
    int32_t _nodeId = 0;
    bool _isRootNode = false;
    bool _isOpenNode = false;
    std::vector<ChildInfo> _childInfoList;
    std::vector<ObjectManager::ObjectData> _itemDataList;
    std::vector<int32_t> _unlockConditionIndexList;
  };

  struct NodeScenarioInfo {
    int64_t _advId = 0;
    NodeInfo* _nodeInfo = nullptr;
  };

  // The state a node's flags and conditions give it.
  static NodeState ComputeState(int32_t node_id, bool is_open, const std::vector<int32_t>& conds,
                                const FlagSet& board_flags, const FlagSet& condition_flags);

  // False (logged) when the position text does not read; the graph stays uninitialised.
  bool Init(std::string_view pos_data, std::string_view password, NodeClickCallBack callback);
  bool IsInitialized() const { return static_cast<bool>(_clickCallback); }
  // False (logged) at the first line or child that does not read; the nodes before it stay.
  bool SetData(std::string_view data_str, std::string_view password, const FlagSet& board_flags,
               const FlagSet& condition_flags, const ChargeTable& charges, Pinch* pinch);
  // The same from texts already deciphered.
  bool SetPlainData(std::string_view plain, const FlagSet& board_flags,
                    const FlagSet& condition_flags, const ChargeTable& charges, Pinch* pinch);
  bool InitPlain(std::string_view plain, NodeClickCallBack callback);
  void Clear();
  void updateAllNode(const FlagSet& board_flags, const FlagSet& condition_flags,
                     const ChargeTable& charges);
  void updateNode(NodeInfo* node, const FlagSet& board_flags, const FlagSet& condition_flags,
                  const ChargeTable& charges);
  void SetCharaIcon(std::shared_ptr<engine::Sprite> icon);
  bool onNodeClick(NodeInfo* node);
  void SetHighLight(NodeInfo* node);

  std::vector<std::string> GetItemScenarioIDList() const;
  const std::vector<NodeScenarioInfo>& GetNodeScenarioInfoList() const { return _nodeScenarioList; }
  const std::vector<int32_t>& GetConditionList() const { return _conditionList; }
  engine::Rect GetRect() const { return _rect; }
  const CharaGraphResourceHolder& GetResHolder() const { return _resHolder; }
  int32_t GetNodeNum() const { return _nodeNumExpectOpened; }
  int32_t GetReleasedNodeNum() const { return _releasedNodeNum; }
  std::size_t NodeCount() const { return _nodeList.size(); }
  NodeInfo* GetGraphNode(std::size_t index) const;
  NodeInfo* GetGraphNodeFromNodeID(int32_t node_id) const;
  NodeInfo* LastSelect() const { return _lastSelectNodeInfo; }
  NodeInfo* LastHighLight() const { return _lastHighLight; }
  NodePosInfo GetNodePos(int32_t direction, int32_t distance) const;
  // The heroine icon of a heroine reward (packed appearance id); the app's asset loads.
  using IconLookup = std::function<std::shared_ptr<engine::Sprite>(int32_t, int32_t, int32_t)>;
  void SetIconLookup(IconLookup lookup) { _iconLookup = std::move(lookup); }

 private:
  bool MakeChain(NodeInfo& node);
  void UpdateState(NodeInfo& node, const FlagSet& board_flags, const FlagSet& condition_flags);
  void UpdateDisplay(NodeInfo& node, int32_t charge);
  void PlaceNode(NodeInfo& node, engine::Vec3 at, int32_t depth);

  std::vector<NodePosInfo> _posList;
  int32_t _distanceNum = 0;
  int32_t _directionNum = 0;
  NodeClickCallBack _clickCallback;
  CharaGraphResourceHolder _resHolder;
  std::vector<std::shared_ptr<NodeInfo>> _nodeList;
  std::vector<NodeScenarioInfo> _nodeScenarioList;
  std::vector<int32_t> _conditionList;
  engine::Rect _rect;
  int32_t _nodeNumExpectOpened = 0;
  int32_t _releasedNodeNum = 0;
  NodeInfo* _lastSelectNodeInfo = nullptr;
  NodeInfo* _lastHighLight = nullptr;
  IconLookup _iconLookup;
};

}  // namespace LumenBoard
