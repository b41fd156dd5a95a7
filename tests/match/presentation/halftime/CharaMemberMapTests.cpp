// The half-time formation map: slots from the saved match, the swap and detail rules, the
// substitution limit, undo and reset, and a stamina reload that keeps this visit's entrants.
#include <gtest/gtest.h>

#include "display/text/TextUnit.h"
#include "tests/match/presentation/halftime/HalfTimeMapFixture.h"

namespace LeagueHalfTime2::testing {
namespace {

using Status = CharaHT::CHANGE_STATUS;

TEST_F(HalfTimeMapTest, SlotsFollowTheFormationAndTheSavedMatch) {
  // The first half: 11 came on for 3.
  charas[3]->SetExchange(0, 3, 0, Id(11), "30", 50);
  // The exchange is written before Load because the saved match is built from the players' records
  // at that moment; a later change would not reach the map.
  Load();
  EXPECT_EQ(Shown(3), Id(11));
  EXPECT_EQ(Slot(3).GetCharaHT()->GetChangeStatus(), Status::B_TO_F);
  EXPECT_FALSE(Entrant(3)) << "a first-half entrant carries no mark of this visit";
  EXPECT_EQ(Shown(11), Id(3));
  EXPECT_TRUE(Held(11)) << "a player sent off sits on the bench with the normal hold";
  for (int32_t i : {0, 4, 10, 12, 14}) EXPECT_EQ(Shown(i), Id(i));
  // A visit starts with three changes, and the one made in the first half counts against them: 3 -
  // 1 = 2.
  EXPECT_EQ(map->GetMemberChangeLimitNum(), 2);
  EXPECT_EQ(
      scene->Find("Canvas/scale/CharaMemberMap/rest/_dyText_rest")->GetComponent<TextUnit>()->_text,
      "2");
  // Field slots stand where the formation row puts them (times 100 under the scaled base);
  // bench slots 80 apart.
  EXPECT_FLOAT_EQ(Slot(2).gameObject()->localPosition().x, -200.0f);
  // Slot indexes count from 0 and the row's keys from 1, so slot 10 reads pos11_y: -1.95 * 100 =
  // -195. In the same way slot 2 reads pos3_x, -2.0.
  EXPECT_FLOAT_EQ(Slot(10).gameObject()->localPosition().y, -195.0f);
  // The bench starts at slot 11, so slot 13 is two steps down: 2 * -80 = -160.
  EXPECT_FLOAT_EQ(Slot(13).gameObject()->localPosition().y, -160.0f);
  // The row names slot 10 "position10" and the map answers one less, 9. A bench slot has no place
  // in the formation and gives -1.
  EXPECT_EQ(map->GetFormationPosition(Slot(10)), 9);
  EXPECT_EQ(map->GetFormationPosition(Slot(12)), -1);
  EXPECT_FALSE(root.undo_shown);
}

TEST_F(HalfTimeMapTest, ABenchPlayerComesOnWithTheEntrantMark) {
  Load();
  Tap(12);
  EXPECT_EQ(map->GetSelectCharaObj(), &Slot(12));
  // Only field players who did not come on are partners of a bench player.
  EXPECT_TRUE(Held(13));
  EXPECT_FALSE(Held(5));
  // The second tap completes the swap. Both slots exchange players, each player gets the status of
  // his direction, and the one who left is held on the bench at once.
  Tap(5);
  EXPECT_EQ(Shown(5), Id(12));
  EXPECT_TRUE(Entrant(5));
  EXPECT_EQ(Slot(5).GetCharaHT()->GetChangeStatus(), Status::B_TO_F);
  EXPECT_EQ(Shown(12), Id(5));
  EXPECT_EQ(Slot(12).GetCharaHT()->GetChangeStatus(), Status::F_TO_B);
  EXPECT_TRUE(Held(12));
  EXPECT_EQ(map->GetSelectCharaObj(), nullptr);
  EXPECT_TRUE(root.undo_shown);
  EXPECT_EQ(map->GetMemberChangeLimitNum(), 2);
  // The data made for sending is taken from the slots as they stand now, so field entry 5 already
  // names the player who came on.
  EXPECT_EQ(map->CreateMemberChangeData().GetFieldGlobalManIdAry()[5], Id(12));
}

TEST_F(HalfTimeMapTest, SwapRules) {
  struct Case {
    const char* name;
    bool field_swap;
    std::vector<int32_t> taps;
    // Who stands in slots 1 and 2 afterwards, and the selected slot (-1 none).
    std::string slot1, slot2;
    int32_t selected;
  };
  const Case cases[] = {
      {"field pair without permission moves the selection", false, {1, 2}, Id(1), Id(2), 2},
      {"field pair with permission swaps", true, {1, 2}, Id(2), Id(1), -1},
      {"the selected slot again clears the selection", true, {1, 1}, Id(1), Id(2), -1},
      // A bench player's only partners are field players: the other bench slots are held.
      {"a second bench slot is held", true, {13, 14}, Id(1), Id(2), 13},
      {"bench to field", false, {13, 2}, Id(1), Id(13), -1},
      {"field to bench", false, {1, 14}, Id(14), Id(2), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root.field_swap = c.field_swap;
    // All cases share one map, so each starts from a fresh load and reset. These calls must also
    // drop the selection: the first case leaves slot 2 selected, and the second case's tap on 1
    // would otherwise swap at once.
    Load();
    map->ResetChangeData();
    map->SetSelectMode_Change(true);
    for (int32_t tap : c.taps) Tap(tap);
    EXPECT_EQ(Shown(1), c.slot1);
    EXPECT_EQ(Shown(2), c.slot2);
    EXPECT_EQ(map->GetSelectCharaObj(), c.selected < 0 ? nullptr : &Slot(c.selected));
  }
}

TEST_F(HalfTimeMapTest, AnEntrantMayChangePlacesButNeverGoesBackToTheBench) {
  root.field_swap = true;
  Load();
  Tap(12);
  Tap(5);  // 12 comes on in slot 5
  Tap(5);
  EXPECT_TRUE(Held(13)) << "an entrant has no bench partner";
  // A tap on a held slot is ignored: nobody moves and the entrant in slot 5 stays selected, so the
  // next tap on 7 still has its first partner.
  Tap(13);
  EXPECT_EQ(Shown(13), Id(13));
  EXPECT_EQ(map->GetSelectCharaObj(), &Slot(5));
  Tap(7);
  EXPECT_EQ(Shown(7), Id(12));
  EXPECT_EQ(Shown(5), Id(7));
  // The mark belongs to the player and not to the slot, so it moves with him from 5 to 7, and the
  // limits on him move too.
  EXPECT_TRUE(Entrant(7));
  // Nor may a bench player replace him.
  Tap(13);
  EXPECT_TRUE(Held(7));
  Tap(7);
  EXPECT_EQ(Shown(7), Id(12));
}

TEST_F(HalfTimeMapTest, AFirstHalfEntrantCanBeReplacedAtHalfTime) {
  charas[3]->SetExchange(0, 3, 0, Id(11), "30", 50);
  Load();
  Tap(12);
  Tap(3);
  EXPECT_EQ(Shown(3), Id(12));
  // It is 11 who goes to the bench, not 3: the player replaced is whoever stands in the slot now.
  // The count falls from 2 to 1, since the first-half change was already used.
  EXPECT_EQ(Shown(12), Id(11));
  EXPECT_EQ(Slot(12).GetCharaHT()->GetChangeStatus(), Status::F_TO_B);
  EXPECT_EQ(map->GetMemberChangeLimitNum(), 1);
}

TEST_F(HalfTimeMapTest, AfterThreeChangesTheBenchIsHeldInSwapModeOnly) {
  Load();
  for (int32_t b : {11, 12, 13}) {
    Tap(b);
    // The pairs are 11 with 0, 12 with 1 and 13 with 2, which uses up all three changes.
    Tap(b - 11);
  }
  EXPECT_EQ(map->GetMemberChangeLimitNum(), 0);
  // Slot 14 took no part in a change and is held as well, because no change is left for him.
  for (int32_t b = 11; b < 15; ++b) EXPECT_TRUE(Held(b)) << b;
  Tap(14);
  EXPECT_EQ(map->GetSelectCharaObj(), nullptr);
  // Outside swap mode a tap only picks a player to look at, so the hold does not stop it.
  map->SetSelectMode_Change(false);
  Tap(14);
  EXPECT_EQ(map->GetSelectCharaObj(), &Slot(14));
  Tap(14);
  EXPECT_EQ(map->GetSelectCharaObj(), nullptr) << "the same player again clears it";
}

TEST_F(HalfTimeMapTest, UndoSwitchesBetweenTheLastTwoStatesAndResetGoesBackToTheStart) {
  Load();
  Tap(12);
  Tap(5);
  // Restoring exchanges the current line-up with the undo copy instead of discarding it, so a
  // second call brings the change back.
  map->RestorMemberChangeData();
  EXPECT_EQ(Shown(5), Id(5));
  EXPECT_EQ(Shown(12), Id(12));
  EXPECT_TRUE(root.undo_shown) << "the undo copy now holds the change";
  map->RestorMemberChangeData();
  EXPECT_EQ(Shown(5), Id(12));
  EXPECT_TRUE(Entrant(5)) << "the entrant's mark comes back with the change";
  Tap(13);
  EXPECT_TRUE(Held(5)) << "and with it his limits";

  Tap(13);
  Tap(1);
  // Reset returns to the line-up as loaded, whatever undo holds: the entrant's mark goes, the undo
  // button is hidden and the change is given back, so the limit is 3 again.
  map->ResetChangeData();
  EXPECT_EQ(Shown(1), Id(1));
  EXPECT_EQ(Shown(5), Id(5));
  EXPECT_FALSE(Entrant(5));
  EXPECT_FALSE(root.undo_shown);
  EXPECT_EQ(map->GetMemberChangeLimitNum(), 3);
}

TEST_F(HalfTimeMapTest, AStaminaReloadKeepsTheEntrantsOfThisVisit) {
  Load();
  Tap(12);
  Tap(5);
  // The server's records after the recovery: everyone at 90.
  for (auto& chara : charas) chara->SetStamina(90);
  ASSERT_TRUE(map->UpdateChara_fromLeagueGameDataPlayerAry(PlayData()));
  map->ReloadMemberChangeData();
  map->UpdateUI();
  EXPECT_EQ(Shown(5), Id(12));
  EXPECT_EQ(Slot(5).GetCharaHT()->GetStamina(), 90);
  EXPECT_EQ(Slot(12).GetCharaHT()->GetStamina(), 90);
  EXPECT_TRUE(Entrant(5));
  EXPECT_TRUE(Held(12));
  Tap(13);
  EXPECT_TRUE(Held(5)) << "a bench player still cannot replace the entrant";
  EXPECT_TRUE(root.undo_shown) << "the undo copy stays";
}

TEST_F(HalfTimeMapTest, ASavedLineUpWithAnEmptyBenchNodeHidesItsSlot) {
  Load();
  MemberChangeData lineup = map->CreateMemberChangeData();
  // Bench nodes count from 0 and the bench begins at slot 11, so node 3 is slot 14.
  lineup.GetBenchNodeAry()[3].Init(3, "");
  const Dict saved = lineup.CreateMetaObj();
  ASSERT_TRUE(map->SetData_fromLeagueGameDataPlayerAry(PlayData(&saved)));
  map->UpdateUI();
  EXPECT_TRUE(Slot(14).IsEmpty());
  EXPECT_FALSE(Slot(14).gameObject()->activeSelf());
  EXPECT_TRUE(Slot(13).gameObject()->activeSelf());
}

TEST_F(HalfTimeMapTest, ASavedMatchWithoutPlayersIsRefused) {
  EXPECT_FALSE(map->SetData_fromLeagueGameDataPlayerAry(Dict{{"score_1p", "1"}}));
  // Unknown players are left out; the rest stand.
  Dict play = PlayData();
  // The copy is a complete record with an id that none of the root's cards has, so the lookup of
  // the card is the one thing that fails.
  Dict stranger = charas[0]->CreateDictionary();
  stranger.Set("global_man_id", "9-999");
  play["player_ary"].TryGetDict()->Set("99", Value(stranger));
  ASSERT_TRUE(map->SetData_fromLeagueGameDataPlayerAry(play));
  EXPECT_EQ(map->GetFindCharaHT("9-999"), nullptr);
  EXPECT_EQ(Shown(0), Id(0));
}

TEST_F(HalfTimeMapTest, BonusTotalsCountTheFieldPlayersOnly) {
  // Players 0 and 3 are on the field, giving 5 + 12 = 17; the 40 of player 13 waits on the bench.
  // When he replaces 1, who has no bonus, the total becomes 17 + 40 = 57.
  root.event_bonus = {{Id(0), 5}, {Id(3), 12}, {Id(13), 40}};
  Load();
  EXPECT_EQ(map->GetEventBonusPointTotal(), 17);
  auto* point = scene->Find("Canvas/scale/CharaMemberMap/PointUpTotal/_dyText_point");
  EXPECT_EQ(point->GetComponent<TextUnit>()->_text, "+17%");
  Tap(13);
  Tap(1);
  EXPECT_EQ(map->GetEventBonusPointTotal(), 57);
}

}  // namespace
}  // namespace LeagueHalfTime2::testing
