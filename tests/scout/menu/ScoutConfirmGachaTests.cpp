// The cost confirmation of a prepared draw: head and counts, the part for paying, lacking or
// out of period, the shop only for premium hearts, and the callback's arguments.

#include <gtest/gtest.h>

#include <string>

#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "data/scout/ScoutPlayData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/confirm/ConfirmGacha.h"
#include "scout/menu/data/GachaVer5DataNormal.h"
#include "tests/scout/menu/ScoutUnitTestSupport.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

using Gacha::ConfirmGacha;

class ScoutConfirmGacha : public uitest::UITest {
 protected:
  ScoutConfirmGacha() {
    RegisterScoutMenuComponents();
    Mgr();
    const ReadStatus status =
        ItemManager::SetItemData(Dict{{"1", Value(scouttest::ItemRow(1, "Heart"))},
                                      {"13", Value(scouttest::ItemRow(13, "Friend point"))}});
    EXPECT_TRUE(status) << status.error();
    obj = engine::Instantiate("Prefabs/GachaVer5/ConfirmGacha", nullptr);
    EXPECT_NE(obj, nullptr);
    confirm = obj->GetComponent<ConfirmGacha>();
    confirm->Init([this](int32_t scout_id, int32_t try_num, int32_t scout_num, int32_t item,
                         int32_t amount, bool is_free, bool is_sora, int32_t kind) {
      calls.push_back(
          {scout_id, try_num, scout_num, item, amount, is_free ? 1 : 0, is_sora ? 1 : 0, kind});
    });
  }
  ~ScoutConfirmGacha() override { GameLib::MasterTables::Instance().Clear(); }

  GameLib::ScoutPlayData Play(int32_t item, int32_t amount, bool in_period) {
    auto set = std::make_shared<GachaVer5Data_Normal>();
    auto row = scouttest::ScoutRow(101, 1, item, amount);
    if (!in_period) row->_end_time = "20240505000000";
    set->SetScoutDataM(row);
    GameLib::ScoutPlayData play;
    play._scout_id = 1011;
    play._tryNum = 1;
    play._num = 1;
    play._useItemId = item;
    play._useItemNum = amount;
    play._gachaData = set;
    return play;
  }
  std::string Text(const std::string& path) const {
    return obj->Find(path)->GetComponent<TextUnit>()->_text;
  }
  bool Shown(const std::string& path) const { return obj->Find(path)->activeSelf(); }

  scouttest::ScoutWorld world;
  engine::SceneObject* obj = nullptr;
  ConfirmGacha* confirm = nullptr;
  std::vector<std::vector<int32_t>> calls;
};

TEST_F(ScoutConfirmGacha, ThePartFollowsHoldingAndPeriod) {
  struct Case {
    int32_t item, held;
    bool in_period;
    const char* part;
    bool shop;
    const char* head;
    const char* before;
    const char* after;
  } const cases[] = {
      {1, 1000, true, "possible", false, "Use 250 Hearts to Scout!", "1,000", "750"},
      {1, 100, true, "impossible", true, "Use 250 Hearts to Scout!", "100", "-150"},
      {13, 100, true, "impossible", false, "Use 250 Friend points to Scout!", "100", "-150"},
      {1, 1000, false, "timelimit", false, "Use 250 Hearts to Scout!", "1,000", "750"},
  };
  for (const Case& c : cases) {
    world.holdings->held = {{std::to_string(c.item), c.held}};
    calls.clear();
    confirm->OpenAokawa(Play(c.item, 250, c.in_period));
    const std::string what = std::to_string(c.item) + " held " + std::to_string(c.held);
    EXPECT_TRUE(obj->activeSelf()) << what;
    EXPECT_EQ(confirm->ShownPart(), c.part) << what;
    EXPECT_EQ(Text("Dialog/heart_confirm/text_head"), c.head) << what;
    EXPECT_EQ(Text("Dialog/heart_confirm/text_before"), c.before) << what;
    EXPECT_EQ(Text("Dialog/heart_confirm/text_after"), c.after) << what;
    EXPECT_FALSE(Shown("Dialog/scoutPass_confirm")) << what;
    if (std::string(c.part) == "impossible") {
      EXPECT_EQ(Shown("Dialog/impossible/btn_shop"), c.shop) << what;
      EXPECT_EQ(Text("Dialog/impossible/text_error"),
                std::string("Not enough ") + (c.item == 1 ? "Heart" : "Friend point") + "s.")
          << what;
    }
    confirm->BuyButton()->Action();
    if (std::string(c.part) == "possible") {
      ASSERT_EQ(calls.size(), 1u) << what;
      EXPECT_EQ(calls[0], (std::vector<int32_t>{1011, 1, 1, 1, 250, 0, 0, 1}));
    } else {
      EXPECT_TRUE(calls.empty()) << "no draw without paying: " << what;
    }
    confirm->Off();
  }
}

TEST_F(ScoutConfirmGacha, FriendPointsCountInPt) {
  EXPECT_EQ(ConfirmGacha::GetItemUnitStr(13), "Pt");
  EXPECT_EQ(ConfirmGacha::GetItemUnitStr(1), "");
}

}  // namespace
