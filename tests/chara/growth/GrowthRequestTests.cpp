// Each growth request failing on the server: while the request layer's panel stands, the present
// has opened no result, the equip has played nothing, the favour change keeps its view; and the
// forms they send. A favour change that succeeds shows its result and scenario views for their
// animations.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/growth/GrowthTabs.h"
#include "chara/growth/costume/CharaAppearance.h"
#include "chara/growth/costume/CharaAppearanceUnit.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "chara/growth/present/CharaPresent.h"
#include "chara/growth/present/ConfirmCharaPresent.h"
#include "chara/growth/present/ConfirmCharaResult.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/chara/growth/GrowthFixture.h"
#include "tests/net/RoadFixture.h"
#include "ui/GameMgrUIKit.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace {

using namespace Chara;

class GrowthRequests : public growthtest::GrowthRoadTest {
 protected:
  GrowthRequests() : GrowthRoadTest("GrowthRequests") {}
  void SetUp() override {
    GrowthRoadTest::SetUp();
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_man_id = 101;
    card->_chara_id = 3001;
    card->_appearance_data["0000"] = growthtest::Costume(0, 0, 1500, 1000);
    card->_appearance_data["0102"] = growthtest::Costume(1, 2, 100, 800);
    card->_now_appearance_user_data = card->_appearance_data["0000"];
    GameLib::GameMgr::CharaDataMap cards;
    cards[101] = card;
    GameLib::GameMgr::GetInstance()->SetCharaDataArray(cards);
  }
  // Answers `path` with a failure, starts the request and waits for the request layer's panel
  // (its retry or its way back to the title take over from there); checks the form sent.
  void Fail(const std::string& path, const std::vector<std::pair<const char*, const char*>>& fields,
            const std::function<void()>& start) {
    server.Answer(path, R"({"res_code":4})");
    start();
    ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; })) << path;
    h.Step(2);
    const auto call = Sent(path);
    ASSERT_TRUE(call.has_value()) << path;
    for (const auto& [name, value] : fields)
      EXPECT_EQ(call->Field(name), value) << path << " " << name;
  }
  // The form of the one call on `path`.
  std::optional<testsupport::EnvelopeServer::Call> Sent(const std::string& path) {
    for (const auto& call : server.Calls(path)) return call;
    return std::nullopt;
  }
};

TEST_F(GrowthRequests, AFailedPresentOpensNoResult) {
  auto* present = engine::Instantiate(CharaPresent::TEMPLATE)->GetComponent<CharaPresent>();
  present->Init({}, nullptr);
  Fail("/web/chara/exe_chara_item.php", {{"man_id", "101"}, {"item_id", "101"}, {"num", "2"}},
       [&] { present->ExePresent(101, 101, 2); });
  EXPECT_TRUE(present->IsLoading()) << "a second present is refused meanwhile";
  EXPECT_FALSE(present->GetConfirmResult()->IsActive());
}

TEST_F(GrowthRequests, AFailedEquipPlaysNothing) {
  auto* costume = engine::Instantiate(CharaAppearance::TEMPLATE)->GetComponent<CharaAppearance>();
  costume->Init(nullptr, nullptr, {}, nullptr, nullptr);
  costume->Setup(101);
  Fail("/web/chara/exe_chara_appearance.php", {{"man_id", "101"}, {"appearance", "0102"}}, [&] {
    costume->ExeAppearanceEquip(
        *GameLib::GameMgr::GetInstance()->GetCharaData(101)->_appearance_data["0102"]);
  });
  EXPECT_TRUE(costume->IsEquipping());
  EXPECT_TRUE(costume->GetRows()[0]->gameObject()->Find("costume_using1")->activeSelf())
      << "the card still wears the default costume";
}

TEST_F(GrowthRequests, AFailedFavourChangeKeepsItsView) {
  auto* favor = engine::Instantiate(ConfirmCharaFavor::TEMPLATE)->GetComponent<ConfirmCharaFavor>();
  favor->Init(101, {});
  favor->Open("0102");
  Fail("/web/chara/exe_chara_favor.php",
       {{"man_id", "101"}, {"appearance", "0102"}, {"transfer", "120"}},
       [&] { favor->ExeTransfer(120); });
  EXPECT_EQ(favor->GetState(), ConfirmCharaFavor::STATE::FAVOR_TO_FAVOR);
  EXPECT_TRUE(favor->IsActive());
}

// The result view stays while its animation plays, then the scenario view while its own does;
// the back key stays off until the last one ends, which closes the dialog.
TEST_F(GrowthRequests, TheFavourResultAndScenarioViewsStayForTheirAnimations) {
  auto* favor = engine::Instantiate(ConfirmCharaFavor::TEMPLATE)->GetComponent<ConfirmCharaFavor>();
  favor->Init(101, {});
  favor->Open("0102");
  server.Answer("/web/chara/exe_chara_favor.php", R"({"res_code":0,"result":1})");
  favor->ExeTransfer(120);
  ASSERT_TRUE(StepUntil([&] { return favor->GetState() == ConfirmCharaFavor::STATE::RESULT; }));
  engine::SceneObject* dialog = favor->gameObject();
  BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
  ASSERT_TRUE(back);
  h.StepSeconds(0.5);
  EXPECT_TRUE(favor->IsActive());
  EXPECT_TRUE(dialog->Find("Dialog/result")->activeInHierarchy()) << "the new favour is seen";
  EXPECT_FALSE(back->IsEnableBackButton());
  ASSERT_TRUE(h.StepUntil([&] { return favor->GetState() == ConfirmCharaFavor::STATE::SCENARIO; },
                          300));
  h.StepSeconds(0.5);
  EXPECT_TRUE(favor->IsActive());
  EXPECT_TRUE(dialog->Find("Dialog/scenario")->activeInHierarchy());
  EXPECT_EQ(dialog->Find("Dialog/scenario/text")->GetComponent<engine::TextLabel>()->text(),
            " Scenario unlocked!");
  ASSERT_TRUE(h.StepUntil([&] { return !favor->IsActive(); }, 300));
  EXPECT_TRUE(back->IsEnableBackButton());
}

}  // namespace
