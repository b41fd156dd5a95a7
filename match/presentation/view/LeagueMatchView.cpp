// Attaching the match screen to a running match, and what it answers the panels.

#include "match/presentation/view/LeagueMatchView.h"

#include "assets/load/GameAssetMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/presentation/view/demo/FateDemoPlayerWork.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/game/LeagueGame2.h"
#include "match/sim/Chara.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

namespace {

// Builds the match screen's parts over a running match and connects the two. The constructor
// completes the screen, makes the panels from its objects, then registers presenters, hooks and
// load callbacks with the game. UpdateFrame steps the parts and follows the shoot-out, and Detach
// withdraws the registrations. Between construction and Detach the game holds plain pointers and
// lambdas into this view, so the view must neither move nor die in that time.
MatchScreen Whole(MatchScreen screen) {
  // BuildStep returns true once the screen is finished, so a screen handed over part built is
  // completed here in one go.
  while (!screen.BuildStep()) {
  }
  return screen;
}

}  // namespace

// Starts from a fresh screen under the parent; the other constructor does the rest.
LeagueMatchView::LeagueMatchView(LeagueGame2& game, engine::SceneObject* parent,
                                 std::unique_ptr<UniformAssets> uniform_assets)
    : LeagueMatchView(game, MatchScreen(parent), parent, std::move(uniform_assets)) {}

