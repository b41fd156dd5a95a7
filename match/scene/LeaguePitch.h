#pragma once

// The match's sides, ball and seeded draws, and the queries the simulation asks of the pitch:
// who holds the ball, the sides' on-pitch arrays and keepers, goals, nearest players and the
// mini-map conversion. Headless: the presentation reads it, nothing here draws.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/scene/FormationPositions.h"
#include "match/scene/LeagueEventQueue.h"
#include "match/scene/LeagueScore.h"
#include "match/sim/Ball.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueContext.h"
#include "match/sim/ai/TeamAI.h"
#include "match/sim/event/EventLeague.h"
#include "match/sim/event/HeadlessCmdPanel.h"

namespace LeagueGame2 {

class LeaguePitch : public LeagueContext, public EventLeague {
 public:
  enum class LEAGUE_PLAY_MODE : int32_t {
    MANUAL = 0,
    SEMI_AUTO = 1,
    SKIP = 2,
    SEMI_AUTO_ARCHE_LUNE = 3
  };
  enum TEAM_STRATEGY : int32_t {
    CENTRAL_BREAK_THROUGH = 0,
    SIDE_ATTACK_UPPER = 1,
    SIDE_ATTACK_LOWER = 2,
    TEAM_STRATEGY_MAX = 3
  };

  explicit LeaguePitch(int32_t seed);
  // Back to the match's start seed: every draw of a half follows from here.
  void ResetRandSeed() { _rand.SetRandSeed(_start_rand_seed); }
  // A resumed match: its saved seed becomes the start seed too.
  void InitRandSeed(int32_t seed) {
    _start_rand_seed = seed;
    _rand.SetRandSeed(seed);
  }

  // The shuffle stream follows from the match stream's seed at this moment (no draw taken),
  // so a turn resumed from its saved seed shuffles as it did.
  void ReseedShuffleRand() { GetShuffleRand().SetRandSeed(_rand.GetRandSeed() ^ 0x2f6b3c1d); }

  // LeagueContext.
  KstRandom& GetRand() override { return _rand; }
  bool Is1PWinForce() const override { return _is_1p_win_force; }
  float GetGameSpeedRate() const override { return _game_speed_rate; }
  float GetStaminaRate(bool is_enemy) const override {
    return is_enemy ? _stamina_rate_2p : _stamina_rate_1p;
  }
  const std::vector<Chara*>& GetMyTeamAry(const Chara& chara) const override {
    return chara.IsEnemy() ? _enemy_ary : _player_ary;
  }
  const std::vector<Chara*>& GetTargetTeamAry(const Chara& chara) const override {
    return chara.IsEnemy() ? _player_ary : _enemy_ary;
  }
  engine::Vec3 GetBallPos() const override { return _ball.GetPos(); }
  Chara* GetBallChara() const override { return _ball.GetParent(); }
  engine::Vec2 GetGoalCenterPos(const Chara& chara, float randam_pt_val) override;
  bool IsSecondHalf() const override { return _is_second_half; }
  bool IsFirstMove() const override { return _is_first_move; }
  bool IsInputAutoSelect(const Chara& chara) const override;
  bool IsNormalAiVer2() const override { return _enable_normal_ai_ver2; }
  bool IsEnableSPAction2() const override { return _is_enable_sp_action; }
  bool IsArcheLuneEvent() const override { return _is_arche_lune_event; }
  void SetArcheLuneEvent(bool is_event) { _is_arche_lune_event = is_event; }
  // The turn loop's progress: turns played in this half, and the phase of the turn (0 before
  // the kick-off, 1 the opening run, 2 the movement is over).
  float GetTurnCntNormalize() const override {
    return static_cast<float>(_turn_cnt) / static_cast<float>(Def::TURN_LIMIT);
  }
  bool IsTurnPhase_NextQuick() const override { return _turn_phase_no == 2; }
  int32_t GetTurnCnt() const { return _turn_cnt; }
  void SetTurnCnt(int32_t val) { _turn_cnt = val; }
  void AddTurnCnt(int32_t val) { _turn_cnt += val; }
  int32_t GetTurnPhaseNo() const { return _turn_phase_no; }
  void SetTurnPhaseNo(int32_t phase_no) { _turn_phase_no = phase_no; }
  bool IsForceEndFromEvent() const { return _is_force_end_form_event; }
  void SetForceEndFromEvent(bool is_force_end) { _is_force_end_form_event = is_force_end; }
  bool IsForceEndGoal() const { return _is_force_end_goal; }
  void SetForceEndGoal(bool is_force_end) { _is_force_end_goal = is_force_end; }

