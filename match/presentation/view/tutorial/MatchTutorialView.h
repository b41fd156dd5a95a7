#pragma once

// The tutorial match on the shown match: the instruction overlays "t05-1" to "t05-14" under
// their root "tutorial_2" (the shipped template "League/tutorial_2"; none has a tap target, so
// any touch closes one), the buttons the script presses on the user's behalf (of the screen by
// path, of the event's command panel by name), and the script's sprite animations and big
// score through the event presenter.

#include <set>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/tutorial/TutorialOverlayWait.h"
#include "match/scene/tutorial/TutorialScreen.h"

class ButtonAction;

namespace LeagueGame2 {

class CmdUIMgr;
class MatchEventPresenter;
class MatchMemberChange;

class MatchTutorialView final : public TutorialOverlay, public TutorialScreen {
 public:
  static constexpr const char* TEMPLATE = "League/tutorial_2";
  static constexpr const char* ROOT_NAME = "tutorial_2";

  // The overlay root goes under the parent, hidden until the script sets it up.
  MatchTutorialView(MatchEventPresenter& presenter, CmdUIMgr& cmd_ui_mgr,
                    MatchMemberChange& member_change, engine::SceneObject* parent);
  ~MatchTutorialView() override;
  MatchTutorialView(const MatchTutorialView&) = delete;
  MatchTutorialView& operator=(const MatchTutorialView&) = delete;

  engine::SceneObject* GetRoot() const { return _root.get(); }

  // TutorialOverlay.
  void Show(const std::string& name) override;
  void Hide(const std::string& name) override;
  bool HasTapTarget(const std::string& name) const override;
  bool IsTapped(const std::string& name) const override;
  bool IsTouchEnded() const override;
  void PressDown(EventTutorial::PANEL panel, const std::string& button) override;
  void PressUp(EventTutorial::PANEL panel, const std::string& button) override;

  // TutorialScreen.
  void SetupOverlayRoot() override;
  void ShowSpriteAnim(const std::string& name, float depth, bool is_loop, float rate) override;
  void DeleteSpriteAnim(const std::string& name) override;
  void ShowScorePanel() override;

 private:
  engine::SceneObject* FindOverlay(const std::string& name) const;
  ButtonAction* FindButton(EventTutorial::PANEL panel, const std::string& path) const;

  MatchEventPresenter& _presenter;
  CmdUIMgr& _cmd_ui_mgr;
  MatchMemberChange& _member_change;
  engine::SceneObject* _parent;
  engine::ObjRef<engine::SceneObject> _root;
  std::set<std::string> _tapped;
};

}  // namespace LeagueGame2
