#pragma once

// What shows the events on the match screen: every cut-in goes to the match's cut-in stage and
// the events wait for it to end. A cut-in plays the demo record the event drew for its name
// from the match's demo data, its animations from the installed bundles (`MatchDemoCutIn`);
// without a record or its main animation it is a banner carrying what the cut-in shows
// (performers, title, success rate, skill). The players' cut-in resources are ready at once
// (their pictures are not loaded). A duel's cut-in puts its players and rate on the battle
// display and a skill's cut-in its skill on the skill panel, both hidden once it has ended. A
// name counts the demo data's records of it, one when it has none, so a screen without demo
// data draws as a match without a window. A goal shows the score panel, the side attacking right on
// its left; the same panel is the big score display of a half's end. The league's named animations
// (the kick-off banner, the end captions) are placeholder captions. The shoot-out waits for its
// pictures ("pk_asset"), loaded when it first asks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/presentation/setpiece/GoalScorePanel.h"
#include "match/presentation/setpiece/PKAssetLoad.h"
#include "match/presentation/view/load/ScreenLoadKeys.h"
#include "match/sim/event/EventPresenter.h"

class SkillDemoScene;

namespace LeagueGame2 {

struct BannerSlot;
class DemoDataMgr;
class LeagueGame2;
class LeagueSePlay;
class MatchCutInHud;
class MatchDemoCutIn;
class MatchDemoLeague;
class MatchHud;

class MatchEventPresenter final : public EventPresenter {
 public:
  // The cut-ins play on the demo side (its records, sources and demo view); the banner is the
  // screen's label "CutInBanner"; the league's animations go under the parent; the battle
  // display and skill panel are the cut-in HUD's, the commentary the match HUD's.
  MatchEventPresenter(LeagueGame2& game, MatchDemoLeague& demo_league, MatchCutInHud& cut_in_hud,
                      MatchHud& hud, engine::SceneObject* parent, engine::SceneObject* banner);
  ~MatchEventPresenter() override;

  // One frame of `seconds`.
  void UpdateFrame(float seconds);
  const std::string& GetShownDemoName() const { return _shown_demo.name; }
  // The banner's text now (name, then the details' lines).
  std::string GetBannerText() const;
  // The last cut-in or prompt as it was asked for, and as it plays.
  const EventDemo& GetShownDemo() const { return _shown_demo; }
  const MatchDemoCutIn* GetNowCutIn() const { return _now.get(); }
  // The turn's dribble-joint cut-in ends (hidden if it still shows); it is up until then.
  void EndDribbleJointDemo();
  bool IsDribbleJointUp() const { return _joint != nullptr; }

  // A player's cut-in picture: loaded into memory under his work key for the event's seed,
  // taken into the player once loaded, let go with the key.
  void LoadStartDemoResource(Chara& chara, int32_t key) override;
  bool IsLoadedStartDemoResource(const Chara& chara, int32_t key) const override;
  void SetupDemoResource(Chara& chara) override;
  void UnloadStartDemoResource(Chara& chara, int32_t key) override;
  // A skill's cut-in resources go through the screen's skill scene; without one they are
  // ready at once.
  void SetSkillDemoScene(SkillDemoScene* scene) { _skill_scene = scene; }
  void LoadStartDemoResource(const SkillDataActive& skill, int32_t key) override;
  bool IsLoadedStartDemoResource(const SkillDataActive& skill, int32_t key) const override;
  void SetupDemoResource(const SkillDataActive& skill) override;
  void UnloadStartDemoResource(const SkillDataActive& skill, int32_t key) override;

  int32_t GetDemoDataCount(const std::string& demo_name) const override;
  void PlayDemo(const std::string& demo_name, bool is_rev, int32_t entry) override;
  void PlayInputDemo(const std::string& demo_name, bool is_rev, int32_t entry) override;
  void PlayEventDemo(const EventDemo& demo) override;
  void PlayEventInputDemo(const EventDemo& demo) override;
  bool IsDemoEnd() const override;
  // The scene's speech scene.
  void HideCharaComment() override;
  void PlayLeagueSe(const std::string& key) override;
  void ShowGoalScore(int32_t score_1p, int32_t score_2p) override;
  void PlayGoalAnimations(float game_speed_rate) override;
  void HideGoalScore() override;

  bool IsPKAssetReady() override;
  void ShowSspAnim(const std::string& name, float depth, bool is_loop, float rate) override;
  void DeleteSspAnim(const std::string& name) override;
  void SetScore(bool enable) override;
  void HideCommentary() override;
  // A league animation the turn loop or the shoot-out shows now; null when none of that name.
  engine::SceneObject* GetSspAnim(const std::string& name) const;

  GoalScorePanel& GetGoalScorePanel() { return _goal_score; }
  PKAssetLoad& GetPKAssetLoad() { return _pk_asset; }

 private:
  // The battle display and skill panel as the cut-in asks; hidden for one that shows neither.
  void ShowCutInHud(const EventDemo& demo);
  void HideCutInHud();
  const DemoDataMgr& Records() const;
  std::shared_ptr<MatchDemoCutIn> MakeCutIn(const EventDemo& demo, bool is_loop) const;

  LeagueGame2& _game;
  MatchDemoLeague& _demo_league;
  MatchCutInHud& _cut_in_hud;
  MatchHud& _hud;
  engine::SceneObject* _parent;
  ScreenLoadKeys _chara_cutin_loads;
  std::map<std::string, engine::ObjRef<engine::SceneObject>> _ssp_anims;
  std::shared_ptr<BannerSlot> _banner;
  std::shared_ptr<MatchDemoCutIn> _now;
  std::shared_ptr<MatchDemoCutIn> _joint;
  // The current cut-in's details are on the battle display or skill panel.
  bool _is_hud_shown = false;
  EventDemo _shown_demo;
  GoalScorePanel _goal_score;
  // League sounds still loading or playing.
  std::vector<std::unique_ptr<LeagueSePlay>> _se_plays;
  PKAssetLoad _pk_asset;
  SkillDemoScene* _skill_scene = nullptr;
};

}  // namespace LeagueGame2
