// Commands offered by the panels.

#include "match/sim/event/LeagueCmdNode.h"

#include <algorithm>

namespace LeagueGame2 {

// Holds one offered command and answers type queries by searching its own list; a negative cost is
// raised to 0.
LeagueCmdNode::LeagueCmdNode(std::string id, std::string text, int32_t use_val,
                             std::initializer_list<CMD_TYPE> types)
    : _id(std::move(id)), _text(std::move(text)), _use_val(std::max(0, use_val)), _types(types) {}

bool LeagueCmdNode::IsCmdType(CMD_TYPE type) const {
  return std::find(_types.begin(), _types.end(), type) != _types.end();
}

}  // namespace LeagueGame2
