// The dragon league top (standing, bar, marker, matching without and with opponents), its
// previous-result effect once a visit, and the friendly-match windows: the friend list with
// the pending registrations as "update_id", registration by typed id, and the history tabs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/league/reward/RewardNode.h"
#include "data/object/ObjectData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/windows/dragon/DragonLeague2PrevResultEffect.h"
#include "league/select/windows/dragon/SubWnd_DragonLeagueTop.h"
#include "league/select/windows/exhibition/ExhibitionMatching.h"
#include "league/select/windows/friend/SubWnd_FriendMatchFriend.h"
#include "league/select/windows/friend/SubWnd_FriendMatchRegist.h"
#include "league/select/windows/friend/SubWnd_FriendMatchResult.h"
#include "league/select/windows/friend/SubWnd_FriendMatchTop.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/league/select/windows/exhibition/ExhibitionFixture.h"
#include "tests/support/pictures/DrawDepth.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/input/InputTextField.h"
#include "ui/list/ScrollControlList.h"

namespace selecttest {
namespace {

using League2Select::DragonLeague2PrevResultEffect;
using League2Select::SubWnd_DragonLeagueTop;
using League2Select::SubWnd_FriendMatchFriend;
using League2Select::SubWnd_FriendMatchRegist;
using League2Select::SubWnd_FriendMatchResult;
using League2Select::SubWnd_FriendMatchTop;

// Drives the dragon league and friendly-match windows through the select scene and checks what
// they show, send and keep. Answers are set on the test server by request path, and the recorded
// calls then prove how often a window asked and with which fields. A test opens the exhibitions,
// puts its data in place, rebuilds the windows, selects an exhibition and waits until the window
// has settled before it reads texts or taps. State that outlives a window, such as cached
// opponents, pending registrations and the chosen opponent, sits in the manager and is checked
// there.
constexpr const char* kMatchingPath = "/web/league2/exe_matching_exhibition_game.php";
constexpr const char* kFriendPath = "/web/league2/get_friendmatch_friend_data.php";
constexpr const char* kRegistPath = "/web/league2/get_friendmatch_regist_data.php";
// Asked for one typed number, sent in the "id" field; the path above loads the whole registered
// list when its window opens.
constexpr const char* kLookupPath = "/web/league2/get_friendmatch_data.php";
constexpr const char* kResultPath = "/web/league2/get_friendmatch_result_data.php";

// One opponent as a JSON object, without the key the caller has to put before it. The name goes in
// unescaped, so it must hold no quote or backslash.
std::string Owner(int32_t id, const char* name) {
  return "{\"owner_user_id\":" + std::to_string(id) + ",\"owner_lv\":12,\"owner_name\":\"" + name +
         "\",\"owner_login_time\":\"1 hour ago\",\"captain_chara_id\":3001}";
}

// The record's point arrays: the last match first, each entry an array holding its value.
Value Points(std::vector<int32_t> values) {
  // Callers pass the values in the order the window shows them, and this loop reverses them:
  // {1200, -1} is sent as [[-1], [1200]], and the window's first place then shows 1,200.
  List entries;
  for (auto it = values.rbegin(); it != values.rend(); ++it)
    entries.push_back(Value(List{Value(*it)}));
  return Value(std::move(entries));
}

// Adds the dragon league record to the exhibition fixture. The record goes into the manager's
// data, so the scene has to be open before it is given, and the tests rebuild afterwards to let
// the windows read it.
class DragonTest : public ExhibitionTest {
 protected:
  // Rank 3 of 40 at stage 2, promotion above 80 %, relegation below 20 %.
  void GiveDragonRecord(bool with_result) {
    auto dragon = std::make_shared<DragonLeague2Data>();
    // now_stage counts from 0, so 1 lights the badge named 2. The two point arrays feed different
    // texts: the best points are summed, the current ones are listed match by match.
    Dict record{{"now_stage", 1},
                {"now_stage_name", "Silver"},
                {"now_point", 0},
                {"rank", 3},
                {"join_num", 40},
                {"up_per", 80},
                {"down_per", 20},
                {"max_data_ary", Points({700, 600})},
                {"now_data_ary", Points({1200, -1})}};
    // The previous result is optional, and its presence is what makes the effect appear on the
    // next rebuild.
    if (with_result) {
      record.Set("result", Value(Dict{{"rank", 12345},
                                      {"point", 900},
                                      {"next_stage", 2},
                                      {"up_border", 1500},
                                      {"down_border", 300},
                                      {"is_stage_up", 1},
                                      {"is_stage_down", 0},
                                      {"reward", Dict{{"0", ""}, {"1", "3,0,5000"}}}}));
    }
    ReadStatus status;
    dragon->SetDragonLeagueData(record, status);
    // A fatal check leaves this helper but not the test that called it; on a failed read the
    // record is not stored.
    ASSERT_TRUE(status) << status.error();
    manager->Data()._dragonLeagueData = dragon;
  }
};

TEST_F(DragonTest, StandingBarAndMarkerFromTheRecord) {
  OpenExhibitions();
  GiveDragonRecord(false);
  const auto dragon = AddExhibition(4001, 31);
  Rebuild();
  // Selecting the exhibition is what brings up the dragon window; it has to settle before its
  // texts can be read.
  SelectWnd().SetSelectExhibition(dragon);
  auto& top = Wnd<SubWnd_DragonLeagueTop>();
  ASSERT_TRUE(Settled(&top));
  engine::SceneObject* wnd = top.gameObject();
  EXPECT_TRUE(Shown(wnd, "OwnerInfo/belong/LeagueRank/2"));
  EXPECT_FALSE(Shown(wnd, "OwnerInfo/belong/LeagueRank/1"));
  // The sum of the best points: 700 + 600 = 1,300.
  EXPECT_EQ(TextOf(wnd, "OwnerInfo/point/_dytext_rank"), "1,300");
  EXPECT_FALSE(Shown(wnd, "OwnerInfo/point/_if_over")) << "a period total of 0";
  // The places run in the order given to Points: 1200 first, then the -1 that stands for a match
  // not played, then places the two-entry array does not reach.
  EXPECT_EQ(TextOf(wnd, "5past/past1/_dytext_point"), "1,200");
  EXPECT_EQ(TextOf(wnd, "5past/past2/_dytext_point"), "-") << "not played";
  EXPECT_EQ(TextOf(wnd, "5past/past5/_dytext_point"), "-") << "past the array";
  // 30 points for a cost of 31: the lack case with the plain cost.
  EXPECT_TRUE(Shown(wnd, "game_start/_case_lack_actionP"));
  EXPECT_FALSE(Shown(wnd, "game_start/_case_can_play"));
  EXPECT_EQ(TextOf(wnd, "game_start/_case_lack_actionP/_dytext_need_actionP"), "31");
  engine::SceneObject* bar = wnd->Find("UpDownBar/position_base");
  // The full bar is 5.88 units long, so the promotion border at 80 % lies at 80 × 588 / 10000 =
  // 4.704.
  EXPECT_NEAR(bar->Find("bar/bar_up_grade")->localPosition().x, 4.704f, 1e-4);
  // The part between the two borders is scaled to its share of the bar: 80 % − 20 % = 60 %, or
  // 0.6.
  EXPECT_NEAR(bar->Find("bar/bar_leave_grade")->localScale().x, 0.6f, 1e-5);
  EXPECT_EQ(TextOf(bar, "span/upspan/_dytext_spanpoint"), "80%");
  EXPECT_TRUE(top.IsJoin());
  // The marker waits 10 frames, then eases out to 95 % (rank 3 of 40) in 16.
  const double end = 95.0 * 588.0 / 10000.0;
  // The marker needs 10 + 16 = 26 frames, so after 40 it has come to rest.
  h.Step(40);
  EXPECT_NEAR(top.MyPointX(), end, 1e-4);
  EXPECT_NEAR(bar->Find("myPoint")->localPosition().x, end, 1e-4);
}

TEST_F(DragonTest, MatchingWithoutOpponentsStopsAndCachesNothing) {
  OpenExhibitions();
  GiveDragonRecord(false);
  const auto dragon = AddExhibition(4001, 1);
  Rebuild();
  SelectWnd().SetSelectExhibition(dragon);
  auto& top = Wnd<SubWnd_DragonLeagueTop>();
  ASSERT_TRUE(Settled(&top));
  // A successful answer with nobody in it: matching has to end by itself, with the window still
  // active and no opponent chosen.
  server.Answer(kMatchingPath, R"({"res_code":0,"target_user_data_ary":{}})");
  top.StartMatching();
  ASSERT_TRUE(StepUntil([&] { return !top.IsMatching(); }));
  EXPECT_EQ(manager->ActiveSubWnd(), &top);
  // The cache is keyed by the exhibition id. An empty result must not be stored there, or the next
  // press would be answered from it and never reach the server.
  EXPECT_FALSE(manager->GetCacheData(League2Select::ExhibitionCacheKey(4001)));
  EXPECT_EQ(manager->GetSelectExhibitionUserData(), nullptr);

  server.Answer(kMatchingPath, "{\"res_code\":0,\"target_user_data_ary\":{\"0\":" +
                                   Owner(2001, "Mika") + ",\"1\":" + Owner(2002, "Jonas") + "}}");
  top.StartMatching();
  ASSERT_TRUE(StepUntil([&] { return manager->GetSelectExhibitionUserData() != nullptr; }));
  EXPECT_EQ(manager->GetSelectExhibitionUserData()->GetOwnerUserId(), 2001) << "the first";
  EXPECT_TRUE(manager->GetCacheData(League2Select::ExhibitionCacheKey(4001)));
  // The opponent can be set before matching has ended, so the end is awaited separately; otherwise
  // the next press could fall into a run still going on.
  ASSERT_TRUE(StepUntil([&] { return !top.IsMatching(); }));
  top.StartMatching();
  ASSERT_TRUE(StepUntil([&] { return !top.IsMatching(); }));
  // One request for the empty answer and one for the two opponents; the third press adds none.
  EXPECT_EQ(server.Calls(kMatchingPath).size(), 2u) << "the cache answers the second press";
}

TEST_F(DragonTest, PreviousResultShowsOncePerVisitAndTheBackKeyEndsIt) {
  OpenExhibitions();
  GiveDragonRecord(true);
  AddExhibition(4001, 1);
  // The rebuild reads the record with its result and creates the effect under the manager's
  // object, beside the windows rather than inside one.
  Rebuild();
  engine::SceneObject* effect = manager->gameObject()->Find("DragonLeagueResultEffect(Clone)");
  ASSERT_NE(effect, nullptr);
  auto* component = effect->GetComponent<DragonLeague2PrevResultEffect>();
  // The sound follows is_stage_up, which the record sets to 1, as do the "up" picture and the
  // stage badge's effect.
  EXPECT_EQ(component->PlaySeNo(), 116) << "stage up";
  EXPECT_TRUE(Shown(effect, "effect/stage/2"));
  EXPECT_TRUE(Shown(effect, "effect/updown/up"));
  EXPECT_EQ(TextOf(effect, "effect/texts/rank"), "12,345");
  EXPECT_FALSE(SelectWnd().gameObject()->activeSelf()) << "hidden while the effect shows";
  // Over the whole scene, its action-point gauge included.
  const engine::SceneObject* gauge = manager->gameObject()->Find("Yaruki/gauge/btn_cure");
  ASSERT_NE(gauge, nullptr);
  // The greater depth is drawn later, so the mask covers the gauge.
  EXPECT_GT(testsupport::DrawnAtDepth(*effect->Find("effect/mask")),
            testsupport::DrawnAtDepth(*gauge));
  // The back key hides the effect's content and brings the select window back; the effect's own
  // object stays and is still used below.
  h.PressBack();
  EXPECT_FALSE(Shown(effect, "effect"));
  EXPECT_TRUE(SelectWnd().gameObject()->activeSelf());
  // Nothing of the hidden effect keeps the taps from the window's buttons.
  const engine::SceneObject* to_league = SelectWnd().gameObject()->Find("btn_normal_league");
  ASSERT_NE(to_league, nullptr);
  // Receives the reason when no tap point is found, so a failure names what blocks the button.
  std::string why;
  EXPECT_TRUE(engine::TapPointOf(*to_league, &why, true)) << why;
  Rebuild();
  int effects = 0;
  // Counted by name whether active or hidden, so a result played a second time would show up as a
  // second clone.
  for (engine::SceneObject* child : manager->gameObject()->children()) {
    if (child->name() == "DragonLeagueResultEffect(Clone)") ++effects;
  }
  EXPECT_EQ(effects, 1) << "once per visit";
  // The number is padded with zeros to four digits.
  EXPECT_EQ(DragonLeague2PrevResultEffect::SeName(117), "se_0117");
}

TEST_F(DragonTest, ACharaRewardIsNamedByTheHeroineItsIdPacksWithPoseAndCostume) {
  // The reward's name is looked up in the character master table, so the table needs a row for the
  // id before any text is asked for.
  ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                  charatest::Table({charatest::HeroineRow(3001, 100, 800, 900)}))
                  .ok());
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_man_id = 1;
  card->_chara_id = 3001;
  GameLib::GameMgr::GetInstance()->SetCharaDataArray({{1, card}});
  RewardNode reward;
  reward._type = RewardNode::TYPE_CHARA;
  // The same heroine by plain id and by packed id: 3001 × 10000 + 2 × 100 + 3 = 30010203. Dividing
  // by 10000 drops the last four digits and gives 3001 again, while the plain id must not be
  // divided.
  for (const int32_t id : {3001, 3001 * 10000 + 2 * 100 + 3}) {
    reward._id = id;
    EXPECT_EQ(DragonLeague2PrevResultEffect::RewardText(reward), "Heroine 3001") << id;
  }
  // Both tables are shared by the whole process, so they are emptied again for the tests that
  // follow. The loop uses EXPECT, which lets a failed comparison still reach this point.
  GameLib::GameMgr::GetInstance()->SetCharaDataArray({});
  GameLib::CharaMasterData::SetCharaMasterData(Dict{});
}

