// The first scout: which candidates may be offered, and the scene from its candidate list
// through offers and retries to the decision and the result, on scripted animation ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/record/Json.h"
#include "scout/draw/ScoutDrawScenes.h"
#include "scout/draw/first/ButtonScout.h"
#include "scout/draw/first/ScoutFirstProduction.h"
#include "scout/draw/result/ScoutResultManager.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "story/StoryComponents.h"
#include "tests/home/HomeFixture.h"
#include "tests/scout/draw/ScoutDrawSupport.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {

using Scout::ScoutFirstProduction;
using Log = ScoutFirstProduction::OfferLog;

// Both paths serve twice: SetUp binds a scripted answer to each, and the tests read the recorded
// requests back under the same string.
constexpr const char* kList = "/web/scout/get_first_scout.php";
constexpr const char* kTake = "/web/scout/exe_first_scout.php";

// The log is matched by index, so its starting zeros count as offers of candidate 0. With six
// candidates and the log {3, 0, 0, 0, 0}, both 3 and 0 drop out, which leaves 1, 2, 4 and 5. Where
// three candidates are all in the log, only the current one is left out, and a single candidate
// stays open even while it is on offer. No candidates give an empty list.
TEST(ScoutFirstCandidates, TheLastFiveOffersAreLeftOut) {
  struct Case {
    int32_t count;
    Log log;
    int32_t current;
    std::vector<int32_t> open;
  };
  const Case cases[] = {
      // At the start the log holds five 0: candidate 0 waits.
      {6, {0, 0, 0, 0, 0}, -1, {1, 2, 3, 4, 5}},
      {6, {3, 0, 0, 0, 0}, 3, {1, 2, 4, 5}},
      // Six candidates after five offers: only the one not among them.
      {6, {1, 2, 3, 4, 5}, 5, {0}},
      {7, {6, 2, 3, 4, 5}, 6, {0, 1}},
      // Too few to leave one out: any but the one on offer.
      {3, {1, 2, 0, 0, 0}, 2, {0, 1}},
      {1, {0, 0, 0, 0, 0}, 0, {0}},
      {0, {0, 0, 0, 0, 0}, -1, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoutFirstProduction::OpenCandidates(c.count, c.log, c.current), c.open)
        << c.count << " candidates, offered " << c.current;
  }
}

// The rarity comes in as text and is shown less one: "5" gives four stars. The lowest, "1", still
// prints its zero.
TEST(ScoutFirstCandidates, RarityLineCountsStarsFromOneBelow) {
  EXPECT_EQ(ScoutFirstProduction::RarityText("5", "Super"), "★4 (Super)");
  EXPECT_EQ(ScoutFirstProduction::RarityText("1", "Normal"), "★0 (Normal)");
}

// Runs the real scene against scripted answers. SetUp leaves a play in GameMgr, Opened loads the
// scene that takes it, and Offered waits between presses until the next offer can be answered.
class ScoutFirst : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutMenuComponents();
    Adv::RegisterStoryComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Answer(kList, scoutdrawtest::SampleFile("answers/web/scout/get_first_scout.php.json"));
    server.Answer(kTake, scoutdrawtest::SampleFile("answers/web/scout/exe_first_scout.php.json"));
    testsupport::RegisterMadeScene(ScoutFirstProduction::kSceneName, Scout::CreateScoutFirstScene);
    testsupport::RegisterMadeScene(ScoutResult::ScoutResultManager::kSceneName,
                                   Scout::CreateScoutResultScene);
    // The generator's seed is static, so a fixed one makes each run draw the same offers. The
    // tests read OfferedIndex instead of expecting particular draws, so another seed should serve
    // as well.
    ScoutFirstProduction::SetRandomSeedForTests(7);
    scoutdrawtest::HoldAnimations(GameLib::GameAssetMgr::GetPath_ssp(ScoutFirstProduction::SSP_URL),
                                  {"sorascout1", "sorascout2", "sorascout3_2", "sorascout3_3",
                                   "sorascout3_4", "sorascout3_5", "sorascout4_1", "sorascout4_2"},
                                  4, "ScoutFirstTests");
    // These are the three character ids in the sample list, where each stands twice.
    scoutdrawtest::HoldCharaPictures({3001, 3002, 3003}, "ScoutFirstTests");
    auto play = std::make_shared<GameLib::ScoutPlayData>();
    play->_scout_id = 9991;
    play->_set_id = 999;
    play->_num = 1;
    play->_useItemId = 0;
    // The scene empties this slot when it opens, so every test needs a new play. Its scout id and
    // item id come back as fields of the requests.
    GameLib::GameMgr::GetInstance()->ScoutPlayData = play;
  }
  void TearDown() override {
    // Undoes the fixed seed, which would otherwise outlive this fixture and reach later tests.
    ScoutFirstProduction::SetRandomSeedForTests(std::nullopt);
    HomeTest::TearDown();
  }
  // Null while no manager or another scene's manager is current, so waiting code must test it
  // before use. It is looked up anew on each call because a scene change replaces the manager.
  static ScoutFirstProduction* Scene() {
    return dynamic_cast<ScoutFirstProduction*>(CommonManager::Instance());
  }
  // Looks at the whole parent chain, so a button under a hidden parent counts as hidden. A null
  // button does too, so a false result does not prove that the button exists.
  static bool Shown(ButtonAction* button) {
    return button && button->gameObject()->activeInHierarchy();
  }
  static std::string ShownName() {
    auto* text = engine::FindObject("ScoutFirstProduction/Canvas/chara_detail/text_name");
    return text ? text->GetComponent<TextUnit>()->_text : std::string();
  }
  // All the conditions must hold in the same step. A retry blocks input at once, which keeps this
  // wait from returning on the offer just turned down.
  bool Offered() {
    return StepUntil([] {
      return Scene() && !Scene()->IsChanging() && Shown(Scene()->RetryButton()) &&
             !Scene()->IsInputBlocked();
    });
  }
  // The start button is only waited for once the scene reports that it has started; if the first
  // wait fails, the second is not run.
  bool Opened() {
    FadeManager::GetInstance()->LoadLevel(ScoutFirstProduction::kSceneName, 0.2f, -0.2f, false);
    return StepUntil([] { return Scene() && Scene()->IsStartSceneOK(); }) &&
           StepUntil([] { return Shown(Scene()->StartButton()); });
  }
};

