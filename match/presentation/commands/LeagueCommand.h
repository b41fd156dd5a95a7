#pragma once

// The oldest command list: stamina-costed text buttons copied from a template under a root,
// chosen by a press or by the match's draw. The scene and every event keep one, each cleared
// when its event ends; nothing in the match adds a command to them any more, so they stay
// empty and draw nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "match/sim/event/EventCommandList.h"

namespace LeagueGame2 {

class Chara;
class CmdUILeague;

class LeagueCommand : public EventCommandList {
 public:
  struct DATA {
    engine::ObjRef<engine::SceneObject> obj;
    int32_t id = -1;
    int32_t use_stamina = 0;
    std::vector<int32_t> param_ary;
    // The player could pay for it when it was added.
    bool is_enable = true;
  };
  // Where the buttons of the first input lie and the step down to the next.
  static constexpr float FIRST_X = -1.18f;
  static constexpr float FIRST_Y = 0.82f;
  static constexpr float STEP_Y = -0.6f;
  static constexpr const char* NODE_TEMPLATE = "League/command_node";

  // The buttons are copies of the template (a button with a label "text") under the root.
  void Startup(CmdUILeague* league, engine::SceneObject* item_root, engine::SceneObject* node_org);
  // The hidden row template "command_node" (box, collider, label "text") made from
  // NODE_TEMPLATE under the parent; null (logged) when the template does not load.
  static engine::SceneObject* BuildPlaceholderTemplate(engine::SceneObject* parent);

  // A hidden button labelled "{name}:{-stamina}"; it does not react when the player cannot
  // pay. False, with nothing added, without a root and template.
  bool AddCmd_UseStamina(const Chara& player, const std::string& name, int32_t id, int32_t stamina,
                         std::vector<int32_t> param_ary = {});
  // Forgets the choice, places and shows the buttons, waits a frame at a time for a choice,
  // then hides and empties the list.
  engine::Routine ExeInput_Coroutine();

  // The last entry with the id; nothing when none has it.
  void SetSelectCmd(int32_t id);
  // The entry at one draw from the match's stream; no draw when the list is empty.
  void SetSelectCmd_Randam();
  // The chosen id, -1 while nothing is chosen.
  int32_t GetCmdId() const { return _result_data ? _result_data->id : -1; }
  const DATA* GetResultData() const { return _result_data ? &*_result_data : nullptr; }
  bool IsCmd(int32_t id) const;
  const std::vector<DATA>& GetList() const { return _list; }
  engine::SceneObject* GetCommandNodeOrg() const { return _command_node_org.get(); }
  // Hides and destroys every button and empties the list; the choice stays.
  void Clear() override;

 private:
  void Choose(size_t index);

  CmdUILeague* _league = nullptr;
  engine::ObjRef<engine::SceneObject> _item_root_obj;
  engine::ObjRef<engine::SceneObject> _command_node_org;
  std::vector<DATA> _list;
  std::optional<DATA> _result_data;
};

}  // namespace LeagueGame2