TEST_F(DragonTest, ARewardCountIsLaidOutInDigitSprites) {
  // A small hand-built copy of the number's layout: five digit places, the comma and the "by"
  // sign, found by these exact names.
  engine::SceneObject* number = engine::CreateObject("number");
  for (const char* name : {"num", "num 1", "num 2", "num 3", "num 4", "camma"})
    engine::CreateObject(name, number)->AddComponent<engine::SpriteRenderer>();
  engine::SceneObject* by = engine::CreateObject("by", number);
  struct Case {
    int64_t count;
    std::vector<const char*> digits;  // "num 4" first
    bool comma;
    // The sign moves right to stay next to the leading digit. From five digits down, each digit
    // less adds 0.24, and the step from four to three adds 0.31 because the comma goes too: 0,
    // 0.24, 0.55, 0.79, 1.03.
    float by_x;
  };
  // All cases share one number object, so a case must also switch off what the one before it left
  // on. The last one checks this hardest: after five digits and a comma, -3 is shown as a single
  // 0.
  for (const Case& c :
       {Case{7, {"7"}, false, 1.03f}, Case{42, {"2", "4"}, false, 0.79f},
        Case{305, {"5", "0", "3"}, false, 0.55f}, Case{5000, {"0", "0", "0", "5"}, true, 0.24f},
        Case{12345, {"5", "4", "3", "2", "1"}, true, 0.0f}, Case{-3, {"0"}, false, 1.03f}}) {
    by->SetLocalPosition({0.0f, 0.0f, 0.0f});
    GameLib::ObjectData reward;
    reward._num = c.count;
    DragonLeague2PrevResultEffect::SetRewardNumerImage(number, reward);
    // Units first, to match the digit lists: for 305, "num 4" gets 5, "num 3" gets 0 and "num 2"
    // gets 3, while the two higher places are hidden.
    const char* places[] = {"num 4", "num 3", "num 2", "num 1", "num"};
    for (size_t i = 0; i < 5; ++i) {
      engine::SceneObject* place = number->Find(places[i]);
      ASSERT_EQ(place->activeSelf(), i < c.digits.size()) << c.count << " " << places[i];
      // A hidden place may still hold the sprite of an earlier case, so its picture is not
      // compared.
      if (i >= c.digits.size()) continue;
      const auto& sprite = place->GetComponent<engine::SpriteRenderer>()->sprite();
      ASSERT_NE(sprite, nullptr) << c.count << " " << places[i];
      EXPECT_EQ(sprite->name(), std::string("start_num_") + c.digits[i]) << c.count;
    }
    EXPECT_EQ(number->Find("camma")->activeSelf(), c.comma) << c.count;
    EXPECT_NEAR(by->localPosition().x, c.by_x, 1e-4f) << c.count;
  }
}

