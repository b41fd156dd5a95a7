/*
 * Gives the simulation its fixed numbers as static members of one struct, so they are read through
 * Def without an instance and nothing has to be set up first. Apart from the developer switches
 * the values are compile-time constants. The geometry has its origin at one pitch corner, with the
 * goals at x 0 and x 1050 and the side lines at y 0 and y 680. Many values are tied to each other
 * only by their numbers, so a change to one often needs a matching change elsewhere in the struct.
 */
#pragma once

// Tuning of the match: turn counts, reach, stamina costs, chances, fan values and the pitch's
// fixed areas. Positions and distances are in units of the 1050 x 680 pitch.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"

namespace LeagueGame2 {

struct Def {
  // Match flow and timing.
  static constexpr int32_t TURN_LIMIT = 14;
  static constexpr int32_t TURN_HARRYUP = 5;
  static constexpr int32_t MOVE_CNT_DEF = 60;
  static constexpr int32_t COMMENTARY_TIME_DEF = 150;
  static constexpr int32_t HALFTIME_SKIP_DLG_WAIT_SEC = 5;
  static constexpr float DUMMY_DEMO_WAIT = 2.0f;
  static constexpr float DUMMY_CMD_DEMO_WAIT = 1.0f;
  static constexpr int32_t ADVANCE_LOCK_TIME = 60;
  static constexpr int32_t PK_BASIC_COUNT = 5;
  static constexpr int32_t SAVE_DATA_VER = 1;
  static constexpr float GAME_SPEED = 1.0f;
  static constexpr float GAME_SPEED_HI = 3.0f;

  // Teams, pitch and map sizes.
  static constexpr int32_t TEAM_NUM = 2;
  static constexpr int32_t TEAM_MEMBER_NUM = 11;
  static constexpr int32_t BENCH_TEAM_NUM = 3;
  // Matches the team lists of LeagueContext, which put the keeper first; a list in another order
  // would make this index pick a field player.
  static constexpr int32_t KEEPER_DEF_INDEX = 0;
  // The goal points, corner points and rectangles further down repeat 1050, 680 and their halves
  // as literals. Changing only these two sizes would leave that geometry on the old pitch.
  static constexpr float FIELD_WID = 1050.0f;
  static constexpr float FIELD_HEI = 680.0f;
  static constexpr int32_t AREA_WID = 11;
  static constexpr int32_t AREA_HEI = 7;
  // The map is not in the proportions of the pitch: 2.36 / 1.2 is about 1.97, while 1050 / 680 is
  // about 1.54. Converting a pitch position therefore needs a separate scale for x and y.
  static constexpr float MAP_WID = 2.36f;
  static constexpr float MAP_HEI = 1.2f;
  static constexpr float LIST_PANEL_WID = 9.8f;
  static constexpr float LIST_PANEL_HEI = 2.45f;