// Whole finishes the screen because the panels look up their objects in it. Members are built in
// the order the class declares them, not the order written here, so each has to be declared after
// those it uses: _list_panels reads the gauge from _cut_in_hud, and _presenter, _uniform_cache and
// _ssp_feed take parts of _demo_league.
LeagueMatchView::LeagueMatchView(LeagueGame2& game, MatchScreen screen, engine::SceneObject* parent,
                                 std::unique_ptr<UniformAssets> uniform_assets)
    : _game(game),
      _parent(parent),
      _screen(Whole(std::move(screen))),
      _action_select_ui(_screen.WakeActionSelectUI()),
      _hud(_screen.GetMainUI()),
      _cut_in_hud(game.GetPitch(), _screen.Find(MatchScreen::BATTLE_UI),
                  _screen.Find(MatchScreen::SKILL_UI), _screen.Find(MatchScreen::SP_GAUGE)),
      _list_panels(game.GetPitch(), _screen.Find(MatchScreen::SKILL_LIST),
                   _screen.Find(MatchScreen::TEAM_LIST), _cut_in_hud.UserSPPoint()),
      _demo_league(game, _cut_in_hud, std::move(uniform_assets),
                   _screen.Find(MatchScreen::DEMO_VIEW), _screen.GetMainUI(),
                   _screen.FindUIItem(MatchScreen::CHARA_INFO_1P),
                   _screen.FindUIItem(MatchScreen::CHARA_INFO_2P)),
      _presenter(game, _demo_league, _cut_in_hud, _hud, parent,
                 _screen.Find(MatchScreen::CUT_IN_BANNER)),
      _game_speed_obj(game.GetParts().GetGameSpeed(), _screen.GetGameSpeed()),
      _game_speed_select(game.GetParts().GetGameSpeed(),
                         _screen.Find(MatchScreen::GAME_SPEED_SELECT)),
      _strategy_view(game.GetPitch(), _screen.Find(MatchScreen::FOOTER),
                     _screen.Find(MatchScreen::FIELD_MAP)),
      _strategy_atk_right(game.GetPitch().IsAtkRight()),
      _test_buttons(game, _strategy_view, _screen.GetRoot()),
      _pitch_players(
          game.GetPitch(), _screen.Find(MatchScreen::PITCH),
          [this](const Chara& chara) { return _demo_league.GetDemoCharaTextures(chara); }),
      _mini_map(_screen.Find(MatchScreen::FIELD_MAP_BASE)),
      _member_change(game.GetPitch(), game.GetParts().GetCutInStage(), *this,
                     _screen.GetMemberChangeObjects()),
      _uniform_cache(_demo_league.GetUniformMgr(), parent),
      _asset_load(parent),
      _ssp_feed(_demo_league.GetSspSources(), parent),
      _skill_scene(game.GetParts().GetSeRecords(), _demo_league.GetSspSources(), _ssp_feed, parent),
      _sp_talk_stage(_screen.Find(MatchScreen::SP_TALK)) {
  _strategy_view.Startup();
  _cut_in_hud.SetSkillPanelRefresh([this](int32_t sp) { _list_panels.UpdateSkillPanel(sp); });
  _hud.GetScoreBoard().SetOnPressSide(
      [this](bool is_enemy) { _list_panels.OpenTeamList(is_enemy); });
  game.GetParts().GetGameSpeed().SetLock(game.GetPitch().IsTutorial());
  _cmd_ui_mgr.Startup(this);
  // From here the pitch reaches members of this view through plain pointers; Detach sets them back
  // to null.
  game.GetPitch().SetCmdPanel(&_cmd_ui_mgr);
  game.GetPitch().SetEventPresenter(&_presenter);
  game.GetPitch().SetCharaPresenter(&_mini_map);
  game.SetUniformCache(&_uniform_cache);
  // Set before the game is given the loader, so a load the game starts finds its callback in
  // place. The pictures and the figure template are fetched here because their bundles have to be
  // loaded first.
  _asset_load.SetOnLoadEnd([this] {
    _ssp_feed.OnStartLoadEnd();
    _demo_league.StartupCharaPictures();
    _demo_league.StartupCoreTextures();
    _pitch_players.SetFigureTemplate(GameLib::GameAssetMgr::GetInstance()->Load2_ssp(
        PitchPlayers::FIGURE_BUNDLE, PitchPlayers::FIGURE_ANIMATION));
  });
  // The shoot-out has a load of its own. Its core textures are switched on when that ends and off
  // in StepPKDialog once the shoot-out has gone.
  _presenter.GetPKAssetLoad().SetOnLoadEnd([this] {
    _ssp_feed.OnPKLoadEnd();
    _demo_league.SetPKCoreTextures(true);
  });
  game.SetAssetLoad(&_asset_load);
  _presenter.SetSkillDemoScene(&_skill_scene);
  game.GetSpTalk().SetStage(&_sp_talk_stage);
  engine::SceneObject* commands = _screen.Find(MatchScreen::COMMAND_LIST);
  // Logged by the screen; the rows then stand under the scene's root.
  if (commands == nullptr) commands = parent;
  // _league_command keeps the template row, and the event lists made below take it from there.
  _league_command.Startup(this, commands, LeagueCommand::BuildPlaceholderTemplate(commands));
  // Each event binds a list of its own to the same root and template.
  game.GetPitch().SetEventCommandListMaker([this, commands] {
    auto list = std::make_unique<LeagueCommand>();
    list->Startup(this, commands, _league_command.GetCommandNodeOrg());
    return list;
  });
  // The hooks capture this; Detach replaces the whole set with an empty one.
  game.SetScreenHooks({
      .clear_command_list = [this] { _league_command.Clear(); },
      .is_member_change_window_open = [this] { return _member_change.IsOpen(); },
      .set_ssp_view_pause = [this](bool pause) { _member_change.SetSspViewPause(pause); },
      .end_dribble_joint_demo = [this] { _presenter.EndDribbleJointDemo(); },
      .refresh_score_board = [this] { RefreshScoreBoard(); },
  });
  // The field map's halves open the substitution window as its button does.
  for (const char* area : {"touchArea_left", "touchArea_right"}) {
    if (engine::SceneObject* obj = _screen.Find(std::string(MatchScreen::FIELD_MAP) + "/" + area))
      CreateButtonAction(obj, "se_0001")->SetActionFunction([this] { _member_change.Open(); });
  }
  RefreshScoreBoard();
  LeagueGame2Parts& parts = game.GetParts();
  ActionPointObj& points = parts.GetActionPointObj();
  // The HUD is set first, so it is in place when the points start and are filled to their total.
  points.SetHud(&_hud);
  points.Startup();
  points.SetActionPoint(points.GetActionPointTotal(), true);
  const LeagueStartData& start = game.GetStartData();
  parts.GetCommentary().Startup(start._cmt_left_chara_id, start._cmt_right_chara_id, &_hud);
  if (game.GetPitch().IsTutorial()) {
    _tutorial_view =
        std::make_unique<MatchTutorialView>(_presenter, _cmd_ui_mgr, _member_change, parent);
    // One object fills both slots. This view owns it, so Detach nulls them before it can be
    // destroyed.
    game.SetTutorialView({_tutorial_view.get(), _tutorial_view.get()});
  }
}