TEST_F(DragonTest, ShotOfTheDragonLeagueTop) {
  OpenExhibitions();
  GiveDragonRecord(false);
  const auto dragon = AddExhibition(4001, 2);
  Rebuild();
  SelectWnd().SetSelectExhibition(dragon);
  ASSERT_TRUE(Settled(&Wnd<SubWnd_DragonLeagueTop>()));
  testsupport::Screenshot shot{h.engine()};
  // Past the marker's 26 frames, so the picture shows it at rest.
  h.Step(30);
  // The picture is not compared with anything; the test asks that saving it returns a non-empty
  // string.
  EXPECT_NE(shot.Save("dragon_league_top"), "");
}

// Gives the friendly-match windows a working set of answers and the steps to reach them. A test
// that needs other data replaces an answer on the same path before it opens the window that asks
// for it.
class FriendTest : public ExhibitionTest {
 protected:
  void SetUp() override {
    ExhibitionTest::SetUp();
    server.Answer(kFriendPath, "{\"res_code\":0,\"friendmatch_user_data\":{\"a\":" +
                                   Owner(2001, "Mika") + ",\"b\":" + Owner(2002, "Jonas") + "}}");
    // The limit of 9 differs on purpose from the 5 the window keeps, so a test can tell which of
    // the two is used.
    server.Answer(kRegistPath, "{\"res_code\":0,\"friendmatch_user_data\":{\"0\":" +
                                   Owner(3001, "Ren") + "},\"regist_max\":9}");
    // No result blocks at all, which has to be enough for the history window to open and settle.
    server.Answer(kResultPath, R"({"res_code":0})");
  }
  void ToTop() {
    OpenExhibitions();
    const auto friendly = AddExhibition(5001, 1);
    Rebuild();
    SelectWnd().SetSelectExhibition(friendly);
    ASSERT_TRUE(Settled(&Wnd<SubWnd_FriendMatchTop>()));
  }
  // Goes on from the top window to registration by id. It returns a reference, and a fatal check
  // needs a void function, so a window that does not settle is reported and the test runs on.
  SubWnd_FriendMatchRegist& ToRegist() {
    ToTop();
    Tap(Wnd<SubWnd_FriendMatchTop>().gameObject(), "btn_symbol_ID");
    EXPECT_TRUE(Settled(&Wnd<SubWnd_FriendMatchRegist>()));
    return Wnd<SubWnd_FriendMatchRegist>();
  }
  // Enters the text and calls the window's handler directly instead of tapping its button. The two
  // frames are enough for a refusal decided in the window; one that depends on the server has to
  // be awaited by the caller.
  void Type(SubWnd_FriendMatchRegist& wnd, const std::string& text) {
    wnd.gameObject()
        ->Find("right/input_ID/input_ID_area")
        ->GetComponent<InputTextField>()
        ->SetText(text);
    wnd.OnInputButton();
    h.Step(2);
  }
  // The dialogs hang under the manager's object, not under the window that opens them, and can be
  // found while still hidden.
  engine::SceneObject* Dialog(const char* name) { return manager->gameObject()->Find(name); }
};

