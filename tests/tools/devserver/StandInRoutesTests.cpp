// Every route that spends, pays, grants or records keeps it: a table of requests sent through the
// stand-in's own routes as the client sends them, each with the account's change it must make and
// the later answers (the login, the screen's own data, the data sets asked for) that must agree.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/servers/ServerThread.h"
#include "tests/tools/devserver/StandInFixture.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/league/LeagueSettings.h"
#include "tools/devserver/routes/CardRecord.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace {

using devserver::Split;
using sampletest::StandInTest;

// Declared ahead because the fixture takes Case as its parameter type, while Case holds a function
// that takes the fixture.
struct Case;

// Each case runs on a fixture of its own, with a newly built sample world and server, so no case
// sees another's changes. A case acts through Post, then compares the stores, read directly, with
// what later answers carry.
class StandInRoutes : public StandInTest, public ::testing::WithParamInterface<Case> {
 protected:
  void Configure(devserver::StandInOptions& options) override {
    options.with_program_routes = true;
  }
  // The base installs the routes on the server first; after that the thread serves them.
  void SetUp() override {
    StandInTest::SetUp();
    ASSERT_TRUE(run.Start(server));
  }
  // Stops serving while the server and the stores its routes use still exist.
  void TearDown() override { run.Stop(); }

 public:
  using StandInTest::Account;
  using StandInTest::now;
  using StandInTest::stand_in;

  // The route's answer to `fields`, opened (empty when it does not open).
  Dict Post(const std::string& path, const Dict& fields = {}) {
    // The fields travel as the client sends them, sealed with the request password in the form
    // parameter req_data, to the port the server thread reports.
    httplib::Client client("127.0.0.1", run.port());
    const auto res = client.Post(
        path, httplib::Params{{"req_data", sampletest::Envelope(fields, passwords.request)}});
    Dict answer;
    EXPECT_TRUE(res && res->status == 200) << path << ": " << (res ? res->body : "no answer");
    if (res) {
      EXPECT_TRUE(sampletest::OpenTextAnswer(res->body, passwords.response, &answer));
    }
    return answer;
  }
  // Asks for a fresh login each time, so a case sees what a restarted client would be told.
  Dict Login() { return Post("/web/user/get_user_data.php"); }
  // An item count of a login's or an answer's item block ("id:count:time" entries).
  static int64_t ItemIn(const Dict& answer, const std::string& item) {
    // A login holds the item block at its top; other answers nest it in res_update_item.
    const Value* list = answer.Find("user_item");
    if (!list) list = Block(answer, "res_update_item").Find("user_item");
    for (const auto& [key, entry] : devserver::DictOf(list)) {
      // An entry "101:6:time" gives id 101 and count 6. An item that isn't listed counts as 0, the
      // same as one listed with none left.
      const auto pieces = Split(entry.ToText(), ':');
      if (pieces[0] == item) return std::stoll(pieces[1]);
    }
    return 0;
  }
  // The kept card `man_id`'s record items as the login carries them.
  std::vector<std::string> CardInLogin(int32_t man_id) {
    // The login is kept in a local because Block returns a reference into it, which the loop
    // walks.
    const Dict login = Login();
    for (const auto& [key, entry] : Block(login, "chara_data")) {
      // An entry that doesn't read as a card record is passed over. An empty result means that the
      // login carried no card with this id.
      const auto items = devserver::card::RecordItems(entry);
      if (items && (*items)[devserver::card::kManId] == std::to_string(man_id)) return *items;
    }
    return {};
  }
  // Asks the store, not a route, so counting the presents sends no request.
  size_t Presents() { return Block(stand_in->presents->Box(), "present_list").size(); }
  std::string Set(const Dict& answer, const char* type) {
    return Field(Block(answer, "udres"), type);
  }

  // Public because some cases send plain GET requests to its port, past Post and its envelope. As
  // a member of the derived class it is destroyed before the base's server.
  testsupport::ServerThread run;
};

// One row of the table: name becomes part of the test's name, what is shown with a failure, and
// check does the work on the running fixture. Since check is called from outside the class, the
// members it uses have to be public.
struct Case {
  const char* name;
  const char* what;
  std::function<void(StandInRoutes&)> check;
};

// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// print the object's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// The sample account: 12,500 gold, 1,550 hearts, 99 action points; Aoi (card 101) level 30 with
// 5,000 experience, 800 trust; Beni 102 lent out; Chika 103 of the top rarity after 10 games.
const Case kCases[] = {
    {"ExpeditionReturn", "an expedition's return pays its level's gold, items and experience once",
     [](StandInRoutes& t) {
       // Asking for the expedition is what settles a finished one, so this first request already
       // pays: 12,500 gold becomes 14,500, and item 101 goes from 3 to 5.
       const Dict back = t.Post("/web/expedition/get_expedition.php");
       EXPECT_TRUE(Split(t.Field(back, "expedition_data"), '\t')[3] == "1") << "the end, told";
       EXPECT_EQ(t.Account().Gold(), 12500 + 2000);
       EXPECT_EQ(t.Account().ItemCount("101"), 3 + 2);
       EXPECT_EQ(t.Cards().Card(101, t.now)->exp, 5000 + 200);
       EXPECT_TRUE(t.Block(back, "user_chara").size() == 2) << "both members come back";
       // The same request again must find nothing to settle. The second tab-separated piece holds
       // the end time, or -1 when no expedition runs.
       const Dict again = t.Post("/web/expedition/get_expedition.php");
       EXPECT_EQ(Split(t.Field(again, "expedition_data"), '\t')[1], "-1") << "none runs now";
       EXPECT_EQ(t.Account().Gold(), 14500) << "paid once";
       EXPECT_EQ(t.Field(t.Login(), "expedition_data"), t.Field(again, "expedition_data"));
       // A start sends the members for the level's time; a second start is refused.
       const Dict fields{{"deck_man_id", "1,2,3,4"}, {"chara_man_id", "101,-1,103,-1"}};
       // Both lists are matched by place, with -1 for an empty seat: here cards 101 and 103 go,
       // and seats 2 and 4 stay empty.
       const Dict started = t.Post("/web/expedition/exe_start_expedition.php", fields);
       EXPECT_EQ(Split(t.Field(started, "expedition_data"), '\t')[1],
                 std::to_string(devserver::ToCompact(t.now + 7200)));
       EXPECT_EQ(t.Field(t.Post("/web/expedition/exe_start_expedition.php", fields), "res_code"),
                 "2");
       // The stop is read from the answer's data set, not from a field of its own: no end time,
       // the same four seats, and gold still at 14,500 afterwards.
       EXPECT_EQ(
           t.Set(t.Post("/web/expedition/exe_stop_expedition.php", Dict{{"udreq", "4"}}), "2"),
           "2\t-1\t101,-1,103,-1\t0")
           << "a stop calls them back with nothing";
       EXPECT_EQ(t.Account().Gold(), 14500);
     }},
    {"BoardRelease",
     "a board node's release takes its points and sends its reward to the present box",
     [](StandInRoutes& t) {
       // Counted first, so the case depends on the one present added and not on how many the
       // sample box holds.
       const size_t before = t.Presents();
       const Dict released = t.Post("/web/lumenboard/exe_node_release.php",
                                    Dict{{"chara_id", 3001}, {"board_number", 1}, {"node_id", 2}});
       // Stops the case here with the route's own message, since the points, the present and its
       // receipt below all depend on this release.
       ASSERT_EQ(t.Field(released, "res_code"), "0") << t.Field(released, "err_message");
       EXPECT_EQ(t.Set(released, "12"), "1\t0,210") << "240 points less the 30 still needed";
       EXPECT_EQ(t.Field(released, "is_send_present"), "1");
       EXPECT_EQ(t.Field(released, "board_data"), "1\t00000000000000000000000000000006\t0\t\t");
       ASSERT_EQ(t.Presents(), before + 1);
       // The new present is taken as entry "0" of the box, so the case relies on the latest one
       // standing first. Its man_id is the id that the receiving route expects.
       const Dict box = t.stand_in->presents->Box();
       const std::string id = t.Field(t.Block(t.Block(box, "present_list"), "0"), "man_id");
       // Read after the release and before the receipt: the five hearts must come from opening the
       // present, not from releasing the node.
       const int64_t hearts = t.Account().Hearts();
       t.Post("/web/present/exe_get_present.php", Dict{{"present_ids", id}, {"present_type", 0}});
       EXPECT_EQ(t.Account().Hearts(), hearts + 5) << "the node's five Nova Hearts";
       // Released once; a node whose parent is not released cannot be.
       EXPECT_EQ(t.Field(t.Post("/web/lumenboard/exe_node_release.php",
                                Dict{{"chara_id", 3001}, {"board_number", 1}, {"node_id", 2}}),
                         "res_code"),
                 "2");
       // Node 6 has never been released here, so this refusal comes from its parent and not from
       // the repeat rule tested just above.
       EXPECT_EQ(t.Field(t.Post("/web/lumenboard/exe_node_release.php",
                                Dict{{"chara_id", 3001}, {"board_number", 1}, {"node_id", 6}}),
                         "res_code"),
                 "2");
       EXPECT_EQ(t.Set(t.Post("/web/lumenboard/get_board_list.php"), "13").substr(0, 2), "1\t");
       // Still 210 points after two refused releases, so a refusal costs nothing.
       EXPECT_EQ(t.Set(t.Login(), "12"), "1\t0,210");
     }},
    {"BoardConversion", "trust and trust items become board points, keeping 500 trust",
     [](StandInRoutes& t) {
       // Card 101 starts with 800 trust. Converting 300 leaves 500 and adds a point for each, so
       // the board goes from 240 to 540 points.
       Dict answer = t.Post("/web/lumenboard/exe_add_lumenpoint.php",
                            Dict{{"chara_id", 3001},
                                 {"board_number", 1},
                                 {"is_chara_favor", 1},
                                 {"chara_favor_str", "|3001,300|"}});
       EXPECT_EQ(t.Set(answer, "12"), "1\t0,540");
       EXPECT_EQ(devserver::card::BaseFavor(t.CardInLogin(101)), 500);
       // The trust now stands exactly on the floor; one more would leave 499, so even the smallest
       // conversion is refused.
       answer =
           t.Post("/web/lumenboard/exe_add_lumenpoint.php", Dict{{"chara_id", 3001},
                                                                 {"board_number", 1},
                                                                 {"is_chara_favor", 1},
                                                                 {"chara_favor_str", "|3001,1|"}});
       EXPECT_EQ(t.Field(answer, "res_code"), "2") << "below 500";
     }},
    {"DragonLeagueResult",
     "the dragon league's previous result pays its gold with its first showing only",
     [](StandInRoutes& t) {
       const Dict first = t.Post("/web/league2/get_exhibition_data.php");
       // The reference points into first, which therefore has to stay a named local. A missing
       // block would come back as an empty record, which the next line catches.
       const Dict& result = t.Block(t.Block(first, "dragon_league_data"), "result");
       ASSERT_FALSE(result.empty());
       // Comparing the two conditions with each other tests both directions: the mark must be set
       // when the points reach the border and unset when they fall short, whichever the sample
       // holds.
       EXPECT_EQ(t.Field(result, "is_stage_up") == "1",
                 std::stoll(t.Field(result, "point")) >= std::stoll(t.Field(result, "up_border")))
           << "a stage up only at its border";
       EXPECT_EQ(t.Account().Gold(), 12500 + 5000);
       // The second showing has no result block at all, and the gold stays at 17,500.
       const Dict second = t.Post("/web/league2/get_exhibition_data.php");
       EXPECT_FALSE(t.Block(second, "dragon_league_data").Contains("result"));
       EXPECT_EQ(t.Account().Gold(), 17500);
     }},
    {"LoginBonus", "the login bonus pays each calendar's day and moves on a day",
     [](StandInRoutes& t) {
       const int64_t hearts = t.Account().Hearts();
       // Taking the bonus is the request itself; there is no separate receipt, and the rewards go
       // straight to the account.
       const Dict bonus = t.Post("/web/login/exe_login_bonus_ver5.php");
       // One line for each calendar, its id and the day reached: calendar 1 is on day 9 and
       // calendar 7 on day 11.
       EXPECT_EQ(Split(t.Field(bonus, "login_bonus_data"), '\t')[1], "1\r9\n7\r11\n");
       EXPECT_EQ(t.Account().Hearts(), hearts + 10) << "the Spring Cup's 11th day";
       EXPECT_EQ(t.Account().ItemCount("101"), 3 + 3) << "the daily calendar's 9th day";
       EXPECT_EQ(t.ItemIn(bonus, "101"), 6) << "the header reads the new counts";
       // A second request on the same day answers an empty list of days, not a refusal.
       EXPECT_EQ(Split(t.Field(t.Post("/web/login/exe_login_bonus_ver5.php"), "login_bonus_data"),
                       '\t')[1],
                 "")
           << "taken today";
       t.now += devserver::kDaySeconds;
       const Dict next = t.Post("/web/login/exe_login_bonus_ver5.php");
       // Both calendars go on by one, to days 10 and 12. Between them they pay two of item 201 and
       // 10,000 gold.
       EXPECT_EQ(Split(t.Field(next, "login_bonus_data"), '\t')[1], "1\r10\n7\r12\n");
       EXPECT_EQ(t.Account().ItemCount("201"), 5 + 2);
       EXPECT_EQ(t.Account().Gold(), 12500 + 10000);
     }},
    {"SkillMix", "a skill mix takes its five units and its free mix, and gives the mixed skill",
     [](StandInRoutes& t) {
       // Units are named once for each piece used: three of 60001 and two of 60002 make up the
       // five.
       const Dict fields{{"item_list", "|60001,60001,60001,60002,60002|"}};
       const Dict mixed = t.Post("/web/skill_mixer/exe_skill_mixer.php", fields);
       EXPECT_EQ(t.Field(mixed, "result_type"), "1");
       EXPECT_EQ(t.Field(mixed, "result_skill_item_id"), "60021") << "Drive Shot Lv2";
       // The day's free mix is used up by this one.
       EXPECT_EQ(t.Field(mixed, "free_num"), "0");
       EXPECT_EQ(t.Account().ItemCount("60001"), 0);
       EXPECT_EQ(t.Account().ItemCount("60002"), 0);
       EXPECT_EQ(t.Account().ItemCount("60021"), 1);
       // The second piece is the number of free mixes left: 0 here, and 1 again when the day has
       // changed. The mixer's screen and the login must give the same text.
       EXPECT_EQ(t.Field(t.Post("/web/skill_mixer/get_skill_mixer_data.php"), "skill_mixer_data"),
                 "1\t0\t10\t20");
       EXPECT_EQ(t.Field(t.Login(), "skill_mixer_data"), "1\t0\t10\t20");
       // The same units again: both counts are at zero, so the mix is refused.
       EXPECT_EQ(t.Field(t.Post("/web/skill_mixer/exe_skill_mixer.php", fields), "res_code"), "2")
           << "the units are gone";
       t.now += devserver::kDaySeconds;
       EXPECT_EQ(t.Field(t.Post("/web/skill_mixer/get_skill_mixer_data.php"), "skill_mixer_data"),
                 "1\t1\t10\t20")
           << "a new day's free mix";
     }},
    {"Uniform", "the uniform chosen is kept, in the settings block and the next login",
     [](StandInRoutes& t) {
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_set_uniform_setting.php",
                                Dict{{"select_league_uniform_color_type", 3}}),
                         "res_code"),
                 "0");
       // A block that doesn't read gives -1, which can't be mistaken for the colour 3 expected
       // below.
       const auto colour = [](const std::string& block) {
         const auto read = devserver::LeagueSettings::Read(block);
         return read ? read->colour : -1;
       };
       // The choice is read back twice, from the league's settings screen and from the login,
       // because the client can take it from either.
       EXPECT_EQ(colour(t.Set(t.Post("/web/league2/get_league_setting2.php"), "15")), 3);
       EXPECT_EQ(colour(t.Set(t.Login(), "15")), 3) << "after a restart of the client";
       // Colour 9 isn't unlocked for the sample account, so the request is refused instead of
       // being stored.
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_set_uniform_setting.php",
                                Dict{{"select_league_uniform_color_type", 9}}),
                         "res_code"),
                 "2")
           << "not unlocked";
     }},
    {"HubChanges", "the hub's rental, favourite mark and room reach the next login",
     [](StandInRoutes& t) {
       // Lending one card calls back the one lent before. The answer therefore carries two changed
       // cards, 101 now lent and 102 now free.
       const Dict rented = t.Post("/web/chara/exe_chara_rental.php", Dict{{"man_id", 101}});
       EXPECT_EQ(t.Block(rented, "user_chara").size(), 2u) << "101 lent, 102 no longer";
       // Item 11 of a card record is its rental mark.
       EXPECT_EQ(t.CardInLogin(101)[11], "1");
       EXPECT_EQ(t.CardInLogin(102)[11], "0");
       EXPECT_EQ(t.CardInLogin(101)[devserver::card::kLevel], "30") << "the kept card, not canned";
       // Ids and values are parallel lists matched by place: 101 gets mark 3, 103 gets mark 1, and
       // card 102 moves to room 2. The login shows the mark in item 12 and the room in item 33.
       t.Post("/web/chara/exe_chara_data.php", Dict{{"favorite_id", "101,103"},
                                                    {"favorite_val", "3,1"},
                                                    {"house_id", "102"},
                                                    {"house_val", "2"}});
       EXPECT_EQ(t.CardInLogin(101)[12], "3");
       EXPECT_EQ(t.CardInLogin(103)[12], "1");
       EXPECT_EQ(t.CardInLogin(102)[33], "2");
       // A mark of 7 is outside what the route accepts.
       EXPECT_EQ(t.Field(t.Post("/web/chara/exe_chara_data.php",
                                Dict{{"favorite_id", "101"}, {"favorite_val", "7"}}),
                         "res_code"),
                 "2");
     }},
    {"ExStatus",
     "ex-status points are earned by games, spent a level each and bought back for hearts",
     [](StandInRoutes& t) {
       // Every record the page reads: unspent points within the step's total (2 at step 1).
       const auto within = [&](const Dict& answer) {
         // The page's first answer puts two lines before the card's record, while the spend and
         // reset answers hold the record alone. Taking the last line suits both. Its pieces are
         // the card, the step, the unspent points and the level.
         const auto lines = Split(t.Field(answer, "response_str"), '\n');
         const auto record = Split(lines.back(), '\r');
         EXPECT_EQ(record[1], "1");
         EXPECT_LE(std::stoll(record[2]), 2) << lines.back();
         return answer;
       };
       // The second line tells the points gained by this very visit: 2 now for the games already
       // played, then 0 on the next visit, while the 2 unspent points stay.
       EXPECT_EQ(t.Field(within(t.Post("/web/ex_status/get_ex_status.php", Dict{{"man_id", 103}})),
                         "response_str"),
                 "0\n2\n103\r1\r2\r0");
       EXPECT_EQ(t.Field(within(t.Post("/web/ex_status/get_ex_status.php", Dict{{"man_id", 103}})),
                         "response_str"),
                 "0\n0\n103\r1\r2\r0")
           << "gained once";
       // Going from level 0 to level 2 costs one point a level, so both points are spent and the
       // record shows 0 left at level 2.
       const Dict up = within(t.Post("/web/ex_status/exe_ex_status.php",
                                     Dict{{"man_id", 103}, {"param_type", 1}, {"next_level", 2}}));
       EXPECT_EQ(t.Field(up, "response_str"), "103\r1\r0\r2");
       EXPECT_EQ(t.CardInLogin(103)[44], "2");
       EXPECT_EQ(t.CardInLogin(103)[49], "10");
       // Another parameter draws on the same points, so with none left even its first level is
       // refused.
       EXPECT_EQ(t.Field(t.Post("/web/ex_status/exe_ex_status.php",
                                Dict{{"man_id", 103}, {"param_type", 2}, {"next_level", 1}}),
                         "res_code"),
                 "2")
           << "no point left";
       const int64_t hearts = t.Account().Hearts();
       // The reset costs 20 hearts, returns both points and takes the level back to 0, in the
       // login's card as well.
       EXPECT_EQ(t.Field(within(t.Post("/web/ex_status/exe_reset.php", Dict{{"man_id", 103}})),
                         "response_str"),
                 "103\r1\r2\r0");
       EXPECT_EQ(t.Account().Hearts(), hearts - 20);
       EXPECT_EQ(t.CardInLogin(103)[44], "0");
     }},
    {"Friends",
     "a friend request, permit, release and search change the lists the scene and record read",
     [](StandInRoutes& t) {
       // The starting number is read and not written down, so the later checks speak of one friend
       // more or less, whatever the sample list holds.
       const size_t friends =
           t.Block(t.Post("/web/friend/get_friend_data.php"), "friend_list").size();
       const Dict permitted = t.Post("/web/friend/exe_friend_permit.php",
                                     Dict{{"target_user_id", 2002}, {"scene", 3}});
       EXPECT_EQ(t.Field(permitted, "exe_result"), "1");
       EXPECT_EQ(t.Block(permitted, "friend_list").size(), friends + 1);
       // The record screen must count the same list the friend routes change.
       EXPECT_EQ(t.Field(t.Block(t.Post("/web/gamerecord/get_data.php"), "user_record_data"),
                         "now_friend"),
                 std::to_string(friends + 1));
       // The request was used up by the permit. Asking again answers -1 in exe_result, the field
       // that held 1 before.
       EXPECT_EQ(
           t.Field(t.Post("/web/friend/exe_friend_permit.php", Dict{{"target_user_id", 2002}}),
                   "exe_result"),
           "-1")
           << "asked once";
       const Dict applied =
           t.Post("/web/friend/exe_friend_applicate.php", Dict{{"target_user_id", 2003}});
       // The new request is looked for under key "1" of the list of requests sent.
       EXPECT_EQ(t.Field(t.Block(t.Block(applied, "friend_apply_list"), "1"), "user_id"), "2003");
       // Releasing the friend just accepted brings the list back to its starting length.
       EXPECT_EQ(
           t.Block(t.Post("/web/friend/exe_friend_release.php", Dict{{"target_user_id", 2002}}),
                   "friend_list")
               .size(),
           friends);
       // The block's key is spelled this way in the answer and has to be matched as it stands.
       EXPECT_EQ(
           t.Block(t.Post("/web/friend/exe_friend_search.php", Dict{{"target_user_id", "2003"}}),
                   "seach_friend_data")
               .size(),
           1u);
       // An id nobody holds gives an empty result, not a failed request.
       EXPECT_TRUE(
           t.Block(t.Post("/web/friend/exe_friend_search.php", Dict{{"target_user_id", "9999"}}),
                   "seach_friend_data")
               .empty());
     }},
    {"Codes", "a code is judged against its campaign and pays once into the present box",
     [](StandInRoutes& t) {
       const size_t before = t.Presents();
       // The answer is lines of text. The second is the verdict, which in this case is 4 for a
       // wrong code, 0 for an accepted one and 3 for one already used.
       const auto entry = [&](const char* code) {
         return Split(
             t.Field(t.Post("/web/code/exe_code.php", Dict{{"event_id", 101}, {"code", code}}),
                     "response_str"),
             '\n');
       };
       // The wrong spelling comes first, so the accepted entry after it also shows that a failed
       // try doesn't use the code up.
       EXPECT_EQ(entry("welcome")[1], "4") << "letter case counts";
       const auto used = entry("WELCOME");
       EXPECT_EQ(used[1], "0");
       EXPECT_EQ(used[3], "1");
       // One code pays two rewards, and each becomes a present of its own.
       EXPECT_EQ(t.Presents(), before + 2) << "the Cheer Cakes and the gold";
       EXPECT_EQ(entry("WELCOME")[1], "3") << "one use";
       EXPECT_EQ(t.Field(t.Post("/web/code/get_code_data.php"), "response_str"), "101\n1\n1");
     }},
    {"OwnersChoice",
     "the owner's choice registers a candidate once and sends her to the present box",
     [](StandInRoutes& t) {
       const size_t before = t.Presents();
       // Unit, period and place in the list together name the candidate.
       const Dict fields{{"unit_id", 1}, {"period_id", 1}, {"list_id", 1}};
       EXPECT_EQ(t.Field(t.Post("/web/my_stamem/exe_register.php", fields), "response_str"),
                 "1\t0\r1\r1\r1\r0");
       EXPECT_EQ(t.Presents(), before + 1);
       // The same choice again is refused by res_code, and the box has grown by a single present
       // from the first.
       EXPECT_EQ(t.Field(t.Post("/web/my_stamem/exe_register.php", fields), "res_code"), "2");
       // Choosing her from another unit is refused too: the choice made in unit 1 counts across
       // units.
       EXPECT_EQ(t.Field(t.Post("/web/my_stamem/exe_register.php",
                                Dict{{"unit_id", 2}, {"period_id", 1}, {"list_id", 1}}),
                         "res_code"),
                 "2")
           << "chosen in unit 1 already";
       // The sixth piece must name the card waiting in the box, and the seventh must hold unit 1's
       // record just as the registration answered it.
       const auto state =
           Split(t.Field(t.Post("/web/my_stamem/get_my_stamem.php"), "response_str"), '\t');
       EXPECT_NE(state[5].find("30010000"), std::string::npos) << "she waits in the present box";
       EXPECT_NE(state[6].find("0\r1\r1\r1\r0"), std::string::npos);
       // Unit 3 opens for 300 paid hearts.
       const int64_t hearts = t.Account().Hearts();
       // An opened unit has -1 in the two places where unit 1 held its choice, since nothing is
       // chosen in it yet.
       EXPECT_EQ(t.Field(t.Post("/web/my_stamem/exe_open_unit.php", Dict{{"unit_id", 3}}),
                         "response_str"),
                 "1\t0\r3\r-1\r-1\r0");
       EXPECT_EQ(t.Account().Hearts(), hearts - 300);
     }},
    {"WinPointRanking",
     "the win-point ranking's own entry shows the account's lent player and its own record",
     [](StandInRoutes& t) {
       // The sample lends card 102, so lending 103 first makes the ranking follow the account's
       // present state. A fixed entry would still show another player than 3003.
       t.Post("/web/chara/exe_chara_rental.php", Dict{{"man_id", 103}});
       const Dict own =
           t.Post("/web/ranking_winpoint/get_ranking_winpoint_init.php", Dict{{"is_own", 1}});
       EXPECT_EQ(t.Field(t.Block(own, "my_data"), "rental_chara_id"), "3003");
       EXPECT_EQ(t.Field(t.Block(t.Block(own, "record_datas"), "0"), "user_id"), "1001");
     }},
    {"SkipTicket", "a skip takes a ticket; without one it is refused",
     [](StandInRoutes& t) {
       // Play mode 2 is the skip; the Opponent case below uses mode 1 for a match that is played.
       const Dict skip{{"play_mode", 2}, {"league_type", 0}, {"league_id", 1}, {"division_id", 2}};
       const Dict started = t.Post("/web/league2/exe_start_league.php", skip);
       EXPECT_EQ(t.ItemIn(started, "6"), 2) << "the sample's three, less one: the header's count";
       EXPECT_EQ(t.ItemIn(t.Login(), "6"), 2);
       // Takes the last two tickets straight from the store, so the next skip fails for want of a
       // ticket alone. That refusal has its own code, 4, where most refusals here answer 2.
       ASSERT_TRUE(t.Account().SpendItem("6", 2));
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_start_league.php", skip), "res_code"), "4");
     }},
    {"Opponent", "the result names the opponent the matching announced, at her level",
     [](StandInRoutes& t) {
       const Dict start{{"play_mode", 1},
                        {"league_type", 0},
                        {"league_id", 1},
                        {"division_id", 2},
                        {"target_id", 9201}};
       t.Post("/web/league2/exe_start_league.php", start);
       t.Post("/web/league2/exe_result_league_game.php", Dict{{"score", "1-0"}, {"result", "1"}});
       const Dict result =
           t.Block(t.Post("/web/league2/get_league_result_data.php"), "league_result_data");
       EXPECT_EQ(t.Field(result, "target_name"), "Rival Town");
       EXPECT_EQ(t.Field(result, "target_lv"), "18") << "Coach Rival's level";
       // A skip names none: the start answer's opponent, as the matching answers know her.
       ASSERT_TRUE(t.Account().Give("2,6,1"));
       Dict skip = start;
       // Erased, not set to zero: a skip's request has no opponent field, and the result must
       // still find one.
       skip.Erase("target_id");
       skip.Set("play_mode", 2);
       t.Post("/web/league2/exe_start_league.php", skip);
       t.Post("/web/league2/exe_result_league_game.php");
       // Which opponent comes up is left to the start answer, so the case asks no more than a
       // level other than 1.
       EXPECT_NE(
           t.Field(t.Block(t.Post("/web/league2/get_league_result_data.php"), "league_result_data"),
                   "target_lv"),
           "1");
     }},
    {"TrainingSale", "a training menu's sale pays its price and the menu is gone",
     [](StandInRoutes& t) {
       // The menu to sell is read from the list itself, so the case names no id of the sample.
       const std::string before =
           t.Field(t.Post("/web/chara/get_chara_training.php"), "training_data");
       const std::string first = Split(Split(before, '\t')[2], ',')[0];
       const Dict sold = t.Post("/web/chara/exe_chara_training_buy.php", Dict{{"training", first}});
       ASSERT_EQ(t.Field(sold, "res_code"), "0") << t.Field(sold, "err_message");
       // The price is the sample's own, so the case asks for a rise in gold and not for an amount.
       EXPECT_GT(t.Account().Gold(), 12500);
       EXPECT_EQ(t.Field(t.Post("/web/chara/get_chara_training.php"), "training_data")
                     .find("|" + first + ","),
                 std::string::npos);
       // With the menu gone, a second sale has nothing to pay for and is refused.
       EXPECT_EQ(t.Field(t.Post("/web/chara/exe_chara_training_buy.php", Dict{{"training", first}}),
                         "res_code"),
                 "2")
           << "sold once";
     }},
    {"ScenarioUnlock", "a scenario's unlock costs its hearts and the selection shows it",
     [](StandInRoutes& t) {
       const int64_t hearts = t.Account().Hearts();
       const Dict unlocked =
           t.Post("/web/scenario/exe_release.php",
                  Dict{{"category", 2}, {"heartNum", 20}, {"advIdAry", "20010003"}});
       // The answer carries the unlocked scenario alone, with zeros for its choice state and read
       // mark.
       EXPECT_EQ(t.Field(unlocked, "adv_user_data"), "20010003,0,0,");
       EXPECT_EQ(t.Account().Hearts(), hearts - 20);
       // The selection lists other scenarios too, so the new record is searched for inside its
       // text.
       EXPECT_NE(
           t.Field(t.Post("/web/scenario/get_data2.php"), "adv_user_data").find("20010003,0,0,"),
           std::string::npos);
       // A scenario that is already unlocked is refused.
       EXPECT_EQ(t.Field(t.Post("/web/scenario/exe_release.php", Dict{{"advIdAry", "20010003"}}),
                         "res_code"),
                 "2");
     }},
    {"TeamBattleSide", "a team battle's side and posting reward are kept for the exhibitions",
     [](StandInRoutes& t) {
       // The answers of these two requests aren't looked at; what counts is that the exhibition
       // screen, asked afterwards, shows both the side and the reward mark in the same record.
       t.Post("/web/league2/exe_team_btl_select_team.php",
              Dict{{"exhibition_id", 6001}, {"select_team_id", 2}});
       t.Post("/web/league2/exe_tweet_reward.php", Dict{{"exhibition_id", 6001}});
       const Dict record = t.Block(
           t.Block(t.Post("/web/league2/get_exhibition_data.php"), "team_btl_data_i_ary"), "0");
       EXPECT_EQ(t.Field(record, "select_team_id"), "2");
       EXPECT_EQ(t.Field(record, "is_tweet"), "1");
     }},
    {"Clock", "the stand-in's clock moves on the test path, and the next login carries it",
     [](StandInRoutes& t) {
       // Today's bonus is taken first, so that the login says there is none. Without this, the
       // "True" after the move would prove nothing about the new day.
       t.Post("/web/login/exe_login_bonus_ver5.php");
       EXPECT_EQ(t.Field(t.Login(), "is_login_bonus"), "False");
       // The clock's path takes a plain GET with its shift in the address, so it needs a client of
       // its own and not Post.
       httplib::Client client("127.0.0.1", t.run.port());
       const auto moved = client.Get("/web/test/stand_in_time.php?shift=1d");
       ASSERT_TRUE(moved && moved->status == 200);
       const Dict login = t.Login();
       EXPECT_EQ(t.Field(login, "set_timer"),
                 std::to_string(devserver::ToCompact(t.now + devserver::kDaySeconds)));
       EXPECT_EQ(t.Field(login, "is_login_bonus"), "True") << "a new day";
       EXPECT_EQ(t.Field(t.Post("/web/shop/get_shop.php"), "set_timer"),
                 t.Field(login, "set_timer"))
           << "every answer, once moved";
       // A shift that doesn't read is answered with HTTP status 400, not with a res_code.
       EXPECT_EQ(client.Get("/web/test/stand_in_time.php?shift=soon")->status, 400);
     }},
    {"OfferWallClose", "the offer wall's close answers the hearts the account holds, no more",
     [](StandInRoutes& t) {
       const int64_t hearts = t.Account().Hearts();
       const Dict closed = t.Post("/web/common/do_nothing.php");
       // The hearts are split into free and paid ones, so the sum is what must agree with the
       // account. The key is spelled this way in the answer.
       const Dict& currency = t.Block(closed, "virtual_currancy_data");
       EXPECT_EQ(std::stoll(t.Field(currency, "free")) + std::stoll(t.Field(currency, "pay")),
                 hearts);
       // The account is checked again afterwards, to show that closing the wall pays nothing in.
       EXPECT_EQ(t.Account().Hearts(), hearts);
       EXPECT_EQ(t.ItemIn(closed, "101"), t.Account().ItemCount("101"));
     }},
    {"FriendMatchList",
     "the friendly-match list keeps the owners the scene added and removed, known ones only",
     [](StandInRoutes& t) {
       // Collects the ids, which are the keys of the block, from a new request each time. The
       // answer is held in a local while the loop walks the block inside it.
       const auto listed = [&] {
         std::vector<std::string> ids;
         const Dict answer = t.Post("/web/league2/get_friendmatch_regist_data.php");
         for (const auto& [id, owner] : t.Block(answer, "friendmatch_user_data")) ids.push_back(id);
         return ids;
       };
       EXPECT_EQ(listed(), std::vector<std::string>{"2002"});
       // Three changes in one text, each between bars: add 2004, add 9999, remove 2002. The
       // unknown owner is passed over without failing the request, so the list goes from 2002 to
       // 2004.
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_friendmatch_data.php",
                                Dict{{"update_id",
                                      "|add,2004,1800000000||add,9999,1800000000|"
                                      "|del,2002,1800000001|"}}),
                         "res_code"),
                 "0");
       EXPECT_EQ(listed(), std::vector<std::string>{"2004"}) << "9999 is nobody's";
       // Asking about an owner also tells whether the list holds her already.
       const Dict found = t.Post("/web/league2/get_friendmatch_data.php", Dict{{"id", 2004}});
       EXPECT_EQ(t.Field(found, "result"), "1") << "already on the list";
       // The first change would be fine alone, but "swap" is no known action. The text is refused
       // as a whole, so 2002 isn't added back.
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_friendmatch_data.php",
                                Dict{{"update_id", "|add,2002,1800000000||swap,2004,1|"}}),
                         "res_code"),
                 "2");
       EXPECT_EQ(listed(), std::vector<std::string>{"2004"}) << "a change that does not read";
     }},
    {"LeagueReset", "a division change ends the league's running series; the records stay",
     [](StandInRoutes& t) {
       const auto division = [&](int league, int division_id) {
         const Dict answer = t.Post("/web/league2/get_league_data.php");
         for (const auto& [key, record] : t.Block(answer, "league_division_data_i_ary")) {
           const Dict& row = devserver::DictOf(&record);
           if (t.Field(row, "league_id") == std::to_string(league) &&
               t.Field(row, "division_id") == std::to_string(division_id))
             return row;
         }
         return Dict{};
       };
       // The series has to stand at 3 points beforehand, or the zeros after the reset would show
       // nothing.
       ASSERT_EQ(t.Field(division(1, 2), "now_win_point"), "3");
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_reset_league.php", Dict{{"reset_league_id", 1}}),
                         "res_code"),
                 "0");
       // The running count and points fall to 0 while the best of 3 is kept.
       const Dict after = division(1, 2);
       EXPECT_EQ(t.Field(after, "now_division_cnt"), "0");
       EXPECT_EQ(t.Field(after, "now_win_point"), "0");
       EXPECT_EQ(t.Field(after, "best_win_point"), "3");
       EXPECT_EQ(t.Field(t.Post("/web/league2/exe_reset_league.php"), "res_code"), "2")
           << "no league named";
     }},
    {"EventPick", "a pick with no won pick-event match waiting pays nothing",
     [](StandInRoutes& t) {
       // No match has been played in this case, so no pick can be waiting.
       const Dict pick = t.Post("/web/league2/exe_result_event_type5_select.php",
                                Dict{{"league_man_id", "0000010202"}, {"select_index", 2}});
       // Any refusal will do here. What matters is that the answer has no reward block, not even
       // an empty one.
       EXPECT_NE(t.Field(pick, "res_code"), "0");
       EXPECT_FALSE(pick.Contains("event_point_reward_data_ary"));
     }},
    {"ChallengeMarks", "the challenge scene's new marks are kept for its next visit",
     [](StandInRoutes& t) {
       // Asks the scene anew for each mark, so the value is what the next visit would get.
       const auto mark = [&](const char* id) {
         return t.Field(
             t.Block(t.Block(t.Post("/web/challenge/get_challenge.php"), "user_challenge_data"),
                     id),
             "new_flg");
       };
       ASSERT_EQ(mark("101"), "1");
       // The marks arrive as the words True and False and are answered as "1" and "0".
       t.Post("/web/challenge/exe_after_challenge.php",
              Dict{{"str_new_flg_datas", "|101,False||102,True|"}});
       EXPECT_EQ(mark("101"), "0");
       EXPECT_EQ(mark("102"), "1");
       // The entry for 101 reads well, but "x" is no id. The whole text is refused, so 101 stays
       // at "0" and isn't set again.
       EXPECT_EQ(t.Field(t.Post("/web/challenge/exe_after_challenge.php",
                                Dict{{"str_new_flg_datas", "|101,True||x,False|"}}),
                         "res_code"),
                 "2");
       EXPECT_EQ(mark("101"), "0") << "nothing kept of a text that does not read";
     }},
    {"BoxScout", "a box draw takes its prizes out, the list and the remain page show what is left",
     [](StandInRoutes& t) {
       // Finds box 9001 in the list: the second line's third tab-separated piece holds the
       // records, and "$" parts their fields. The "$" in the search keeps a longer id with the
       // same start from matching.
       const auto box_state = [&](const Dict& list) {
         const auto lines = Split(t.Field(list, "response_str"), '\n');
         for (const auto& record : Split(Split(lines[1], '\t')[2], '\r'))
           if (record.starts_with("9001$")) return record;
         return std::string();
       };
       const Dict drawn = t.Post("/web/scout/exe_goxgatya.php", Dict{{"scout_id", 9001}});
       ASSERT_EQ(t.Field(drawn, "res_code"), "0") << t.Field(drawn, "err_message");
       // The draw's answer, the list and the remain page must all tell the same number left, 11.
       EXPECT_EQ(t.Field(t.Block(drawn, "scout_result_data"), "remain_num"), "11");
       const Dict list = t.Post("/web/scout/get_gacha_ver5.php");
       // The record starts with the id, the box's size of 30 and the 11 left. The next two fields
       // go from 1 and 2 here to 0 and 1 after the reset below: whether it can be reset, and the
       // resets remaining.
       EXPECT_EQ(box_state(list), "9001$30$11$1$2$-1$-1$1$0");
       EXPECT_EQ(Split(t.Field(list, "response_str"), '\n')[3], "9001")
           << "BACK from the result opens the box again";
       // The remain page is a web page, asked for by a plain GET that names the user and a token
       // in its address.
       httplib::Client client("127.0.0.1", t.run.port());
       const auto page =
           client.Get("/php/web/html/scout/box_remain.php?set_id=9001&u_id=1001&butk=SAMPLETOKEN");
       ASSERT_TRUE(page && page->status == 200);
       EXPECT_NE(page->body.find("11 of 30"), std::string::npos) << page->body;
       // The token is the same as before with another user's id, and the page is refused with HTTP
       // status 403.
       EXPECT_EQ(
           client.Get("/php/web/html/scout/box_remain.php?set_id=9001&u_id=2002&butk=SAMPLETOKEN")
               ->status,
           403)
           << "another user's";
       // A reset fills it again, one of its two resets used.
       const Dict reset = t.Post("/web/scout/exe_boxgatya_reset.php", Dict{{"set_id", 9001}});
       EXPECT_EQ(t.Field(reset, "reset_num"), "1");
       EXPECT_EQ(box_state(t.Post("/web/scout/get_gacha_ver5.php")), "9001$30$30$0$1$-1$-1$1$0");
       EXPECT_EQ(
           t.Field(t.Post("/web/scout/exe_boxgatya_reset.php", Dict{{"set_id", 9001}}), "res_code"),
           "5")
           << "a full box is not resettable";
       // Read just before a draw that must fail, to show that a refused draw takes no hearts.
       const int64_t hearts = t.Account().Hearts();
       EXPECT_EQ(t.Field(t.Post("/web/scout/exe_goxgatya.php",
                                Dict{{"scout_id", 12001}, {"try_num", 11}}),
                         "res_code"),
                 "5")
           << "more than the gold box holds";
       EXPECT_EQ(t.Account().Hearts(), hearts);
     }},
    {"BackScout", "the scout list opens on the last draw's scout",
     [](StandInRoutes& t) {
       // Before any draw the fourth line holds the sample's own scout.
       EXPECT_EQ(Split(t.Field(t.Post("/web/scout/get_gacha_ver5.php"), "response_str"), '\n')[3],
                 "1012");
       t.Post("/web/scout/exe_goxgatya.php", Dict{{"scout_id", 12001}});
       EXPECT_EQ(Split(t.Field(t.Post("/web/scout/get_gacha_ver5.php"), "response_str"), '\n')[3],
                 "12001");
       // The older list gives the same scout in a named field, so both screens have to be kept in
       // step.
       EXPECT_EQ(t.Field(t.Post("/web/scout/get_gacha.php"), "back_scout_id"), "12001");
     }},
    {"TakeOver",
     "a transfer setting hands the account to the device naming its id and password, once",
     [](StandInRoutes& t) {
       // The account's id and key, which its own device sends; the key is read from the store at
       // run time.
       const Dict account{{"user_id", 1001}, {"takeover_key", t.Account().TakeOverKey()}};
       // Adds the account's two fields to a request's own. The renewal further down can't use it,
       // since its field names begin with "re_".
       const auto with = [&](Dict fields) {
         for (const auto& [key, value] : account) fields.Set(key, value);
         return fields;
       };
       // This is the new device's side: it knows the transfer id and password but sends no account
       // key.
       const auto check = [&](const char* id, const char* pass) {
         return t.Post("/web/title/exe_title_takeover_check.php",
                       Dict{{"set_id", id}, {"set_pass", pass}});
       };
       EXPECT_EQ(t.Field(check("k3m9x0ab", "anything1"), "takeover_error"), "1")
           << "the canned setting has no password";
       EXPECT_EQ(t.Field(t.Post("/web/takeover/exe_takeover.php",
                                with(Dict{{"set_id", "abcd1234"}, {"set_pass", "secret12"}})),
                         "res_code"),
                 "2")
           << "one holds already";
       // The refused renewal uses the same id as the good one after it, so the length of the
       // password is the difference between them.
       EXPECT_EQ(t.Field(t.Post("/web/takeover/exe_takeover_re.php",
                                Dict{{"re_user_id", 1001},
                                     {"re_takeover_key", t.Account().TakeOverKey()},
                                     {"re_set_id", "k3m9x0ab"},
                                     {"re_set_pass", "ab"}}),
                         "res_code"),
                 "2")
           << "too short";
       const Dict renewed = t.Post("/web/takeover/exe_takeover_re.php",
                                   Dict{{"re_user_id", 1001},
                                        {"re_takeover_key", t.Account().TakeOverKey()},
                                        {"re_set_id", "k3m9x0ab"},
                                        {"re_set_pass", "secret12"}});
       ASSERT_EQ(t.Field(renewed, "res_code"), "0");
       // The search shows the owner that the new id has replaced the canned one.
       EXPECT_EQ(
           t.Field(t.Block(t.Post("/web/takeover/exe_takeover_search.php", with({})), "setting"),
                   "id"),
           "k3m9x0ab");
       // A wrong password comes before the right one, which shows that a failed check doesn't use
       // the setting up.
       EXPECT_EQ(t.Field(check("k3m9x0ab", "secret13"), "takeover_error"), "1");
       const Dict handed = check("k3m9x0ab", "secret12");
       EXPECT_EQ(t.Field(handed, "takeover_error"), "0");
       // The second piece is the id of the account handed over.
       EXPECT_EQ(Split(t.Field(handed, "get_take_over_user_data"), '\t')[1], "1001");
       EXPECT_EQ(t.Field(check("k3m9x0ab", "secret12"), "takeover_error"), "1") << "used up";
     }},
    {"PendingFields",
     "the tutorials seen and the flags a request carries are confirmed and reach the next login",
     [](StandInRoutes& t) {
       const std::string block = "0000000000000000000000000000000f";
       // The two fields ride on an unrelated request, here the shop's, since a client may send
       // them along with other business. The route's own answer must confirm the flags.
       const Dict answer = t.Post("/web/shop/get_shop.php",
                                  Dict{{"req_update_tutorial", "{\"scene_data\": {\"12\": 3}}"},
                                       {"req_flag", "|2,0," + block + "||2,1,nothex|"}});
       // Here the readable flag entry is kept and the other dropped, unlike the friendly-match and
       // challenge texts, where one bad entry refuses them all.
       EXPECT_EQ(t.Field(answer, "res_flag"), "2,0," + block) << "what does not read is left";
       const Dict login = t.Login();
       // Scene 12 at 3 is expected as the entry "12:3". Its place in the block isn't fixed, so all
       // entries are searched.
       bool seen = false;
       for (const auto& [key, entry] : t.Block(login, "tutorial_data"))
         seen = seen || entry.ToText() == "12:3";
       EXPECT_TRUE(seen);
       EXPECT_EQ(t.Field(login, "res_flag"), "2,0," + block);
     }},
    {"HeroineItems",
     "a board's special item: a node pays it to the heroine, her top-rarity card converts them",
     [](StandInRoutes& t) {
       // Finds an entry by its start, heroine and item, with the count following. The colon that
       // ends the search text keeps a longer item id from matching.
       const auto held = [&](const Dict& answer, const std::string& entry) {
         for (const auto& [key, value] : t.Block(answer, "chara_item"))
           if (value.ToText().starts_with(entry)) return value.ToText();
         return std::string("<none>");
       };
       EXPECT_EQ(held(t.Login(), "3003:1303:"), "3003:1303:2:") << "the sample holds two";
       // Heroine 3003's trust is turned into points first, to pay for the node released next.
       t.Post("/web/lumenboard/exe_add_lumenpoint.php", Dict{{"chara_id", 3003},
                                                             {"board_number", 1},
                                                             {"is_chara_favor", 1},
                                                             {"chara_favor_str", "|3003,300|"}});
       const Dict released = t.Post("/web/lumenboard/exe_node_release.php",
                                    Dict{{"chara_id", 3003}, {"board_number", 1}, {"node_id", 1}});
       ASSERT_EQ(t.Field(released, "res_code"), "0") << t.Field(released, "err_message");
       EXPECT_EQ(Split(t.Field(released, "board_data"), '\t')[2], "1") << "one got on the board";
       EXPECT_NE(t.Set(t.Post("/web/lumenboard/get_board_list.php"), "13").find("|3003,1,0,1,1"),
                 std::string::npos)
           << "the board list counts it and the node, though the list had no row of the board";
       // The item is a present until it is received; the count goes from 2 to 3 with the receipt,
       // not with the release.
       const Dict box = t.stand_in->presents->Box();
       const std::string id = t.Field(t.Block(t.Block(box, "present_list"), "0"), "man_id");
       const Dict received = t.Post("/web/present/exe_get_present.php",
                                    Dict{{"present_ids", id}, {"present_type", 0}});
       EXPECT_EQ(held(received, "3003:1303:"), "3003:1303:3:");
       // Chika's card is of the top rarity: her three become as many of the second item.
       const int64_t shards = t.Account().ItemCount("23");
       // All three are converted in one request, one for one: item 23 rises by 3 and the heroine's
       // own count falls to 0.
       const Dict converted = t.Post(
           "/web/lumenboard/exe_cnv_special_item.php",
           Dict{{"chara_id", 3003}, {"board_number", 1}, {"item_id", 1303}, {"man_id", 103}});
       ASSERT_EQ(t.Field(converted, "res_code"), "0") << t.Field(converted, "err_message");
       EXPECT_EQ(t.Account().ItemCount("23"), shards + 3);
       EXPECT_EQ(held(t.Login(), "3003:1303:"), "3003:1303:0:");
       // Aoi's card is below Nova: her item cannot be used, and stays hers.
       const int64_t gold = t.Account().Gold();
       EXPECT_EQ(
           t.Field(t.Post("/web/lumenboard/exe_use_special_item.php", Dict{{"chara_id", 3001},
                                                                           {"board_number", 1},
                                                                           {"item_id", 1301},
                                                                           {"man_id", 101},
                                                                           {"num", 1}}),
                   "res_code"),
           "2");
       EXPECT_EQ(held(t.Login(), "3001:1301:"), "3001:1301:1:");
       EXPECT_EQ(t.Account().Gold(), gold);
       // At Nova (7) it lifts her a rarity for that rarity's 50,000 gold, once the gold is there.
       t.Cards().ChangeAnswer(101, [](std::vector<std::string>& items, const auto&) {
         items[devserver::card::kRarity] = "7";
         return std::optional<std::string>();
       });
       const Dict use{
           {"chara_id", 3001}, {"board_number", 1}, {"item_id", 1301}, {"man_id", 101}, {"num", 1}};
       EXPECT_EQ(t.Field(t.Post("/web/lumenboard/exe_use_special_item.php", use), "res_code"), "2")
           << "gold short";
       // The refusal for want of gold must leave the rarity untouched as well.
       EXPECT_EQ(t.CardInLogin(101)[devserver::card::kRarity], "7");
       // Gives 40,000 gold straight to the account, enough to cover the price of 50,000 together
       // with what it holds.
       ASSERT_TRUE(t.Account().Give("3,0,40000"));
       const Dict used = t.Post("/web/lumenboard/exe_use_special_item.php", use);
       ASSERT_EQ(t.Field(used, "res_code"), "0") << t.Field(used, "err_message");
       EXPECT_EQ(t.CardInLogin(101)[devserver::card::kRarity], "8");
       // 40,000 given and 50,000 paid leave the account 10,000 below where it stood.
       EXPECT_EQ(t.Account().Gold(), gold + 40000 - 50000);
       EXPECT_EQ(held(t.Login(), "3001:1301:"), "3001:1301:0:");
     }},
};

// The single body for the whole table. The trace adds the case's sentence to each failure reported
// inside check, so a failing line can be told apart by what it was meant to prove.
TEST_P(StandInRoutes, KeepsWhatTheRequestChangesAndTheNextAnswersAgree) {
  SCOPED_TRACE(GetParam().what);
  GetParam().check(*this);
}

// Makes one test of each row in the table, so a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Routes, StandInRoutes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // GoogleTest accepts just letters, digits and underscores here, and no
                           // name twice, so a row's name has to keep to that.
                           return info.param.name;
                         });

}  // namespace
