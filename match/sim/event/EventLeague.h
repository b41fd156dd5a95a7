#pragma once

// The match scene as its events see it: the match itself, the event queue the events add their
// follow-ups to, the command clear and the player finder of a restored event. The match scene
// implements it; tests give a stand-in.

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "match/sim/event/EventCommandList.h"
#include "match/sim/event/MemberChangeData.h"

namespace LeagueGame2 {

class Chara;
class EventActionCombo;
class EventCmdPanel;
class EventFactory;
class EventNode;
class EventPresenter;
class EventTutorial;
class LeagueContext;

class EventLeague {
 public:
  virtual ~EventLeague() = default;

  virtual LeagueContext& GetLeagueContext() = 0;
  // Binds the event to the scene, sets owner, value and params, queues it at the end and
  // calls its onStartup.
  virtual void PushEvent(std::unique_ptr<EventNode> event, int32_t val_param, Chara* owner,
                         const std::vector<Chara*>& params) = 0;
  // Drops every queued event of exactly that kind.
  virtual void RemoveEvent(const std::type_info& kind) = 0;
  // Every on-pitch player but the spared one forgets its chosen command.
  virtual void ResetCmdNode(const Chara* spare) = 0;
  virtual Chara* GetFindChara_formLgManId(int32_t lg_man_id) const = 0;
  // Gives the ball to a player on the pitch (anyone else leaves it loose).
  virtual void SetBallChara(Chara* chara) = 0;
  // The holder just before the last completed pass.
  virtual void SetPassPrevBallChara(Chara* chara) = 0;
  // Players free to act on the passing line, nearest the passer first.
  virtual std::vector<Chara*> GetCreatePassCutCharaAry(
      const Chara& pass_start_chara, const Chara& pass_end_chara, bool is_all_chara,
      const std::vector<const Chara*>& not_chara_list) const = 0;
  // The opening tutorial's scripted match.
  virtual bool IsTutorial() const = 0;
  // The command panels (without a window, panels that only offer commands to the AI).
  virtual EventCmdPanel& GetCmdPanel() = 0;
  // The shot and restart kinds; null while none are provided.
  virtual EventFactory* GetEventFactory() { return nullptr; }
  // Reserved substitutions of the user's side wait for play to stop.
  virtual bool IsMemberChangeData() const = 0;
  virtual const std::vector<MemberChangeData>& GetMemberChangeReserve() const = 0;
  // The user's player of bench index (member index minus 11) and of a field member index.
  virtual Chara* GetPlayerBenchToField(int32_t bench_index) const = 0;
  virtual Chara* GetPlayerFieldToBench(int32_t field_index) const = 0;
  // A substitution, passed on to every queued event.
  virtual void NotifyChangeChara_toEvent(Chara* from, Chara* to) = 0;
  // Carries out every reserved change; the records become exchanged.
  virtual void MemberChangeProc() = 0;
  // What shows the events; null in a match run without a window.
  virtual EventPresenter* GetEventPresenter() { return nullptr; }
  // The user's action combo; null when the match counts none.
  virtual EventActionCombo* GetActionCombo() { return nullptr; }
  // A command list for an event, bound to the scene's command root; null without a window.
  virtual std::unique_ptr<EventCommandList> CreateEventCommandList() { return nullptr; }
  // The opening tutorial's instruction objects; null outside the tutorial match.
  virtual EventTutorial* GetEventTutorial() { return nullptr; }
  // The seconds of game time the current frame stands for: timed waits count them, so a wait
  // lasts the same at any frame rate.
  virtual float GetFrameSeconds() const { return DEFAULT_FRAME_SECONDS; }
  static constexpr float DEFAULT_FRAME_SECONDS = 1.0f / 30.0f;
};

}  // namespace LeagueGame2
