// The menu footer's notices: the match badge and team-battle overlay over the tiles' events,
// the scout overlay's text, the shop badge by the expedition levels and the special-pack
// overlay.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/campaign/CampaignData.h"
#include "data/campaign/DurationPass.h"
#include "data/event/EventDataMgr.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuFooter.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/data/MenuDataManager.h"
#include "home/menu/data/MenuMatchDataM.h"
#include "shop/buy/ShopBuyData.h"
#include "shop/vip/VipInfo.h"
#include "tests/data/event/EventTestRows.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"

namespace {

using eventtest::At;
using GameLib::UserDataManager;
using DataType = UserDataManager::DataType;

class FooterNoticeTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // 7 a team battle, 8 an event from level 1, 9 one from level 50: teaser 08:00, open
    // 10:00 to 12:00, results to 14:00.
    Dict team_btl = eventtest::EventRow(7, MenuDataManager::EVENT_TYPE_TEAM_BTL);
    // The user is level 7, so events 7 and 8, open from level 1, count for the user, and event 9,
    // open from level 50, does not.
    team_btl.Set("banner_open_user_lv", Value(1));
    Dict open = eventtest::EventRow(8, 3);
    open.Set("banner_open_user_lv", Value(1));
    Dict high = eventtest::EventRow(9, 3);
    high.Set("banner_open_user_lv", Value(50));
    Dict events;
    events.Set("0", Value(team_btl));
    events.Set("1", Value(open));
    events.Set("2", Value(high));
    // The events must be in the holder before Tiles is called, because each tile looks its event
    // up there by id.
    ASSERT_TRUE(GameLib::EventMasterDataHolder::GetInstance()->SetData(events).ok());
    ASSERT_TRUE(UserData::UpdSetUserData(Dict{{"lv", 7}}));
  }
  // The user data blocks, the campaign table and the event holders are shared by the whole
  // program, so everything the tests fill is emptied here. Without this, a pass or a campaign
  // would show up in the next test's overlay.
  void TearDown() override {
    HomeHooks::Install(nullptr);
    for (DataType type : {DataType::TEAM_BATTLE, DataType::VIP, DataType::SHOP_BUY,
                          DataType::DURATION_PASS})
      UserDataManager::GetInstance()->SetData(type, nullptr);
    ASSERT_TRUE(CampaignDataM::SetTable(Dict{}).ok());
    GameLib::EventDataMgr::FreeInstance();
    GameLib::EventMasterDataHolder::FreeInstance();
    HomeTest::TearDown();
  }
  static std::vector<std::shared_ptr<MenuMatchData>> Tiles() {
    std::vector<std::shared_ptr<MenuMatchData>> tiles;
    // The first tile has no event at all, so the notice must be computed across a tile whose event
    // is null.
    tiles.push_back(std::make_shared<MenuMatchData>(MenuMatchDataM(), nullptr, At("2024-05-01")));
    for (int32_t id : {7, 8, 9}) {
      tiles.push_back(std::make_shared<MenuMatchData>(
          MenuMatchDataM(), GameLib::EventMasterDataHolder::GetInstance()->GetData(id),
          At("2024-05-01")));
    }
    return tiles;
  }
  // The user's team-battle block with one record of event 7 when `select_team` is given.
  static void SetTeamBattle(std::optional<int32_t> select_team, int32_t points) {
    // Without select_team the block is still stored, but empty. That means team data with no
    // registration, which is not the same as having no block, and the notice treats the two
    // differently.
    auto block = std::make_shared<TeamBtlData>();
    if (select_team) {
      TeamBtlDataI record;
      ReadStatus status;
      record.SetData_fromMetaObj(Dict{{"exhibition_id", 7},
                                      {"select_team_id", *select_team},
                                      {"team_btl_point", points}},
                                 status);
      // An ASSERT in a helper leaves only the helper: after a bad record the block is not stored,
      // the failure is reported and the calling test runs on.
      ASSERT_TRUE(status.ok()) << status.error();
      block->SetTeamBtlDataI(record);
    }
    UserDataManager::GetInstance()->SetData(DataType::TEAM_BATTLE, block);
  }
};