// Withdraws none of the registrations, so Detach has to run first. It is defined here because
// deleting _fate_tool needs the full type of FateDemoPlayerWork.
LeagueMatchView::~LeagueMatchView() = default;

// Acts only when the game's shoot-out and the dialog disagree: a shoot-out without a dialog gets
// one, and a dialog whose shoot-out has gone is torn down. With both or neither present there is
// nothing to do, so it can run every frame.
void LeagueMatchView::StepPKDialog() {
  LeaguePKProc* pk = _game.GetPKProc();
  if (pk && !_pk_dialog) {
    // The game leaves by itself once the skipped shoot-out is over and answered.
    _pk_dialog = std::make_unique<PKDialog>(
        pk->GetPKManager(), _game.GetParts().GetGameSpeed().GetGameSpeedRate(), _parent, nullptr);
    pk->GetPKManager().SetBoard(_pk_dialog.get());
    // The user's side always kicks first.
    const LeagueStartData& start = _game.GetStartData();
    _pk_dialog->SetTeamNames(start.GetMyTeamName(), start.GetTargetTeamName());
  } else if (!pk && _pk_dialog) {
    // The root is reached through the dialog, so it is destroyed before the reset.
    engine::Destroy(_pk_dialog->GetRoot());
    _presenter.GetPKAssetLoad().Release();
    _ssp_feed.OnPKRelease();
    _demo_league.SetPKCoreTextures(false);
    _pk_dialog.reset();
  }
}

void LeagueMatchView::Detach() {
  // A running shoot-out holds the dialog as its board, and the dialog goes when this view does.
  if (LeaguePKProc* pk = _game.GetPKProc()) pk->GetPKManager().SetBoard(nullptr);
  _presenter.HideGoalScore();
  _game.GetPitch().SetCmdPanel(nullptr);
  _game.GetPitch().SetEventPresenter(nullptr);
  _game.GetPitch().SetCharaPresenter(nullptr);
  _presenter.GetPKAssetLoad().Release();
  _presenter.GetPKAssetLoad().SetOnLoadEnd(nullptr);
  _game.SetUniformCache(nullptr);
  // The loads are released while the game still has its loader; the next line takes the loader
  // away.
  _game.ReleaseAssetLoads();
  _game.SetAssetLoad(nullptr);
  _asset_load.SetOnLoadEnd(nullptr);
  _ssp_feed.Clear();
  _presenter.SetSkillDemoScene(nullptr);
  _skill_scene.Clear();
  _game.GetSpTalk().HideCharaComment();
  _game.GetSpTalk().SetStage(nullptr);
  _fate_tool.reset();
  _game.GetPitch().SetEventCommandListMaker(nullptr);
  _game.SetScreenHooks({});
  // The tutorial view belongs to this object, so the game must not keep either pointer.
  _game.SetTutorialView({nullptr, nullptr});
  // The screen's cut-in goes with the screen.
  _game.GetParts().GetCutInStage().ClearNowDemo(true);
  _game.GetParts().GetActionPointObj().SetHud(nullptr);
  const LeagueStartData& start = _game.GetStartData();
  // Started again with the same two ids but a null HUD, which drops the pointer to this view's
  // _hud.
  _game.GetParts().GetCommentary().Startup(start._cmt_left_chara_id, start._cmt_right_chara_id,
                                           nullptr);
}

