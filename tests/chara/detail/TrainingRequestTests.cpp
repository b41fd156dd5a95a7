// The training requests on a server that fails them: the forms sent, and while the request
// layer's panel stands, the menus are all still held, no result is open and no effect plays.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chara/detail/CharaDetailComponents.h"
#include "chara/detail/training/CharaTraining.h"
#include "chara/detail/training/ConfirmCharaTraining.h"
#include "chara/detail/training/ConfirmCharaTrainingBuy.h"
#include "chara/detail/training/ConfirmCharaTrainingResult.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "tests/net/RoadFixture.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara;
using GameLib::TrainingData::TrainingUserData;

// Sends the training and sale requests to a scripted server that answers them with an error, then
// checks that nothing was consumed. SetUp gives the user one card and three menus and fills the
// tab. A test opens a dialog, starts its request and calls WaitForPanel, which steps frames until
// the error panel appears. The assertions then read the recorded form and the state while that
// panel still stands.
class TrainingRequests : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    RegisterCharaDetailComponents();
    // The token request succeeds, so the failure comes from the request under test and not from
    // the step before it.
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
    // Kept in a fixture member so that the tests can count the menus again after the failure.
    training = std::make_shared<TrainingUserData>();
    for (int32_t id : {7, 8, 9})
      training->_menu_list[id] =
          std::make_shared<TrainingUserData::TrainingMenu>(id, 1, DateTime());
    GameLib::UserDataManager::GetInstance()->SetData(GameLib::UserDataManager::DataType::TRAINING,
                                                     training);
    engine::SceneObject* root = engine::CreateObject("hub");
    tab = engine::Instantiate(CharaTraining::TEMPLATE, root)->GetComponent<CharaTraining>();
    tab->SetConfirmCharaTrainingBuy(engine::Instantiate(CharaTraining::BUY_TEMPLATE, root)
                                        ->GetComponent<ConfirmCharaTrainingBuy>());
    tab->Init(nullptr, {}, root);
    tab->OnItemUseCallback();
  }
  // Reverse order of SetUp: the singletons go first and the base fixture last.
  void TearDown() override {
    GameLib::UserDataManager::FreeInstance();
    GameLib::GameMgr::FreeInstance();
    RoadTest::TearDown();
  }
  // Call it after starting the request: it registers the failing answer, then runs the frames in
  // which the panel appears. Two more frames let any late reaction to the failure show before the
  // assertions.
  void WaitForPanel(const std::string& path) {
    server.Answer(path, R"({"res_code":4})");
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; })) << path;
    h.Step(2);
  }

  std::shared_ptr<TrainingUserData> training;
  CharaTraining* tab = nullptr;
};

TEST_F(TrainingRequests, AFailedTrainingKeepsTheMenusAndOpensNoResult) {
  const auto menus = tab->GetShownList();
  ASSERT_EQ(menus.size(), 3u);
  ConfirmCharaTraining* confirm = tab->GetConfirmTraining();
  auto card = GameLib::GameMgr::GetInstance()->GetCharaData(101);
  // The menus are passed third first, so the form must keep the order of choice, "9,7", and not
  // sort the ids.
  confirm->Open(card, {menus[2], menus[0]});
  confirm->ExeTraining(card, {menus[2], menus[0]}, false, nullptr);
  WaitForPanel("/web/chara/exe_chara_training.php");
  const auto calls = server.Calls("/web/chara/exe_chara_training.php");
  // Exactly one call: the failed request is not sent again while the panel stands.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("man_id"), "101");
  EXPECT_EQ(calls[0].Field("training"), std::to_string(menus[2]->_userData->_man_id) + "," +
                                            std::to_string(menus[0]->_userData->_man_id));
  EXPECT_EQ(calls[0].Field("token_flg"), "0");
  EXPECT_EQ(calls[0].Field("campaign_id"), "-1");
  EXPECT_EQ(training->_menu_list.size(), 3u);
  EXPECT_TRUE(confirm->IsUnderWebAccess()) << "a second training is refused meanwhile";
  // The result dialog may not have been created at all, which is as good as one that is not
  // active.
  EXPECT_TRUE(!tab->GetConfirmResult() || !tab->GetConfirmResult()->IsActive());
}

TEST_F(TrainingRequests, AFailedSaleSellsNothingAndPlaysNoEffect) {
  ConfirmCharaTrainingBuy* buy = tab->GetConfirmBuy();
  // Opening comes first, because ExeBuy takes no list and sells what the dialog holds.
  buy->Open(tab->GetShownList());
  buy->ExeBuy();
  WaitForPanel("/web/chara/exe_chara_training_buy.php");
  const auto calls = server.Calls("/web/chara/exe_chara_training_buy.php");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("training"), "7,8,9") << "in the dialog's list order";
  EXPECT_EQ(training->_menu_list.size(), 3u);
  EXPECT_FALSE(buy->gameObject()->Find("Dialog/effect")->activeSelf());
  // The sale still counts as in progress while the panel waits for the user.
  EXPECT_TRUE(buy->IsLoading());
}

}  // namespace
