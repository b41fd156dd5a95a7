#pragma once

// The match screen attached to a running match: the command manager with its panels in place
// of the headless command panels, the events' cut-ins on the cut-in stage, the HUD's point, combo
// and commentary displays, the score board (refreshed as the turns step and on a goal's
// answer; its panels open the team lists), the ball holder's skill list, the speed switch
// (locked in the tutorial, hidden for the shoot-out), and the cut-in demos' side (demo data,
// player, uniform cache). Goals show the score panel, the
// cut-ins the battle display and skill panel, the footer the strategy switch and the mini map its
// arrows (semi-automatic modes), and the shoot-out its dialog. It answers what the panels and the
// substitution rules ask of the scene. While attached the match's uniforms load in the demo
// side's cache, the start's loads run from local files only (`MatchAssetLoad`), their
// animation templates reach the cut-ins (`MatchSspFeed`), the events' skills load their cut-in
// animations and sounds (`MatchSkillDemoScene`), the players' comments show on the speech
// scene's stage, and the shoot-out's pictures are dropped once it is over. Its layout is
// `MatchScreen`'s templates, under the parent with the scene; the parts find their objects in
// them by path.

#include <memory>
#include <vector>

#include "match/presentation/commands/CmdUILeague.h"
#include "match/presentation/commands/CmdUIMgr.h"
#include "match/presentation/commands/LeagueCommand.h"
#include "match/presentation/hud/MatchListPanels.h"
#include "match/presentation/hud/TeamStrategyView.h"
#include "match/presentation/map/MiniMapDots.h"
#include "match/presentation/setpiece/PKDialog.h"
#include "match/presentation/substitution/MatchMemberChange.h"
#include "match/presentation/substitution/MemberChangeLeague.h"
#include "match/presentation/uniform/MatchUniformCache.h"
#include "match/presentation/view/DeveloperTestButtons.h"
#include "match/presentation/view/MatchDemoLeague.h"
#include "match/presentation/view/MatchEventPresenter.h"
#include "match/presentation/view/MatchHud.h"
#include "match/presentation/view/MatchScreen.h"
#include "match/presentation/view/PitchPlayers.h"
#include "match/presentation/view/cutin/MatchCutInHud.h"
#include "match/presentation/view/cutin/MatchSkillDemoScene.h"
#include "match/presentation/view/load/MatchAssetLoad.h"
#include "match/presentation/view/load/MatchSspFeed.h"
#include "match/presentation/view/speed/GameSpeedObj.h"
#include "match/presentation/view/speed/GameSpeedSelect.h"
#include "match/presentation/view/talk/MatchSpTalkStage.h"
#include "match/presentation/view/tutorial/MatchTutorialView.h"

namespace LeagueGame2 {

class FateDemoPlayerWork;
class LeagueGame2;

class LeagueMatchView final : public CmdUILeague, public MemberChangeLeague {
 public:
  // The game must be set up; the screen's objects go under the parent.
  LeagueMatchView(LeagueGame2& game, engine::SceneObject* parent,
                  std::unique_ptr<UniformAssets> uniform_assets);
  // The same on a layout made under the parent beforehand (what is left of it is made now).
  LeagueMatchView(LeagueGame2& game, MatchScreen screen, engine::SceneObject* parent,
                  std::unique_ptr<UniformAssets> uniform_assets);
  ~LeagueMatchView() override;
  LeagueMatchView(const LeagueMatchView&) = delete;
  LeagueMatchView& operator=(const LeagueMatchView&) = delete;

  // Gives the pitch its headless panels back, takes the HUD off the counters and the dialog off
  // the shoot-out; only while the game still exists (destruction alone leaves the game
  // untouched).
  void Detach();
  // Once a frame of `seconds`.
  void UpdateFrame(float seconds);
  // The fate demo mode's tool (developer builds only; logged and nothing made in the others):
  // made on the screen, started, and stepped every frame from then on.
  void StartFateDemoTool();
  // Null until the tool is started.
  FateDemoPlayerWork* GetFateDemoTool() const { return _fate_tool.get(); }

