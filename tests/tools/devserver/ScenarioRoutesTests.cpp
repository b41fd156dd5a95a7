// The stand-in server's record of read scenarios: a scenario asked for to play is read in every
// later answer of the selections, with its choice state kept.
#include <gtest/gtest.h>

#include <string>

#include "tools/devserver/routes/ScenarioRoutes.h"

namespace {

using devserver::ScenarioReads;

// A missing key reads as empty text, and numbers are compared in their text form, 1 as "1".
std::string Text(const Dict& record, const char* key) {
  const Value* value = record.Find(key);
  return value ? value->ToText() : std::string();
}

// Null when the block, the key or the record under it is absent, so a caller can assert before
// reading.
const Dict* Entry(const Dict& answer, const char* key) {
  const Value* users = answer.Find("scenario_user");
  const Value* entry = users && users->TryGetDict() ? users->TryGetDict()->Find(key) : nullptr;
  return entry ? entry->TryGetDict() : nullptr;
}

// Fields of a record, as the case uses them: id, choice state, read mark, then an id that may be
// empty.
const Dict kSelection{{"res_code", 0},
                      {"adv_user_data", "30010001,1,1,|30010002,2,0,|30010003,0,0,30010002|"}};
const Dict kPlay{{"res_code", 0},
                 {"scenario_user",
                  Dict{{"0", Dict{{"adv_id", "30010001"}, {"read_flg", 1}, {"select_state", 1}}}}},
                 {"reward", 1}};
const Dict kOlder{
    {"res_code", 0},
    {"scenario_user", Dict{{"30010002", Dict{{"adv_id", "30010002"}, {"read_flg", 0}}},
                           {"30010003", Dict{{"adv_id", "30010003"}, {"read_flg", 0}}}}}};

// The canned play answer names 30010001 with choice state 1 while 30010002 is asked for, so Play
// must rewrite the id and take state 2 from the selection.
TEST(ScenarioReads, AScenarioPlayedReadsAsReadInEveryLaterAnswer) {
  ScenarioReads reads;
  // Nothing played yet: the canned answers as they are.
  EXPECT_EQ(Text(reads.Patch(kSelection), "adv_user_data"), Text(kSelection, "adv_user_data"));

  const Dict played = reads.Play(kPlay, kSelection, "30010002");
  const Dict* entry = Entry(played, "0");
  ASSERT_TRUE(entry);
  EXPECT_EQ(Text(*entry, "adv_id"), "30010002");
  EXPECT_EQ(Text(*entry, "read_flg"), "1");
  EXPECT_EQ(Text(*entry, "select_state"), "2") << "its choice state as the selection holds it";
  EXPECT_EQ(Text(played, "reward"), "1");

  // Just the third field of 30010002 turns from 0 to 1.
  EXPECT_EQ(Text(reads.Patch(kSelection), "adv_user_data"),
            "30010001,1,1,|30010002,2,1,|30010003,0,0,30010002|");
  // The older shape keys its records by scenario id.
  const Dict older = reads.Patch(kOlder);
  EXPECT_EQ(Text(*Entry(older, "30010002"), "read_flg"), "1");
  EXPECT_EQ(Text(*Entry(older, "30010003"), "read_flg"), "0");
}

}  // namespace