TEST_F(FriendTest, FriendListCarriesThePendingRegistrationsOnce) {
  ToTop();
  // Queued after the top window is open and before the friend window loads, since that load is
  // what sends them.
  manager->AddFriendMatchRegist("add", 11);
  manager->AddFriendMatchRegist("del", 12);
  Tap(Wnd<SubWnd_FriendMatchTop>().gameObject(), "btn_symbol_friend");
  auto& friends = Wnd<SubWnd_FriendMatchFriend>();
  ASSERT_TRUE(Settled(&friends));
  auto calls = server.Calls(kFriendPath);
  ASSERT_EQ(calls.size(), 1u);
  // The fallback text keeps a field that was not sent apart from one sent empty.
  const std::string update_id = calls[0].Field("update_id").value_or("<absent>");
  EXPECT_EQ(update_id.rfind("|add,11,", 0), 0u) << update_id;
  // Entries are joined as "|add,11,…||del,12,…": the double bar is where one entry meets the next,
  // so finding it proves the order as well.
  EXPECT_NE(update_id.find("||del,12,"), std::string::npos) << update_id;
  EXPECT_TRUE(manager->friendmatch_regist_list().empty()) << "sent once";
  ASSERT_EQ(friends.Rows().size(), 2u);
  EXPECT_EQ(TextOf(friends.Rows()[1]->gameObject(), "owner_info/_dytext_owner_name"), "Jonas");
  EXPECT_EQ(manager->GetUserDataCache(2002)->GetOwnerName(), "Jonas") << "cached for the visit";
  // The manager remembers which window the choice of an opponent came from.
  EXPECT_EQ(manager->friendmatch_select_mode(), &friends);
  // To the history and back by the back key, then again by a normal change: no second ask.
  Tap(friends.gameObject(), "right/btn_to_history");
  ASSERT_TRUE(Settled(&Wnd<SubWnd_FriendMatchResult>()));
  h.PressBack();
  ASSERT_TRUE(Settled(&friends));
  // Leaves by the window's own forward change, so the return below is an ordinary opening and not
  // a step back.
  Wnd<SubWnd_FriendMatchFriend>().MoveNextWnd(0, {});
  ASSERT_TRUE(Settled(&Wnd<SubWnd_FriendMatchRegist>()));
  Tap(Wnd<SubWnd_FriendMatchRegist>().gameObject(), "left/btn_to_friend");
  ASSERT_TRUE(Settled(&friends));
  // The friend window has been shown three times by now, on a single request.
  EXPECT_EQ(server.Calls(kFriendPath).size(), 1u);
  EXPECT_EQ(server.Calls(kRegistPath)[0].Field("update_id"), "") << "none pending: empty, sent";
}