  CmdUIMgr& GetCmdUIMgr() { return _cmd_ui_mgr; }
  // The scene's own command list, cleared after every event (nothing adds to it).
  LeagueCommand& GetLeagueCommand() { return _league_command; }
  PitchPlayers& GetPitchPlayers() { return _pitch_players; }
  MiniMapDots& GetMiniMap() { return _mini_map; }
  // The substitution button and pop-up (the button is off in the tutorial and the shoot-out).
  MatchMemberChange& GetMemberChange() { return _member_change; }
  MatchHud& GetHud() { return _hud; }
  MatchDemoLeague& GetDemoLeague() { return _demo_league; }
  MatchEventPresenter& GetPresenter() { return _presenter; }
  // Set on the match while the screen is attached.
  MatchUniformCache& GetUniformCache() { return _uniform_cache; }
  GameSpeedObj& GetGameSpeedObj() { return _game_speed_obj; }
  MatchCutInHud& GetCutInHud() { return _cut_in_hud; }
  MatchSspFeed& GetSspFeed() { return _ssp_feed; }
  // What the events' skills load their cut-ins through while attached.
  MatchSkillDemoScene& GetSkillDemoScene() { return _skill_scene; }
  // The stage of the scene's speech scene while attached.
  MatchSpTalkStage& GetSpTalkStage() { return _sp_talk_stage; }
  // The tutorial match's overlays and presses; null outside the tutorial match.
  MatchTutorialView* GetTutorialView() const { return _tutorial_view.get(); }
  // The ball holder's skill list and the team list a score board panel opens.
  MatchListPanels& GetListPanels() { return _list_panels; }
  TeamStrategyView& GetStrategyView() { return _strategy_view; }
  // The shoot-out's dialog while the shoot-out runs; null otherwise.
  PKDialog* GetPKDialog() const { return _pk_dialog.get(); }
  // The speed choice window; nothing in the match opens it yet.
  GameSpeedSelect& GetGameSpeedSelect() { return _game_speed_select; }
  const MatchScreen& GetScreen() const { return _screen; }

  // CmdUILeague.
  engine::SceneObject* GetActionSelectUI() override { return _action_select_ui; }
  bool IsAtkRight() const override;
  const std::vector<Chara*>& GetPlayerAry() const override;
  const std::vector<Chara*>& GetEnemyAry() const override;
  int32_t GetRandVal(int32_t min, int32_t max) override;

  // MemberChangeLeague.
  Chara* GetFindMemberChangeChainLastChara(Chara* chara) const override;
  const FormationData* GetPlayerFormationData(int32_t member_index) const override;
  int32_t GetLeagueEventId() const override;
  // The card of the start response with the player's in-match id; null for none.
  const StdChara::CharaDataEx* GetCharaDataEx(const Chara& chara) const override;
  int32_t GetLeagueId() const override;
  const TeamBtlDataI* GetTeamBtlDataI() const override;
  const TeamBtlDataW* GetTeamBtlDataW() const override;

 private:
  // The dialog comes with the shoot-out and goes with it.
  void StepPKDialog();
  // The footer's board from the pitch's turn, half and score.
  void RefreshScoreBoard();

  LeagueGame2& _game;
  engine::SceneObject* _parent;
  // First: the other parts find their objects in it.
  MatchScreen _screen;
  engine::SceneObject* _action_select_ui;
  CmdUIMgr _cmd_ui_mgr;
  MatchHud _hud;
  MatchCutInHud _cut_in_hud;
  MatchListPanels _list_panels;
  MatchDemoLeague _demo_league;
  MatchEventPresenter _presenter;
  GameSpeedObj _game_speed_obj;
  GameSpeedSelect _game_speed_select;
  TeamStrategyView _strategy_view;
  // The attack direction the strategy arrows were drawn for (the sides swap at half time).
  bool _strategy_atk_right;
  // Developer builds only; nothing is made in the others.
  DeveloperTestButtons _test_buttons;
  std::unique_ptr<PKDialog> _pk_dialog;
  PitchPlayers _pitch_players;
  MiniMapDots _mini_map;
  LeagueCommand _league_command;
  MatchMemberChange _member_change;
  MatchUniformCache _uniform_cache;
  MatchAssetLoad _asset_load;
  // Fed by the start-up and shoot-out loads as they end.
  MatchSspFeed _ssp_feed;
  MatchSkillDemoScene _skill_scene;
  MatchSpTalkStage _sp_talk_stage;
  // Last: it uses the demo side and the presenter.
  std::unique_ptr<FateDemoPlayerWork> _fate_tool;
  std::unique_ptr<MatchTutorialView> _tutorial_view;
};

}  // namespace LeagueGame2
