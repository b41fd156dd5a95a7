// The rental answer as the window keeps it, its cache key, the owners' deepest division texts
// and the detail window's skill rows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/skill/SkillData.h"
#include "league/select/lineup/RentalOffer.h"

namespace {

using League2Select::ParseDeepestDivision;
using League2Select::RentalCacheKey;
using League2Select::RentalOffer;

// Feeds hand-built dictionaries and character data straight into the rental code, with no server,
// scene or window involved. Owner and Card each build one well-formed record, and the first test
// mixes them with entries that cannot be read, so that what survives, and at which index, shows
// the rule for each block. The other tests call free functions with fixed inputs. The tests share
// no state and need no order among themselves.
Dict Owner(int32_t id, int32_t type) {
  return Dict{{"owner_user_id", id},
              {"owner_type", type},
              {"owner_name", "o" + std::to_string(id)},
              {"captain_chara_id", 3001}};
}

// A card is one comma-separated string under "n": user id, man id, then the character id 3001 and
// the remaining values. One of its fields is itself a list, split by real tab characters.
Dict Card(int32_t user_id, int32_t man_id) {
  return Dict{{"n", std::to_string(user_id) + "," + std::to_string(man_id) +
                        ",3001,0,7,30,5000,0,0,50,640,470,380,330,1000,800,800,800,800,"
                        "0\t0\t10\t0\t0\t1\t0\t-1\t-1,,1,15,0,0,0,0,0,0,0,0,0,0"}};
}

TEST(RentalOfferTest, KeepsEveryBlockInAnswerOrderAndLeavesOutWhatDoesNotRead) {
  // Friend "b" is no number and is dropped, while "c" is kept although it comes as a number and
  // not as text, which leaves 7 and 5.
  const Dict answer{{"friend_user_id_ary", Dict{{"a", "7"}, {"b", "x"}, {"c", 5}}},
                    {"rental_user_data_ary", Dict{{"0", Owner(7, 0)},
                                                  {"1", Owner(9, 1)},
                                                  {"2", Dict{{"owner_user_id", "not a number"}}}}},
                    {"rental_user_id_deepest_division_id_map", Dict{{"7", "1:2"}, {"bad", "1:1"}}},
                    {"rental_chara_data_ary", Dict{{"0", Card(9, 801)},
                                                   {"1", "not a card"},
                                                   {"2", Card(7, 601)},
                                                   {"3", Dict{{"n", "1,2"}}}}}};
  RentalOffer offer;
  offer.Read(answer);
  EXPECT_EQ(offer._friend_user_id_list, (std::vector<int32_t>{7, 5}));
  // The third owner's id cannot be read as a number, so two of the three records remain.
  ASSERT_EQ(offer._rental_user_data_list.size(), 2u);
  EXPECT_EQ(offer._rental_user_data_list[1]->GetOwnerUserId(), 9);
  EXPECT_EQ(offer._rental_user_id_deepest_division_id_map,
            (std::map<int32_t, std::string>{{7, "1:2"}}));
  // The two unreadable cards fare differently. The plain string keeps its place as a blank card
  // with man id 0, while the record with only two fields is dropped. Four entries thus give three
  // cards, and the one sent as "2" is still at index 2.
  ASSERT_EQ(offer._rental_chara_data_list.size(), 3u) << "a short card record is left out";
  EXPECT_EQ(offer._rental_chara_data_list[0]->_man_id, 801);
  EXPECT_EQ(offer._rental_chara_data_list[1]->_man_id, 0) << "a value that is no record";
  EXPECT_EQ(offer._rental_chara_data_list[2]->_user_id, 7);
  // The lookup goes by owner id, not by index, and gives null for an id that was not offered.
  EXPECT_EQ(offer.GetRentalUserData(9), offer._rental_user_data_list[1]);
  EXPECT_EQ(offer.GetRentalUserData(8), nullptr);

  // An answer without any of the blocks reads as empty lists.
  RentalOffer empty;
  empty.Read(Dict{{"res_code", 0}});
  EXPECT_TRUE(empty._rental_chara_data_list.empty());
  EXPECT_TRUE(empty._friend_user_id_list.empty());
}

TEST(RentalOfferTest, CacheKeyFollowsTheLeagueDivisionAndGamesPlayed) {
  // The league is padded with zeros, then come two digits each for the division and the games
  // played: league 12, division 3 and 4 games end in 12, 03, 04.
  EXPECT_EQ(RentalCacheKey(1, 2, 0), "rental[0000010200]");
  EXPECT_EQ(RentalCacheKey(12, 3, 4), "rental[0000120304]");
  EXPECT_NE(RentalCacheKey(1, 2, 0), RentalCacheKey(1, 2, 1)) << "a played game";
}

TEST(RentalOfferTest, DeepestDivisionTextNeedsTheColonAndTwoNumbers) {
  using Ids = std::optional<std::pair<int32_t, int32_t>>;
  // Zero is a valid id, as "10:0" shows. A missing colon, an empty side or a letter gives no value
  // at all, never half a pair.
  const std::vector<std::pair<std::string, Ids>> cases{
      {"1:2", std::make_pair(1, 2)}, {"10:0", std::make_pair(10, 0)},
      {"12", std::nullopt},          {"", std::nullopt},
      {":3", std::nullopt},          {"a:3", std::nullopt},
      {"1:", std::nullopt}};
  for (const auto& [text, ids] : cases) EXPECT_EQ(ParseDeepestDivision(text), ids) << text;
}

// Rows 0 and 1 belong to the costume and the sub-skill, and the learned skills start at row 2.
// Null stands for an empty row and pads the list to eight.
TEST(RentalOfferTest, SkillRowsKeepAnEmptyCostumeRowAndFillUpToEight) {
  auto skill = [](const std::string& name) {
    auto data = std::make_shared<SkillData>();
    data->_skill_name = name;
    return data;
  };
  StdChara::CharaDataEx few;
  few._lern_skill.resize(2);
  few._lern_skill[0]._skill_id = 5;
  few._lern_skill[0]._skillData = skill("first");
  few._lern_skill[1]._skill_id = -1;
  auto rows = League2Select::RentalSkillRows(few);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0], nullptr) << "no costume: an empty costume row";
  EXPECT_EQ(rows[1], nullptr) << "and an empty sub-skill row";
  ASSERT_NE(rows[2], nullptr);
  EXPECT_EQ(rows[2]->_skill_name, "first");
  EXPECT_EQ(rows[3], nullptr) << "a learned entry without an id";

  // Seven learned skills after the two leading rows make nine, and the nova skill comes last as
  // the tenth. Row 7 therefore holds learned index 5, "s5".
  StdChara::CharaDataEx many;
  for (int i = 0; i < 7; ++i) {
    StdChara::CharaSkillData learned;
    learned._skill_id = i;
    learned._skillData = skill("s" + std::to_string(i));
    many._lern_skill.push_back(learned);
  }
  many._nova_skill = skill("nova");
  rows = League2Select::RentalSkillRows(many);
  ASSERT_EQ(rows.size(), 10u) << "only the first eight are shown";
  EXPECT_EQ(rows[7]->_skill_name, "s5");
  EXPECT_EQ(rows.back()->_skill_name, "nova");
}

}  // namespace