TEST_F(FriendTest, MoreFriendsThanPooledRowsAreShownByRecycledRowsWhileScrolling) {
  std::string block;
  // Fourteen friends with ids 2100 to 2113, named by their place in the list, so a row's text can
  // be checked against its index.
  for (int32_t i = 0; i < 14; ++i) {
    const std::string name = "Friend" + std::to_string(i);
    block += (i ? "," : "") + std::string("\"k") + std::to_string(i) +
             "\":" + Owner(2100 + i, name.c_str());
  }
  server.Answer(kFriendPath, "{\"res_code\":0,\"friendmatch_user_data\":{" + block + "}}");
  ToTop();
  Tap(Wnd<SubWnd_FriendMatchTop>().gameObject(), "btn_symbol_friend");
  auto& friends = Wnd<SubWnd_FriendMatchFriend>();
  ASSERT_TRUE(Settled(&friends));
  ScrollControlList* list = friends.List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetNum(), 14);
  EXPECT_EQ(list->GetBaseObjectList().size(), 6u) << "the pool, not the entries, makes rows";
  // A pooled row's index says which entry it shows at the moment, so its name must be "Friend" and
  // that index. Inactive rows are passed over because they show no entry.
  const auto each_row_shows_its_entry = [&] {
    for (const auto& pooled : list->GetBaseObjectList()) {
      if (!pooled->gameObject()->activeSelf()) continue;
      EXPECT_EQ(TextOf(pooled->gameObject(), "owner_info/_dytext_owner_name"),
                "Friend" + std::to_string(pooled->index()));
      const engine::Color tint = pooled->gameObject()
                                     ->Find("Chara_icon/Icon")
                                     ->GetComponent<engine::SpriteRenderer>()
                                     ->color();
      EXPECT_TRUE(tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f)
          << "the captain's picture is drawn untinted";
    }
  };
  ASSERT_FALSE(friends.Rows().empty());
  EXPECT_EQ(TextOf(friends.Rows()[0]->gameObject(), "owner_info/_dytext_owner_name"), "Friend0");
  each_row_shows_its_entry();
  // Rate 1 is the far end of the list; the two frames after it let the rows be reassigned.
  list->SetPosY_fromRate(1.0f, true, true);
  h.Step(2);
  // Asked for anew, since scrolling changes which entry a pooled row stands for.
  const auto rows = friends.Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(TextOf(rows.back()->gameObject(), "owner_info/_dytext_owner_name"), "Friend13")
      << "the last friend is reached by a recycled row";
  each_row_shows_its_entry();
  // A row picked after recycling chooses its own friend.
  Tap(rows.back()->gameObject(), "btn_partner_decision");
  EXPECT_EQ(manager->GetSelectExhibitionUserData()->GetOwnerName(), "Friend13");
}