  // EventLeague.
  LeagueContext& GetLeagueContext() override { return *this; }
  void PushEvent(std::unique_ptr<EventNode> event, int32_t val_param, Chara* owner,
                 const std::vector<Chara*>& params) override {
    _event_queue.PushEvent(this, std::move(event), val_param, owner, params);
  }
  void RemoveEvent(const std::type_info& kind) override { _event_queue.RemoveEvent(kind); }
  void ResetCmdNode(const Chara* spare) override;
  EventPresenter* GetEventPresenter() override { return _event_presenter; }
  void SetEventPresenter(EventPresenter* presenter) { _event_presenter = presenter; }
  std::unique_ptr<EventCommandList> CreateEventCommandList() override {
    return _create_event_command_list ? _create_event_command_list() : nullptr;
  }
  // What makes each event's command list on the screen; none without a window.
  void SetEventCommandListMaker(std::function<std::unique_ptr<EventCommandList>()> maker) {
    _create_event_command_list = std::move(maker);
  }
  EventActionCombo* GetActionCombo() override { return _action_combo; }
  // The scene's action-point counter; without one no combos are counted.
  void SetActionCombo(EventActionCombo* combo) { _action_combo = combo; }
  EventTutorial* GetEventTutorial() override { return _event_tutorial; }
  // The tutorial match's instruction objects; none outside it.
  void SetEventTutorial(EventTutorial* tutorial) { _event_tutorial = tutorial; }
  float GetFrameSeconds() const override { return _frame_seconds; }
  // The game time of the frame being played (the match's step sets it every frame).
  void SetFrameSeconds(float seconds) { _frame_seconds = seconds; }
  EventCmdPanel& GetCmdPanel() override { return *_cmd_panel; }
  // The match screen's panels; without them the panels only offer commands to the AI.
  void SetCmdPanel(EventCmdPanel* panel) { _cmd_panel = panel ? panel : &_headless_cmd_panel; }
  EventFactory* GetEventFactory() override { return _event_factory; }
  void SetEventFactory(EventFactory* factory) { _event_factory = factory; }
  bool IsMemberChangeData() const override;
  const std::vector<MemberChangeData>& GetMemberChangeReserve() const override {
    return _member_change_reserve;
  }
  // The user reserves a substitution (the bench player of bench_index for the field member).
  void AddMemberChangeReserve(int32_t bench_index, int32_t field_index);
  Chara* GetPlayerBenchToField(int32_t bench_index) const override;
  Chara* GetPlayerFieldToBench(int32_t field_index) const override;
  void NotifyChangeChara_toEvent(Chara* from, Chara* to) override {
    _event_queue.NotifyChangeChara_toEvent(from, to);
  }
  void MemberChangeProc() override;
  // The player who began the match in the bench slot takes the field player's member index
  // and slot and starts playing; the field player goes to the bench and records the exchange
  // (order -1: the dialog's next order number). False, changing nothing, when either is
  // missing.
  bool ExeMemberChange(int32_t field_index, int32_t bench_index, int32_t order);
  // One exchange by players, as a half-time line-up replays it: the bench player `to_field`
  // takes the place of the field player `to_bench`, who goes to bench slot to_bench_index.
  // False, changing nothing, when either is missing, on the wrong side of the line or the
  // slot is outside the bench.
  bool ExeMemberChange2(Chara* to_field, Chara* to_bench, int32_t to_bench_index, int32_t a_order);
  // The field slots of a half-time line-up: the player of field slot k takes member index
  // 10 - k (the match counts from the keeper) and a moved player his slot's formation data. A list
  // that does not name the 11 players on the pitch once each changes nothing and says why.
  std::string SetFieldLineup(const std::vector<std::string>& field_global_man_ids);
  // Two players on the pitch swap slots when their slots' standard positions agree.
  bool PositionChangeProc(int32_t target_index, int32_t field_index);
  // The on-pitch arrays again from the member indexes; with reset every player takes his
  // slot's formation data again.
  void RecreateCharaPosition(bool chara_pos_reset);
  // Follows the exchanges from a player to the one on the pitch now, at most ten links.
  Chara* GetFindMemberChangeChainLastChara(Chara* chara) const;
  void SetMemberChangeReserve(std::vector<MemberChangeData> reserve) {
    _member_change_reserve = std::move(reserve);
  }
  // The substitution dialog's next order number (200 in the second half).
  int32_t GetMemberChangeOrder() const { return _member_change_order; }
  void SetMemberChangeOrder(int32_t order) { _member_change_order = order; }
  bool IsTutorial() const override { return _is_tutorial_mode; }
  void SetPassPrevBallChara(Chara* chara) override { _pass_prev_ball_chara = chara; }
  Chara* GetPassPrevBallChara() const { return _pass_prev_ball_chara; }
  LeagueEventQueue& GetEventQueue() { return _event_queue; }
  // The last finished events, whose cut-in resources stay loaded; at most two once an event
  // has been appended.
  std::deque<std::unique_ptr<EventNode>>& GetPrevEventQue() { return _prev_event_que; }
  // The holder the side-attack strategy was last set up for.
  const Chara* GetOldBallChara() const { return _old_ball_chara; }
  void SetOldBallChara(const Chara* chara) { _old_ball_chara = chara; }
  // Team 0 is the user's side.
  int32_t GetTeamScore(int32_t team_id) const override { return _score.GetScore(team_id != 0); }
  void SetTeamScore(int32_t team_id, int32_t score) {
    team_id == 0 ? _score.SetScore1P(score) : _score.SetScore2P(score);
  }
  LeagueScore& GetScore() { return _score; }
  int32_t GetLeagueAiSkillUsePer() const override { return _ai_skill_use_per; }
  void SetLeagueAiSkillUsePer(int32_t per) { _ai_skill_use_per = per; }
  TeamAI& GetTeamAI(int32_t team_id) override { return _team_ai_ary[team_id == 0 ? 0 : 1]; }
  CharaPresenter* GetCharaPresenter() override { return _chara_presenter; }
  // What shows the players; none in a match run without a window.
  void SetCharaPresenter(CharaPresenter* presenter) { _chara_presenter = presenter; }
  // The user's side follows its switch; the opponent uses SP skills on one draw in ten and
  // always has the full points.
  bool IsEnableSPAction(const Chara& chara) override;
  int32_t GetSPPoint(const Chara& chara) const override;
  void SetEnableSPAction(bool enable) { _is_enable_sp_action = enable; }
  void SetSPPoint(int32_t point) { _sp_point = point; }
  // The user's side gains SP points, up to the maximum.
  void AddSPPoint(int32_t point);

