#pragma once

// Event master rows for the event tests, and a fixture that sets the clock and clears the
// event singletons.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/event/EventCharaData.h"
#include "data/event/EventDataMgr.h"
#include "data/event/EventMasterDataHolder.h"
#include "foundation/time/TimeManager.h"
#include "foundation/record/Value.h"

namespace eventtest {

// An event row with every required key; teaser 08:00, open 10:00 to 12:00, result to 14:00
// on the given day.
inline Dict EventRow(int32_t event_id, int32_t event_type, std::string_view day = "2024-05-01") {
  const std::string d(day);
  return Dict{{"event_id", Value(event_id)},
              {"event_type", Value(event_type)},
              {"name", Value("event " + std::to_string(event_id))},
              {"transition_open", Value("t_open")},
              {"transition_result", Value("t_result")},
              {"banner_open", Value("b_open")},
              {"banner_result", Value("b_result")},
              {"banner_view_sort", Value(1)},
              {"interval_week", Value(0)},
              {"interval_date", Value(0)},
              {"start_teaser_time", Value(d + " 08:00:00")},
              {"start_time", Value(d + " 10:00:00")},
              {"end_time", Value(d + " 12:00:00")},
              {"end_result_time", Value(d + " 14:00:00")}};
}

inline DateTime At(std::string_view text) {
  return TimeManager::String2DateTime(text);
}

class EventFixture : public ::testing::Test {
 protected:
  void SetUp() override { SetNow("2024-05-01 11:00:00"); }
  void TearDown() override {
    GameLib::EventMasterDataHolder::FreeInstance();
    GameLib::EventDataMgr::FreeInstance();
    GameLib::EventCharaDataMgr::FreeInstance();
    GameLib::EventDataMgr::SetLeagueRowLookups(nullptr, nullptr);
  }
  static void SetNow(std::string_view text) { TimeManager::SetBaseTime(At(text)); }
  // Sets the master rows (keys "0", "1", ...) and checks they were accepted.
  static void SetMaster(std::initializer_list<Dict> rows) {
    Dict table;
    int i = 0;
    for (const Dict& row : rows) table.Set(std::to_string(i++), Value(row));
    ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(table).ok());
  }
  static std::shared_ptr<GameLib::EventDataMgr> Events() {
    return GameLib::EventDataMgr::GetInstance();
  }
};

}  // namespace eventtest