TEST_F(FriendTest, RegistrationByTypedId) {
  auto& regist = ToRegist();
  EXPECT_EQ(regist.RegistMax(), 5) << "whatever the answer's limit";
  ASSERT_EQ(regist.TargetList()->size(), 1u);
  // Both dialogs exist from the start and are merely shown and hidden, so these pointers serve the
  // whole test.
  engine::SceneObject* confirm = Dialog("Dialog_Add_IDpartner");
  engine::SceneObject* refusal = Dialog("Dialog_disable_Add_IDpartner");

  Type(regist, "12x");
  EXPECT_TRUE(server.Calls(kLookupPath).empty()) << "not an integer: nothing";
  EXPECT_FALSE(confirm->activeSelf());

  // Already on the list (cached by the list's load): refused without a request.
  Type(regist, " 3001 ");
  EXPECT_TRUE(refusal->activeSelf());
  EXPECT_EQ(TextOf(refusal, "Dialog/Disable_Add/text_confirm_disable_Add"), "Already on list.");
  h.PressBack();
  EXPECT_FALSE(refusal->activeSelf());
  EXPECT_TRUE(regist.gameObject()->activeSelf());

  // Refused by the server: its message with the full-width at sign as a line break.
  server.Answer(kLookupPath,
                "{\"res_code\":0,\"result\":\"2\",\"msg\":\"No such\xEF\xBC\xA0user\"}");
  // The plus sign is accepted but not sent: the field carries the number itself, "777".
  Type(regist, "+777");
  ASSERT_TRUE(StepUntil([&] { return refusal->activeSelf(); }));
  EXPECT_EQ(server.Calls(kLookupPath)[0].Field("id"), "777");
  EXPECT_EQ(TextOf(refusal, "Dialog/Disable_Add/text_confirm_disable_Add"), "No such\nuser");
  // The key must work again once the answer is in, or the user could not leave the refusal with
  // it.
  EXPECT_TRUE(BackKey().IsEnableBackButton());
  Tap(refusal, "Dialog/ButtonClose");
  EXPECT_FALSE(refusal->activeSelf());

  // Accepted without an owner: told so, the back key on again.
  server.Answer(kLookupPath, R"({"res_code":0,"result":0})");
  // Result 0 alone does not count as found: without an owner record the refusal dialog opens, not
  // the confirmation.
  Type(regist, "778");
  ASSERT_TRUE(StepUntil([&] { return refusal->activeSelf(); }));
  EXPECT_TRUE(BackKey().IsEnableBackButton());
  h.PressBack();

  // Found: confirmed and added; removed again from its row. Both are pending, in order.
  server.Answer(kLookupPath, "{\"res_code\":0,\"result\":0,\"add_user_data\":{\"0\":" +
                                 Owner(4001, "Aki") + ",\"1\":" + Owner(4002, "Bo") + "}}");
  // The answer holds two owners, and the last of them is the one offered for adding.
  Type(regist, "4002");
  ASSERT_TRUE(StepUntil([&] { return confirm->activeSelf(); }));
  EXPECT_EQ(TextOf(confirm, "Dialog/able_Add/_dytext_message"), "Bo") << "the last record";
  EXPECT_NE(manager->GetUserDataCache(4001), nullptr) << "every record is cached";
  Tap(confirm, "Dialog/able_Add/btn_yes");
  ASSERT_TRUE(StepUntil([&] { return !confirm->activeSelf(); }));
  ASSERT_EQ(regist.TargetList()->size(), 2u);
  // The list grows at once, but its rows are made over the next frames.
  h.Step(2);
  ASSERT_EQ(regist.Rows().size(), 2u);
  // The row at index 1 is the one just added, below Ren.
  Tap(regist.Rows()[1]->gameObject(), "btn_list_releace/btn_exivision_notSubmit");
  // The same dialog now asks about removal, so its text must have been replaced.
  EXPECT_EQ(TextOf(confirm, "Dialog/able_Add/text_confirm_add_owner"), "Delete from list?");
  Tap(confirm, "Dialog/able_Add/btn_yes");
  ASSERT_TRUE(StepUntil([&] { return !confirm->activeSelf(); }));
  EXPECT_EQ(regist.TargetList()->size(), 1u);
  const auto& pending = manager->friendmatch_regist_list();
  // Removing an owner does not cancel the pending addition; the server is to be told of both, the
  // addition first.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].rfind("add,4002,", 0), 0u);
  EXPECT_EQ(pending[1].rfind("del,4002,", 0), 0u);
}