  // Player movement, condition and reach.
  static constexpr float CHARA_SPEED_RATE = 2.2f;
  static constexpr float CHARA_SPEED_PRESSURE_RATE = 0.8f;
  static constexpr float CHARA_SPEED_DRIBBLE_RATE = 0.8f;
  static constexpr float CHARA_BASE_CONDTION = 60.0f;
  static constexpr int32_t CHARA_REC_VAL = 5;
  static constexpr float CHARA_SHOOT_RANGE = 250.0f;
  static constexpr float CHARA_SHOOT_HEAD_RANGE = 160.0f;
  static constexpr float CHARA_SHOOT_RANGE_PARAM_BOUNUS_MAX = 50.0f;
  static constexpr float CHARA_PASS_RANGE = 400.0f;
  static constexpr float HI_PASS_RANGE = 200.0f;
  static constexpr float GOALPOST_RANGE_MAX = 400.0f;
  static constexpr float GOALPOST_RANGE_MIN = 100.0f;
  static constexpr float CHARA_PASSCUT_RADIUS = 40.0f;
  // Applied to the radius of 40 above, the three rates give 80 for a centre back and 60 for both a
  // side back and a defensive midfielder.
  static constexpr float CHARA_DF_CB_PASSCUT_RADIUS_RATE = 2.0f;
  static constexpr float CHARA_DF_SB_PASSCUT_RADIUS_RATE = 1.5f;
  static constexpr float CHARA_MF_DMF_PASSCUT_RADIUS_RATE = 1.5f;
  // The same rates as for the pass cut, but kept apart so the two can be tuned separately. On
  // BTL_HIT_RADIUS, 20, they give 40, 30 and 30.
  static constexpr float CHARA_DF_CB_BTL_HIT_RADIUS_RATE = 2.0f;
  static constexpr float CHARA_DF_SB_BTL_HIT_RADIUS_RATE = 1.5f;
  static constexpr float CHARA_MF_DMF_BTL_HIT_RADIUS_RATE = 1.5f;
  static constexpr float CHARA_SHOOT_DECAY_RADIUS = 25.0f;
  // On the decay radius of 25 these give 32.5, 30 and 27.5, a much smaller spread between the
  // positions than in the two groups above.
  static constexpr float CHARA_DF_CB_SHOOT_DECAY_RADIUS_RATE = 1.3f;
  static constexpr float CHARA_DF_SB_SHOOT_DECAY_RADIUS_RATE = 1.2f;
  static constexpr float CHARA_MF_DMF_SHOOT_DECAY_RADIUS_RATE = 1.1f;
  static constexpr float CHRA_AI_RADIUS = 60.0f;
  static constexpr float BTL_HIT_RADIUS = 20.0f;
  static constexpr float BTL_BOUNDING_RADIUS = 20.0f;
  static constexpr float BTL_WARP_LEN = 50.0f;
  static constexpr float CHARA_STAMINA_PINCH_RATE = 0.3f;

  // Stop counts after actions.
  static constexpr int32_t ACTION_STOP_CNT = 60;
  static constexpr int32_t ACTION_STOP_CNT_DRIBBLE_BTN = 72;
  static constexpr int32_t ACTION_STOP_CNT_THROWIN = 30;
  static constexpr int32_t ACTION_STOP_CNT_PASS_CUT_FAIL = 30;
  static constexpr int32_t ACTION_STOP_CNT_DEFENCE_WAIT = 72;

  // Stamina costs of actions.
  static constexpr int32_t STAMINA_SHOOT = 60;
  // These are base costs. What a command really costs also depends on the player's add rate, as
  // CmdNode::GetUseVal describes, so the amount taken can differ from the number here.
  static constexpr int32_t STAMINA_DRIBBLE_BTL = 30;
  static constexpr int32_t STAMINA_PASS = 40;
  static constexpr int32_t STAMINA_PUNCHING = 50;
  static constexpr int32_t STAMINA_CATCH = 70;
  static constexpr int32_t STAMINA_SLIDING = 30;
  static constexpr int32_t STAMINA_TACKLE = 50;
  // A base of 0 stays 0 under any rate, so sub-passive changes to stamina use have no effect on
  // it.
  static constexpr int32_t STAMINA_DEFFENCE_WATI = 0;
  static constexpr int32_t STAMINA_PASS_CUT = 50;
  static constexpr int32_t STAMINA_DRIBBLE = 15;
  static constexpr int32_t STAMINA_PASS_AND_GO = 60;
  static constexpr int32_t STAMINA_CORNER_KICK = 0;

