// The training screens' rules: which menus can still train a card, the capped preview, the
// campaign a training carries, when the tab asks the server again, and the request forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/detail/training/TrainingRules.h"
#include "data/campaign/CampaignData.h"
#include "data/chara/CharaDataEx.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/SampleWorldFile.h"

namespace {

using namespace Chara::Training;
using GameLib::TrainingData::TrainingMenuContainer;
using GameLib::TrainingData::TrainingMenuParam;
using GameLib::TrainingData::TrainingUserData;

// Shoot 90 of 100 (80 base + 10 trained), dribble at its cap 100, pass 50, technic 0.
StdChara::CharaDataEx Card() {
  // Parameters are keyed 0 to 3 for shoot, dribble, pass and technic. Pass and technic have no
  // entry in the training map, so the rules must read a missing key as no bonus.
  StdChara::CharaDataEx card;
  card._max_param = {{0, 100}, {1, 100}, {2, 100}, {3, 100}};
  card._base_param = {{0, 80}, {1, 95}, {2, 50}, {3, 0}};
  card._training_param = {{0, 10}, {1, 5}};
  // League and exhibition games count together: 3 + 2 gives the 5 that the preview reports as
  // games_before.
  card._league_game = 3;
  card._exhibition_game = 2;
  return card;
}

// Builds a menu the way the screens hold it, as a held entry paired with its master row. Every
// menu made here shares menu number 1, so only man_id tells two of them apart in the lists below.
std::shared_ptr<TrainingMenuContainer> Menu(int32_t man_id, std::map<int32_t, int32_t> gains,
                                            int32_t games = 0, int32_t price = 0) {
  auto master = std::make_shared<TrainingMenuParam>();
  master->_menu = 1;
  master->_param = std::move(gains);
  master->_league_game_num = games;
  master->_sale_price = price;
  auto held = std::make_shared<TrainingUserData::TrainingMenu>(man_id, 1, DateTime());
  return std::make_shared<TrainingMenuContainer>(held, master);
}

// CanTrain reads the master row and the card only, so the held half of the container plays no
// part. One gain below its cap is enough, and games count even when every gain is capped.
TEST(TrainingRules, AMenuTrainsWhileAGainFallsBelowACapOrItAddsGames) {
  const StdChara::CharaDataEx card = Card();
  struct Case {
    const char* name;
    std::map<int32_t, int32_t> gains;
    int32_t games;
    bool trains;
  };
  // Shoot stands at 80 + 10 = 90 of 100, so a gain of 5 still lands. Dribble stands at 95 + 5 =
  // 100, so its gain is lost and only an added game makes that menu worth training. Key 4 lies
  // outside the four parameters and must not count as a gain.
  const std::vector<Case> cases = {
      {"shoot below its cap", {{0, 5}}, 0, true},
      {"only the capped dribble", {{1, 5}}, 0, false},
      {"capped dribble but games", {{1, 5}}, 1, true},
      {"no gain at all", {}, 0, false},
      {"stamina is not one of the four", {{4, 9}}, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanTrain(*Menu(1, c.gains, c.games)->_masterData, card), c.trains) << c.name;
}

TEST(TrainingRules, ThePreviewAddsAllMenusAndStopsAtTheCap) {
  const StdChara::CharaDataEx card = Card();
  // The gains are summed over the menus before the cap applies: shoot gets 6 + 6, and 90 + 12 =
  // 102 stops at 100. Only the first menu brings games, so the sum is 2 + 0.
  const Preview preview =
      PreviewTraining(card, {Menu(1, {{0, 6}, {2, 10}}, 2), Menu(2, {{0, 6}, {1, 3}})});
  struct Row {
    int64_t before;
    int32_t after;
    bool at_max;
  };
  // Dribble is at its cap before and after, so at_max tells where the value ends and not that it
  // moved. Technic, without any gain, stays 0.
  const Row expected[] = {{90, 100, true}, {100, 100, true}, {50, 60, false}, {0, 0, false}};
  for (size_t p = 0; p < 4; ++p) {
    EXPECT_EQ(preview.params[p].before, expected[p].before) << p;
    EXPECT_EQ(preview.params[p].after, expected[p].after) << p;
    EXPECT_EQ(preview.params[p].at_max, expected[p].at_max) << p;
    EXPECT_EQ(preview.params[p].max, 100) << p;
  }
  EXPECT_FALSE(preview.params[1].Changes()) << "a capped gain shows no change";
  EXPECT_EQ(preview.games_before, 5);
  EXPECT_EQ(preview.games_gain, 2);
}

// A value the server sent above its cap is the card's value: the preview shows no fall to the cap.
TEST(TrainingRules, ThePreviewNeverLowersAValueAlreadyPastItsCap) {
  StdChara::CharaDataEx card = Card();
  // 130 base plus 10 trained is 140, already past the cap of 100. Clamping the sum of 146 to the
  // cap alone would show a drop to 100, so the result may not go below the value before.
  card._base_param[0] = 130;
  const Preview preview = PreviewTraining(card, {Menu(1, {{0, 6}}, 0)});
  EXPECT_EQ(preview.params[0].before, 140) << "with its training bonus of 10";
  EXPECT_EQ(preview.params[0].after, 140);
  EXPECT_FALSE(preview.params[0].Changes());
  EXPECT_TRUE(preview.params[0].at_max);
}

TEST(TrainingRules, TheCampaignIsTodaysFirstTrainingElseTheBigSuccessOne) {
  // The clock is fixed because the once-a-day rule compares the date in the user's campaign record
  // with today, here 20240501.
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  auto row = [](int32_t id, CampaignDataM::CAMPAIGN_TYPE type) {
    auto made = std::make_shared<CampaignDataM>();
    made->_campaign_id = id;
    made->_campaign_type = type;
    return std::shared_ptr<const CampaignDataM>(made);
  };
  using Type = CampaignDataM::CAMPAIGN_TYPE;
  const auto first = row(11, Type::CAHRA_TRAINING_ONE_DAY_FIRST_BIG_SUCCESS);
  const auto big = row(12, Type::CAHRA_TRAINING_BIG_SUCCESS_UP);
  // Both records are for campaign 11 and differ only in the day of use, so the date alone decides
  // whether the first-training campaign is still open.
  GameLib::UserCampaignData used_today, used_before;
  used_today._campaign_data_i_list[11] = std::make_shared<CampaignDataI>(11, "20240501");
  used_before._campaign_data_i_list[11] = std::make_shared<CampaignDataI>(11, "20240430");
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<const CampaignDataM>> running;
    const GameLib::UserCampaignData* user;
    std::shared_ptr<const CampaignDataM> chosen;
  };
  // The running list comes in both orders, so the choice must follow the campaign's type and not
  // its position. A missing user record counts as not used yet. Once the daily one is spent and no
  // big-success campaign runs, the answer is null.
  const std::vector<Case> cases = {
      {"first training, no record", {big, first}, nullptr, first},
      {"first training used yesterday", {first, big}, &used_before, first},
      {"first training used today", {first, big}, &used_today, big},
      {"used today, nothing else", {first}, &used_today, nullptr},
      {"none running", {}, nullptr, nullptr},
  };
  // The comparison is between pointers: the function has to hand back the row it was given, not an
  // equal copy.
  for (const Case& c : cases) EXPECT_EQ(ChooseCampaign(c.running, c.user), c.chosen) << c.name;
}

TEST(TrainingRules, TheTabAsksAgainWithoutDataOrAfterTheFullHour) {
  // The clock is set before the two data objects are made and filled, so that both belong to the
  // hour starting at 10:00.
  TimeManager::SetBaseTime("2024-05-01 10:59:00");
  TrainingUserData training;
  GameLib::UserCampaignData campaign;
  ReadStatus status;
  campaign.SetResponseData("0\t11,20240430", status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_TRUE(NeedFetch(nullptr, &campaign));
  EXPECT_TRUE(NeedFetch(&training, nullptr));
  EXPECT_FALSE(NeedFetch(&training, &campaign)) << "stored within this hour";
  // Only one minute has passed, yet the data is stale: the rule looks at the clock hour, not at
  // the age of the data.
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  EXPECT_TRUE(NeedFetch(&training, &campaign)) << "the next full hour";
}

TEST(TrainingRules, FormsListTheMenusInTheirOrder) {
  // The ids are neither ascending nor descending, so any sorting on the way to the form would
  // show. The prices add up to 1200 + 800 + 0 = 2000.
  const MenuList menus = {Menu(31, {}, 0, 1200), Menu(7, {}, 0, 800), Menu(19, {}, 0, 0)};
  EXPECT_EQ(MenuIds(menus), (std::vector<int32_t>{31, 7, 19}));
  EXPECT_EQ(SaleTotal(menus), 2000);
  // The flag travels as "1", and a campaign id of -1 is sent as text, not left out of the form.
  const Dict training = TrainingForm(101, MenuIds(menus), true, -1);
  EXPECT_EQ(training.Find("man_id")->ToText(), "101");
  EXPECT_EQ(training.Find("training")->ToText(), "31,7,19");
  EXPECT_EQ(training.Find("token_flg")->ToText(), "1");
  EXPECT_EQ(training.Find("campaign_id")->ToText(), "-1");
  EXPECT_EQ(SaleForm({5}).Find("training")->ToText(), "5");
  EXPECT_EQ(JoinIds({}), "");
}

}  // namespace

namespace {

// A sample that can't be parsed records a failure and yields an empty Value, so the caller goes on
// and fails at its own status checks too.
Value SampleAnswer(const std::string& name) {
  auto parsed = Json::Parse(testsupport::SampleFile("answers/web/chara/" + name + ".php.json"));
  EXPECT_TRUE(parsed.has_value()) << name;
  return parsed.value_or(Value());
}

TEST(TrainingSample, TheStandInAnswersReadAsTheScreensExpect) {
  Value fetch = SampleAnswer("get_chara_training");
  ReadStatus status;
  TrainingUserData training(fetch["training_data"], status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(training._extend, 20);
  EXPECT_EQ(training._menu_list.size(), 6u);
  GameLib::UserCampaignData campaign;
  // The campaign data is one packed text inside the JSON, the same form the hour test above feeds
  // in by hand, so it goes through SetResponseData and not a record reader.
  campaign.SetResponseData(fetch["campaign_data"].ToText(), status);
  EXPECT_TRUE(status.ok()) << status.error();
  GameLib::TrainingData::TrainingResult result(
      SampleAnswer("exe_chara_training")["training_result"], status);
  ASSERT_TRUE(status.ok()) << status.error();
  // The result keeps a slot for each of the four parameters, with 0 where nothing was gained.
  EXPECT_EQ(result._param_up, (std::vector<int32_t>{12, 0, 6, 0}));
  EXPECT_EQ(result._staff_chara_id, -1);
}

}  // namespace