TEST_F(ScoutFirst, OffersNeverRepeatTheLastFiveAndTheTakenOneGoesBackUnchanged) {
  ASSERT_TRUE(Opened());
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->ScoutPlayData) << "the scene took the play";
  const auto lists = server.Calls(kList);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Field("scout_id"), "9991");
  // Six candidates share three characters, so only the index tells two of them apart. Index 1 and
  // index 4 are both 3002.
  EXPECT_EQ(Scene()->CandidateCharaIds(),
            (std::vector<int32_t>{3001, 3002, 3003, 3001, 3002, 3003}));
  EXPECT_FALSE(Shown(Scene()->OkButton()));

  Scene()->StartButton()->Action();
  EXPECT_FALSE(Shown(Scene()->StartButton()));
  // The test's own copy of the offer log. Unlike the scene's it starts empty, so the wait of
  // candidate 0 needs its own check on the first offer.
  std::deque<int32_t> last;
  for (int offer = 0; offer < 12; ++offer) {
    ASSERT_TRUE(Offered()) << "offer " << offer;
    const int32_t index = Scene()->OfferedIndex();
    EXPECT_TRUE(std::find(last.begin(), last.end(), index) == last.end())
        << "offer " << offer << " repeats " << index;
    if (offer == 0) {
      EXPECT_NE(index, 0) << "candidate 0 waits for the log to move";
    }
    // With six candidates and five of them barred, no choice is left. If the first five offers
    // were 3, 1, 5, 2, 4, the sixth must be 0 and the seventh 3 again.
    if (offer >= 5) {
      std::vector<int32_t> rest;
      for (int32_t i = 0; i < 6; ++i) {
        if (std::find(last.begin(), last.end(), i) == last.end()) rest.push_back(i);
      }
      EXPECT_EQ(rest, std::vector<int32_t>{index}) << "the only one not among the last five";
    }
    last.push_back(index);
    if (last.size() > 5) last.pop_front();
    if (offer == 0) {
      EXPECT_EQ(ShownName(), index % 3 == 0   ? "Aoi Hoshino"
                             : index % 3 == 1 ? "Rin Takagi"
                                              : "Mei Sakura");
      testsupport::Screenshot shot(h.engine());
      h.Step();
      EXPECT_FALSE(shot.Save("scout_first_offer").empty());
    }
    Scene()->RetryButton()->Action();
    EXPECT_TRUE(Scene()->IsInputBlocked()) << "input waits for the next offer";
  }
  ASSERT_TRUE(Offered());
  // Read before the press, because the index is the key to the record that the request must match.
  const int32_t taken = Scene()->OfferedIndex();
  Scene()->OkButton()->Action();
  EXPECT_FALSE(Shown(Scene()->OkButton()));
  EXPECT_FALSE(Shown(Scene()->RetryButton()));
  ASSERT_TRUE(StepUntil([] { return Shown(Scene()->FadeButton()); }));
  const auto takes = server.Calls(kTake);
  ASSERT_EQ(takes.size(), 1u);
  std::string error;
  // The expected values come from the same sample file the server answered with, so a changed
  // sample needs no change here. Its records are keyed by the index as text, "0" to "5".
  const auto list =
      Json::Parse(scoutdrawtest::SampleFile("answers/web/scout/get_first_scout.php.json"), &error);
  ASSERT_TRUE(list) << error;
  const Dict& record =
      list->AsDict().Find("chara_data_list")->AsDict().Find(std::to_string(taken))->AsDict();
  EXPECT_EQ(takes[0].Field("scout_id"), "9991");
  EXPECT_EQ(takes[0].Field("use_item_id"), "0");
  // Compared as text, since form fields are strings while the record may hold numbers.
  for (const char* key : {"chara_id", "pose", "costume", "atari_flg", "rarity"}) {
    EXPECT_EQ(takes[0].Field(key), record.Find(key)->ToText()) << key;
  }
  const auto game = GameLib::GameMgr::GetInstance();
  ASSERT_TRUE(game->ScoutResultData);
  EXPECT_EQ(game->ScoutResultData->_getList.size(), 1u);
  EXPECT_TRUE(game->GetBackButtonCtrl()->IsEnableBackButton()) << "on again with the portrait";
  {
    // The block ends the screenshot's life before the fade button starts the change of scene.
    testsupport::Screenshot shot(h.engine());
    h.Step();
    EXPECT_FALSE(shot.Save("scout_first_decision").empty());
  }
  Scene()->FadeButton()->Action();
  // The scene name alone is not enough: the result manager must also be the current one and have
  // finished its start before its data is read.
  ASSERT_TRUE(StepUntil([] {
    auto* result = dynamic_cast<ScoutResult::ScoutResultManager*>(CommonManager::Instance());
    return engine::ActiveSceneName() == "scout_result_0505" && result && result->IsStartSceneOK();
  }));
  auto* result = dynamic_cast<ScoutResult::ScoutResultManager*>(CommonManager::Instance());
  EXPECT_EQ(result->getResultData()->_getList.size(), 1u);
  EXPECT_FALSE(result->IsOnceMoreOffered()) << "no draw again after the first scout";
}

