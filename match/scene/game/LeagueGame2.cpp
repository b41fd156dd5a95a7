// The match scene manager: start-up chain, the half, its end and the cancel.

#include "match/scene/game/LeagueGame2.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "foundation/common/CommonJson.h"
#include "match/scene/LeagueSetPiece.h"
#include "match/scene/game/LeagueResultHandOff.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/progress/MatchEndAnalytics.h"
#include "match/scene/sound/DemoSeNodes.h"
#include "match/scene/sound/LeagueSeRecords.h"
#include "match/scene/start/StdLeague.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "match/sim/Def.h"
#include "match/sim/event/EventPresenter.h"
#include "match/sim/event/shoot/EventNode_Goal.h"
#include "match/sim/event/shoot/SavedEventRestore.h"
#include "ui/scene/FadeManager.h"

namespace LeagueGame2 {
namespace {

constexpr const char* KEY_SCENE = "LeagueGame2";
constexpr const char* KEY_CANCEL = "exe_cancel_league";
constexpr const char* KEY_GOAL = "exe_goal_score";
constexpr int32_t SECOND_HALF_MEMBER_CHANGE_ORDER = 200;
// Every opponent plays in this condition, whatever its card says.
constexpr int32_t ENEMY_CONDITION = 60;

// The first 11 cards are the starters, taken in reverse: index i carries card 10 - i (the
// keeper's slot the 11th card); the bench keeps its order.
std::vector<std::shared_ptr<StdChara::CharaDataEx>> InSlotOrder(
    const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& cards) {
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> out = cards;
  const auto starters = std::min<std::size_t>(cards.size(), Def::TEAM_MEMBER_NUM);
  std::reverse(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(starters));
  return out;
}

}  // namespace

LeagueGame2::LeagueGame2(Hooks hooks, int32_t platform_seed, int32_t user_id,
                         LeagueGame2Settings settings)
    : _hooks(std::move(hooks)),
      _platform_seed(platform_seed),
      _user_id(user_id),
      _parts(settings) {}

LeagueGame2::~LeagueGame2() = default;

bool LeagueGame2::Fail(const std::string& why) {
  engine::LogError("LeagueGame2: " + why);
  if (_hooks.error_panel_goto_top) _hooks.error_panel_goto_top(START_ERROR_ID, why);
  _pitch.reset();
  return false;
}

void LeagueGame2::Post(const char* path, const std::string& key, Dict fields, bool is_save) {
  if (_hooks.post) _hooks.post(path, key, std::move(fields), is_save);
}

bool LeagueGame2::LoadLocalFiles() {
  if (_install_folder.empty()) {
    _enemy_uniform_map.Load(nullptr);
    return true;
  }
  LocalTable uniforms = ReadLocalTable(_install_folder, ENEMY_UNIFORM_MAP_FILE, _password);
  if (!uniforms.error.empty()) return Fail(uniforms.error);
  _enemy_uniform_map.Load(uniforms.rows ? &*uniforms.rows : nullptr);
  // A command file that cannot be read adds nothing.
  _cmd_data.clear();
  for (const std::string& name : GetLeagueCmdFileNames(
           _start->_cmt_left_chara_id, _start->_cmt_right_chara_id, _start->_cmt_type)) {
    _cmd_data.push_back(ReadLocalTable(_install_folder, name, _password));
    if (!_cmd_data.back().error.empty())
      engine::LogWarning("LeagueGame2: " + _cmd_data.back().error);
  }
  return true;
}

bool LeagueGame2::Startup(const Dict& response, bool is_tutorial_mode) {
  const bool is_demo_player_mode = IsDemoPlayerMode(_demo_player_mode);
  is_tutorial_mode = is_tutorial_mode && !is_demo_player_mode;
  LeagueStartRead read = ReadLeagueStartData(response, is_tutorial_mode);
  if (read.is_skip) {
    // Played in the skip mode: straight to the result, which the empty request settles.
    Post(LeagueRequestPath::RESULT, KEY_SCENE, Dict(), false);
    if (_hooks.load_level) _hooks.load_level(SCENE_RESULT);
    return false;
  }
  if (!read.data) return Fail(read.error);
  _start = std::move(read.data);
  const LeagueStartData& s = *_start;
  if (s._league_key_id) League::StdLeague::SetLeagueKeyId(*s._league_key_id);
  if (!LoadLocalFiles()) return false;

  _pitch = std::make_unique<LeaguePitch>(_platform_seed);
  LeaguePitch& pitch = *_pitch;
  // The set-up seed only drives the players' creation; the turn loop starts from the start
  // seed (or the saved one).
  pitch.GetRand().SetRandSeed(s._league_rand_seed.value_or(0));
  pitch.SetTutorialMode(is_tutorial_mode);
  if (s._game_play_mode < 0 || s._game_play_mode > 3) {
    return Fail("start response: \"game_play_mode\" is out of range");
  }
  pitch.SetLeaguePlayMode(static_cast<LeaguePitch::LEAGUE_PLAY_MODE>(s._game_play_mode));
  pitch.SetLeagueAiSkillUsePer(s._ai_skill_use_per);
  pitch.SetStaminaRate(false, s._stamina_rate_1p);
  pitch.SetStaminaRate(true, s._stamina_rate_2p);
  pitch.SetEnableNormalAiVer2(s._enable_normal_ai_ver2);
  pitch.SetSecondHalf(s._is_second_half);
  if (std::string why = _parts.Startup(pitch, s, response, _install_folder, _password);
      !why.empty()) {
    return Fail(why);
  }
  if (!BuildSides(response)) return false;
  StartSceneSe();
  _sp_talk.LoadEffectTextures();
  if (s._is_second_half) pitch.SetMemberChangeOrder(SECOND_HALF_MEMBER_CHANGE_ORDER);

  const std::string& play_data =
      s._league_game_data ? s._league_game_data->_play_data_str : std::string();
  if (!is_tutorial_mode && !play_data.empty()) {
    std::string error;
    if (std::optional<Dict> saved = CommonJson::JsonData2DictionaryEx(play_data, &error)) {
      _load_save = Load_SaveData(pitch, *saved);
      if (!_load_save.is_loaded) engine::LogWarning("LeagueGame2: no resume, " + _load_save.error);
      if (!_load_save.lineup_error.empty())
        engine::LogError("LeagueGame2: " + _load_save.lineup_error);
      ApplyActionPoint(_load_save, _parts.GetActionPointObj());
    } else {
      engine::LogWarning("LeagueGame2: no resume, the save record is not JSON: " + error);
    }
  }
  const Chara::PLAY_GAME_FLAG half = pitch.IsSecondHalf() ? Chara::SECOND : Chara::FIRST;
  for (Chara* c : pitch.GetAllCharaList()) c->SetPlayGame(half);
  if (is_demo_player_mode) {
    _parts.GetActionPointObj().SetEnable(true);
    StartDemoPlayer();
  } else if (is_tutorial_mode) {
    StartTutorial();
  } else {
    StartTurnLoop();
  }
  if (_on_startup) _on_startup();
  return true;
}

bool LeagueGame2::BuildSides(const Dict& response) {
  LeaguePitch& pitch = *_pitch;
  const bool is_atk_right = _start->_is_atk_right;
  std::string error;
  std::optional<FormationSlots> mine =
      GetFormationPosAry_Test(response, is_atk_right, false, &error);
  std::optional<FormationSlots> theirs =
      mine ? GetFormationPosAry_Test(response, !is_atk_right, true, &error) : std::nullopt;
  if (!theirs) return Fail(error);
  std::array<std::vector<std::shared_ptr<StdChara::CharaDataEx>>, 2> in_slots;
  for (int side = 0; side < 2; ++side) {
    in_slots[side] = InSlotOrder(side == 0 ? _start->_my_deck : _start->_tgt_deck);
    if (std::string why = pitch.CreateSide(side == 1, in_slots[side]); !why.empty()) {
      return Fail("start response: " + why);
    }
  }
  // The in-match ids follow the cards' list order, the user's first: numbered again after
  // the players were made in slot order.
  int32_t id = 0;
  for (int side = 0; side < 2; ++side) {
    for (const auto& card : side == 0 ? _start->_my_deck : _start->_tgt_deck) {
      card->SetLeagueManId(id++);
    }
    const auto& team = pitch.GetAllAry(side == 1);
    for (std::size_t i = 0; i < team.size(); ++i) {
      team[i]->SetData(in_slots[side][i]);
      if (side == 1) team[i]->SetCondition(ENEMY_CONDITION);
    }
  }
  // The user's bonus cards, bench included.
  const auto& mine_all = pitch.GetAllAry(false);
  for (std::size_t i = 0; i < mine_all.size() && i < in_slots[0].size(); ++i) {
    const StdChara::CharaDataEx& card = *in_slots[0][i];
    mine_all[i]->SetActionPointBonusCharaData(GetFindActionPointBonusCharaData(
        _parts.GetActionPointBonusCharaDataList(), card._chara_id, card._pose, card._costume));
  }
  _player_slots = *mine;
  _enemy_slots = *theirs;
  // The slots a second half played on in place uses: both sides attack the other way.
  const std::optional<FormationSlots> mine_2nd = GetFormationPosAry_Test(response, false, false);
  const std::optional<FormationSlots> theirs_2nd = GetFormationPosAry_Test(response, true, true);
  if (!mine_2nd || !theirs_2nd) return Fail("start response: the formations do not read");
  _second_half_player_slots = *mine_2nd;
  _second_half_enemy_slots = *theirs_2nd;
  pitch.SetupSides(_player_slots, _enemy_slots, is_atk_right);
  return true;
}

LeagueEventProc::Hooks LeagueGame2::MakeEventHooks() {
  LeagueEventProc::Hooks hooks;
  hooks.on_event_end = [this](const EventNode& event) {
    if (_on_event_end) _on_event_end(event);
  };
  hooks.update_game_speed = [this] {
    _pitch->SetGameSpeedRate(_parts.GetGameSpeed().Update_GameSpeedRate());
  };
  hooks.clear_command_list = [this] {
    if (_screen_hooks.clear_command_list) _screen_hooks.clear_command_list();
  };
  hooks.is_member_change_window_open = [this] {
    return _screen_hooks.is_member_change_window_open &&
           _screen_hooks.is_member_change_window_open();
  };
  hooks.set_ssp_view_pause = [this](bool pause) {
    if (_screen_hooks.set_ssp_view_pause) _screen_hooks.set_ssp_view_pause(pause);
  };
  hooks.end_dribble_joint_demo = [this] {
    if (_screen_hooks.end_dribble_joint_demo) _screen_hooks.end_dribble_joint_demo();
  };
  hooks.refresh_score_board = [this] {
    if (_screen_hooks.refresh_score_board) _screen_hooks.refresh_score_board();
  };
  return hooks;
}

void LeagueGame2::StartTurnLoop() {
  LeagueEventProc::Hooks hooks = MakeEventHooks();
  hooks.save = [this](const EventNode& event) { SendSaveData(&event); };
  hooks.take_save_ball_chara = [this] { return std::exchange(_save_ball_chara, std::nullopt); };
  _loop = std::make_unique<LeagueTurnLoop>(*_pitch, _player_slots, _enemy_slots, std::move(hooks));
  _loop->SetTurnStartListener([this] {
    // A turn resumed inside its opening run (phase 1) starts with its saved event: the server
    // holds that save already, and one without the event would lose it.
    if (_pitch->GetTurnPhaseNo() != 1) SendSaveData(nullptr);
  });
  if (_load_save.now_event_data) {
    // Replayed once, by the first half loop of this scene; a record that does not name one
    // of this match's events leaves the turn to start normally.
    std::unique_ptr<EventNode> event =
        CreateEventNode_fromMetaObj(_loop->GetSetPiece(), *_load_save.now_event_data);
    _load_save.now_event_data.reset();
    if (event) {
      _loop->SetLoadEvent(std::move(event));
    } else {
      engine::LogWarning("LeagueGame2: the saved event does not restore; the turn starts anew");
    }
  }
  _loop->GetSetPiece().SetGoalScoreRequest(
      [this](const EventNode& goal, bool is_player_ball, std::function<void(const Dict*)> answer) {
        const Dict record = TakeGoalRecord(goal, is_player_ball);
        _goal_answer = std::move(answer);
        Post(LeagueRequestPath::GOAL_SCORE, KEY_GOAL,
             CreateGoalForm(*_pitch, _user_id, record, _start->_league_man_id), false);
      });
}

void LeagueGame2::StartTutorial() {
  _tutorial = std::make_unique<LeagueTutorialMatch>(
      *_pitch, _player_slots, _enemy_slots, MakeEventHooks(), _parts.GetGameSpeed(),
      _parts.GetCutInStage(), LeagueTutorialMatch::View{&_tutorial_view, &_tutorial_view}, [this] {
        TutorialHooks::Get().SetStartOpeningStep(OPENING_STEP_IN_GAME);
        _next_scene = SCENE_RESULT;
        SendResult();
      });
}

void LeagueGame2::SetDemoPlayerMode(DEMO_PLAYER_MODE configured, DemoPlayerStage* stage,
                                    std::function<void()> start_fate_tool) {
  _demo_player_mode = ResolveDemoPlayerMode(configured);
  _demo_player_stage = stage;
  _start_fate_tool = std::move(start_fate_tool);
}

void LeagueGame2::StartDemoPlayer() {
  if (_demo_player_mode == DEMO_PLAYER_MODE::FATE_PLAYER) {
    if (_start_fate_tool) _start_fate_tool();
    return;
  }
  if (!_demo_player_stage) {
    engine::LogWarning("LeagueGame2: the demo player has no stage to play on");
    return;
  }
  _demo_player = std::make_unique<DemoPlayerRoutine>(*_pitch, _parts.GetGameSpeed(),
                                                     _parts.GetSeRecords(), *_demo_player_stage);
}

void LeagueGame2::StartSceneSe() {
  DemoSeNodeRead read = GetDemoSeNodes(_cmd_data);
  if (read.skipped > 0) {
    engine::LogWarning("LeagueGame2: " + std::to_string(read.skipped) +
                       " cut-in sound steps do not read; their sounds are not loaded");
  }
  _startup_se = std::make_unique<LeagueStartupSe>(_parts.GetAudio(), _parts.GetSeRecords(),
                                                  std::move(read.nodes), _demo_player_mode);
}

void LeagueGame2::SetSceneLayout(const LeagueSceneLayout& layout) {
  _scene_objects.Bind(layout);
  if (_pitch) _scene_objects.Setup(*_pitch);
}

UniformColorTypes LeagueGame2::GetUniformColorTypes() const {
  const int32_t player =
      static_cast<int32_t>(UserData::GetLeagueUserSettingDataI().GetSelectUniformColorType());
  return {player, _start ? _start->GetEnemyUniformColorType(player) : 6};
}

void LeagueGame2::SetUniformCache(LeagueUniformCache* cache) {
  _uniform_cache = cache;
  if (cache == nullptr || _pitch == nullptr) return;
  for (const std::string& id :
       GetUniformLoadList(*_pitch, GetUniformColorTypes(), &GameLib::GameMgr::GetCharaDataM)) {
    cache->AddLoadRequestCharaUniform(id);
  }
  cache->StartLoad();
}

void LeagueGame2::SetAssetLoad(LeagueAssetLoad* load) {
  _asset_load = load;
  if (load != nullptr && _start) load->StartLoad(GetLeagueAssetLoadList(*_start), ASSET_KEY);
}

void LeagueGame2::SendSaveData(const EventNode* now_event) {
  LeaguePitch& pitch = *_pitch;
  const Chara* holder = pitch.GetBallChara();
  const bool is_player_ball = holder == nullptr || !holder->IsEnemy();
  const Dict record =
      CreateDictionary(pitch, pitch.GetTurnCnt(), pitch.GetTurnPhaseNo(), pitch.IsSecondHalf(),
                       is_player_ball, false, now_event, &_parts.GetActionPointObj());
  Dict form = CreateSaveForm(_user_id, record, _start->_league_man_id);
  // An event's save too: a resume from it replays the event on what the record holds.
  PutOnSentRecord(form);
  if (now_event != nullptr) _save_ball_chara = holder;
  _goal_save_record.reset();
  if (dynamic_cast<const EventNode_Goal*>(now_event) != nullptr) _goal_save_record = record;
  Post(LeagueRequestPath::SAVE, "exe_save_league", std::move(form), true);
}

Dict LeagueGame2::TakeGoalRecord(const EventNode& goal, bool is_player_ball) {
  LeaguePitch& pitch = *_pitch;
  Dict record = _goal_save_record
                    ? std::move(*_goal_save_record)
                    : CreateDictionary(pitch, pitch.GetTurnCnt(), pitch.GetTurnPhaseNo(),
                                       pitch.IsSecondHalf(), is_player_ball, false, &goal,
                                       &_parts.GetActionPointObj());
  _goal_save_record.reset();
  record.Set("is_player_ball", is_player_ball ? 1 : 0);
  return record;
}

void LeagueGame2::PutOnSentRecord(const Dict& form) {
  std::string error;
  const std::optional<Dict> kept =
      CommonJson::JsonData2DictionaryEx(form["play_data_str"].AsText(), &error);
  if (kept) error = PutOnSaveRecord(*_pitch, *kept);
  if (!error.empty()) engine::LogError("LeagueGame2: the sent save record does not read: " + error);
}

bool LeagueGame2::Step(float frame_seconds) {
  if (_pitch) _pitch->SetFrameSeconds(frame_seconds);
  // The start-up waits for its loads before the match's first frame.
  if (!IsAssetLoadEnd()) return false;
  if (_startup_se && !_startup_se->Step()) return false;
  if (_pitch) _pitch->UpdateFrame();
  _parts.UpdateFrame();
  if (_pk_proc) return StepPK();
  if (_is_scene_left) return _waiting_key.empty();
  if (_tutorial) {
    _tutorial->Step(frame_seconds);
    return false;
  }
  // The demo players never play the match: the scene ends only when left from elsewhere.
  if (IsDemoPlayerMode(_demo_player_mode)) {
    Update_GameProc_DemoPlayer();
    return false;
  }
  if (_half_time_dlg) {
    StepHalfTimeSkipDlg(frame_seconds);
    return false;
  }
  // The cancel dialog pauses only cut-ins; the turn loop waits for a paused one as for any.
  if (!_loop) return false;
  if (Update_GameProc()) OnHalfEnd();
  return _is_scene_left && _waiting_key.empty();
}

bool LeagueGame2::Update_GameProc() {
  return _loop->Step();
}

void LeagueGame2::Update_GameProc_DemoPlayer() {
  if (_demo_player) _demo_player->Step();
}

void LeagueGame2::OnHalfEnd() {
  LeaguePitch& pitch = *_pitch;
  _loop.reset();
  if (!pitch.IsSecondHalf()) {
    const bool is_halftime_tutorial =
        _is_scene_have_tutorial && _is_scene_have_tutorial(SCENE_HALFTIME);
    if (_is_half_time_wnd && !pitch.IsTutorial() && !is_halftime_tutorial) {
      _is_halftime_skip = true;
      _half_time_dlg = std::make_unique<HalfTimeSkipDlg>(_half_time_wnd_time);
      return;
    }
    _is_halftime_skip = false;
    SendFirstHalf();
    return;
  }
  _next_scene = SCENE_RESULT;
  if (!pitch.IsTutorial() && pitch.GetTeamScore(0) == pitch.GetTeamScore(1)) {
    StartPK();
    return;
  }
  SendResult();
}

void LeagueGame2::SendResult() {
  _is_user_win = _pitch->GetScore().GetScore1P() > _pitch->GetScore().GetScore2P();
  Post(LeagueRequestPath::RESULT, KEY_SCENE,
       CreateResultForm(
           *_pitch, {false, _load_save.first_half_only, std::nullopt, &_parts.GetActionPointObj()}),
       false);
  _waiting_key = KEY_SCENE;
  _is_scene_left = true;
}

// A level second half: the shoot-out is computed, the result request goes out with its kicks,
// then the kicks are shown; the scene is left once they are over (or skipped).
void LeagueGame2::StartPK() {
  LeagueEventProc::Hooks hooks = MakeEventHooks();
  // Called once the kicks are drawn, before the first is shown.
  auto report = [this](const std::string& pk_result) {
    const PKManager& pk = _pk_proc->GetPKManager();
    const bool is_user_win = pk.first_player() ? pk.result() == 0 : pk.result() == 1;
    _is_user_win = is_user_win;
    PKScore score;
    for (const PKManager::ResultData& kick : pk.GetResultData()) {
      if (kick._is_goal) ++(kick._is_enemy ? score.opponent : score.user);
    }
    _pk_score = score;
    // Set first: the answer may come while the request is posted.
    _waiting_key = KEY_SCENE;
    Post(LeagueRequestPath::RESULT, KEY_SCENE,
         CreateResultForm(*_pitch, {is_user_win, _load_save.first_half_only, pk_result,
                                    &_parts.GetActionPointObj()}),
         false);
  };
  LeaguePKProc::Scene scene{
      .play_se =
          [this](const std::string& name) {
            _parts.GetSeRecords().PlaySe(name, std::string(SE_GROUP), false);
          },
      .clear_now_demo = [this] { _parts.GetCutInStage().ClearNowDemo(false); }};
  _pk_proc = std::make_unique<LeaguePKProc>(*_pitch, std::move(hooks), std::move(report),
                                            std::move(scene));
}

bool LeagueGame2::StepPK() {
  if (!_pk_proc->Step()) return false;
  _pk_proc.reset();
  _is_scene_left = true;
  if (!_waiting_key.empty()) return false;
  GotoNextScene();
  return true;
}

void LeagueGame2::StepHalfTimeSkipDlg(float frame_seconds) {
  _half_time_dlg->Step(frame_seconds);
  if (_half_time_dlg->GetResult() == HalfTimeSkipDlg::RESULT::OPEN) return;
  _is_halftime_skip = _half_time_dlg->GetResult() == HalfTimeSkipDlg::RESULT::SKIP;
  _half_time_dlg.reset();
  SendFirstHalf();
}

// The first-half request; then the half-time scene, or the second half in place once it is
// answered.
void LeagueGame2::SendFirstHalf() {
  Post(LeagueRequestPath::END_FIRST_HALF, KEY_SCENE,
       CreateFirstHalfForm(*_pitch, _is_halftime_skip, &_parts.GetActionPointObj()), false);
  _waiting_key = KEY_SCENE;
  if (!_is_halftime_skip) {
    _is_scene_left = true;
    _next_scene = SCENE_HALFTIME;
  }
}

void LeagueGame2::OnResponse(const std::string& key, const Dict* answer) {
  if (key == KEY_GOAL && _goal_answer) {
    // The server's count of the goals is the one that stands.
    std::function<void(const Dict*)> goal_answer = std::move(_goal_answer);
    _goal_answer = nullptr;
    goal_answer(answer);
    if (_screen_hooks.refresh_score_board) _screen_hooks.refresh_score_board();
    return;
  }
  if (key != _waiting_key) return;
  if (_next_scene == SCENE_RESULT) {
    // A failed result request is its error panel's: the result scene would show the
    // previous match's stored result.
    if (!answer) return;
    // The result scene reads what the server made of the match from the hand-off.
    if (_hooks.result_answer) _hooks.result_answer(*answer);
    _is_result_refused = IsResultRefused(*answer);
  }
  _waiting_key.clear();
  // The result is in while the kicks are shown: the scene is left once they are over.
  if (_pk_proc) return;
  if (!_is_scene_left) {
    // The half time skipped: the second half follows in this scene.
    Restart_SecondHalfGame();
    return;
  }
  GotoNextScene();
}

void LeagueGame2::GotoNextScene() {
  const bool to_result = _next_scene == SCENE_RESULT && !_is_result_refused;
  if (_hooks.set_league_state && _next_scene != SCENE_HALFTIME) {
    _hooks.set_league_state(to_result ? LEAGUE_STATE_RESULT : LEAGUE_STATE_NONE);
  }
  if (_next_scene == SCENE_RESULT && _pitch->IsSecondHalf()) {
    SendMatchEndAnalytics(_start->_league_man_id, _is_user_win, &GameLib::GameMgr::GetLeagueDataM);
  }
  // A refused result goes home, the way the hand-off has already started.
  if (_hooks.load_level) _hooks.load_level(_is_result_refused ? FadeManager::kHomeScene : _next_scene);
}

void LeagueGame2::Restart_SecondHalfGame() {
  LeaguePitch& pitch = *_pitch;
  pitch.SetSecondHalf(true);
  pitch.SetTurnPhaseNo(0);
  pitch.SetForceEndGoal(false);
  pitch.SetForceEndFromEvent(false);
  pitch.SetTurnCnt(0);
  pitch.GetEventQueue().ClearEvent();
  _player_slots = _second_half_player_slots;
  _enemy_slots = _second_half_enemy_slots;
  pitch.SetFormationSlots(_player_slots, _enemy_slots);
  pitch.SetAtkRight(false);
  pitch.SetMemberChangeOrder(SECOND_HALF_MEMBER_CHANGE_ORDER);
  _parts.GetActionPointObj().ResetActionComboCnt(false);
  for (Chara* c : pitch.GetAllCharaList()) c->SetPlayGame(Chara::SECOND);
  pitch.RecreateCharaPosition(true);
  // The first half's big score display makes way for the second half.
  if (EventPresenter* presenter = pitch.GetEventPresenter()) presenter->SetScore(false);
  StartTurnLoop();
}

void LeagueGame2::BackButtonFuncSub() {
  if (_is_cancel_dlg_open) {
    CloseCancelDlg();
    return;
  }
  if (_is_scene_left || _pk_proc || !_pitch || _pitch->IsTutorial()) return;
  _is_cancel_dlg_open = true;
  _parts.GetCutInStage().PauseDemo(true);
}

void LeagueGame2::CloseCancelDlg() {
  if (!_is_cancel_dlg_open) return;
  _is_cancel_dlg_open = false;
  _parts.GetCutInStage().PauseDemo(false);
}

void LeagueGame2::ConfirmCancel() {
  if (!_is_cancel_dlg_open) return;
  _is_cancel_dlg_open = false;
  _parts.GetCutInStage().ClearNowDemo(true);
  _loop.reset();
  _is_scene_left = true;
  _next_scene = SCENE_HOME;
  _waiting_key = KEY_CANCEL;
  Post(LeagueRequestPath::CANCEL, KEY_CANCEL, Dict(), false);
}

}  // namespace LeagueGame2
