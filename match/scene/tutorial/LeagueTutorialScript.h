#pragma once

// The tutorial match's script: the kick-off, a dribble input, an encounter and its dribble
// battle, the substitution lesson and a skill shot that scores, then the match's end. Each step
// queues its own events and runs them on the tutorial's event run; instruction overlays pause
// the match until the user taps them away. It also shows the events' own instruction objects.
// Stepped once per frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/scene/LeagueEventProc.h"
#include "match/sim/event/LeagueCmdNode.h"
#include "match/sim/event/tutorial/EventTutorial.h"

namespace LeagueGame2 {

class Chara;
class EventNode_Input_tutorial2;
class LeagueCutInStage;
class LeagueGameSpeed;
class LeaguePitch;
class LeagueSetPiece;
class LeagueTutorialPause;
class TutorialOverlay;
class TutorialOverlayWait;
class TutorialScreen;

// The touch button the substitution lesson presses to open the window, and the window's close.
inline constexpr const char* TUTORIAL_FIELD_MAP_BUTTON = "Footer/FieldMap/touchArea_left";
inline constexpr const char* TUTORIAL_MEMBER_CHANGE_CLOSE = "ConfirmMemberChange/Close";
// The scene the script leaves for.
inline constexpr const char* TUTORIAL_NEXT_SCENE = "league_result";

class LeagueTutorialScript : public EventTutorial {
 public:
  struct Parts {
    LeaguePitch& pitch;
    LeagueSetPiece& set_piece;
    // The event runs' hooks (the dribble-run cut-in's end, the score board, the event log).
    LeagueEventProc::Hooks hooks;
    LeagueTutorialPause& pause;
    LeagueGameSpeed& speed;
    LeagueCutInStage& stage;
    TutorialOverlay& overlay;
    TutorialScreen& screen;
  };
  // on_end is called once, by the last step.
  LeagueTutorialScript(Parts parts, std::function<void()> on_end);
  ~LeagueTutorialScript() override;
  LeagueTutorialScript(const LeagueTutorialScript&) = delete;
  LeagueTutorialScript& operator=(const LeagueTutorialScript&) = delete;

  // One frame of `seconds`; true once the script has ended.
  bool Step(float seconds);
  // A touch on the footer's field map opens the substitution window (its lesson only).
  bool IsEnableMemberChange() const { return _is_enable_member_change; }
  // The ball holder of the first input, who shoots at the end.
  const Chara* GetShooter() const { return _shooter; }

  // EventTutorial: one object at a time, with no fixed wait.
  void StartTutorialObj(const std::string& name, PANEL panel, const std::string& button) override;
  bool IsTutorialObjEnd() const override { return _event_obj == nullptr; }

 private:
  // One step of the script, called each frame until it returns true.
  using ScriptStep = std::function<bool(float)>;
  void Add(ScriptStep step) { _steps.push_back(std::move(step)); }
  void Do(std::function<void()> action);
  void Wait(std::function<float()> seconds);
  void WaitUntil(std::function<bool()> condition);
  // Shown until a touch ends anywhere, hidden one frame later.
  void ShowAndWaitKey(std::string name);
  void ShowAndWait(std::string name, std::string button, float fixed_wait);
  // Runs that many queued events and waits for them.
  void RunEvents(int32_t count);
  void WaitDemoEnd();
  // Players move, the holder's dribble-run cut-in, three turns, half a second.
  void AddScriptedRun();
  void StopPlayers();
  void BuildSteps();

  void PlayDemo(const std::string& name, bool is_rev);
  void Queue(std::unique_ptr<EventNode> event, Chara* owner, const std::vector<Chara*>& params);
  std::unique_ptr<LeagueEventProc> MakeRun(int32_t count, std::function<void()> end_action);
  // The user's player (or the opponent's) at that index of the on-pitch array.
  Chara* GetChara(bool is_enemy, size_t index) const;

  Parts _parts;
  std::function<void()> _on_end;
  std::vector<ScriptStep> _steps;
  size_t _next = 0;
  // The shot lesson's input, run beside the script's overlays.
  std::unique_ptr<LeagueEventProc> _side_run;
  // The events' own instruction object.
  std::unique_ptr<TutorialOverlayWait> _event_obj;
  Chara* _shooter = nullptr;
  EventNode_Input_tutorial2* _shot_input = nullptr;
  bool _is_shot_input_end = false;
  bool _is_enable_member_change = false;
  // The dribble battle's commands, held as long as the script.
  LeagueCmdNode _dribble_btl_cmd{"dribble_btl", "Dribble Thru", -1, {CMD_TYPE::DRIBBLE}};
  LeagueCmdNode _sliding_cmd{"sliding", "Sliding", -1, {CMD_TYPE::SLIDING}};
};

}  // namespace LeagueGame2