TEST_F(FriendTest, ARegisteredOpponentIsChosenAndTheFriendlyMatchStarts) {
  // The match scene has to be known before the start routine changes to it.
  h.MakeScene("league_game2", [] { engine::CreateObject("Match"); });
  server.Answer("/web/league2/exe_start_league.php",
                R"({"res_code":0,"start_adv_id":"-1","league_man_id":"0150010000"})");
  auto& regist = ToRegist();
  server.Answer(kLookupPath, "{\"res_code\":0,\"result\":0,\"add_user_data\":{\"0\":" +
                                 Owner(4001, "Aki") + "}}");
  Type(regist, "4001");
  engine::SceneObject* confirm = Dialog("Dialog_Add_IDpartner");
  ASSERT_TRUE(StepUntil([&] { return confirm->activeSelf(); }));
  Tap(confirm, "Dialog/able_Add/btn_yes");
  // Waits for the row rather than the list entry, because the next step taps the row's button.
  ASSERT_TRUE(StepUntil([&] { return regist.Rows().size() == 2; }));
  Tap(regist.Rows()[1]->gameObject(), "btn_partner_decision");
  ASSERT_NE(manager->GetSelectExhibitionUserData(), nullptr);
  EXPECT_EQ(manager->GetSelectExhibitionUserData()->GetOwnerUserId(), 4001);
  EXPECT_EQ(manager->friendmatch_select_mode(), &regist) << "the lineup's way back";
  // The lineup deck window is another's; its confirm starts the match the same way.
  manager->SetSelectDeckData(CaptainDeck());
  // Run by the manager a frame at a time, so the scene change has to be awaited.
  manager->StartRoutine(manager->Coroutine_LeaugeSubmit(manager->GetSelectExhibitionUserData(), 1));
  ASSERT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "league_game2"; }));
  const auto calls = server.Calls("/web/league2/exe_start_league.php");
  ASSERT_EQ(calls.size(), 1u);
  // The ids come from two earlier choices: 5001 is the exhibition opened by ToTop, 4001 the
  // opponent picked from the row.
  EXPECT_EQ(calls[0].Field("exhibition_id"), "5001");
  EXPECT_EQ(calls[0].Field("target_id"), "4001");
}

TEST_F(FriendTest, AFullListRefusesBeforeAnyLookUp) {
  // Five owners reach the window's limit of 5. The answer must be replaced before ToRegist, which
  // loads the list.
  server.Answer(kRegistPath, "{\"res_code\":0,\"friendmatch_user_data\":{\"0\":" + Owner(1, "A") +
                                 ",\"1\":" + Owner(2, "B") + ",\"2\":" + Owner(3, "C") +
                                 ",\"3\":" + Owner(4, "D") + ",\"4\":" + Owner(5, "E") + "}}");
  auto& regist = ToRegist();
  // 99 is a valid number and not on the list, so the full list is the sole ground for refusing it.
  Type(regist, "99");
  engine::SceneObject* refusal = Dialog("Dialog_disable_Add_IDpartner");
  EXPECT_TRUE(refusal->activeSelf());
  EXPECT_EQ(TextOf(refusal, "Dialog/Disable_Add/text_confirm_disable_Add"), "ID list is full.");
  EXPECT_EQ(TextOf(refusal, "Dialog/Disable_Add/text_confirm_disable_applicate_notice"),
            "*You can add up to 5 IDs to the list.");
  EXPECT_TRUE(server.Calls(kLookupPath).empty());
}

