/*
 * Checks how a start response becomes a playable match or is turned away. The fixture tests hand a
 * whole StartResponse to RecordedGame, whose hooks catch requests, scene changes and error ids, so
 * a refused start shows up as an error id and a skipped match as a request and a scene. The plain
 * tests call ReadLeagueStartData on small hand-made Dicts and look at the data it read or at its
 * error text. Changes to a response have to be made before it is handed to Start or to the reader.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "match/scene/progress/LeagueProgressForms.h"
#include "match/scene/start/LeagueStartData.h"
#include "match/scene/start/StdLeague.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

using testing::GameData;
using testing::RecordedGame;
using testing::StartResponse;

class StartupTest : public charatest::CharaMasterFixture {};

// The decks are numbered from 0 in the response, and the first eleven cards are laid into the
// slots backwards.
TEST_F(StartupTest, SlotOrderReversesTheStartersAndIdsFollowTheList) {
  RecordedGame g(1);
  ASSERT_TRUE(g.Start(StartResponse(7)));
  const auto& mine = g.game.GetPitch().GetAllAry(false);
  ASSERT_EQ(mine.size(), 14u);
  for (int i = 0; i < 14; ++i) {
    // Slot 0 gets card 10, slot 3 card 7 and slot 10 card 0, while the bench slots 11 to 13 keep
    // their own number. Slot 3 therefore has man id 107 and league id 7.
    const int card = i <= 10 ? 10 - i : i;
    EXPECT_EQ(mine[static_cast<size_t>(i)]->GetManId(), 100 + card) << i;
    EXPECT_EQ(mine[static_cast<size_t>(i)]->GetLgManId(), card) << i;
  }
  // The opponent's ids go on after the user's 14 cards; its keeper carries the 11th card.
  const auto& theirs = g.game.GetPitch().GetAllAry(true);
  // The opponent's starters are reversed too: slot 0 holds card 10, giving 14 + 10 = 24, and slot
  // 10 holds card 0, giving 14.
  EXPECT_EQ(theirs[0]->GetLgManId(), 14 + 10);
  EXPECT_EQ(theirs[10]->GetLgManId(), 14);
  EXPECT_EQ(League::StdLeague::GetLeagueKeyId(), 4321);
  EXPECT_TRUE(g.game.GetPitch().IsAtkRight());
  // The response gives the stamina rate in percent, so 100 becomes 1.0.
  EXPECT_FLOAT_EQ(g.game.GetPitch().GetStaminaRate(false), 1.0f);
}

TEST_F(StartupTest, MalformedResponsesShowTheErrorPanelInsteadOfLoading) {
  // Each change spoils one value of an otherwise good response, so a refusal can only come from
  // that value. "1e3" is refused although it could be read as a number, and the short deck has a
  // gap at key "3" with the later keys still there.
  const std::vector<std::pair<std::string, std::function<void(Dict&)>>> cases = {
      {"ai level text", [](Dict& r) { r.Set("league_ai_lv", "high"); }},
      {"play mode out of range", [](Dict& r) { r.Set("game_play_mode", 9); }},
      {"seed not a number", [](Dict& r) { r.Set("league_rand_seed", "1e3"); }},
      {"deck of texts", [](Dict& r) { r.Set("my_deck_chara_data_ex_meta_ary", "x"); }},
      {"card not a record",
       [](Dict& r) { r["tgt_deck_chara_data_ex_meta_ary"].TryGetDict()->Set("0", 5); }},
      {"short deck",
       [](Dict& r) { r["tgt_deck_chara_data_ex_meta_ary"].TryGetDict()->Erase("3"); }},
      {"no formation", [](Dict& r) { r.Erase("target_formation_data"); }},
      {"state text", [](Dict& r) { GameData(r).Set("state", "second"); }},
      {"union id text",
       [](Dict& r) {
         r.Set("league_union_data", Value(Dict{{"legue_type", 0}, {"id", "x"}}));
       }},
  };
  for (const auto& [name, change] : cases) {
    // Built anew for each case so that the damage does not add up.
    Dict response = StartResponse(3);
    change(response);
    RecordedGame g(1);
    EXPECT_FALSE(g.Start(response)) << name;
    EXPECT_FALSE(g.game.IsSetup()) << name;
    // The panel must be asked for exactly once, with the start error id.
    EXPECT_EQ(g.error_ids, std::vector<int32_t>{LeagueGame2::START_ERROR_ID}) << name;
    EXPECT_TRUE(g.scenes.empty()) << name;
  }
}

TEST_F(StartupTest, SkipModeGoesStraightToTheResultWithTheEmptyRequest) {
  Dict response = StartResponse(3);
  GameData(response).Set("play_mode", 2);
  // The same kind of text in place of the deck refuses a normal start in the test above, so
  // getting through here shows that skip mode does not reach the deck.
  response.Set("my_deck_chara_data_ex_meta_ary", "never read");
  RecordedGame g(1);
  // False means only that there is no match to play. The empty error_ids below tells this case
  // from a refused start.
  EXPECT_FALSE(g.Start(response));
  EXPECT_EQ(g.scenes, std::vector<std::string>{LeagueGame2::SCENE_RESULT});
  ASSERT_EQ(g.posted.size(), 1u);
  EXPECT_EQ(g.posted[0].path, LeagueRequestPath::RESULT);
  EXPECT_TRUE(g.posted[0].fields.empty());
  EXPECT_TRUE(g.error_ids.empty());
}

TEST(LeagueStartDataTest, TolerantKeysDefaultsAndHalves) {
  Dict r;
  // The same unreadable text is false for this key and true for the next one, and neither makes
  // the reader refuse the answer.
  r.Set("is_v5120_league_def_uniform", "abc");
  r.Set("enable_normal_ai_ver2", "abc");
  r.Set("stamina_rate_1p", 85);
  // A null event id counts as none and reads as -1.
  r.Set("league_union_data", Value(Dict{{"legue_type", 0}, {"event_id", nullptr}}));
  LeagueStartRead read = ReadLeagueStartData(r, true);
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_FALSE(read.data->_is_v5120_league_def_uniform);
  EXPECT_TRUE(read.data->_enable_normal_ai_ver2);
  EXPECT_FLOAT_EQ(read.data->_stamina_rate_1p, 0.85f);
  EXPECT_EQ(read.data->GetLeagueEventId(), -1);
  // Without the started-match record: first half, attacking left, opponent colour 0.
  EXPECT_FALSE(read.data->_is_second_half);
  EXPECT_FALSE(read.data->_is_atk_right);
  EXPECT_EQ(read.data->GetEnemyUniformColorType(4), 0);

  r.Set("game_play_mode", 1);
  // State 3 is the second half, unlike the state 1 that StartResponse sends.
  r.Set("league_game_data", Value(Dict{{"state", 3}, {"target_uniform_color_type", 4}}));
  read = ReadLeagueStartData(r, true);
  ASSERT_TRUE(read.data);
  EXPECT_EQ(read.data->_game_play_mode, 0) << "the tutorial plays manually";
  EXPECT_TRUE(read.data->_is_second_half);
  EXPECT_FALSE(read.data->_is_atk_right);
  // The opponent wears colour 4. Asked with 4 the two would clash, so 6 comes back; asked with 1
  // there is no clash and 4 stays.
  EXPECT_EQ(read.data->GetEnemyUniformColorType(4), 6);
  EXPECT_EQ(read.data->GetEnemyUniformColorType(1), 4);
}

// Team names of any length: the match shows at most kMaxShownTextBytes of one (cut between
// characters) and logs the refusal of the rest, so a huge name cannot slow the match down.
TEST(LeagueStartRead, TeamNamesAreCutToWhatTheMatchShows) {
  testsupport::Harness h;
  const std::string japanese = "\xE3\x83\x81\xE3\x83\xBC\xE3\x83\xA0";  // 3 characters, 9 bytes
  struct Case {
    const char* what;
    std::string name;
    std::string shown;
    bool refused;
  };
  // A name of exactly the cap must pass whole and without an error, which pins the limit as
  // inclusive.
  const std::string at_cap(kMaxShownTextBytes, 'a');
  // One byte first, so the cap falls inside a character.
  std::string characters = "a";
  while (characters.size() <= kMaxShownTextBytes) characters += japanese;
  // The last expected text is the single byte plus as many whole 3-byte characters as fit. With a
  // cap of 12 that would be 1 + 11 / 3 * 3 = 10 bytes, as integer division drops the character
  // that is cut.
  const Case cases[] = {
      {"short", "Owners", "Owners", false},
      {"exactly the cap", at_cap, at_cap, false},
      {"8 MiB", std::string(8u << 20, 'x'), std::string(kMaxShownTextBytes, 'x'), true},
      {"cut inside a character", characters,
       characters.substr(0, 1 + (kMaxShownTextBytes - 1) / 3 * 3), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The harness gathers errors across cases, and the count at the end of the loop is for one
    // case only.
    h.ClearErrors();
    Dict r;
    r.Set("team_name", c.name);
    r.Set("league_game_data", Value(Dict{{"state", 1}, {"target_team_name", c.name}}));
    const LeagueStartRead read = ReadLeagueStartData(r, false);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_EQ(read.data->GetMyTeamName(), c.shown);
    EXPECT_EQ(read.data->GetTargetTeamName(), c.shown);
    // The same name is given to both teams, so a refused one is logged twice.
    EXPECT_EQ(h.errors().size(), c.refused ? 2u : 0u);
  }
}

// Every other text of the answer is data (ids, times, rewards, cards, the saved match): one
// past its bound refuses the answer with an error naming it, so no answer of megabytes plays.
TEST(LeagueStartRead, AnswerTextsPastTheirBoundRefuseTheAnswer) {
  struct Case {
    const char* what;
    Dict answer;
    const char* named;  // null: the answer reads
  };
  // 16,385 characters are too many for an ordinary text, while play_data_str takes the 524,288 of
  // play_data and is refused at 1,048,577.
  const std::string long_text(16 * 1024 + 1, '1');
  const std::string play_data(512 * 1024, ' ');
  // Nested values are named by their path, with slashes between the keys, so the error tells which
  // record the text was in.
  const Case cases[] = {
      {"league id", Dict{{"league_man_id", Value(long_text)}}, "league_man_id"},
      {"music", Dict{{"bgm_name", Value(long_text)}}, "bgm_name"},
      {"a reward of the game record",
       Dict{{"league_game_data", Value(Dict{{"reward_manual", Value(long_text)}})}},
       "league_game_data/reward_manual"},
      {"a card record",
       Dict{{"my_deck_chara_data_ex_meta_ary", Value(Dict{{"0", Value(Dict{{"n", long_text}})}})}},
       "my_deck_chara_data_ex_meta_ary/0/n"},
      {"a part the reader leaves to others", Dict{{"start_adv_id", Value(long_text)}},
       "start_adv_id"},
      {"a saved match within its own bound",
       Dict{{"league_game_data", Value(Dict{{"play_data_str", Value(play_data)}})}}, nullptr},
      {"a saved match past it",
       Dict{{"league_game_data",
             Value(Dict{{"play_data_str", Value(std::string((1u << 20) + 1, ' '))}})}},
       "league_game_data/play_data_str"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LeagueStartRead read = ReadLeagueStartData(c.answer, false);
    if (!c.named) {
      EXPECT_TRUE(read.data) << read.error;
      // An answer that reads has no error text to search.
      continue;
    }
    EXPECT_FALSE(read.data);
    EXPECT_NE(read.error.find(c.named), std::string::npos) << read.error;
  }
}

}  // namespace
}  // namespace LeagueGame2
