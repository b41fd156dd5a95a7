/*
 * Puts the process-wide state that scout units read into a known condition, and makes the rows and
 * response states that tests place in their sets. A ScoutWorld installs holdings, the pass builder
 * and a fixed clock when it is built, and clears the shared user state when it goes, so it has to
 * outlive the units under test. Gold and the pass are set through static calls that write to that
 * same shared state. The row makers return new objects, which a test may change before handing
 * them on.
 */
#pragma once

// The scout panel tests' world: the user's holdings, gold and scout pass, and the scout sets
// made from master rows.

#include <map>
#include <memory>
#include <string>

#include "data/campaign/DurationPass.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "display/DisplayServices.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaVer5DataAokawa.h"
#include "scout/menu/data/GachaVer5DataBox.h"
#include "scout/menu/data/GachaVer5DataNormal.h"

namespace scouttest {

// Answers item counts from a plain map; an item not listed counts as 0, so tests need to list only
// what the user owns.
class Holdings : public DisplayServices {
 public:
  int32_t GetItemNum(std::string_view item_id) const override {
    const auto it = held.find(item_id);
    return it == held.end() ? 0 : it->second;
  }
  // The transparent comparison lets find take a string_view without building a string first.
  std::map<std::string, int32_t, std::less<>> held;
};

// Installs the holdings and the pass cache; the clock stands at 2024-05-10 12:00.
class ScoutWorld {
 public:
  ScoutWorld() {
    DisplayServices::Install(holdings);
    // The builder has to be there before SetPass hands its data to the manager.
    GameLib::UserDataManager::SetBuilder(GameLib::UserDataManager::DataType::DURATION_PASS,
                                         &DurationPassManager::Build);
    TimeManager::SetBaseTime("2024-05-10 12:00:00");
  }
  ~ScoutWorld() {
    DisplayServices::Install(nullptr);
    GameLib::UserDataManager::SetBuilder(GameLib::UserDataManager::DataType::DURATION_PASS,
                                         nullptr);
    // The instances are freed and the user data reset so that a pass or gold set by one test
    // cannot reach the next.
    GameLib::UserDataManager::FreeInstance();
    UserInfo::FreeInstance();
    UserData::ResetToDefaults();
  }
  // A copy would clear the shared state when it died, while the first world was still in use.
  ScoutWorld(const ScoutWorld&) = delete;
  ScoutWorld& operator=(const ScoutWorld&) = delete;

  // The user's scout pass: usable or not, ending at `end` ("yyyy-MM-dd HH:mm:ss").
  static void SetPass(bool usable, const char* end) {
    // The pass data counts its end in seconds from kst7203_base_epoch, so that base is taken off
    // the Unix time.
    const int64_t secs = TimeManager::convDateTimeToUnixTime(TimeManager::String2DateTime(end)) -
                         TimeManager::kst7203_base_epoch;
    GameLib::UserDataManager::GetInstance()->SetServerResponseData(
        17, Value("0\t0\r" + std::string(usable ? "1" : "0") + "\r" + std::to_string(secs)));
  }
  static void SetGold(int64_t gold) { UserData::UpdSetUserData(Dict{{"gp", Value(gold)}}); }

  std::shared_ptr<Holdings> holdings = std::make_shared<Holdings>();
};

// An item master row of that id and name.
inline Dict ItemRow(int32_t id, const char* name) {
  return Dict{{"item_id", Value(id)},   {"item_category", Value(1)}, {"item_name", Value(name)},
              {"item_text", Value("")}, {"max_num", Value("99999")}, {"effect", Value(0)},
              {"g_ball", Value(0)},     {"sort_no", Value(id)},      {"image_id", Value(id)}};
}

inline std::shared_ptr<Gacha::ScoutDataM> ScoutRow(int32_t set_id, int32_t num, int32_t item,
                                                   int32_t price) {
  auto row = std::make_shared<Gacha::ScoutDataM>();
  row->_set_id = set_id;
  // Gives each row of a set its own id: set 101 has 1011 for the single draw and 1012 for more
  // than one.
  row->_scout_id = set_id * 10 + (num > 1 ? 2 : 1);
  row->_num = num;
  row->_need_item_id = item;
  row->_need_num = price;
  // The period is the whole of May 2024, which holds the world's clock time.
  row->_start_time = "20240501000000";
  row->_end_time = "20240531235959";
  row->_disp_text = "Line one@line two";
  return row;
}

// Leaves the scout id unset; the play record of a box uses the set id instead.
inline std::shared_ptr<Gacha::BoxDataM> BoxRow(int32_t set_id, int32_t item, int32_t price) {
  auto row = std::make_shared<Gacha::BoxDataM>();
  row->_set_id = set_id;
  row->_num = 1;
  row->_need_item_id = item;
  row->_need_num = price;
  row->_start_time = "20240501000000";
  row->_end_time = "20240531235959";
  return row;
}

inline std::shared_ptr<Gacha::BoxResponseData> BoxLeft(int32_t left) {
  auto state = std::make_shared<Gacha::BoxResponseData>();
  state->_left_num = left;
  return state;
}

}  // namespace scouttest
