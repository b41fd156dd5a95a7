/*
 * Checks player changes on the pitch and their replay from a save record. The fixture starts a
 * match, and the tests reserve changes with AddMemberChangeReserve and carry them out with
 * MemberChangeProc, or call the swap methods directly. For a resume, CreateDictionary turns the
 * pitch into a record, ResumeFrom puts it into a start response with the same seed, and a second
 * RecordedGame loads it. The two games have their own Chara objects, so players are matched
 * between them by global man id and not by pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/common/CommonJson.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/save/LeagueSaveData.h"
#include "match/scene/save/MemberChangeRecord.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::RecordedGame;
using testing::StartResponse;

class SubstitutionTest : public charatest::CharaMasterFixture {
 protected:
  void SetUp() override {
    // The base setup has to come first, before the match is started from card records.
    CharaMasterFixture::SetUp();
    ASSERT_TRUE(_g.Start(StartResponse(5)));
  }
  LeaguePitch& Pitch() { return _g.game.GetPitch(); }
  // Gives whoever holds the slot at the time of the call. Tests take the pointer before a change
  // so that it keeps following the player after he has left the slot.
  Chara* Slot(int32_t i) { return Pitch().GetPlayerAry()[static_cast<size_t>(i)]; }
  // The same start resumed from `record`.
  static Dict ResumeFrom(const Dict& record) {
    // The seed must be the fixture's own, so that the resumed decks hold the same cards that the
    // record names.
    Dict response = StartResponse(5);
    testing::GameData(response).Set("play_data_str",
                                    CommonJson::ConvertObjectToJsonStr(Value(record)));
    return response;
  }
  RecordedGame _g{1};
};

// Reservations name the bench slot first and the field slot second.
TEST_F(SubstitutionTest, ReservedChangesAreMadeInOrderWithConsecutiveOrderNumbers) {
  Chara* off_6 = Slot(6);
  Chara* off_2 = Slot(2);
  // The bench follows the eleven starters in GetAllAry, so bench slot 1 is at index 12.
  Chara* bench_1 = Pitch().GetAllAry(false)[12].get();
  Chara* bench_0 = Pitch().GetAllAry(false)[11].get();
  // Numbering starts from the given value: the first change gets 5 and the second 6.
  Pitch().SetMemberChangeOrder(5);
  Pitch().AddMemberChangeReserve(1, 6);
  Pitch().AddMemberChangeReserve(0, 2);
  Pitch().MemberChangeProc();
  EXPECT_EQ(Slot(6), bench_1);
  EXPECT_EQ(Slot(2), bench_0);
  // The two players trade places, so the one going off takes over index 12 and keeps a note of
  // field slot 6, which he left.
  EXPECT_EQ(off_6->member_index(), 12);
  EXPECT_EQ(off_6->exchange_order(), 5);
  EXPECT_EQ(off_2->exchange_order(), 6);
  EXPECT_EQ(off_6->exchange_field(), 6);
  EXPECT_EQ(off_6->exchange_chara_man_id(), bench_1->GetGlobalManId());
  EXPECT_EQ(bench_1->GetPlayGame(), Chara::FIRST);
  EXPECT_EQ(Pitch().GetFindMemberChangeChainLastChara(off_6), bench_1);
  // Changes already made stay in the list and are only marked as exchanged.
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

  RecordedGame resumed(1);
  ASSERT_TRUE(resumed.Start(ResumeFrom(record)));
  LeaguePitch& pitch = resumed.game.GetPitch();
  ASSERT_TRUE(resumed.game.GetLoadSaveResult().is_loaded);
  // Bench slot 2 is index 11 + 2 = 13, and bench cards keep their order, so the man id is 100 +
  // 13.
  EXPECT_EQ(pitch.GetPlayerAry()[4]->GetManId(), 113) << "bench slot 2 carries card 13";
  const Chara* back_on_bench = pitch.GetFindPlayerChara_fromGlobalManId(off->GetGlobalManId());
  ASSERT_NE(back_on_bench, nullptr);
  EXPECT_TRUE(back_on_bench->IsBench());
  // Listed once in the fan list, with the team.
  const std::string fan = CreateFanList(pitch, resumed.game.GetLoadSaveResult().first_half_only);
  // The bar and the comma enclose the id, so it cannot match as part of a longer number.
  const std::string entry = "|" + std::to_string(off->GetManId()) + ",";
  EXPECT_EQ(fan.find(entry), fan.rfind(entry));
}

// The line-up half time sends: field slot k holds the player of member index 10 - k.
LeagueHalfTime2::MemberChangeRecord LineupOf(LeaguePitch& pitch) {
  // Describes the pitch as it stands now. Changes made on the pitch after this call are not in the
  // line-up.
  LeagueHalfTime2::MemberChangeRecord lineup;
  for (int32_t k = 0; k < 11; ++k) {
    lineup.GetFieldGlobalManIdAry()[static_cast<size_t>(k)] =
        pitch.GetPlayerAry()[static_cast<size_t>(10 - k)]->GetGlobalManId();
  }
  const auto& all = pitch.GetAllAry(false);
  // With 14 cards this fills bench nodes 0 to 2 from indexes 11 to 13.
  for (size_t b = 0; b + 11 < all.size(); ++b) {
    lineup.GetBenchNodeAry()[b].Init(static_cast<int32_t>(b), all[b + 11]->GetGlobalManId());
  }
  return lineup;
}

TEST_F(SubstitutionTest, TheHalfTimeLineUpIsReplayedOnResumeBeforeTheDialogsLog) {
  // In the record: bench slot 1 came on for member 6 in the first half (the dialog's log);
  // at half time bench slot 2 came on for member 4 instead and members 7 and 8 swapped.
  Chara* off = Slot(4);
  Chara* on = Pitch().GetAllAry(false)[13].get();
  const std::string df_7 = Slot(7)->GetGlobalManId();
  const std::string df_8 = Slot(8)->GetGlobalManId();
  const std::string mf_6 = Slot(6)->GetGlobalManId();
  // Taken before the first-half change below is made, so the line-up still has the old member 6.
  // That sets it against the dialog's log, and the resume has to choose between the two.
  LeagueHalfTime2::MemberChangeRecord lineup = LineupOf(Pitch());
  // Field slots count backwards: member 4 is field slot 6, and members 7 and 8 are field slots 3
  // and 2.
  lineup.GetFieldGlobalManIdAry()[10 - 4] = on->GetGlobalManId();
  std::swap(lineup.GetFieldGlobalManIdAry()[10 - 7], lineup.GetFieldGlobalManIdAry()[10 - 8]);
  // The incoming player's bench node names the one he replaces, which sends that player to bench
  // slot 2 on resume.
  lineup.GetBenchNodeAry()[2].SetChangeValue(0, off->GetGlobalManId());
  Pitch().AddMemberChangeReserve(1, 6);
  Pitch().MemberChangeProc();
  Dict record = CreateDictionary(Pitch(), 0, 0, true, true, false, nullptr);
  // Set after CreateDictionary, so the record carries both the log of the dialog and the half-time
  // line-up.
  record.Set("member_change_data", Value(lineup.CreateMetaObj()));

  RecordedGame resumed(1);
  ASSERT_TRUE(resumed.Start(ResumeFrom(record)));
  const LoadSaveResult& loaded = resumed.game.GetLoadSaveResult();
  ASSERT_TRUE(loaded.is_loaded) << loaded.error;
  EXPECT_EQ(loaded.lineup_error, "");
  LeaguePitch& pitch = resumed.game.GetPitch();
  const auto slot_of = [&](const std::string& id) {
    return pitch.GetFindPlayerChara_fromGlobalManId(id)->member_index();
  };
  EXPECT_EQ(slot_of(on->GetGlobalManId()), 4);
  EXPECT_EQ(slot_of(off->GetGlobalManId()), 13) << "to bench slot 2";
  EXPECT_EQ(pitch.GetFindPlayerChara_fromGlobalManId(off->GetGlobalManId())->exchange_order(), 0);
  EXPECT_EQ(slot_of(df_7), 8);
  EXPECT_EQ(slot_of(df_8), 7);
  EXPECT_EQ(pitch.GetFindPlayerChara_fromGlobalManId(df_7)->GetFormationData(),
            pitch.GetFormationData(false, 8))
      << "a moved player plays his new slot";
  // Had the log been replayed as well, this player would be on the bench and bench slot 1 in his
  // place.
  EXPECT_EQ(slot_of(mf_6), 6) << "the log's change is not replayed";
  EXPECT_EQ(pitch.GetPlayerAry()[4]->GetGlobalManId(), on->GetGlobalManId());
}

TEST_F(SubstitutionTest, AHalfTimeLineUpThatDoesNotFitIsSaidAndTheRestOfTheRecordHolds) {
  struct Case {
    const char* what;
    // Spoils the line-up and stores it in the record itself, as the first case puts a text there
    // with no line-up at all.
    std::function<void(LeagueHalfTime2::MemberChangeRecord&, Dict&)> spoil;
    const char* error_part;
  };
  const std::string stranger = "nobody";
  const std::vector<Case> cases = {
      {"not a record", [](auto&, Dict& r) { r.Set("member_change_data", "AJ[]"); }, "not a record"},
      {"ten field slots",
       [](auto& l, Dict& r) {
         l.GetFieldGlobalManIdAry().pop_back();
         r.Set("member_change_data", Value(l.CreateMetaObj()));
       },
       "names 10 field players"},
      {"a stranger in a field slot",
       [&](auto& l, Dict& r) {
         l.GetFieldGlobalManIdAry()[3] = stranger;
         r.Set("member_change_data", Value(l.CreateMetaObj()));
       },
       "\"nobody\" is not on the pitch"},
      {"a change for a stranger",
       [&](auto& l, Dict& r) {
         l.GetBenchNodeAry()[0].SetChangeValue(0, stranger);
         r.Set("member_change_data", Value(l.CreateMetaObj()));
       },
       "does not resolve"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeagueHalfTime2::MemberChangeRecord lineup = LineupOf(Pitch());
    Dict record = CreateDictionary(Pitch(), 4, 0, true, true, false, nullptr);
    c.spoil(lineup, record);
    RecordedGame resumed(1);
    ASSERT_TRUE(resumed.Start(ResumeFrom(record)));
    const LoadSaveResult& loaded = resumed.game.GetLoadSaveResult();
    // A bad line-up is reported in lineup_error alone and does not make the load fail.
    EXPECT_TRUE(loaded.is_loaded) << loaded.error;
    EXPECT_NE(loaded.lineup_error.find(c.error_part), std::string::npos) << loaded.lineup_error;
    // The turn count given to CreateDictionary above comes back, so the rest of the record was
    // used.
    EXPECT_EQ(resumed.game.GetPitch().GetTurnCnt(), 4);
    // No part of a refused line-up may be applied, so all eleven slots match the fixture's
    // untouched pitch.
    for (int32_t i = 0; i < 11; ++i) {
      EXPECT_EQ(resumed.game.GetPitch().GetPlayerAry()[static_cast<size_t>(i)]->GetGlobalManId(),
                Slot(i)->GetGlobalManId());
    }
  }
}

TEST_F(SubstitutionTest, AnUnresolvedReservationIsSkippedAndStaysReserved) {
  Chara* bench_0 = Pitch().GetAllAry(false)[11].get();
  Pitch().AddMemberChangeReserve(7, 3);  // only three on the bench
  Pitch().AddMemberChangeReserve(0, 5);
  Pitch().MemberChangeProc();
  const std::vector<MemberChangeData>& reserve = Pitch().GetMemberChangeReserve();
  ASSERT_EQ(reserve.size(), 2u);
  // The first reservation finds no player and waits, without holding up the second.
  EXPECT_EQ(reserve[0]._state, MemberChangeData::STATE::RESERVE);
  EXPECT_EQ(reserve[1]._state, MemberChangeData::STATE::EXCHANGE);
  EXPECT_EQ(Slot(5), bench_0);
  EXPECT_TRUE(Pitch().IsMemberChangeData());
}

TEST_F(SubstitutionTest, PositionSwapsOnlyWithinAPosition) {
  Chara* df_7 = Slot(7);
  Chara* df_8 = Slot(8);
  Chara* mf_2 = Slot(2);
  // The refused swap must leave both players where they were, as the next two checks show.
  EXPECT_FALSE(Pitch().PositionChangeProc(2, 7)) << "a defender and a midfielder";
  EXPECT_EQ(Slot(7), df_7);
  EXPECT_EQ(Slot(2), mf_2);
  EXPECT_TRUE(Pitch().PositionChangeProc(8, 7));
  EXPECT_EQ(Slot(7), df_8);
  EXPECT_EQ(Slot(8), df_7);
  // The formation data belongs to the slot, so a player who moves takes on that of his new one.
  EXPECT_EQ(df_8->GetFormationData(), Pitch().GetFormationData(false, 7));
}

TEST_F(SubstitutionTest, OutOfRangeSlotsChangeNothing) {
  // A copy of the list, so that the last check compares contents from before the calls.
  const std::vector<Chara*> before = Pitch().GetPlayerAry();
  // The field slot comes first here, the reverse of AddMemberChangeReserve. Field slots run from 0
  // to 10 and, with 14 cards, bench slots from 0 to 2, so 11 and 3 are each one past the end.
  EXPECT_FALSE(Pitch().ExeMemberChange(11, 0, -1));
  EXPECT_FALSE(Pitch().ExeMemberChange(3, 3, -1)) << "only three on the bench";
  EXPECT_FALSE(Pitch().ExeMemberChange(-1, 0, -1));
  EXPECT_EQ(Pitch().GetPlayerAry(), before);
}

}  // namespace
}  // namespace LeagueGame2
