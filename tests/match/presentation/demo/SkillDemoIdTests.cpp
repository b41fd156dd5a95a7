// Skill cut-in ids: the known type word and the effect id's digits (the cut-in's own parts
// after them ignored), or a refusal.
#include <gtest/gtest.h>

#include "match/presentation/demo/SkillDemoId.h"

namespace LeagueGame2 {
namespace {

TEST(SkillDemoIdTest, SplitsOnlyWellFormedIds) {
  struct Case {
    const char* id;
    bool ok;
    const char* word;
    int32_t effect;
  };
  const Case cases[] = {
      {"sp_shoot_0012", true, "shoot", 12},
      {"sp_passandgo_7", true, "passandgo", 7},
      {"sp_dribble_0000", true, "dribble", 0},
      {"sp_null_0001", false, "", 0},            // the word of no asset
      {"sp_kick_0001", false, "", 0},            // unknown word
      {"sp_shoot_-1", false, "", 0},             // a sign is not a digit
      {"sp_shoot_ 12", false, "", 0},            // nor is white space
      {"sp_shoot_0012_01", true, "shoot", 12},   // the cut-in's own part follows
      {"sp_pass_0003_a_b", true, "pass", 3},     // however many there are
      {"sp_dribble_0004_", true, "dribble", 4},  // or an empty one
      {"sp_shoot__01", false, "", 0},            // no effect id before the cut-in's part
      {"sp_shoot_12x_01", false, "", 0},         // an effect id that is not digits
      {"sp_shoot_-12_01", false, "", 0},
      {"sp_kick_0012_01", false, "", 0},       // unknown word, whatever follows
      {"sp_shoot_", false, "", 0},             // no digits
      {"sp_shoot_99999999999", false, "", 0},  // beyond 32 bits
      {"sp_shoot", false, "", 0},
      {"xx_shoot_0001", false, "", 0},
      {"sp_../shoot_1", false, "", 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseSkillDemoId(c.id);
    ASSERT_EQ(parsed.has_value(), c.ok) << c.id;
    if (!parsed) continue;
    EXPECT_EQ(parsed->skill_type_name, c.word) << c.id;
    EXPECT_EQ(parsed->effect_id, c.effect) << c.id;
  }
}

}  // namespace
}  // namespace LeagueGame2
