#include <gtest/gtest.h>

#include "foundation/common/CommonJson.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::RecordedGame;
using testing::StartResponse;

class SubstitutionTest : public charatest::CharaMasterFixture {
 protected:
  void SetUp() override {
    CharaMasterFixture::SetUp();
    ASSERT_TRUE(_g.Start(StartResponse(5)));
  }
  LeaguePitch& Pitch() { return _g.game.GetPitch(); }
  Chara* Slot(int32_t i) { return Pitch().GetPlayerAry()[static_cast<size_t>(i)]; }
  RecordedGame _g{1};
};

TEST_F(SubstitutionTest, ReservedChangesAreMadeInOrderWithConsecutiveOrderNumbers) {
  Chara* off_6 = Slot(6);
  Chara* off_2 = Slot(2);
  Chara* bench_1 = Pitch().GetAllAry(false)[12].get();
  Chara* bench_0 = Pitch().GetAllAry(false)[11].get();
  Pitch().SetMemberChangeOrder(5);
  Pitch().AddMemberChangeReserve(1, 6);
  Pitch().AddMemberChangeReserve(0, 2);
  Pitch().MemberChangeProc();
  EXPECT_EQ(Slot(6), bench_1);
  EXPECT_EQ(Slot(2), bench_0);
  EXPECT_EQ(off_6->member_index(), 12);
  EXPECT_EQ(off_6->exchange_order(), 5);
  EXPECT_EQ(off_2->exchange_order(), 6);
  EXPECT_EQ(off_6->exchange_field(), 6);
  EXPECT_EQ(off_6->exchange_chara_man_id(), bench_1->GetGlobalManId());
  EXPECT_EQ(bench_1->GetPlayGame(), Chara::FIRST);
  EXPECT_EQ(Pitch().GetFindMemberChangeChainLastChara(off_6), bench_1);
  for (const MemberChangeData& c : Pitch().GetMemberChangeReserve()) {
    EXPECT_EQ(c._state, MemberChangeData::STATE::EXCHANGE);
  }
  // The pitch list follows: the new players are on it, the old ones not.
  const auto& list = Pitch().GetAllCharaList();
  EXPECT_NE(std::find(list.begin(), list.end(), bench_1), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), off_6), list.end());
}

TEST_F(SubstitutionTest, ASavedSubstitutionIsReplayedOnResume) {
  Chara* off = Slot(4);
  Pitch().AddMemberChangeReserve(2, 4);
  Pitch().MemberChangeProc();
  const Dict record = CreateDictionary(Pitch(), 3, 2, false, true, false, nullptr);

  Dict response = StartResponse(5);
  testing::GameData(response).Set("play_data_str",
                                  CommonJson::ConvertObjectToJsonStr(Value(record)));
  RecordedGame resumed(1);
  ASSERT_TRUE(resumed.Start(response));
  LeaguePitch& pitch = resumed.game.GetPitch();
  ASSERT_TRUE(resumed.game.GetLoadSaveResult().is_loaded);
  EXPECT_EQ(pitch.GetPlayerAry()[4]->GetManId(), 113) << "bench slot 2 carries card 13";
  const Chara* back_on_bench = pitch.GetFindPlayerChara_fromGlobalManId(off->GetGlobalManId());
  ASSERT_NE(back_on_bench, nullptr);
  EXPECT_TRUE(back_on_bench->IsBench());
  // Listed once in the fan list, with the team.
  const std::string fan = CreateFanList(pitch, resumed.game.GetLoadSaveResult().first_half_only);
  const std::string entry = "|" + std::to_string(off->GetManId()) + ",";
  EXPECT_EQ(fan.find(entry), fan.rfind(entry));
}

TEST_F(SubstitutionTest, AnUnresolvedReservationIsSkippedAndStaysReserved) {
  Chara* bench_0 = Pitch().GetAllAry(false)[11].get();
  Pitch().AddMemberChangeReserve(7, 3);  // only three on the bench
  Pitch().AddMemberChangeReserve(0, 5);
  Pitch().MemberChangeProc();
  const std::vector<MemberChangeData>& reserve = Pitch().GetMemberChangeReserve();
  ASSERT_EQ(reserve.size(), 2u);
  EXPECT_EQ(reserve[0]._state, MemberChangeData::STATE::RESERVE);
  EXPECT_EQ(reserve[1]._state, MemberChangeData::STATE::EXCHANGE);
  EXPECT_EQ(Slot(5), bench_0);
  EXPECT_TRUE(Pitch().IsMemberChangeData());
}

TEST_F(SubstitutionTest, PositionSwapsOnlyWithinAPosition) {
  Chara* df_7 = Slot(7);
  Chara* df_8 = Slot(8);
  Chara* mf_2 = Slot(2);
  EXPECT_FALSE(Pitch().PositionChangeProc(2, 7)) << "a defender and a midfielder";
  EXPECT_EQ(Slot(7), df_7);
  EXPECT_EQ(Slot(2), mf_2);
  EXPECT_TRUE(Pitch().PositionChangeProc(8, 7));
  EXPECT_EQ(Slot(7), df_8);
  EXPECT_EQ(Slot(8), df_7);
  EXPECT_EQ(df_8->GetFormationData(), Pitch().GetFormationData(false, 7));
}

TEST_F(SubstitutionTest, OutOfRangeSlotsChangeNothing) {
  const std::vector<Chara*> before = Pitch().GetPlayerAry();
  EXPECT_FALSE(Pitch().ExeMemberChange(11, 0, -1));
  EXPECT_FALSE(Pitch().ExeMemberChange(3, 3, -1)) << "only three on the bench";
  EXPECT_FALSE(Pitch().ExeMemberChange(-1, 0, -1));
  EXPECT_EQ(Pitch().GetPlayerAry(), before);
}

}  // namespace
}  // namespace LeagueGame2