  // Outcome rates and chances.
  static constexpr float BTL_RATE_BASE_SHOOT = 1.0f;
  static constexpr float BTL_RATE_BASE_DRIBBLE_BTL = 1.0f;
  static constexpr float BTL_RATE_BASE_PASS = 1.0f;
  static constexpr float BTL_RATE_BASE_PUNCHING = 1.0f;
  static constexpr float BTL_RATE_BASE_CATCH = 1.0f;
  static constexpr float BTL_RATE_BASE_SLIDING = 1.0f;
  static constexpr float BTL_RATE_BASE_TACKLE = 1.0f;
  static constexpr float BTL_RATE_BASE_PASSCUT = 1.0f;
  static constexpr float SHOOT_NOMISS_RANGE = 0.6f;
  static constexpr float SHOOT_MISS_PER_MAX = 0.4f;
  static constexpr float SHOOT_DIRECT_NOMISS_RANGE = 0.5f;
  static constexpr float SHOOT_DIRECT_MISS_PER_MAX = 0.6f;
  static constexpr int32_t EVENT_PER_MAX = 1000;  // per mille
  // Chances are per mille, not per cent: with a draw of 0..999 that is true below the value, 50
  // means 5%, 10 means 1% and 5 means 0.5%.
  static constexpr int32_t DRIBBLE_BTL_BALL_OUT_PER = 50;
  static constexpr int32_t KEEPER_PUNCHING_CORNER_KICK_PER = 30;
  static constexpr int32_t KEEPER_PUNCHING_THROW_IN = 10;
  static constexpr int32_t KEEPER_PUNCHING_PASS_MYTEAM_FRONT_LINE_PER = 50;
  static constexpr int32_t KEEPER_PUNCHING_PASS_ENEMY_PER = 10;
  static constexpr int32_t KEEPER_SP_PUNCHING_CORNER_KICK_PER = 5;
  // No draw of 0..999 lies below 0, so this outcome cannot happen by such a draw, whereas the
  // plain punch has 10 in 1000.
  static constexpr int32_t KEEPER_SP_PUNCHING_THROW_IN = 0;
  static constexpr int32_t KEEPER_SP_PUNCHING_PASS_MYTEAM_FRONT_LINE_PER = 50;
  static constexpr int32_t KEEPER_SP_PUNCHING_PASS_ENEMY_PER = 0;

  // Square roots of the level multipliers, as single-precision values; index = skill level.
  static constexpr std::array<float, 21> SKILL_RATE = {
      1.0f,       1.0295631f, 1.0677078f, 1.0954452f, 1.118034f,  1.174734f,  1.2124356f,
      1.264911f,  1.3416408f, 1.4142135f, 1.4832397f, 1.5491934f, 1.6124516f, 1.67332f,
      1.7320508f, 1.7888544f, 1.8439089f, 1.8973666f, 1.9493588f, 2.0f,       2.04939f};

  // SP points and action points.
  static constexpr int32_t SP_POINT_MAX = 700;
  // With the maximum of 700 this makes seven full units. Keep the maximum a multiple of the unit,
  // or the last unit can never be filled.
  static constexpr int32_t SP_POINT_UNIT_VAL = 100;
  static constexpr int32_t SP_POINT_USE_RATE = 100;
  static constexpr int32_t SP_STAMINA_USE_RATE = 50;
  // Fits int32_t with room to add one more amount of the same size (1999999998), but a third would
  // overflow. Clamp after each addition, not after a series of them.
  static constexpr int32_t ACTION_POINT_MAX = 999999999;

