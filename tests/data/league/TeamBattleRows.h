#pragma once

// A team battle for the bonus tests: exhibition 6001 whose entry began a day before the
// clock's "now" (entry 2 days, battle 3, rewards 1), with special heroines on both sides, and
// the user's block or records for a chosen side. The clock is set by the fixture and put back
// with the tables on tear-down.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"

namespace teambtltest {

constexpr int32_t kBattle = 6001;

class TeamBattleRows {
 public:
  // Side 1: heroine 3001 in any outfit (rarity 1: 10, 3: 20, 5: 30) and 3002 only in outfit
  // 0102 (rarity 1: 15); side 2: heroine 3003 (rarity 1: 40).
  void Install() {
    _saved_now = TimeManager::GetNowDateTime();
    SetNow("2030-01-02 12:00:00");
    const ReadStatus battle = GameLib::LeagueMasterTables::SetTeamBtlDataM(
        Dict{{"0", Dict{{"exhibition_id", kBattle},
                        {"start_time", "20300101000000"},
                        {"entry_day", 2},
                        {"btl_day", 3},
                        {"reward_day", 1},
                        {"use_act_list_str", "1,1,2,2,3,3,4,4"}}}},
        TimeManager::GetNowDateTime());
    ASSERT_TRUE(battle.ok()) << battle.error();
    const ReadStatus rows = GameLib::LeagueMasterTables::SetTeamBtlCharaSpDataM(
        Dict{{"0", Row(1, 1, 3001, "-1", "1,10|3,20|5,30")},
             {"1", Row(2, 1, 3002, "0102", "1,15")},
             {"2", Row(3, 2, 3003, "-1", "1,40")}});
    ASSERT_TRUE(rows.ok()) << rows.error();
    _installed = true;
  }
  void Remove() {
    if (!_installed) return;
    GameLib::LeagueMasterTables::SetTeamBtlCharaSpDataM(Dict{});
    GameLib::LeagueMasterTables::SetTeamBtlDataM(Dict{}, _saved_now);
    TimeManager::SetBaseTime(_saved_now);
    _installed = false;
  }
  // "2030-01-07 00:00:00" is past the battle phase (the rewards are out).
  static void SetNow(const char* when) {
    TimeManager::SetBaseTime(TimeManager::String2DateTime(when));
  }

  // The user's record on `side` and the world record, as the answers carry them.
  static Dict RecordI(int32_t side) {
    return Dict{{"user_id", 1001}, {"exhibition_id", kBattle}, {"select_team_id", side},
                {"match_rank", 0}, {"world_work_index", 1}};
  }
  static Dict RecordW() {
    return Dict{{"exhibition_id", kBattle}, {"team1_user_num", 3}, {"team2_user_num", 4}};
  }
  // The per-user block's wire form: the user's record on `side`, with or without the world
  // record.
  static Dict BlockWire(int32_t side, bool with_world = true) {
    return Dict{{"i", "1\t" + std::to_string(kBattle) + "\t" + std::to_string(side) +
                          "\t0\t0\t0\t1\t0"},
                {"w", with_world ? "1\t" + std::to_string(kBattle) + "\t3\t4\t0\t0\t1\t1" : ""}};
  }
  static std::shared_ptr<TeamBtlData> Block(int32_t side, bool with_world = true) {
    auto block = std::make_shared<TeamBtlData>();
    ReadStatus status;
    block->SetResponseData(BlockWire(side, with_world), status);
    EXPECT_TRUE(status.ok()) << status.error();
    return block;
  }

 private:
  static Dict Row(int32_t id, int32_t side, int32_t chara, const char* outfit, const char* bonus) {
    return Dict{{"data_id", id},        {"exhibition_id", kBattle}, {"team_id", side},
                {"chara_id", chara},    {"pose_costume_id", outfit}, {"effect_val1", bonus},
                {"sort_val", id}};
  }

  DateTime _saved_now;
  bool _installed = false;
};

}  // namespace teambtltest
