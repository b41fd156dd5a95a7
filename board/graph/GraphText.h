#pragma once

// The two board texts, deciphered: the shared position table (offsets of a child and of its
// edge by direction and distance) and one board's node lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace LumenBoard::GraphText {

struct NodePosInfo {
  engine::Vec3 _node;
  engine::Vec3 _path;
};

struct PositionTable {
  int32_t _distanceNum = 0;
  int32_t _directionNum = 0;
  // Index direction + distance * _directionNum.
  std::vector<NodePosInfo> _posList;
};

struct ChildLine {
  int32_t _number = 0;
  int32_t _direction = 0;
  int32_t _distance = 0;
};

// One line of a graph file: "id:root:need:rewards:children:conditions[:x,y]".
struct NodeLine {
  int32_t _nodeId = 0;
  bool _isRootNode = false;
  int32_t _needKoukando = 0;
  int32_t _needNovaHeart = 0;
  // The object-list text, "" when the node gives nothing.
  std::string _items;
  std::vector<ChildLine> _children;
  std::vector<int32_t> _conditions;
  // A root's own position.
  engine::Vec3 _position;
  // A root with no reward and no condition: released from the start.
  bool IsOpenNode() const { return _isRootNode && _items.empty() && _conditions.empty(); }
};

// None, with the reason in `error`, when fewer lines than the counts ask for hold four numbers.
std::optional<PositionTable> ParsePositionText(std::string_view text, std::string* error);

// Every line, the last one included, is a node; reading stops at the first line that does not
// read (its number and reason in `error`), keeping the nodes before it.
std::vector<NodeLine> ParseGraphText(std::string_view text, std::string* error);

}  // namespace LumenBoard::GraphText
