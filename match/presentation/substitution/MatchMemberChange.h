// The running match's side of the substitution pop-up: the pop-up made once from its template
// (hidden), the substitution button that pauses the running cut-in and opens it on the user's
// players, the reserve list kept on the pitch when it closes, and what the event run asks
// while it is open (hold the next event, pause the cut-in's animations).
#pragma once

#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;

namespace LeagueGame2 {

class Chara;
class FormationData;
class LeagueCutInStage;
class LeaguePitch;
class MemberChangeLeague;
class MemberChangeWindow;

class MatchMemberChange {
 public:
  // The pop-up and the button as made from their templates, before the match is there (the
  // screen makes them with its layout).
  struct Objects {
    engine::ObjRef<engine::SceneObject> button;
    engine::ObjRef<engine::SceneObject> window;
  };
  // The pop-up ("League/ConfirmMemberChange") and the button ("League/MemberChangeButton")
  // under `parent`.
  static Objects MakeObjects(engine::SceneObject* parent);

  // On the objects made. A template that could not be made is logged and leaves the match
  // without substitutions (the button does nothing, or is not there).
  MatchMemberChange(LeaguePitch& pitch, LeagueCutInStage& stage, const MemberChangeLeague& league,
                    const Objects& objects);
  // The button and the window go with it: their callbacks point here.
  ~MatchMemberChange();
  MatchMemberChange(const MatchMemberChange&) = delete;
  MatchMemberChange& operator=(const MatchMemberChange&) = delete;

  // Pauses the cut-in and opens the pop-up on the line-up as the match holds it now (its
  // carried-out changes, the reservations still waiting); nothing while disabled or open.
  void Open();
  bool IsOpen() const;
  // Closes it as its close button does (its reservations kept); nothing when closed.
  void Close();
  // The substitution button: off in the tutorial and during the shoot-out.
  void SetEnable(bool enable);
  // The event run's pause of the running cut-in's animations.
  void SetSspViewPause(bool pause);
  // Null when the template could not be made.
  MemberChangeWindow* GetWindow() const { return _window.get(); }
  ButtonAction* GetButton() const { return _button.get(); }

 private:
  std::vector<const FormationData*> PositionData() const;
  std::vector<Chara*> AllPlayers() const;

  LeaguePitch& _pitch;
  LeagueCutInStage& _stage;
  engine::ObjRef<MemberChangeWindow> _window;
  engine::ObjRef<ButtonAction> _button;
  bool _enable = true;
};

}  // namespace LeagueGame2
