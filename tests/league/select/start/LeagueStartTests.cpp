// The match start: its fields for a league, an exhibition and a team battle, no start without
// a captain, and the answer held for the match scene with the server's scenario played first.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/league/records/League2DeckData.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/story/StoryStart.h"
#include "data/user/UserData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "league/select/start/LeagueStart.h"
#include "match/scene/game/League2SelectHolder.h"
#include "tests/league/select/SelectFixture.h"

namespace selecttest {
namespace {

using League2Select::CreateLeagueStartFields;
using League2Select::LeagueStartChoice;
using League2Select::LeagueStartPath;

constexpr const char* kStartPath = "/web/league2/exe_start_league.php";

// Slot 0 an own starter (card 11, the captain when `captain`), slot 1 empty.
std::shared_ptr<League2DeckData> Deck(bool captain) {
  // A fresh deck is built on each call, so a test can change one without touching another.
  auto deck = League2DeckData::Create();
  deck->_deck_id = 3;
  for (int32_t index : {0, 1}) {
    auto node = std::make_shared<League2DeckNode>();
    node->_deck_index = index;
    // Slot 0 alone receives a card; the node for slot 1 is still added, so the deck holds an empty
    // slot and not a shorter list.
    if (index == 0) {
      auto card = std::make_shared<StdChara::CharaDataEx>();
      card->_man_id = 11;
      // The card is given the current user's id, which makes it one of the user's own.
      card->_user_id = UserData::GetUserId();
      card->_captain = captain ? 1 : 0;
      node->_chara_man_id = 11;
      node->SetCharaDataEx(card);
    }
    deck->AddNode(node);
  }
  return deck;
}

// A missing key reads as "<absent>", which keeps it apart from a key sent with empty text. The
// tables below use that to state which fields must be left out.
std::string Text(const Dict& fields, const char* key) {
  const Value* value = fields.Find(key);
  return value ? value->ToText() : "<absent>";
}

TEST(LeagueStartFields, LeagueExhibitionAndTeamBattleStartsSendTheirOwnFields) {
  auto enemy = std::make_shared<League2UserInfoData>();
  enemy->_owner_user_id = 42;
  enemy->_owner_type = League2UserInfoData::OWNER_TYPE::NPC;
  struct Case {
    std::optional<int32_t> exhibition_id;
    const char* path;
    std::vector<std::pair<const char*, const char*>> fields;
  };
  // With no exhibition id the start is a league one: type 0 with league and division. With an id
  // it is type 1 and the league fields are dropped. Ids 5001 and 6001 differ in nothing else here,
  // yet 6001 goes to the team battle path and adds view_use_act.
  const std::vector<Case> cases{{std::nullopt,
                                 "web/league2/exe_start_league.php",
                                 {{"league_type", "0"},
                                  {"league_id", "7"},
                                  {"division_id", "2"},
                                  {"exhibition_id", "<absent>"},
                                  {"view_use_act", "<absent>"}}},
                                {5001,
                                 "web/league2/exe_start_league.php",
                                 {{"league_type", "1"},
                                  {"exhibition_id", "5001"},
                                  {"league_id", "<absent>"},
                                  {"division_id", "<absent>"},
                                  {"view_use_act", "<absent>"}}},
                                {6001,
                                 "web/league2/exe_start_league_exhibition_team_btl.php",
                                 {{"league_type", "1"},
                                  {"exhibition_id", "6001"},
                                  {"view_use_act", "4"},
                                  {"league_id", "<absent>"}}}};
  for (const Case& c : cases) {
    // Every case fills in the same choice apart from the exhibition id. Fields such as league_id
    // are set even when they must not be sent, so "<absent>" shows that the builder left them out.
    LeagueStartChoice choice;
    choice.deck = Deck(true);
    choice.play_mode = 1;
    choice.cheer_flag = true;
    choice.enemy = enemy;
    choice.enemy_formation_id = 9;
    choice.exhibition_id = c.exhibition_id;
    choice.view_use_act = 4;
    choice.league_id = 7;
    choice.division_id = 2;
    const auto fields = CreateLeagueStartFields(choice);
    // The fields are optional and are dereferenced from here on, so an empty result has to stop
    // the test.
    ASSERT_TRUE(fields);
    EXPECT_STREQ(LeagueStartPath(choice), c.path);
    for (const auto& [key, want] : c.fields) {
      EXPECT_EQ(Text(*fields, key), want) << key << " of " << c.path;
    }
    // The captain comes from slot 0 of the deck, whose card is 11. The target values below come
    // from the enemy record: its owner type, NPC, is sent as 1 and its owner id as 42.
    EXPECT_EQ(Text(*fields, "captain_man_id"), "11");
    EXPECT_EQ(Text(*fields, "reset_league_id"), "-1") << "no reset chosen";
    EXPECT_EQ(Text(*fields, "cheer_flag"), "1");
    EXPECT_EQ(Text(*fields, "target_type"), "1");
    EXPECT_EQ(Text(*fields, "target_id"), "42");
    EXPECT_EQ(Text(*fields, "target_formation"), "9");
    EXPECT_NE(Text(*fields, "deck_data_json").find("\"node_list\""), std::string::npos);
    // Walking the fields gives their keys in the order held, so the positions can be checked as
    // well as the values. Index 10 is the eleventh field.
    std::vector<std::string> order;
    for (const auto& entry : *fields) order.push_back(entry.first);
    EXPECT_EQ(order.front(), "deck_data_json");
    EXPECT_EQ(order[10], "league_type") << "the order the server reads";
  }
}

TEST(LeagueStartFields, NoStartWithoutADeckOrACaptain) {
  LeagueStartChoice choice;
  // The choice has no deck yet; the second check has a deck whose one card is not the captain.
  // Both must give an empty result, so a caller has to test it before sending.
  EXPECT_FALSE(CreateLeagueStartFields(choice));
  choice.deck = Deck(false);
  EXPECT_FALSE(CreateLeagueStartFields(choice));
}

class LeagueStartTest : public SelectTest {
 protected:
  // The held answer and the installed story player are static and outlive a test. The player
  // captures a local list by reference, so it must be removed before anything could call it again.
  void TearDown() override {
    League2Select::League2SelectHolder::ClearSubmitRespons();
    Adv::StoryStart::Install(nullptr);
    SelectTest::TearDown();
  }
};

TEST_F(LeagueStartTest, TheAnswerIsHeldAndTheScenarioPlaysBeforeTheMatch) {
  h.MakeScene("league_game2", [] { engine::CreateObject("Match"); });
  h.MakeScene("home_stand_in", [this] { h.MakeCamera(); });
  ASSERT_TRUE(h.LoadScene("home_stand_in"));
  std::vector<std::string> played;
  // Stands in for the story player by noting the scenario id and the scene to follow. It returns
  // true but loads nothing, so the scene does not change when a scenario is played.
  Adv::StoryStart::Install(
      [&played](const std::string& adv_id, std::optional<std::string> scene, float, float) {
        played.push_back(adv_id + ">" + scene.value_or(""));
        return true;
      });
  struct Case {
    const char* adv_id;
    const char* played;
    const char* scene;
  };
  // With id 5012 the match scene is handed to the player and home_stand_in stays active. With -1
  // nothing is played and league_game2 is loaded directly. The order matters: after the second
  // case the home scene is no longer the active one.
  for (const Case& c :
       {Case{"5012", "5012>league_game2", "home_stand_in"}, Case{"-1", "", "league_game2"}}) {
    played.clear();
    server.Answer(kStartPath, std::string(R"({"res_code":0,"start_adv_id":")") + c.adv_id +
                                  R"(","league_man_id":"0000070200"})");
    LeagueStartChoice choice;
    choice.deck = Deck(true);
    // Empty until the callback runs, so the wait below can tell "no answer yet" from an answer of
    // false.
    std::optional<bool> started;
    League2Select::SubmitLeagueStart(*CreateLeagueStartFields(choice), LeagueStartPath(choice),
                                     [&started](bool is_started) { started = is_started; });
    ASSERT_TRUE(StepUntil([&] { return started.has_value(); }));
    EXPECT_TRUE(*started);
    ASSERT_TRUE(League2Select::League2SelectHolder::IsSubmitRespons());
    // The id must survive as text; read as a number it would lose its leading zeros.
    EXPECT_EQ(Text(League2Select::League2SelectHolder::GetSubmitRespons(), "league_man_id"),
              "0000070200");
    EXPECT_EQ(played.empty() ? "" : played.front(), std::string(c.played));
    // The scene is checked after the fade has ended and a few frames have run, so that a scene
    // change has had time to finish.
    ASSERT_TRUE(StepUntil([&] { return !FadeManager::isFade(); }));
    h.Step(3);
    EXPECT_EQ(engine::ActiveSceneName(), c.scene) << c.adv_id;
    // Without this the next case could find the earlier answer still held and pass its check
    // without one of its own.
    League2Select::League2SelectHolder::ClearSubmitRespons();
  }
  EXPECT_FALSE(Mgr()->IsLoadingIndicator()) << "the busy indicator ends with the answer";
}

}  // namespace
}  // namespace selecttest
