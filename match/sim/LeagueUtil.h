#pragma once

// The arithmetic of the match: duel chances and the three duel checks, shot power, hit tests
// against pass and shot lines, the pitch areas, per-player constants and the id strings.
// Stateless; every draw goes through the match's seeded generator, and the number and order
// of draws is part of each check's behaviour. All values are 32-bit floats and every
// float-to-int conversion truncates towards zero.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace LeagueGame2 {

class Chara;
class CmdNode;
class LeagueContext;

struct LeagueUtil {
  // The first side's win chance in per mille; the user's side never drops below 20, the
  // opponent never rises above 980.
  static int32_t GetCalcWinPer(bool val1, float val2, float val1_player);
  // The user's side wins a forced match; true when chara1 is declared the winner.
  static bool tmp_GetForceWinChara(Chara& chara1, Chara& chara2);
  static bool ExeDribbleBtlCheck(LeagueContext& league, Chara& chara1, Chara& chara2);
  static bool ExePassCutCheck(LeagueContext& league, bool is_cmd_passcut, Chara& passcut_chara,
                              Chara& pass_chara);
  static int32_t GetShootPow(const Chara& shoot_chara, const Chara& keeper_chara);
  static int32_t GetCalcShootPow(int32_t shoot_pow, const Chara& shoot_decay_chara);
  static bool ExeShootCheck(LeagueContext& league, Chara& shoot_chara, int32_t shoot_pow,
                            Chara& keeper_chara);
  // The player's summary for the debug log at kick-off and before each contest: effective
  // values, bases, and its slot's rates. SetLogBaseInfo writes the three lines.
  static std::array<std::string, 3> GetLogBaseInfo(const Chara& chara);
  static void SetLogBaseInfo(const Chara& chara);
  // Title of a duel's cut-in, from the user's side: the skill's name, else the command text.
  static std::string GetCalcDemoTitle(const Chara& chara1, const CmdNode& chara1_node,
                                      const Chara& chara2, const CmdNode& chara2_node);
  static std::string GetCalcDemoTitle(const Chara& chara1, const CmdNode& chara1_node);
  // The user's-side player's chance of the last duel.
  static int32_t GetCalcDemoSuccessPer(const Chara& chara1, const Chara& chara2);

  static bool IsHitPassCutCheck(const Chara& cut_chara, engine::Vec2 start_pos,
                                engine::Vec2 end_pos);
  static bool IsHitShootCutCheck(const Chara& cut_chara, engine::Vec2 start_pos,
                                 engine::Vec2 end_pos);
  // Foot of the perpendicular from pos on the line.
  static engine::Vec2 GetLinePos(engine::Vec2 pos, engine::Vec2 line_start_pos,
                                 engine::Vec2 line_end_pos);
  // An opponent within 25 of the point 50 ahead of the player towards the target.
  static bool IsHitCharaCourseCheck(const Chara& chara, engine::Vec2 target_pos,
                                    const LeagueContext& league);
  static bool IsBackPass(const Chara& pass_start_chara, const Chara& pass_end_chara);
  static bool IsUpSideArea(engine::Vec2 pos);
  static bool IsDownSideArea(engine::Vec2 pos);
  static bool IsCenterArea(engine::Vec2 pos);
  // Within the strips along the side lines where a lost ball goes out (edges included).
  static bool IsBallOutArea(engine::Vec2 pos);
  static engine::Vec2 GetCalcLeaguePosCenterRev(engine::Vec2 pos);

  static float GetCalcCharaMapMoveSpeed(float dribble_param);
  static float GetCalcCharaShootRangeBase(float shoot_param);

  static std::string GetGlobalManId(int32_t user_id, int32_t man_id);
  // None for a text that is not "<int>-<int>".
  static std::optional<int32_t> GetUserId_fromGlobalManId(std::string_view global_man_id);
  static std::optional<int32_t> GetManId_fromGlobalManId(std::string_view global_man_id);
  static std::string CreateLeagueManId(int32_t a_league_type, int32_t a_league_id,
                                       int32_t a_division_id, int32_t a_division_cnt);
  // Forward-first and keeper-first lineup orders; the same mapping both ways.
  static int32_t toFWStartIndex(int32_t index);
  static int32_t toGKStartIndex(int32_t index);

  // Level 0..20; none outside the table.
  static std::optional<float> GetSkillVal(int32_t skill_lv);
  static float GetCalcVSVal(float main, float sub, float condition, float skill);
  static int32_t GetCalcCriticalVal(float main, float sub);
  static float GetCalcVal_Defence(float main, float sub, float skill, float rare, float base_rate);
  static float GetCalcVal_Offence(float main, float skill, float rare, float base_rate);
};

}  // namespace LeagueGame2