void LeagueMatchView::UpdateFrame(float seconds) {
  StepPKDialog();
  _presenter.UpdateFrame(seconds);
  _uniform_cache.Step();
  _pitch_players.UpdateFrame(_game.GetParts().GetGameSpeed().GetGameSpeedRate());
  _hud.UpdateFrame();
  _list_panels.UpdateFrame(_cut_in_hud.UserSPPoint());
  _cut_in_hud.UpdateFrame();
  // The strategy view is started again when the attack direction changes. Storing the new
  // direction makes that happen once per change and not every frame.
  if (_strategy_atk_right != _game.GetPitch().IsAtkRight()) {
    _strategy_atk_right = _game.GetPitch().IsAtkRight();
    _strategy_view.Startup();
  }
  _test_buttons.UpdateFrame();
  _game_speed_select.Step();
  _game_speed_obj.SetActive(_game.GetPKProc() == nullptr);
  // Substitutions are off during a shoot-out and throughout a tutorial, while the speed button is
  // hidden in the shoot-out alone.
  _member_change.SetEnable(_game.GetPKProc() == nullptr && !_game.GetPitch().IsTutorial());
  // The half-time skip dialog takes the screen.
  if (_game.GetHalfTimeSkipDlg()) _member_change.Close();
  _game_speed_obj.Refresh();
  if (_fate_tool) _fate_tool->UpdateFrame();
}

void LeagueMatchView::StartFateDemoTool() {
  if (!IsDeveloperBuild()) {
    engine::LogWarning("LeagueMatchView: the fate demo tool is for developer builds");
    return;
  }
  // On a second call the new tool is built before the old one is destroyed, since the assignment
  // follows make_unique.
  _fate_tool = std::make_unique<FateDemoPlayerWork>(_game, _demo_league, _presenter, _parent);
  _fate_tool->Startup();
}

// Rebuilds the whole board from the pitch and the start data. The constructor calls it once and
// later calls come through the refresh_score_board hook; it is not part of UpdateFrame.
void LeagueMatchView::RefreshScoreBoard() {
  LeaguePitch& pitch = _game.GetPitch();
  const LeagueStartData& start = _game.GetStartData();
  const std::string target_team_name = start.GetTargetTeamName();
  _hud.GetScoreBoard().Update_ScoreBoard(GetScoreBoardView(
      pitch.GetScore(), {pitch.GetTurnCnt(), pitch.IsSecondHalf(), pitch.IsTutorial(),
                         start.GetMyTeamName(), target_team_name}));
}

bool LeagueMatchView::IsAtkRight() const {
  return _game.GetPitch().IsAtkRight();
}

const std::vector<Chara*>& LeagueMatchView::GetPlayerAry() const {
  return _game.GetPitch().GetPlayerAry();
}

const std::vector<Chara*>& LeagueMatchView::GetEnemyAry() const {
  return _game.GetPitch().GetEnemyAry();
}

// Draws from the pitch's generator, so the panels and the match share one source of numbers.
int32_t LeagueMatchView::GetRandVal(int32_t min, int32_t max) {
  return _game.GetPitch().GetRand().GetRandVal(min, max);
}

Chara* LeagueMatchView::GetFindMemberChangeChainLastChara(Chara* chara) const {
  return _game.GetPitch().GetFindMemberChangeChainLastChara(chara);
}

const FormationData* LeagueMatchView::GetPlayerFormationData(int32_t member_index) const {
  return _game.GetPitch().GetFormationData(false, member_index);
}

int32_t LeagueMatchView::GetLeagueEventId() const {
  return _game.GetStartData().GetLeagueEventId();
}

int32_t LeagueMatchView::GetLeagueId() const {
  return _game.GetStartData().GetLeagueId();
}

// The record is optional: null means the start data has none. Otherwise the pointer leads into
// that data and lasts no longer than it does. GetTeamBtlDataW works alike.
const TeamBtlDataI* LeagueMatchView::GetTeamBtlDataI() const {
  const auto& record = _game.GetStartData()._team_btl_data_i;
  return record ? &*record : nullptr;
}

const TeamBtlDataW* LeagueMatchView::GetTeamBtlDataW() const {
  const auto& record = _game.GetStartData()._team_btl_data_w;
  return record ? &*record : nullptr;
}

// Searches the user's deck and then the opponent's, so the user's card wins if both hold the id;
// null means neither does. The deck keeps ownership of the card, and its entries must not be null.
const StdChara::CharaDataEx* LeagueMatchView::GetCharaDataEx(const Chara& chara) const {
  const LeagueStartData& start = _game.GetStartData();
  for (const auto* deck : {&start._my_deck, &start._tgt_deck}) {
    for (const auto& card : *deck) {
      if (card->GetLeagueManId() == chara.GetLgManId()) return card.get();
    }
  }
  return nullptr;
}

}  // namespace LeagueGame2