TEST_F(ScoutFirst, AFailedDecisionStoresNothingAndKeepsTheBackKeyOff) {
  // Takes the place of the good answer from SetUp, so it must be set before the decision is sent.
  server.Answer(kTake, R"({"res_code":1003,"error_message":"stop"})");
  ASSERT_TRUE(Opened());
  Scene()->StartButton()->Action();
  ASSERT_TRUE(Offered());
  Scene()->OkButton()->Action();
  ASSERT_TRUE(StepUntil([this] { return server.Calls(kTake).size() == 1u; }));
  // The checks below expect things not to happen and would pass trivially before the answer is
  // handled. The extra steps give a late reaction time to show.
  h.Step(30);
  const auto game = GameLib::GameMgr::GetInstance();
  EXPECT_FALSE(game->ScoutResultData);
  EXPECT_FALSE(game->GetBackButtonCtrl()->IsEnableBackButton());
  EXPECT_FALSE(Shown(Scene()->FadeButton()));
}

}  // namespace

namespace {

TEST_F(ScoutFirst, AScoutChoiceButtonHandsItsChoiceBackOnAPress) {
  engine::SceneObject* obj = engine::CreateObject("btn_scout");
  auto* button = obj->AddComponent<Scout::ButtonScout>();
  // The defaults are read before SetScoutData, which passes other values.
  EXPECT_EQ(button->_tryNum, 10);
  EXPECT_EQ(button->_needNum, 10);
  std::vector<std::string> pressed;
  // The four numbers differ from one another, so swapped arguments would change the text. The
  // single entry expected at the end also shows that setting the data does not call back and that
  // one press calls once.
  button->SetScoutData(Dict{{"scout_id", 1101}}, 2, 10, 20002, 1, true, false,
                       [&pressed](const Dict& data, int32_t try_num, int32_t scout_num,
                                  int32_t item, int32_t need, bool free, bool first) {
                         pressed.push_back(std::to_string(data["scout_id"].AsInt32()) + " " +
                                           std::to_string(try_num) + " " +
                                           std::to_string(scout_num) + " " + std::to_string(item) +
                                           " " + std::to_string(need) + " " +
                                           (free ? "free" : "paid") + (first ? " first" : ""));
                       });
  button->Action();
  EXPECT_EQ(pressed, std::vector<std::string>{"1101 2 10 20002 1 free"});
}

}  // namespace