  // Fan points by the outcome of an action (_SP: the action's special form).
  static constexpr int32_t FAN_VAL_DRIBBLE_JOINT = 1;
  static constexpr int32_t FAN_VAL_DRIBBLE_WIN = 2;
  // Each _SP value in this group is twice its plain one, here 4 against 2. The numbers are written
  // out, not computed, so retuning a plain value means changing its partner too.
  static constexpr int32_t FAN_VAL_DRIBBLE_WIN_SP = 4;
  static constexpr int32_t FAN_VAL_DRIBBLE_LOSE = 1;
  static constexpr int32_t FAN_VAL_DRIBBLE_LOSE_SP = 2;
  static constexpr int32_t FAN_VAL_SHOOT_WIN = 3;
  static constexpr int32_t FAN_VAL_SHOOT_WIN_SP = 6;
  static constexpr int32_t FAN_VAL_SHOOT_LOSE = 1;
  static constexpr int32_t FAN_VAL_SHOOT_LOSE_SP = 2;
  static constexpr int32_t FAN_VAL_SLIDING_WIN = 2;
  static constexpr int32_t FAN_VAL_SLIDING_WIN_SP = 4;
  static constexpr int32_t FAN_VAL_SLIDING_LOSE = 1;
  static constexpr int32_t FAN_VAL_SLIDING_LOSE_SP = 2;
  static constexpr int32_t FAN_VAL_PASS_CUT_WIN = 2;
  static constexpr int32_t FAN_VAL_PASS_CUT_WIN_SP = 4;
  static constexpr int32_t FAN_VAL_PASS_CUT_LOSE = 1;
  static constexpr int32_t FAN_VAL_PASS_CUT_LOSE_SP = 2;
  static constexpr int32_t FAN_VAL_KEEPER_CATCH_WIN = 10;
  static constexpr int32_t FAN_VAL_KEEPER_CATCH_WIN_SP = 20;
  static constexpr int32_t FAN_VAL_KEEPER_CATCH_LOSE = 5;
  static constexpr int32_t FAN_VAL_KEEPER_CATCH_LOSE_SP = 10;
  static constexpr int32_t FAN_VAL_KEEPER_PUNCHING_WIN = 5;
  static constexpr int32_t FAN_VAL_KEEPER_PUNCHING_WIN_SP = 10;
  static constexpr int32_t FAN_VAL_KEEPER_PUNCHING_LOSE = 2;
  static constexpr int32_t FAN_VAL_KEEPER_PUNCHING_LOSE_SP = 4;
  static constexpr int32_t FAN_VAL_PASS = 2;
  static constexpr int32_t FAN_VAL_PASS_SP = 4;
  static constexpr int32_t FAN_VAL_THROW_IN = 1;
  static constexpr int32_t FAN_VAL_CORNER_KICK = 2;
  static constexpr int32_t FAN_VAL_GOAL_KICK = 5;

  // Sound effects of the match's buttons.
  static constexpr std::string_view SE_ID_OK = "se_0001";
  // These views point at string literals, which live as long as the program, so they can be stored
  // or passed on without a copy.
  static constexpr std::string_view SE_ID_OK2 = "se_0003";
  static constexpr std::string_view SE_ID_CHECK = "se_0008";
  static constexpr std::string_view SE_ID_CANCEL = "se_0004";

  // Developer switches that the developer menus flip at run time (nothing in a build without
  // those menus changes them); all off, the match plays as it does without them.
  static inline bool ENABLE_UNIFORM_MEM_PLAYER_CHECK = false;
  // Being inline, each switch is one variable shared by all files that include this header, so a
  // flip in one place is seen everywhere. They are plain bools without synchronisation and must
  // not be written while another thread reads them.
  static inline bool ENABLE_UNIFORM_MEM_ENEMY_CHECK = false;
  static inline bool ENABLE_DEBUG_DEMO_TOOL_START = false;

  // Result codes as the result request sends them.
  static constexpr int32_t RESULT_VAL_NONE = -1;
  // The numbers are part of the request format, so they must not be reordered or reused.
  static constexpr int32_t RESULT_VAL_LOSE = 0;
  static constexpr int32_t RESULT_VAL_WIN = 1;
  static constexpr int32_t RESULT_VAL_DRAW = 2;
  // Shoot-out results have their own codes, so a test for a win has to accept both 1 and 4, and a
  // test for a loss both 0 and 3.
  static constexpr int32_t RESULT_VAL_PK_LOSE = 3;
  static constexpr int32_t RESULT_VAL_PK_WIN = 4;