  void Set1PWinForce(bool force) { _is_1p_win_force = force; }
  void SetSecondHalf(bool is_second_half) { _is_second_half = is_second_half; }
  void SetFirstMove(bool is_first_move) { _is_first_move = is_first_move; }
  // The opening tutorial's scripted match: its kick-off pair is fixed.
  void SetTutorialMode(bool is_tutorial_mode) { _is_tutorial_mode = is_tutorial_mode; }
  void SetLeaguePlayMode(LEAGUE_PLAY_MODE mode) { _league_play_mode = mode; }
  bool IsPlayMode_SemiAuto() const;
  bool IsEnableArcheLuneAi() const override {
    return _league_play_mode == LEAGUE_PLAY_MODE::SEMI_AUTO_ARCHE_LUNE;
  }
  void SetEnableNormalAiVer2(bool enable) { _enable_normal_ai_ver2 = enable; }
  void SetGameSpeedRate(float rate) { _game_speed_rate = rate; }
  void SetStaminaRate(bool is_enemy, float rate) {
    (is_enemy ? _stamina_rate_2p : _stamina_rate_1p) = rate;
  }

  // Builds a side from its cards (the user's first): one player per card, Init and SetData,
  // the in-match ids counted on from the user's cards. Fewer than 11 cards is a start-up
  // error: nothing is built and the reason is returned.
  std::string CreateSide(bool is_enemy,
                         const std::vector<std::shared_ptr<StdChara::CharaDataEx>>& cards);
  // Member indexes 0..n in list order, the first 11 on the pitch on their slots; the sides
  // face each other (the user's side attacks right when is_atk_right).
  void SetupSides(const FormationSlots& player_slots, const FormationSlots& enemy_slots,
                  bool is_atk_right);

  // New slots for both sides (the second half attacks the other way); the players keep
  // pointing at the same slot entries.
  void SetFormationSlots(const FormationSlots& player_slots, const FormationSlots& enemy_slots) {
    _player_formation_data_ary = player_slots;
    _enemy_formation_data_ary = enemy_slots;
  }

