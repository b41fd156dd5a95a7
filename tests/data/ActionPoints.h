#pragma once

// The user's action points as the status record sets them, for the tests of every folder that
// shows or spends them.

#include <gtest/gtest.h>

#include <optional>

#include "data/user/UserData.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"

namespace datatest {

// Points now and at most, and the next point due in `seconds` from now (none: full).
inline void SetActionPoints(int now, int max, std::optional<int> seconds) {
  Dict status{{"act", now}, {"act_max", max}};
  status.Set("act_time", seconds ? Value(TimeManager::DateTime2String(
                                       TimeManager::GetNowDateTime().AddSeconds(*seconds),
                                       TimeManager::kStandardFormat))
                                 : Value());
  ASSERT_TRUE(UserData::UpdSetUserData(status));
}

}  // namespace datatest