  // Pitch geometry. Rectangles are (x, y, width, height) and are tested with every edge
  // included (Common::IsHitRect2Point); several reach past the pitch on purpose, so a point
  // off the pitch on that side still counts as inside. The odd heights are the
  // single-precision products 680 x 0.3 and 680 x 0.6.
  static constexpr std::array<engine::Vec2, 2> GOAL_POS = {engine::Vec2{0.0f, 340.0f},
                                                           engine::Vec2{1050.0f, 340.0f}};
  // The constant picks the goal line, x 1050 here and x 0 in SIDE_POS2, and the index picks the
  // side line, 0 for y 0 and 1 for y 680. In GOAL_POS the index picks the goal line instead.
  static constexpr std::array<engine::Vec2, 2> SIDE_POS1 = {engine::Vec2{1050.0f, 0.0f},
                                                            engine::Vec2{1050.0f, 680.0f}};
  static constexpr std::array<engine::Vec2, 2> SIDE_POS2 = {engine::Vec2{0.0f, 0.0f},
                                                            engine::Vec2{0.0f, 680.0f}};
  // The first strip covers y 0 to 50. The second starts at 630 and, with a height of 680, runs to
  // 1310, so it holds the last 50 of the pitch and a wide stretch beyond it. A ball at exactly y
  // 50 or y 630 is inside.
  static constexpr std::array<engine::Rect, 2> BALL_SIDE_OUT_AREA = {
      engine::Rect{0.0f, 0.0f, 1050.0f, 50.0f}, engine::Rect{0.0f, 630.0f, 1050.0f, 680.0f}};
  static constexpr engine::Rect SIDE_PASS_AREA_UP{0.0f, 0.0f, 1050.0f, 680.0f * 0.3f};
  // 476 is 680 x 0.7, so this mirrors the upper area: the band between about y 204 and y 476
  // belongs to neither.
  static constexpr engine::Rect SIDE_PASS_AREA_DOWN{0.0f, 476.0f, 1050.0f, 680.0f};
  static constexpr engine::Rect SIDE_AREA_UP{0.0f, 0.0f, 1050.0f, 272.0f};
  // The pair is wider than the side-pass areas: up to y 272 and from about y 408, leaving only the
  // middle fifth of the pitch out. The float product lands a hair above 408, so a y of exactly 408
  // is still outside.
  static constexpr engine::Rect SIDE_AREA_DOWN{0.0f, 680.0f * 0.6f, 1050.0f, 680.0f};
  static constexpr engine::Rect TEAM_AREA_LEFT{0.0f, 0.0f, 525.0f, 340.0f};
  static constexpr engine::Rect TEAM_AREA_RIGHT{525.0f, 0.0f, 1050.0f, 680.0f};

  // Corner-kick line-up: a point and the scatter radius around it.
  struct CORNER_KICK_POS_DATA {
    engine::Vec2 _pos;
    // A radius of 0 means the point is used exactly, without scatter.
    float _rand_radius = 0.0f;
  };
  static constexpr std::array<float, 3> CORNER_KICK_POS_RAND_RADIUS_ARY = {10.0f, 20.0f, 50.0f};
  // The first row is the same point as SIDE_POS1[1], so the whole set is laid out for that corner
  // and the goal at x 1050; another corner needs the points mirrored. Each scatter circle stays on
  // the pitch: the widest, 50 around (900, 600), reaches y 650 at most. There are eight rows for
  // eleven players, so a player's index cannot be used directly as a row.
  static constexpr std::array<CORNER_KICK_POS_DATA, 8> CORNER_KICK_POS_DATA_ARY = {{
      {{1050.0f, 680.0f}, 0.0f},
      {{960.0f, 270.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[1]},
      {{960.0f, 410.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[0]},
      {{900.0f, 600.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[2]},
      {{800.0f, 340.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[0]},
      {{500.0f, 340.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[0]},
      {{650.0f, 450.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[1]},
      {{700.0f, 180.0f}, CORNER_KICK_POS_RAND_RADIUS_ARY[2]},
  }};
};

}  // namespace LeagueGame2