  // Kick-off line-up on the sides' slots for the current directions: the kicking side's field
  // players 150 forward but in their own half, nobody in the centre circle, then the
  // push-apart.
  void ResetTeamPos(const FormationSlots& player_slots, const FormationSlots& enemy_slots,
                    bool is_enemy_start);
  // Contact step of a movement frame, when someone holds the ball: the holder's pressure flag.
  void update_pressure_check();
  // The holder's contacts, ahead of its direction of movement or not (abreast is behind);
  // none for a keeper. Frozen opponents and keepers never count.
  struct CharaHit {
    std::vector<Chara*> front;
    std::vector<Chara*> back;
  };
  CharaHit tmp_GetCharaHit(const Chara& holder) const;
  // The contacts an encounter is played with: the longer list (behind on a tie), at most
  // three and never exactly three. Empty when nobody touches the holder.
  struct Encount {
    bool is_front = false;
    std::vector<Chara*> charas;
  };
  Encount GetEncount(const Chara& holder) const;
  // Pushes overlapping field players apart to 40 (keepers are not pushed, the holder takes
  // no part); positions only, targets stay.
  void UpdateCharaBoundingPos();
  // The user's side attacks right: every player's goal direction follows.
  void SetAtkRight(bool is_atk_right);

  // Team strategies (side 0 the user's). The same strategy again changes nothing unless
  // forced; the opponent's is only stored.
  void SetTeamStrategy(int32_t a_strategy, int32_t team_id, bool a_force);
  int32_t GetTeamStrategy(int32_t team_id) const override {
    return team_id == 0 ? _team_strategy : _team_strategy_enemy;
  }
  // The exchange sort of the candidate lists: each entry is swapped with every later one whose
  // sort value is smaller, both lists alike. Ascending; equal values keep no stable order (the
  // draws that follow depend on that order, so it is not a stable sort).
  template <class T>
  static void SortList(std::vector<float>& sort_vals, std::vector<T>& values) {
    for (size_t i = 0; i < sort_vals.size() && i < values.size(); ++i) {
      for (size_t j = i; j < sort_vals.size() && j < values.size(); ++j) {
        if (sort_vals[i] > sort_vals[j]) {
          std::swap(sort_vals[i], sort_vals[j]);
          std::swap(values[i], values[j]);
        }
      }
    }
  }

  // The button cycle: front, upper wing, lower wing, front.
  static int32_t GetTeamStrategyNext(int32_t a_strategy);
  static bool IsSideAttack_fromStrategy(int32_t a_strategy);
  // A wing strategy in a semi-automatic mode.
  bool IsSideAttack() const;
  // A new holder: every strategy node goes; a holder of the user's side under a wing strategy
  // starts the side attack.
  void OnChangeBallChara(const Chara* chara);
  // The holder runs the wing; the side's forwards (or up to three midfielders) wait before
  // the goal.
  void tmp_CreateCharaStrategy_SideAttack(int32_t a_strategy);
  void ClearCharaStrategy();
  // The strategy nodes' routines, once per frame.
  void UpdateAINodes();
  // The scene's own step, every frame beside the turn loop: the ball follows its holder, then
  // every player on the pitch clears her sub-passive add-values before any of them rebuilds
  // hers, so a skill that lifts a team-mate counts whatever the list order.
  void UpdateFrame();

  // Ball.
  Ball& GetBall() { return _ball; }
  // Takes the ball from everyone; a player on neither on-pitch array gets nothing.
  void SetBallChara(Chara* chara) override;
  void SetBallLostCharaAll();
  bool IsBallTeamEnemy() const;
  bool IsTeamBall(const Chara& chara) const;
  static bool IsBallOutArea(float pos_x, float pos_y);
  float GetTeamAdvantageVal(const Chara& chara) const;

