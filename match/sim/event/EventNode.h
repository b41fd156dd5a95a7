#pragma once

// The base of every match event: who it belongs to and who else takes part, the cut-in
// resources and demos it plays, the steps the scene's event life runs it through, its save
// record and the command clear it asks for afterwards.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "match/sim/event/EventDemo.h"

class Dict;
class SkillDataActive;

namespace LeagueGame2 {

class Chara;
class EventActionCombo;
class EventCommandList;
class EventLeague;
class EventPresenter;

class EventNode {
 public:
  EventNode();
  virtual ~EventNode();
  EventNode(const EventNode&) = delete;
  EventNode& operator=(const EventNode&) = delete;

  // Debug text: kind, value param, owner and params.
  virtual std::string ToString() const;
  // The scene saves the match before this event's input.
  virtual bool IsTrySave() const { return false; }
  // A substitution: the owner and the event players follow; the params stay.
  virtual void NotifyChangeChara(Chara* from, Chara* to);
  virtual bool IsExistCreateMetaObj() const { return false; }
  // "name", and "owner_chara_lg_man_id" when there is an owner.
  virtual Dict CreateMetaObj() const;
  virtual void SetData_FromMetaObj(const Dict& record);
  virtual std::string GetNodeName() const { return "EventNode"; }
  // The kind's class name, for logs and the debug text.
  virtual const char* GetKindName() const { return "EventNode"; }

  // The event's life, in the order the scene calls it.
  virtual void onStartup() {}
  virtual bool IsStartEvent() const;
  virtual void onStartupEvent() {}
  virtual void onStartupResultDemo() {}
  virtual void LoadStartDemoResource();
  virtual void SetupDemoResource();
  virtual void UnloadStartDemoResource();
  virtual bool IsUserInputCustomOverRide() const { return false; }
  // Opens the event's command panels, if any.
  virtual void StartupUserInput() {}
  // One frame of the input wait; true when it is over: once the panels hold a result, one
  // more frame.
  virtual bool StepUserInput();
  virtual bool IsReqNextTurn() const { return false; }
  virtual bool IsReqEndCheck() const { return false; }

  // Binds the event to the scene with a fresh, empty param list and its own command list.
  void Startup(EventLeague* league);
  void SetOwner(Chara* owner) { _owner_chara = owner; }
  void SetValParam(int32_t val_param) { _val_param = val_param; }
  void AddEventParamChara(Chara* chara) { _event_param_chara_list.push_back(chara); }
  // Gathers the event players: the owner, then the params, then the kind's own.
  void StartupEvent();
  // The event's command list is cleared, then the kind decides.
  void ExeEvent();
  // A null player is not registered; the same player twice is kept once.
  void AddEventChara(Chara* chara);
  void AddEventSkill(const SkillDataActive* skill);
  void LoadStartDemoResource_skill();
  bool IsStartResultDemo() const;
  void SetupDemoResource_skill();
  // One frame of a demo step; true when every demo of the step has ended. A cancelled event
  // ends at once without adding demos.
  bool StepEncountDemo();
  virtual bool StepResultDemo();
  // A demo for the current demo step; its set-up picks a demo-data entry with one draw. The
  // caller fills in what it shows; the reference holds until the step has played.
  EventDemo& CreateAddDemo(const std::string& demo_name, bool is_rev);
  // The player's side attacks towards x = 0: its cut-ins are mirrored.
  static bool IsDemoRev(const Chara& chara);
  // A duel cut-in's title, from the user's side's player of the two: his skill's name, else
  // his command's text; empty while either has no command.
  static std::string GetDuelDemoTitle(const Chara& chara1, const Chara& chara2);

  void SetReqCmdNodeClear(Chara* exclusion_chara) {
    _req_cmd_node_clear = true;
    _req_cmd_node_clear_chara_param = exclusion_chara;
  }
  bool IsReqCmdNodeClear() const { return _req_cmd_node_clear; }
  Chara* GetReqCmdNodeClear_ExclusionChara() const { return _req_cmd_node_clear_chara_param; }
  void SetLoadStart(bool is_load_start) { _is_load_start = is_load_start; }
  bool IsLoadStart() const { return _is_load_start; }
  void SetCancel(bool is_cancel) { _is_cancel = is_cancel; }
  bool IsCancel() const { return _is_cancel; }

  Chara* GetEventOwnerChara() const { return _owner_chara; }
  const std::vector<Chara*>& GetEventParamCharaList() const { return _event_param_chara_list; }
  // Null when the index is outside the list.
  Chara* GetEventParamChara(int32_t index) const;
  int32_t GetValParam() const { return _val_param; }
  int32_t GetEventUniquId() const { return _event_uniqu_id; }
  const std::vector<Chara*>& GetEventCharaList() const { return _event_chara_list; }
  const std::vector<const SkillDataActive*>& GetEventSkillList() const { return _event_skill_list; }
  // The owner or a param player.
  bool IsTarget(const Chara* chara) const;
  const std::string& GetTitle() const { return _title; }

 protected:
  virtual void OnPlayEncountDemo() {}
  virtual void OnPlayResultDemo() {}
  virtual void OnPlayEnd() {}
  virtual void OnExeEvent() {}
  void SetTitle(std::string title) { _title = std::move(title); }
  EventLeague* GetLeague() const { return _league; }
  EventPresenter* GetPresenter() const;
  // The user's action combo; null when the match counts none.
  EventActionCombo* GetActionCombo() const;
  // The looping input prompt (one set-up draw like any cut-in) with its performers.
  void PlayInputDemo(const std::string& demo_name, bool is_rev, std::vector<Chara*> chara_1p = {},
                     std::vector<Chara*> chara_2p = {});
  // The SP points a skill cut-in starts from: the player's side's points now.
  int32_t GetDemoStartSPPoint(const Chara& chara) const;
  // Queues a follow-up at the end of the queue with value 0; a kind nobody provides (null)
  // queues nothing.
  void PushFollowUp(std::unique_ptr<EventNode> event, Chara* owner,
                    const std::vector<Chara*>& params);

 private:
  // The demo-data entry a set-up picks; -1 (no draw) for a name without entries.
  int32_t DrawDemoEntry(const std::string& demo_name) const;
  // Plays the listed demos one after the other; fill adds them on the first frame.
  bool StepDemo(void (EventNode::*fill)(), bool is_result);

  static int32_t s_EventUniquId;

  bool _req_cmd_node_clear = false;
  Chara* _req_cmd_node_clear_chara_param = nullptr;
  bool _is_load_start = false;
  int32_t _event_uniqu_id;
  std::vector<Chara*> _event_param_chara_list;
  Chara* _owner_chara = nullptr;
  int32_t _val_param = 0;
  EventLeague* _league = nullptr;
  std::unique_ptr<EventCommandList> _league_cmd;
  // A deque: the demos handed out stay where they are while later ones are added.
  std::deque<EventDemo> _demo_player_list;
  std::vector<Chara*> _event_chara_list;
  std::vector<const SkillDataActive*> _event_skill_list;
  bool _is_cancel = false;
  std::string _title;
  // Progress of the running demo step.
  bool _demo_filled = false;
  size_t _demo_index = 0;
  bool _demo_playing = false;
  bool _input_result_seen = false;
};

}  // namespace LeagueGame2
