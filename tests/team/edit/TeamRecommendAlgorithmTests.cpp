// The per-position ranking: single-precision scores with the aptitude bonus truncated, the
// order of equal scores, and cards without an active skill left out.
#include <gtest/gtest.h>

#include "data/skill/SkillDataActive.h"
#include "team/edit/auto/TeamRecommendAlgorithm.h"
#include "tests/team/edit/EditFixture.h"

namespace {

using edittest::CardSpec;
using edittest::MakeCard;
using Team::TeamRecommendAlgorithm;

// Fills a map with active skills under ids 1 to 5 and a passive one under 9, so a card's skill_id
// picks its skill; ids 0 and 77 find none. The last argument of MakeActiveSkill acts in
// thousandths: with 1200, a shoot value of 1000 scores 1000 x 1.2 = 1200.
class RecommendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skills[1] = edittest::MakeActiveSkill(1, 2, 1200);  // shoot
    skills[2] = edittest::MakeActiveSkill(2, 5, 3000);  // tackle: helps nobody
    skills[3] = edittest::MakeActiveSkill(3, 7, 1500);  // keeper catch
    skills[4] = edittest::MakeActiveSkill(4, 4, 1100);  // sliding
    skills[5] = edittest::MakeActiveSkill(5, 0, 1000);  // pass
    ReadStatus status;
    const Dict passive{{"skill_id", 9}, {"skill_category", 1}, {"skill_type", 1}};
    skills[9] = SkillData::CreateSkillData(&passive, status);
  }
  TeamRecommendAlgorithm::SkillLookup Lookup() {
    // The count check keeps operator[] from adding an empty entry for an unknown id. The lambda
    // holds this, so it must not be used after the fixture is gone.
    return [this](int32_t id) { return skills.count(id) ? skills[id] : nullptr; };
  }
  std::vector<int32_t> Rank(int32_t position, const std::vector<CardSpec>& specs) {
    TeamRecommendAlgorithm::CharaList cards;
    for (const CardSpec& spec : specs) cards.push_back(MakeCard(spec));
    return TeamRecommendAlgorithm::GetCharaListSort(position, cards, Lookup());
  }
  std::map<int32_t, std::shared_ptr<SkillData>> skills;
};

struct ScoreCase {
  const char* what;
  int32_t position;
  CardSpec card;
  int32_t expected;
};

TEST_F(RecommendTest, ScoresInSinglePrecisionWithTheAptitudeBonusTruncated) {
  // The keeper rows show how a score is put together: 400 x .25 + 800 x .75 = 700, and the catch
  // skill's factor 1.5 makes it 1050. Aptitude 1 then multiplies by 1.05 and aptitude 2 by 1.1,
  // and the fraction is dropped: 999 x 1.05 = 1048.95 gives 1048.
  const std::vector<ScoreCase> cases = {
      {"forward, shoot skill", 1, {.man_id = 1, .shoot = 1000, .skill_id = 1}, 1200},
      {"aptitude 1", 1, {.man_id = 1, .shoot = 1000, .skill_id = 1, .aptitude = 1}, 1260},
      {"aptitude 2", 1, {.man_id = 1, .shoot = 1000, .skill_id = 1, .aptitude = 2}, 1320},
      {"aptitude 3 counts as 2",
       0,
       {.man_id = 1, .shoot = 1000, .skill_id = 1, .aptitude = 3},
       1320},
      {"aptitude below 0", 0, {.man_id = 1, .shoot = 1000, .skill_id = 1, .aptitude = -1}, 1200},
      {"999 x 1.05 truncates", 2, {.man_id = 1, .shoot = 999, .skill_id = 2, .aptitude = 1}, 1048},
      {"midfield, tackle: max of pass and dribble",
       4,
       {.man_id = 1, .dribble = 1000, .pass = 900, .skill_id = 2},
       1000},
      {"midfield, pass skill", 3, {.man_id = 1, .dribble = 1000, .pass = 900, .skill_id = 5}, 900},
      {"midfield, shoot skill does not apply",
       5,
       {.man_id = 1, .shoot = 5000, .dribble = 700, .pass = 800, .skill_id = 1},
       800},
      {"keeper, catch", 9, {.man_id = 1, .shoot = 400, .technic = 800, .skill_id = 3}, 1050},
      {"keeper, shoot skill does not apply",
       9,
       {.man_id = 1, .shoot = 400, .technic = 800, .skill_id = 1},
       700},
      {"defence, sliding: (technic .75 + dribble .25) x m",
       7,
       {.man_id = 1, .dribble = 400, .pass = 1000, .technic = 800, .skill_id = 4},
       770},
      {"defence, no factor: the larger weighted sum",
       6,
       {.man_id = 1, .dribble = 400, .pass = 1000, .technic = 800, .skill_id = 2},
       850},
      // 1.05f lies below 1.05: 60 x 1.05f is 62.999996 in single precision (63 in double).
      {"single-precision bonus", 4, {.man_id = 1, .pass = 60, .skill_id = 2, .aptitude = 1}, 62},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto card = MakeCard(c.card);
    const auto* skill = dynamic_cast<const SkillDataActive*>(skills[c.card.skill_id].get());
    // CalcScore takes the skill by reference, so a failed cast has to end the test here, before
    // the pointer is dereferenced; the remaining cases then do not run.
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(TeamRecommendAlgorithm::CalcScore(c.position, *card, *skill), c.expected);
  }
}

TEST_F(RecommendTest, EqualScoresKeepCandidateOrderAndCardsWithoutActiveSkillAreLeftOut) {
  const std::vector<CardSpec> cards = {
      {.man_id = 1, .shoot = 500, .skill_id = 2},
      {.man_id = 2, .shoot = 900, .skill_id = 0},  // no skill
      {.man_id = 3, .shoot = 700, .skill_id = 2},
      {.man_id = 4, .shoot = 500, .skill_id = 2},
      {.man_id = 5, .shoot = 900, .skill_id = 9},   // passive skill
      {.man_id = 6, .shoot = 900, .skill_id = 77},  // unknown skill
  };
  // The three ranked cards have a skill that does not help forwards, so they score their plain
  // shoot values 700, 500 and 500, and 1 stays before 4 because it came first. Cards 2, 5 and 6
  // would lead with 900 if they were let in.
  EXPECT_EQ(Rank(0, cards), (std::vector<int32_t>{3, 1, 4}));
  EXPECT_TRUE(Rank(9, {}).empty());
  EXPECT_TRUE(Rank(9, {{.man_id = 2, .shoot = 900}}).empty());
  // Position indices end at 9, the keeper. The card has an active skill and would qualify
  // elsewhere, so the empty result comes from index 10 alone.
  EXPECT_TRUE(Rank(10, {{.man_id = 1, .shoot = 500, .skill_id = 2}}).empty());
}

}  // namespace