  // Sides.
  const std::vector<Chara*>& GetPlayerAry() const { return _player_ary; }
  const std::vector<Chara*>& GetEnemyAry() const { return _enemy_ary; }
  const std::vector<Chara*>& GetAllCharaList() const { return _chara_list; }
  const std::vector<std::unique_ptr<Chara>>& GetAllAry(bool is_enemy) const {
    return _all[is_enemy ? 1 : 0];
  }
  Chara* GetMyTeamKeeper(const Chara& chara) const;
  Chara* GetTargetTeamKeeper(const Chara& chara) const;
  bool IsAtkRight() const { return _is_atk_right; }
  engine::Vec2 GetGoalPos(const Chara& chara) const;
  // Slot of a side by keeper-first index; null outside 0..10.
  const FormationData* GetFormationData(bool is_enemy, int32_t gk_start_index) const;
  // The half the player's side attacks (x above 525 attacking right, 525 or less left).
  static bool IsBallTargetField_Pos(const Chara& chara, float pos_x, float pos_y);
  // Nearest by squared distance; the earlier in the array wins a tie.
  Chara* GetFind_NearChara_Pos(float x, float y, bool is_enemy,
                               const std::vector<const Chara*>& exclude) const;
  Chara* GetFind_NearChara_FormationPos(float x, float y, bool is_enemy,
                                        const std::vector<const Chara*>& exclude) const;
  Chara* GetFind_NearChara(const Chara& my_chara, bool is_enemy) const;
  Chara* GetFind_NearActionChara_Pos(float x, float y, bool is_enemy,
                                     const std::vector<const Chara*>& exclude) const;
  // Players free to act within r of the point (r itself included).
  int32_t GetCntChara_FromCircle(float pos_x, float pos_y, float r, bool is_enemy) const;
  // Finders: the first match in array order, null (or -1) when none.
  Chara* GetFindChara_formLgManId(int32_t lg_man_id) const override;
  Chara* GetFindChara_fromStrLgManId(const std::string& lg_man_id_str) const;
  Chara* GetFindPlayer_fromGlobalManId(const std::string& global_man_id, bool is_all_player) const;
  Chara* GetFindPlayerChara_fromGlobalManId(const std::string& global_man_id) const {
    return GetFindPlayer_fromGlobalManId(global_man_id, true);
  }
  Chara* GetFindEnemy(int32_t man_id, bool is_all_enemy) const;
  int32_t GetAllPlayerAryIndex(const std::string& global_man_id) const;
  // The kicking side's two players whose slots lie nearest the centre spot (in the tutorial
  // the user's slots 10 and 9, whoever kicks off).
  std::array<Chara*, 2> GetKickOffCharaAry(bool is_enemy_team) const;
  // Players free to act on the passing line (never the receiver or a keeper), nearest the
  // passer first.
  std::vector<Chara*> GetCreatePassCutCharaAry(
      const Chara& pass_start_chara, const Chara& pass_end_chara, bool is_all_chara,
      const std::vector<const Chara*>& not_chara_list) const override;
  std::vector<Chara*> GetCreateShootDecayCharaAry(
      const Chara& shoot_chara, const Chara& keeper_chara,
      const std::vector<const Chara*>& not_chara_list) const;
  void ResetStopCntCharaAll();
  int32_t GetTotalBtlPoint(bool is_enemy) const;
  int32_t GetTotalBtlPointBase(bool is_enemy) const;

  static float GetMapX(float x) { return x * 0.002247619f; }
  static float GetMapY(float y) { return y * -0.001764706f; }

 private:
  int32_t _start_rand_seed;
  KstRandom _rand;
  Ball _ball;
  bool _is_1p_win_force = false;
  bool _is_atk_right = true;
  float _game_speed_rate = 1.0f;
  float _stamina_rate_1p = 1.0f;
  float _stamina_rate_2p = 1.0f;
  bool _is_enable_sp_action = true;
  int32_t _sp_point = 0;
  bool _is_second_half = false;
  bool _is_first_move = true;
  int32_t _ai_skill_use_per = 0;
  bool _is_arche_lune_event = false;
  int32_t _turn_cnt = 0;
  int32_t _turn_phase_no = 0;
  bool _is_force_end_form_event = false;
  bool _is_force_end_goal = false;
  LeagueEventQueue _event_queue;
  std::deque<std::unique_ptr<EventNode>> _prev_event_que;
  const Chara* _old_ball_chara = nullptr;
  EventPresenter* _event_presenter = nullptr;
  std::function<std::unique_ptr<EventCommandList>()> _create_event_command_list;
  EventActionCombo* _action_combo = nullptr;
  EventTutorial* _event_tutorial = nullptr;
  float _frame_seconds = DEFAULT_FRAME_SECONDS;
  HeadlessCmdPanel _headless_cmd_panel;
  EventCmdPanel* _cmd_panel = &_headless_cmd_panel;
  EventFactory* _event_factory = nullptr;
  std::vector<MemberChangeData> _member_change_reserve;
  int32_t _member_change_order = 0;
  Chara* _pass_prev_ball_chara = nullptr;
  LeagueScore _score;
  bool _is_tutorial_mode = false;
  int32_t _team_strategy = CENTRAL_BREAK_THROUGH;
  int32_t _team_strategy_enemy = CENTRAL_BREAK_THROUGH;
  LEAGUE_PLAY_MODE _league_play_mode = LEAGUE_PLAY_MODE::MANUAL;
  bool _enable_normal_ai_ver2 = false;
  std::array<TeamAI, 2> _team_ai_ary;
  CharaPresenter* _chara_presenter = nullptr;

  std::array<std::vector<std::unique_ptr<Chara>>, 2> _all;  // user's side, opponent
  std::vector<Chara*> _player_ary;
  std::vector<Chara*> _enemy_ary;
  std::vector<Chara*> _chara_list;
  FormationSlots _player_formation_data_ary;
  FormationSlots _enemy_formation_data_ary;
};

}  // namespace LeagueGame2
