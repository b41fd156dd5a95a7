// The match's value breakdown of one parameter per player: base times the position bonus, the
// formation adjustment and the sub-passive skills' adjustment.
#pragma once

// A component of the match scene's developer aids; at its first frame it refreshes its rows,
// shows itself and pauses the bound match's cut-in demo, so the numbers can be read. Rows are
// objects with a child "Text" (a text label) and a child "Toggle" (a ToggleButton): the toggle is
// on while the player's sub-passive skills are not cancelled (they cannot be, so it always comes
// back on).

#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace LeagueGame2 {

class Chara;
class LeagueGame2;

class DebugSubPassiveSkillView : public engine::Component {
 public:
  enum class ITEM_NODE_TYPE : int32_t { SHOOT = 0, PASS = 1, DRIBBLE = 2, DEFENCE = 3 };

  // The numbers of one row for a parameter.
  struct NodeValues {
    std::string label;
    float rate = 0;     // the formation slot's rate
    int32_t base = 0;   // with the parameter-up skill
    float bonus = 0;    // the proper-position rate
    int32_t value = 0;  // effective
    int32_t add = 0;    // the sub-passive add value
  };

  class ItemNode {
   public:
    void setup(DebugSubPassiveSkillView* root, Chara* chara, engine::SceneObject* node_obj);
    void update_node(ITEM_NODE_TYPE type);
    static std::string createNodeText(const Chara& chara, ITEM_NODE_TYPE type);

    engine::ObjRef<DebugSubPassiveSkillView> _root;
    engine::ObjRef<engine::SceneObject> _node_obj;
    Chara* _chara = nullptr;
  };

  // The rows' players: one row per player, on a row object made by the placing scene.
  void AddItem(Chara* chara, engine::SceneObject* node_obj);
  // Binds the view to the match whose cut-in demo it pauses.
  void Startup(LeagueGame2* league) { _league = league; }
  void Start() override;
  void UpdateItem();

  // The first line's position name ("FW_CF").
  static const char* PositionName(int32_t position_type);
  static NodeValues ValuesOf(const Chara& chara, ITEM_NODE_TYPE type);
  // Lines 2 to 4 for the numbers.
  static std::string FormatValueLines(const NodeValues& values);

  // A deque: rows keep their address, which their toggles' listeners hold.
  std::deque<ItemNode> _item_node_list;
  ITEM_NODE_TYPE _select_node_type = ITEM_NODE_TYPE::SHOOT;
  LeagueGame2* _league = nullptr;
};

}  // namespace LeagueGame2
