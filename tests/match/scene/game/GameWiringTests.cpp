// The match manager's own pieces wired into the match: the game speed that changes only
// between events, the action points and bonus cards from the start response, the combo the
// events and the turn loop reach through the pitch, and draws that none of it changes.

#include <gtest/gtest.h>

#include <string>

#include "match/scene/LeaguePitch.h"
#include "match/sim/Def.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

using testing::RecordedGame;
using testing::StartResponse;

constexpr int32_t SEED = 2;

// Inherits the card masters, so each test can start a match whose deck refers to known cards.
class GameWiringTest : public charatest::CharaMasterFixture {
 protected:
  // Plays one half in a fresh game and returns its text log. The constructor argument is the same
  // on each call, so two logs can differ only through the response. A missing log gives an empty
  // string, which the caller has to rule out first, or two empty logs would compare as equal.
  static std::string FirstHalfLog(const Dict& response) {
    RecordedGame g(7);
    EXPECT_TRUE(g.Start(response));
    g.PlayHalf();
    return g.log ? g.log->GetText() : std::string();
  }
};

TEST_F(GameWiringTest, ActionPointsCommentsAndTheirFaultsLeaveTheDrawsAsTheyWere) {
  const std::string plain = FirstHalfLog(StartResponse(SEED));
  ASSERT_FALSE(plain.empty());
  struct Case {
    const char* name;
    Dict extra;
  };
  // Each case is laid over the base response. Between them they switch the points on in two game
  // modes, give text where numbers are expected, and add a comment row. A draw spent on any of
  // these would shift the later ones and change the log.
  const Case cases[] = {
      {"lune action points",
       Dict{{"is_action_point", 1}, {"action_point_rate", 1.5}, {"league_game_mode", 1}}},
      {"arche action points", Dict{{"is_action_point", 1}, {"league_game_mode", 2}}},
      {"unreadable keys",
       Dict{{"is_action_point", "on"},
            {"action_point_rate", "fast"},
            {"action_point_bonus_chara_data_ary", Value(Dict{{"0", "not\tnumbers"}})}}},
      {"comment rows",
       Dict{{"game_comment_data", Value(Dict{{"0", Value(Dict{{"type_id", 0},
                                                              {"chara_id", 3001},
                                                              {"target_chara_id", -1},
                                                              {"my_comment", "Mine!"},
                                                              {"target_comment", "No!"},
                                                              {"demo_id", "cmt_0"}})}})}}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that the keys of one case don't carry over into the next.
    Dict response = StartResponse(SEED);
    for (const auto& [key, value] : c.extra) response.Set(key, value);
    EXPECT_EQ(FirstHalfLog(response), plain) << c.name;
  }
}

TEST_F(GameWiringTest, ARequestedSpeedTakesEffectAtTheNextEventOnly) {
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(StartResponse(SEED)));
  LeaguePitch& pitch = g.game.GetPitch();
  LeagueGameSpeed& speed = g.game.GetParts().GetGameSpeed();
  EXPECT_FLOAT_EQ(pitch.GetGameSpeedRate(), Def::GAME_SPEED);
  ASSERT_TRUE(speed.PressSwitch());
  EXPECT_FALSE(speed.PressSwitch()) << "a second press while the change is pending";
  EXPECT_FLOAT_EQ(pitch.GetGameSpeedRate(), Def::GAME_SPEED) << "no event has started yet";
  // The first step starts an event, and that is where the pending speed is taken over and the
  // pending mark cleared.
  g.game.Step();
  EXPECT_FLOAT_EQ(pitch.GetGameSpeedRate(), Def::GAME_SPEED_HI);
  EXPECT_FALSE(speed.IsGameSpeedChanging());
}

TEST_F(GameWiringTest, TheLocalHighSpeedSettingStartsThePitchFast) {
  // The setting goes in at construction and holds right after the start-up: unlike a pressed
  // switch, it needs no step before the pitch runs fast.
  LeagueGame2 game({}, 7, 77, LeagueGame2Settings{.is_hi_speed_mode = true});
  ASSERT_TRUE(game.Startup(StartResponse(SEED), false));
  EXPECT_FLOAT_EQ(game.GetPitch().GetGameSpeedRate(), Def::GAME_SPEED_HI);
}

TEST_F(GameWiringTest, TheStartResponseSetsTheActionPointsAndMarksTheBonusCards) {
  // A first start with the same seed shows which card the deck holds, so that the bonus record
  // below can name a card the second game has too.
  RecordedGame probe(7);
  ASSERT_TRUE(probe.Start(StartResponse(SEED)));
  const StdChara::CharaDataEx& card = *probe.game.GetStartData()._my_deck.front();
  // A record is four numbers parted by tabs; the last three are the card's character id, pose and
  // costume.
  const std::string bonus = "9\t" + std::to_string(card._chara_id) + "\t" +
                            std::to_string(card._pose) + "\t" + std::to_string(card._costume);

  Dict response = StartResponse(SEED);
  response.Set("is_action_point", 1);
  // Sent as text here and as a number in the draws test above.
  response.Set("action_point_rate", "1.5");
  response.Set("league_game_mode", 1);
  // Record "b" has only two of the four fields and is dropped. Record "c" has all four and is
  // kept, although its -7 is not the deck card's id, so the list ends up with two entries.
  response.Set("action_point_bonus_chara_data_ary",
               Value(Dict{{"a", bonus}, {"b", "1\t2"}, {"c", "0\t-7\t0\t0"}}));
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(response));
  ActionPointObj& points = g.game.GetParts().GetActionPointObj();
  EXPECT_TRUE(points.IsEnable());
  ASSERT_EQ(g.game.GetParts().GetActionPointBonusCharaDataList().size(), 2u)
      << "the record that does not read is left out";
  // Every user's player with that card, bench included, carries the bonus; no opponent does.
  for (const auto& c : g.game.GetPitch().GetAllAry(false)) {
    EXPECT_NE(c->GetActionPointBonusCharaData(), nullptr) << c->GetName();
  }
  for (const auto& c : g.game.GetPitch().GetAllAry(true)) {
    EXPECT_EQ(c->GetActionPointBonusCharaData(), nullptr) << c->GetName();
  }
  // With the rate of 1.5, 10 points are booked as 10 * 1.5 = 15.
  points.AddActionPoint(10);
  EXPECT_EQ(points.GetActionPointTotal(), 15) << "rate 1.5 from the response";
  // The events and the turn loop reach the same counter through the pitch.
  EXPECT_EQ(g.game.GetPitch().GetActionCombo(), &points);
}

TEST_F(GameWiringTest, AKickOffAndTheSecondHalfPlayedOnEndTheCombo) {
  Dict response = StartResponse(SEED);
  response.Set("league_game_mode", 1);
  RecordedGame g(7);
  ASSERT_TRUE(g.Start(response));
  ActionPointObj& points = g.game.GetParts().GetActionPointObj();
  // Set by hand to a value other than 0, so that the reset at the kick-off can be seen.
  points.SetActionComboCnt(4);
  g.game.Step();
  EXPECT_EQ(points.GetActionComboCnt(), 0) << "the kick-off";
  g.PlayHalf();
  // Set again because the half just played may have left the combo at any value, 0 included.
  points.SetActionComboCnt(3);
  g.game.Restart_SecondHalfGame();
  EXPECT_EQ(points.GetActionComboCnt(), 0) << "the second half played on in place";
}

}  // namespace
}  // namespace LeagueGame2