TEST_F(FriendTest, HistoryTabsShowThreeRowsFromTheUsersSide) {
  // The user is 1001: the first side in the attack block, the target in the defense block. The
  // attack entries are a plain win, a draw settled 4-3 on penalties, an unreadable score and a
  // fourth that finds no row.
  server.Answer(
      kResultPath,
      "{\"res_code\":0,\"attack_result_data\":{"
      "\"0\":{\"user_id\":1001,\"target_id\":2001,\"score\":\"2-1\",\"pk_score\":\"0-0\"},"
      "\"1\":{\"user_id\":1001,\"target_id\":2001,\"score\":\"1-1\",\"pk_score\":\"4-3\"},"
      "\"2\":{\"user_id\":1001,\"target_id\":2001,\"score\":\"x\",\"pk_score\":\"\"},"
      "\"3\":{\"user_id\":1001,\"target_id\":2001,\"score\":\"0-1\"}},"
      "\"defense_result_data\":{"
      "\"0\":{\"user_id\":9999,\"target_id\":1001,\"score\":\"2-1\",\"pk_score\":\"0-0\"}},"
      "\"user_info_data\":{\"0\":" +
          Owner(2001, "Mika") + "}}");
  ToTop();
  Tap(Wnd<SubWnd_FriendMatchTop>().gameObject(), "btn_symbol_friend");
  ASSERT_TRUE(Settled(&Wnd<SubWnd_FriendMatchFriend>()));
  Tap(Wnd<SubWnd_FriendMatchFriend>().gameObject(), "right/btn_to_history");
  auto& history = Wnd<SubWnd_FriendMatchResult>();
  ASSERT_TRUE(Settled(&history));
  engine::SceneObject* tab = history.gameObject()->Find("SceneTab2");
  EXPECT_TRUE(Shown(tab, "history1/win_or_lose/win"));
  EXPECT_FALSE(Shown(tab, "history1/owner_info/score_PK")) << "a level shoot-out is hidden";
  EXPECT_EQ(TextOf(tab, "history1/owner_info/_dytext_owner_name"), "Mika");
  EXPECT_TRUE(Shown(tab, "history2/owner_info/score_PK"));
  EXPECT_TRUE(Shown(tab, "history2/win_or_lose/win")) << "won on penalties";
  EXPECT_FALSE(Shown(tab, "history3/owner_info/score_game")) << "an unreadable score";
  EXPECT_FALSE(Shown(tab, "history3/win_or_lose/win"));
  EXPECT_FALSE(Shown(tab, "history3/win_or_lose/lose"));
  EXPECT_EQ(history.AttackLog().size(), 4u) << "the fourth is held, not shown";
  // Switches to the defense block, where the user is the target and the score has to be read the
  // other way round: 2-1 is a defeat.
  Tap(tab, "TabList/Tab2/Off");
  EXPECT_TRUE(Shown(tab, "history1/win_or_lose/lose")) << "the first side won against the user";
  // The opponent here is 9999, and the answer describes 2001 alone, so the row is shown without a
  // name.
  EXPECT_EQ(TextOf(tab, "history1/owner_info/_dytext_owner_name"), "") << "owner not sent";
  // One defense entry fills one row; the rows used by the first tab must be hidden again.
  EXPECT_FALSE(Shown(tab, "history2"));
  EXPECT_FALSE(Shown(tab, "history3"));
}

TEST_F(FriendTest, ShotsOfTheFriendlyMatchWindows) {
  ToTop();
  testsupport::Screenshot shot{h.engine()};
  h.Step(2);
  EXPECT_NE(shot.Save("friendly_match_top"), "");
  Tap(Wnd<SubWnd_FriendMatchTop>().gameObject(), "btn_symbol_friend");
  ASSERT_TRUE(Settled(&Wnd<SubWnd_FriendMatchFriend>()));
  h.Step(30);
  EXPECT_NE(shot.Save("friendly_match_friends"), "");
  // Goes straight to registration by id without returning to the top window.
  Wnd<SubWnd_FriendMatchFriend>().MoveNextWnd(0, {});
  ASSERT_TRUE(Settled(&Wnd<SubWnd_FriendMatchRegist>()));
  h.Step(30);
  EXPECT_NE(shot.Save("friendly_match_by_id"), "");
}

}  // namespace
}  // namespace selecttest