TEST_F(FooterNoticeTest, TheMatchBadgeWaitsForFirstPointsAndTheOverlayFollowsTheTeamBattle) {
  constexpr const char* kEntry = "Team Battle Registration Open";
  constexpr const char* kOngoing = "Team Battle Ongoing";
  // One moment with its team-battle and event records, and the notice they must give. team_data
  // false means no block at all; with it true, an empty select_team means no record of event 7,
  // and 0 means a record with no team chosen.
  struct Case {
    const char* name;
    const char* now;
    bool team_data;
    std::optional<int32_t> select_team;  // event 7's record
    int32_t team_points;
    const char* event_records;  // EVENT_DATA entries
    bool badge;
    const char* overlay;  // null: hidden
  };
  // During the teaser the overlay invites registration until a team is chosen, and while open it
  // says ongoing whatever the records are. The badge needs the open period, team data and a record
  // without points in an event the user's level allows; for event 7 a team must be chosen as well.
  // So "8,0,0,-1,-1" lights it and "8,40,1,-1,-1" does not, and the results period shows neither
  // notice.
  const Case cases[] = {
      {"teaser, not registered", "2024-05-01 09:00:00", true, std::nullopt, 0, "", false, kEntry},
      {"teaser, no team chosen", "2024-05-01 09:00:00", true, 0, 0, "", false, kEntry},
      {"teaser, registered", "2024-05-01 09:00:00", true, 2, 0, "", false, nullptr},
      {"teaser, no team data", "2024-05-01 09:00:00", false, std::nullopt, 0, "", false, nullptr},
      {"open, no event records", "2024-05-01 11:00:00", true, std::nullopt, 0, "", false,
       kOngoing},
      {"open, no points in event 8", "2024-05-01 11:00:00", true, std::nullopt, 0, "8,0,0,-1,-1",
       true, kOngoing},
      {"open, event 8 played", "2024-05-01 11:00:00", true, std::nullopt, 0, "8,40,1,-1,-1",
       false, kOngoing},
      {"open, event 9 above the owner's level", "2024-05-01 11:00:00", true, std::nullopt, 0,
       "9,0,0,-1,-1", false, kOngoing},
      {"open, registered without points", "2024-05-01 11:00:00", true, 2, 0, "7,0,0,-1,-1", true,
       kOngoing},
      {"open, registered with points", "2024-05-01 11:00:00", true, 2, 30, "7,0,0,-1,-1", false,
       kOngoing},
      {"open, not registered", "2024-05-01 11:00:00", true, 0, 0, "7,0,0,-1,-1", false, kOngoing},
      {"open, no team data", "2024-05-01 11:00:00", false, std::nullopt, 0, "8,0,0,-1,-1", false,
       kOngoing},
      {"results", "2024-05-01 13:00:00", true, std::nullopt, 0, "8,0,0,-1,-1", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the team block and the event records are written anew in each round, so a case that has
    // none does not see those of the case before it.
    if (c.team_data)
      SetTeamBattle(c.select_team, c.team_points);
    else
      UserDataManager::GetInstance()->SetData(DataType::TEAM_BATTLE, nullptr);
    ASSERT_TRUE(GameLib::EventDataMgr::GetInstance()->SetData2(std::string("x\t") +
                                                               c.event_records));
    // The tiles and the time are passed in, so neither a menu nor the clock is needed. The tiles
    // are built again each round, after the records have changed.
    const auto notice = MenuFooter::ComputeMatchNotice(Tiles(), At(c.now));
    EXPECT_EQ(notice.badge, c.badge);
    // A null overlay has to become an empty optional first, since a std::string cannot be made
    // from a null pointer.
    EXPECT_EQ(notice.overlay, c.overlay ? std::optional<std::string>(c.overlay) : std::nullopt);
  }
}

TEST_F(FooterNoticeTest, TheScoutTextGivesWayToTutorialsThenShowsTheCampaignOrThePass) {
  // These hooks report a tutorial for this one scene and only while the flag is set. They are
  // passed straight to ScoutOverlayText and never installed, so they can live on the stack.
  struct Hooks : HomeHooks {
    bool tutorial = false;
    bool SceneOrOlderHasTutorial(const std::string& scene) const override {
      return tutorial && scene == "ownerroom_v5";
    }
  };
  Hooks hooks;
  EXPECT_EQ(MenuFooter::ScoutOverlayText(hooks, "ownerroom_v5"), std::nullopt) << "nothing";

  auto passes = std::make_shared<DurationPassManager>();
  // The pass ends at the largest time there is, so it cannot run out under the test's clock.
  passes->SetDurationPass(
      std::make_shared<ScoutPass>(DurationPass::PassId::ScoutPass, true, DateTime::MaxValue()));
  UserDataManager::GetInstance()->SetData(DataType::DURATION_PASS, passes);
  EXPECT_EQ(MenuFooter::ScoutOverlayText(hooks, "ownerroom_v5"), "Scout Pass\nUsable");

  Dict rows;
  rows.Set("0", Value(Dict{{"campaign_id", "4"},
                           {"campaign_type", "3"},
                           {"start_time", "2024-05-01 00:00:00"},
                           {"end_time", "2024-05-02 00:00:00"},
                           {"campaign_text", "Free＠Scout"}}));
  ASSERT_TRUE(CampaignDataM::SetTable(rows).ok());
  // The full-width ＠ in the campaign text stands for a line break, so "Free＠Scout" is shown on two
  // lines. The pass is still stored, which makes this a test of precedence.
  EXPECT_EQ(MenuFooter::ScoutOverlayText(hooks, "ownerroom_v5"), "Free\nScout")
      << "the campaign comes before the pass";

  // The campaign and the pass both remain in place, so the empty result comes from the tutorial
  // alone.
  hooks.tutorial = true;
  EXPECT_EQ(MenuFooter::ScoutOverlayText(hooks, "ownerroom_v5"), std::nullopt)
      << "a scene tutorial still to come hides it";
}

TEST_F(FooterNoticeTest, TheShopBadgeCountsResetsOfTheVipLevelsRowAndTheOverlayBuyablePacks) {
  // Levels 1 and 2 allow one free reset, level 3 none; no row of level 4.
  constexpr const char* kLevels = R"({
    "1": {"expedition_id": 1, "expedition_lv": 1, "goods_update_limit": 1},
    "2": {"expedition_id": 2, "expedition_lv": 2, "goods_update_limit": 1},
    "3": {"expedition_id": 3, "expedition_lv": 3, "goods_update_limit": 0}
  })";
  // The levels file must be written before the menu's Init, after which all three rows are
  // expected in the data manager.
  testsupport::WriteInstallMaster(MenuDataManager::MenuUpdateData_Expedition::FILE_PATH, kLevels);
  engine::SceneObject* obj = engine::Instantiate("Prefabs/MenuVer5/MenuVer5");
  ASSERT_NE(obj, nullptr);
  auto* menu = obj->GetComponent<MenuVer5>();
  engine::SceneObject* shop = obj->Find("MenuFooter/FooterMenu_bg/button_shop");
  ASSERT_TRUE(menu && shop);
  engine::SceneObject* badge = shop->Find("unread_bg");
  engine::SceneObject* overlay = shop->Find("Text_overlay");
  ASSERT_TRUE(badge && overlay);

  menu->Init(nullptr, [] {});
  EXPECT_EQ(menu->GetMenuDataManager().GetExpeditionDataMDic().size(), 3u);
  // This is the badge's state straight after Init, before any VIP record exists; the loop below
  // starts from it hidden.
  EXPECT_FALSE(badge->activeSelf()) << "no VIP record";
  EXPECT_FALSE(overlay->activeSelf()) << "no special packs";

  struct Case {
    // The user's VIP level and the resets already used, against the limit in that level's row.
    int32_t lv, update_num;
    bool badge;
  };
  // The badge shows while used resets are under the limit: level 2 with 0 of 1 used shows it, 1 of
  // 1 does not. Level 3 allows 0, and level 4 has no row, so both hide it. The last case must
  // leave the badge shown, because the check after the loop relies on it.
  for (const Case& c : {Case{2, 0, true}, Case{2, 1, false}, Case{3, 0, false}, Case{4, 0, false},
                        Case{1, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.lv) + "/" + std::to_string(c.update_num));
    auto vip = std::make_shared<Shop::UserVipInfo>();
    vip->lv = c.lv;
    vip->update_num = c.update_num;
    Shop::VipState::SetRecord(vip);
    // Setting a record does not by itself refresh the footer here; each change is followed by an
    // UpdateNotification before the badge is read.
    menu->GetMenuFooter()->UpdateNotification();
    EXPECT_EQ(badge->activeSelf(), c.badge);
  }
  Shop::VipState::SetRecord(nullptr);
  menu->GetMenuFooter()->UpdateNotification();
  // A missing record leaves the badge untouched instead of hiding it. It was shown by the last
  // case of the loop, so hiding it would be noticed.
  EXPECT_TRUE(badge->activeSelf()) << "without a record the badge stays as it was";

  auto packs = std::make_shared<Shop::ShopBuyData>();
  ReadStatus status;
  // Packs are separated by line feeds and their fields by carriage returns. Pack 301 has 2 of 2
  // bought, so nothing can be bought although its end date is far off.
  packs->SetResponceStr("1\t301\r2\r2\r2099-06-01 00:00:00", status);
  ASSERT_TRUE(status.ok()) << status.error();
  UserDataManager::GetInstance()->SetData(DataType::SHOP_BUY, packs);
  menu->GetMenuFooter()->UpdateNotification();
  EXPECT_FALSE(overlay->activeSelf()) << "the one pack is bought out";
  // The same block is filled again through the pointer kept here, without a second SetData. Pack
  // 302 has 0 of 1 bought, and one buyable pack is enough for the overlay, whatever the state of
  // 301.
  packs->SetResponceStr("1\t301\r2\r2\r2099-06-01 00:00:00\n302\r0\r1\r2099-06-01 00:00:00",
                        status);
  ASSERT_TRUE(status.ok()) << status.error();
  menu->GetMenuFooter()->UpdateNotification();
  EXPECT_TRUE(overlay->activeSelf());
  // Only the presence of a text is required, so its wording can change without touching this test.
  EXPECT_FALSE(overlay->GetComponent<engine::TextLabel>()->text().empty());
}

}  // namespace
