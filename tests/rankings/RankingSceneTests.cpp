// The ranking hub and the paged event and win-point lists on answers of a stand-in server:
// what the hub shows, windows loaded at both edges with 64-bit offsets, the jumps, the event
// arrows, and screenshots of the hub and a list.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <sstream>
#include <string_view>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "display/DisplayKitHooks.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "home/HomeScenes.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "rankings/RankingsComponents.h"
#include "rankings/lists/RankingEvent.h"
#include "rankings/lists/RankingRows.h"
#include "rankings/lists/RankingSelectManager.h"
#include "rankings/lists/RankingTeamBtl.h"
#include "social/screens/SocialScreensComponents.h"
#include "social_data/SocialDataComponents.h"
#include "tests/rankings/HeldAssets.h"
#include "tests/rankings/RankingsFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace {

using namespace Ranking;

// Larger than 2^32 (4294967296), so offsets and ranks near the end of this ranking don't fit in 32
// bits. It also lies below the second jump rank of the answer, 9000000000, which is why that
// button is expected to be hidden.
constexpr int64_t kTotal = 5000000123LL;

// A window of the event ranking from the record's offset: records are numbered by position,
// the test's user holds position 4294967399 (rank 4294967400).
std::string EventWindow(int64_t offset, int64_t count, int32_t me) {
  // Builds the inside of record_datas by hand. An offset at or past kTotal leaves it empty, and a
  // window that crosses the end is cut short there.
  std::string records;
  for (int64_t i = 0; i < count && offset + i < kTotal; ++i) {
    // The position counts from 0 and the rank from 1, so position 4294967399 carries the user's id
    // and reads as rank 4294967400.
    const int64_t n = offset + i;
    if (!records.empty()) records += ",";
    // Records are keyed by their place in the window, "0" to "19" for twenty records, not by their
    // position in the ranking. The points stay between 1 and 900000 for any position. Position 2
    // gets a null owner name, which the event list test expects to see as "-".
    records += "\"" + std::to_string(i) +
               "\":{\"user_id\":" + std::to_string(n == 4294967399LL ? me : 5000 + n % 1000) +
               ",\"point\":\"" + std::to_string(900000 - n % 900000) +
               "\",\"rental_chara_id\":0,\"rental_chara_costume\":null,\"rental_chara_pose\":null,"
               "\"owner_name\":" +
               (n == 2 ? std::string("null") : "\"Owner " + std::to_string(n + 1) + "\"") +
               ",\"owner_level\":\"12\"}";
  }
  // Apart from the records, the answer is the same for each request: event index 2 of the ids 11,
  // 12 and 13, own rank 4294967400, and no field that says where the window starts. A test that
  // moves to another event or jumps to the own rank therefore checks what the list works out for
  // itself.
  return R"({"res_code":0,"record_num":20,"total_record_num":)" + std::to_string(kTotal) +
         R"(,"record_datas":{)" + records +
         R"(},"my_data":{"ranking_no":4294967400,"point":"1200","rental_chara_id":0,)"
         R"("rental_chara_costume":null,"rental_chara_pose":null},)"
         R"("event_ids":{"0":11,"1":12,"2":13},"now_event_ids_no":2,"event_banner_data":{},)"
         R"("date":{"start_time":"2024-05-01 00:00:00","end_time":"2024-05-31 14:05:00"},)"
         R"("event_name":"Spring Cup","jump_data":{"0":100,"1":9000000000}})";
}

// Fixture for the scene tests. SetUp fills the asset server and registers the four ranking scenes;
// a test then scripts its answers on server, enters a scene and compares rows and recorded
// requests. Answers have to be in place before the scene is entered, because its first request
// goes out during preparation.
class RankingScenes : public rankingtest::RankingsTest {
 protected:
  void SetUp() override {
    RankingsTest::SetUp();
    AssetsFromInfoServer();
    // Every banner the hub asks for, the team battle's costume pictures, and the heroine icons
    // held as loaded.
    const auto picture = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                                 "/Texture/Common/noimage_640x200.png");
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
    // TearDown. Without the check the loop below would dereference an empty result.
    ASSERT_TRUE(picture);
    // The month 7 banner, event_0404.png and event_0500.png are left out on purpose: later tests
    // need the first two to be lacking and serve the third themselves. Adding them here would make
    // those tests lose their point.
    for (const char* path :
         {"/cmn/banner/ranking/monthly/05.png", "/cmn/banner/ranking/monthly/12.png",
          "/cmn/banner/ranking/event/event_0001.png", "/cmn/costume/0001.png",
          "/cmn/costume/icon_0001.png"})
      info.Serve("*", path,
                 testsupport::LoopbackResponse(std::string(picture->begin(), picture->end())));
    rankingtest::HoldCharaAssets(GameLib::GameAssetMgr::ASSET_TYPE_CHARA_ICON, "RankingSceneTests");
    // No install and no login: the test's server answers the ranking requests only.
    for (const char* scene : {"ranking", "ranking_event", "ranking_winpoint", "ranking_team_btl"}) {
      // The builder runs when the scene is loaded, not here. It reads on_manager at that time, so
      // a test can still set the hook after SetUp as long as it does so before entering the scene.
      engine::RegisterScene(scene, [this, scene] {
        const std::string name = scene;
        // A name that matches none of the three comparisons falls through to the team battle
        // layout, so a scene added to the loop above needs its own branch here.
        const char* layout = name == "ranking"            ? RankingSelectManager::LAYOUT_TEMPLATE
                             : name == "ranking_event"    ? RankingEventManager::LAYOUT_TEMPLATE
                             : name == "ranking_winpoint" ? RankingWinpointManager::LAYOUT_TEMPLATE
                                                          : RankingTeamBtlManager::LAYOUT_TEMPLATE;
        engine::SceneObject* root = engine::Instantiate(layout);
        // In a lambda this returns from the builder alone. The test goes on without a manager and
        // stops at its own null check.
        ASSERT_NE(root, nullptr);
        // The layouts may carry the manager on the root or on a child named "Manager". Both places
        // are tried, and the one that has none is skipped.
        for (auto* manager :
             {root->GetComponent<CommonManager>(),
              root->Find("Manager") ? root->Find("Manager")->GetComponent<CommonManager>()
                                    : nullptr}) {
          if (!manager) continue;
          // Both flags are cleared while the scene is being built, before its preparation goes on.
          // The hook runs after them, so a test can change either flag again.
          manager->_install_start = false;
          manager->_check_login = false;
          if (on_manager) on_manager(*manager);
        }
      });
    }
  }
  void TearDown() override {
    // This static outlives the scene. A test that stops before the list has taken the preset id
    // would otherwise make the next test ask for that event.
    RankingEvent::_get_init_event_id = -1;
    RankingsTest::TearDown();
  }
  // Runs on each scene manager as its scene is built.
  std::function<void(CommonManager&)> on_manager;
  // Loads the scene and steps until its manager reports the end of preparation, so the first
  // answer has been handled when a test goes on. Callers check the result for null before using
  // it.
  template <class T>
  T* Enter(const char* scene) {
    return EnterScene<T>(
        scene, [](T& found) { return found.IsPreparationEnd(); }, 2);
  }
  // The two markers tell a missing object from an object without a label, so a failed comparison
  // shows which of them it was instead of crashing.
  static std::string Text(engine::SceneObject* obj) {
    if (!obj) return "<none>";
    if (auto* label = obj->GetComponent<engine::TextLabel>()) return label->text();
    return "<no text>";
  }
  // Reads the labels afresh from the current rows, so it has to be called again after each load.
  // Empty slots are skipped; an index into the result matches an index into Rows() as long as no
  // slot is empty.
  static std::vector<std::string> RankLabels(const RankingEvent& list) {
    std::vector<std::string> labels;
    for (const auto& row : list.Rows())
      if (row) labels.push_back(Text(row->GetComponent<RankingEventRow>()->_ranking_no.get()));
    return labels;
  }
  // One "offset/count" entry for each request so far, with "-" for a field that was not sent:
  // "12/20" is a window load and "4294967299/-" a jump. The tests also use the size as a request
  // counter to wait on.
  std::vector<std::string> Offsets() const {
    std::vector<std::string> offsets;
    for (const auto& call : server.Calls("/web/ranking_event/get_ranking_event_init.php"))
      offsets.push_back(call.Field("record_offset").value_or("-") + "/" +
                        call.Field("record_num").value_or("-"));
    return offsets;
  }
  // Answers each event request from its own fields: a missing offset reads as 0 and a missing
  // count as 20. The user id is read once, when the handler is installed.
  void ServeEventWindows() {
    const int32_t me = UserData::GetUserId();
    server.Handle("/web/ranking_event/get_ranking_event_init.php", [this, me](const auto& call) {
      const int64_t offset = std::stoll(call.Field("record_offset").value_or("0"));
      int64_t count = std::stoll(call.Field("record_num").value_or("20"));
      int64_t start = offset;
      // The own-rank request is answered from seven records before the user, 4294967392, whatever
      // offset was sent. That puts the user in the eighth row, index 7.
      if (call.Field("is_own").value_or("0") == "1") start = 4294967399LL - 7;
      return server.TextAnswer(EventWindow(start, count, me));
    });
  }
};

// The sample answer has an open team battle and a vote in its final round, so both the vote button
// and Page1 have to show. Its event banner is one that SetUp serves.
TEST_F(RankingScenes, HubShowsTheVoteStageAndTheOpenPages) {
  server.Answer("/web/ranking_event/chk_ranking_event.php",
                SampleFile("answers/web/ranking_event/chk_ranking_event.php.json"));
  auto* hub = Enter<RankingSelectManager>("ranking");
  ASSERT_NE(hub, nullptr);
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ranking_hub"), "");
  EXPECT_EQ(hub->Check().event_banner, "event_0001.png");
  EXPECT_TRUE(hub->_btn_vote_ranking->activeSelf());
  EXPECT_EQ(Text(hub->_vote_ranking_text->gameObject()), "Round 3\nFinal Voting!");
  EXPECT_TRUE(hub->gameObject()->Find("PageList/Page1")->activeSelf());
}

// The flag picks "Final" or "Prelim". The result code picks the last word: -1 gives "Voting!", 0
// and 1 give "Results", and an unknown code such as 7 adds nothing, which leaves the trailing
// space in "Round 4\nPrelim ".
TEST(RankingHub, VoteStageLabels) {
  const struct {
    int64_t id;
    bool main;
    int64_t result;
    const char* label;
  } cases[] = {{3, true, -1, "Round 3\nFinal Voting!"},
               {2, false, 0, "Round 2\nPrelim Results"},
               {2, true, 1, "Round 2\nFinal Results"},
               {4, false, 7, "Round 4\nPrelim "}};
  for (const auto& c : cases) EXPECT_EQ(VoteStageLabel(c.id, c.main, c.result), c.label);
}

// With is_open_team_btl false, Page1 is hidden while Page2 stays. The open, teaser and result
// entries are all empty, so the banner name has to come out empty too rather than keep some
// default.
TEST_F(RankingScenes, HubHidesTheTeamBattlePageWhileNoneIsOpen) {
  server.Answer("/web/ranking_event/chk_ranking_event.php",
                R"({"res_code":0,"event_banner_data":{"open":{},"teaser":{},"result":{}},)"
                R"("this_month":12,"is_announce_vote":0,"vote_ranking_data":{},"event_type":2,)"
                R"("is_open_team_btl":false})");
  auto* hub = Enter<RankingSelectManager>("ranking");
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->gameObject()->Find("PageList/Page1")->activeSelf());
  EXPECT_TRUE(hub->gameObject()->Find("PageList/Page2")->activeSelf());
  EXPECT_FALSE(hub->_btn_vote_ranking->activeSelf());
  EXPECT_TRUE(hub->Check().event_banner.empty());
}

// Banners the asset server lacks (404): the hub opens without them, no panel.
TEST_F(RankingScenes, HubGoesOnWithoutTheBannersTheServerLacks) {
  server.Answer("/web/ranking_event/chk_ranking_event.php",
                R"({"res_code":0,"event_banner_data":{"open":{"banner_img":"event_0404.png"},)"
                R"("teaser":{},"result":{}},"this_month":7,"is_announce_vote":0,)"
                R"("vote_ranking_data":{},"event_type":1,"is_open_team_btl":true})");
  auto* hub = Enter<RankingSelectManager>("ranking");
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(hub->Check().event_banner, "event_0404.png");
  // Counts the requests for both lacking banners. A total of 2 shows that they were really asked
  // for and that a 404 did not lead to further tries.
  size_t asked = 0;
  for (const auto& request : info.Requests())
    asked += request.path == "/cmn/banner/ranking/monthly/07.png" ||
             request.path == "/cmn/banner/ranking/event/event_0404.png";
  EXPECT_EQ(asked, 2u);
  // A lacking banner must also count as finished in the data loader, or later waits on it would
  // not end.
  EXPECT_TRUE(DataLoaderMgr::GetInstance()->isLoadingEnd());
}

// Any other failed banner waits on the data loader's retry panel; its retry opens the hub.
TEST_F(RankingScenes, HubOpensOnceAFailedBannerIsRetried) {
  // The banner name comes from the result entry this time, as open and teaser are empty. The month
  // 5 banner is served by SetUp, so the event banner is the one that fails.
  server.Answer("/web/ranking_event/chk_ranking_event.php",
                R"({"res_code":0,"event_banner_data":{"open":{},"teaser":{},)"
                R"("result":{"banner_img":"event_0500.png"}},"this_month":5,"is_announce_vote":0,)"
                R"("vote_ranking_data":{},"event_type":1,"is_open_team_btl":true})");
  const auto picture = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                               "/Texture/Common/noimage_640x200.png");
  ASSERT_TRUE(picture);
  // Shared between the handler and the test: the handler keeps its own pointer, so the count stays
  // valid for as long as the server holds the response.
  auto asked = std::make_shared<std::atomic<int>>(0);
  testsupport::LoopbackResponse flaky;
  // The first request gets an empty 500 and each later one the picture, so one retry is enough to
  // succeed.
  flaky.handler = [asked, body = std::string(picture->begin(), picture->end())](const auto&) {
    return ++*asked == 1 ? testsupport::LoopbackResponse("", 500)
                         : testsupport::LoopbackResponse(body);
  };
  info.Serve("*", "/cmn/banner/ranking/event/event_0500.png", flaky);
  // Loaded directly and not through Enter, which waits for the end of preparation. That end can't
  // come while the panel is open.
  engine::LoadSceneAsync("ranking");
  auto panel = GameLib::ErrorPanelCtrl::GetInstance();
  ASSERT_TRUE(StepUntil([&] { return panel->IsErrorPanel(); }));
  auto* hub = dynamic_cast<RankingSelectManager*>(CommonManager::Instance());
  ASSERT_NE(hub, nullptr);
  h.Step(5);
  EXPECT_FALSE(hub->IsPreparationEnd()) << "the hub waits on the panel";
  // Copied before the panel is closed, so the callbacks run below don't depend on what closing
  // does to the panel's own list.
  const auto retry = panel->RetryList();
  ASSERT_FALSE(retry.empty());
  panel->EndErrorPanel();
  GameLib::ErrorPanelCtrl::exeCallback(retry);
  ASSERT_TRUE(StepUntil([&] { return hub->IsPreparationEnd(); }));
  // One failed request and one retry. A higher count would mean that the banner was asked for
  // again without need.
  EXPECT_EQ(asked->load(), 2);
  EXPECT_EQ(Panel(), nullptr);
}

// The event's banner, whatever the size of its picture, sits in the header beside the page's
// title, not over it, and above the event's name.
TEST_F(RankingScenes, TheEventBannerLeavesTheTitleClear) {
  // Only the page's template is built, with no scene and no request, so the banner and the name
  // have to be filled in by hand.
  engine::SceneObject* page = engine::Instantiate("Prefabs/Ranking/RankingEvent/RankingEvent");
  ASSERT_TRUE(page);
  auto* logo = page->Find("head/logo")->GetComponent<engine::SpriteRenderer>();
  logo->SetSprite(
      engine::Sprite::Create(engine::Texture::Create(700, 190, engine::Color::White(), "banner"),
                             {0, 0, 700, 190}, {0.5f, 0.5f}, 100.0f));
  const engine::Bounds banner = logo->bounds();
  for (const char* path : {"head/title", "head/name"}) {
    SCOPED_TRACE(path);
    const auto* label = page->Find(path)->GetComponent<engine::TextLabel>();
    // The name is measured with a full heading, as long as the one the event list shows. The title
    // keeps the text of the template.
    if (std::string_view(path) == "head/name")
      const_cast<engine::TextLabel*>(label)->SetText("Spring Cup(Until: 5/31 14:05UTC)");
    const engine::Vec3 at = label->gameObject()->position();
    const engine::Vec2 size = label->measuredSize();
    // A label with no width could pass the comparison below without showing anything, so an empty
    // measurement fails first.
    ASSERT_GT(size.x, 0.0f);
    // Two boxes are apart if, on one axis, one ends before or where the other begins. The label's
    // box is taken as centred on its position: at x = -3 with width 2 it ends at -2, clear of a
    // banner that starts at -1.5.
    const bool apart = at.x + size.x / 2 <= banner.min().x || banner.max().x <= at.x - size.x / 2 ||
                       at.y + size.y / 2 <= banner.min().y || banner.max().y <= at.y - size.y / 2;
    EXPECT_TRUE(apart);
  }
  engine::DestroyImmediate(page);
}

TEST_F(RankingScenes, EventListLoadsWindowsAtBothEdgesAndJumps) {
  ServeEventWindows();
  // Has to be set before the scene is entered, since the first request uses it up; the list is
  // expected to put it back to -1, so that later requests don't name the event again.
  RankingEvent::_get_init_event_id = 12;
  auto* manager = Enter<RankingEventManager>("ranking_event");
  ASSERT_NE(manager, nullptr);
  RankingEvent& list = *manager->List();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ranking_event"), "");

  // The first request names the preset event once.
  const auto first = server.Calls("/web/ranking_event/get_ranking_event_init.php").at(0);
  EXPECT_EQ(first.Field("event_id"), "12");
  EXPECT_EQ(first.Field("is_init"), "1");
  EXPECT_EQ(RankingEvent::_get_init_event_id, -1);
  auto labels = RankLabels(list);
  ASSERT_EQ(labels.size(), 20u);
  EXPECT_EQ(labels[0], "1st");
  EXPECT_EQ(labels[2], "3rd");
  EXPECT_EQ(Text(list.Rows()[2]->GetComponent<RankingEventRow>()->_name.get()), "-");
  EXPECT_EQ(Text(list._ranking_name->gameObject()), "Spring Cup(Until: 5/31 14:05UTC)");
  // The last event is shown: next is invalid, previous is not.
  EXPECT_EQ(list.EventIndex(), 2);
  EXPECT_TRUE(list._btn_next_event->_invalid_flg);
  EXPECT_FALSE(list._btn_prev_event->_invalid_flg);
  // Jump buttons: 100 shown, a rank past the total hidden.
  EXPECT_TRUE(list._btn_jump_rank[0]->gameObject()->activeSelf());
  EXPECT_FALSE(list._btn_jump_rank[1]->gameObject()->activeSelf());
  EXPECT_EQ(Text(list._btn_jump_rank[0]->gameObject()->Find("_dytext_ranking")),
            "100Display by rank");

  // Pulled to the bottom: four rows show, so the window steps 20 - 8 records on.
  list._scroll_list->SetPosY_fromRate(1.0f, true, true);
  // The request is counted as soon as it is sent, before its rows exist. The wait therefore also
  // asks for the end of loading, and for a list that can scroll again before the next pull.
  ASSERT_TRUE(
      StepUntil([&] { return Offsets().size() == 2 && !list.IsLoading() && list.CanScroll(); }));
  EXPECT_EQ(Offsets()[1], "12/20");
  // Offset 12 plus one gives the first label, 13th, and twenty rows end at 12 + 20, the 32nd.
  labels = RankLabels(list);
  EXPECT_EQ(labels.front(), "13th");
  EXPECT_EQ(labels.back(), "32nd");

  // Jump near the end of a ranking past 32 bits, then pull past the top.
  list.JumpRank(4294967300LL);
  ASSERT_TRUE(StepUntil([&] { return Offsets().size() == 3 && !list.IsLoading(); }));
  EXPECT_EQ(Offsets()[2], "4294967299/-");
  EXPECT_EQ(RankLabels(list).front(), "4294967300th");
  // Drag the rows below where they were built, as a pull past the top does.
  engine::SceneObject* anchor = list.Rows().front()->parent()->parent();
  anchor->SetLocalPosition(anchor->localPosition() + engine::Vec3{0, -0.5f, 0});
  ASSERT_TRUE(
      StepUntil([&] { return Offsets().size() == 4 && !list.IsLoading() && list.CanScroll(); }));
  // The step up is the same 12 records as the step down: 4294967299 - 12 = 4294967287, whose first
  // row reads one more.
  EXPECT_EQ(Offsets()[3], "4294967287/20");
  EXPECT_EQ(RankLabels(list).front(), "4294967288th");

  // The own rank: the server's window around the user; the user's row reads its own rank.
  list.JumpOwn();
  ASSERT_TRUE(StepUntil([&] { return Offsets().size() == 5 && !list.IsLoading(); }));
  // The answer doesn't name its offset, so the top has to come from the own rank and the place of
  // the user's row: 4294967400 - 1 - 7 = 4294967392.
  EXPECT_EQ(list.Window().top, 4294967392LL);
  EXPECT_EQ(RankLabels(list)[7], "4294967400th");

  // The previous arrow loads the event before from the top.
  list.ChangePrevEvent();
  ASSERT_TRUE(StepUntil([&] { return Offsets().size() == 6 && !list.IsLoading(); }));
  EXPECT_EQ(server.Calls("/web/ranking_event/get_ranking_event_init.php").back().Field("event_id"),
            "12");
  // The answer still gives event index 2, the last one, so a usable next arrow shows that the list
  // goes by the step it made itself.
  EXPECT_FALSE(list._btn_next_event->_invalid_flg);
  EXPECT_EQ(RankLabels(list).front(), "1st");
}

// The first request names no period of its own: it sends -1 and leaves the count out. The answer
// then sets the index, and later requests carry the real id, 203, as the jump below shows.
TEST_F(RankingScenes, WinpointListOpensOnTheLastPeriod) {
  server.Answer("/web/ranking_winpoint/get_ranking_winpoint_init.php",
                SampleFile("answers/web/ranking_winpoint/get_ranking_winpoint_init.php.json"));
  auto* manager = Enter<RankingWinpointManager>("ranking_winpoint");
  ASSERT_NE(manager, nullptr);
  RankingEvent& list = *manager->List();
  const auto first = server.Calls("/web/ranking_winpoint/get_ranking_winpoint_init.php").at(0);
  EXPECT_EQ(first.Field("ranking_id"), "-1");
  EXPECT_EQ(first.Field("record_offset"), "0");
  EXPECT_FALSE(first.Field("record_num").has_value());
  EXPECT_EQ(list.EventIndex(), 2);
  EXPECT_TRUE(list._btn_next_event->_invalid_flg);
  EXPECT_EQ(RankLabels(list).front(), "1st");
  // The jump walks the change path: the rows are rebuilt from the rank.
  list._btn_jump_rank[0]->Action();
  ASSERT_TRUE(StepUntil([&] {
    return server.Calls("/web/ranking_winpoint/get_ranking_winpoint_init.php").size() == 2 &&
           !list.IsLoading();
  }));
  EXPECT_EQ(
      server.Calls("/web/ranking_winpoint/get_ranking_winpoint_init.php")[1].Field("record_offset"),
      "99");
  EXPECT_EQ(
      server.Calls("/web/ranking_winpoint/get_ranking_winpoint_init.php")[1].Field("ranking_id"),
      "203");
  EXPECT_EQ(RankLabels(list).front(), "100th");
}

TEST_F(RankingScenes, TeamBattleShowsBothPhasesAndTheDecidedHeader) {
  server.Answer("/web/ranking_team_btl/get_ranking_team_btl.php",
                SampleFile("answers/web/ranking_team_btl/get_ranking_team_btl.php.json"));
  auto* manager = Enter<RankingTeamBtlManager>("ranking_team_btl");
  ASSERT_NE(manager, nullptr);
  RankingEvent& list = *manager->List();
  testsupport::Screenshot shot(h.engine());
  h.Step();
  EXPECT_NE(shot.Save("ranking_team_btl"), "");
  const auto first = server.Calls("/web/ranking_team_btl/get_ranking_team_btl.php").at(0);
  EXPECT_FALSE(first.Field("exhibition_id").has_value());
  EXPECT_EQ(first.Field("is_init"), "1");
  EXPECT_EQ(list.EventIndex(), 1);
  ASSERT_EQ(list.Rows().size(), 20u);
  // The two costume pictures arrive in their holders.
  auto* team_btl = dynamic_cast<RankingTeamBtl*>(&list);
  ASSERT_NE(team_btl, nullptr);
  // The pictures may still be on their way when preparation ends, so the test steps until both
  // holders have them.
  EXPECT_TRUE(StepUntil([&] {
    return team_btl->_costume_data.contains("img") && team_btl->_costume_icon_data.contains("img");
  }));
  // Rows: the rank without a suffix; a team and a rank give the result phase.
  engine::SceneObject* decided = list.Rows()[0].get();
  engine::SceneObject* running = list.Rows()[1].get();
  EXPECT_EQ(Text(decided->Find("rank")), "1");
  EXPECT_TRUE(decided->Find("result_phase")->activeSelf());
  EXPECT_FALSE(decided->Find("btl_phase")->activeSelf());
  EXPECT_EQ(Text(decided->Find("result_phase/_dytext_team_name")), "Red Team");
  EXPECT_TRUE(running->Find("btl_phase")->activeSelf());
  EXPECT_EQ(Text(running->Find("btl_phase/_dytext_owner_name_game_time")), "Owner 2");
  // Pose 0 and costume 0 take the first icon back, pose 1 the second.
  EXPECT_TRUE(decided->Find("face120_back")->activeSelf());
  EXPECT_FALSE(decided->Find("face120_back2")->activeSelf());
  EXPECT_TRUE(running->Find("face120_back2")->activeSelf());
  // The header: team 1 won.
  engine::SceneObject* header = list.gameObject()->Find(RankingTeamBtl::HEADER_PATH);
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->Find("team_back_left/result_win")->activeSelf());
  EXPECT_TRUE(header->Find("team_back_right/result_lose")->activeSelf());
  EXPECT_FALSE(header->Find("team_back_left/game_time")->activeSelf());
  EXPECT_TRUE(header->Find("result_pt")->activeSelf());
  EXPECT_EQ(Text(header->Find("result_pt/left_pt")), "51200");
  EXPECT_EQ(Text(header->Find("_dytext_event_day")), "6/1");
  EXPECT_EQ(Text(header->Find("_dytext_event_time")), "18:00 to 23:59");
  EXPECT_EQ(Text(list._btn_jump_rank[0]->gameObject()->Find("_dytext_ranking")), "display from100");
  EXPECT_FALSE(list._btn_jump_rank[2]->gameObject()->activeSelf());
  // The own row shows the record's own name and the rank at the top level.
  list.JumpOwn();
  ASSERT_TRUE(StepUntil([&] {
    return server.Calls("/web/ranking_team_btl/get_ranking_team_btl.php").size() == 2 &&
           !list.IsLoading();
  }));
  // The first request left the id out; from then on the list sends the one it learned from the
  // answer.
  EXPECT_EQ(
      server.Calls("/web/ranking_team_btl/get_ranking_team_btl.php")[1].Field("exhibition_id"),
      "8");
  EXPECT_EQ(list.Window().top, 301);
}

// The control keys the scene's backgrounds load under.
class BgKeyHooks : public DisplayKitHooks {
 public:
  void LoadBGAsset(engine::Component&, const std::string& ctrl_key, engine::Component&) override {
    keys.push_back(ctrl_key);
  }
  void SetupBG(engine::Component&) override {}
  std::vector<std::string> keys;
};

TEST_F(RankingScenes, TeamBattleLoadsItsBackgroundQuietChangesAndWaitsWhileHidden) {
  server.Answer("/web/ranking_team_btl/get_ranking_team_btl.php",
                SampleFile("answers/web/ranking_team_btl/get_ranking_team_btl.php.json"));
  // The shared hooks are swapped just for the time of entering the scene, when the backgrounds
  // load. They are put back before the null check, so a failed entry can't leave these hooks to
  // later tests.
  const auto previous = GameLib::DisplayHooks::Share();
  auto hooks = std::make_shared<BgKeyHooks>();
  GameLib::DisplayHooks::Install(hooks);
  // Gives the manager exactly one background entry while the scene is built, which is why exactly
  // one key is expected. The manager itself serves as the component, as the hooks don't look at
  // it.
  on_manager = [](CommonManager& manager) {
    manager._bgAry.emplace_back(static_cast<engine::Component*>(&manager));
  };
  auto* manager = Enter<RankingTeamBtlManager>("ranking_team_btl");
  GameLib::DisplayHooks::Install(previous);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(hooks->keys, std::vector<std::string>{"load_bg_asset"});
  RankingEvent& list = *manager->List();
  auto game = GameLib::GameMgr::GetInstance();
  const auto calls = [this] {
    return server.Calls("/web/ranking_team_btl/get_ranking_team_btl.php").size();
  };

  // A change to the other team battle loads with no busy indicator.
  bool busy = false;
  list.ChangePrevEvent();
  ASSERT_TRUE(StepUntil([&] {
    // Sampled at each step, because the indicator could come and go during the load and a single
    // look at the end would miss it.
    busy = busy || game->IsLoadingIndicator();
    return calls() == 2 && !list.IsLoading();
  }));
  EXPECT_FALSE(busy);
  EXPECT_EQ(list.EventIndex(), 0);

  // Pulled to the bottom while the list is hidden: no window load until it shows again.
  engine::SceneObject* shown = list._scroll_list->gameObject();
  list._scroll_list->SetPosY_fromRate(1.0f, true, true);
  // The list is hidden after the pull but before a step could act on it. ScrollLoad called in this
  // state must send nothing and must leave the list able to scroll, or the pull would be lost.
  shown->SetActive(false);
  list.ScrollLoad();
  EXPECT_TRUE(list.CanScroll());
  h.Step(10);
  EXPECT_EQ(calls(), 2u);
  // No second pull is made: the list still stands at its bottom, so showing it is enough to start
  // the load from offset 12.
  shown->SetActive(true);
  ASSERT_TRUE(StepUntil([&] {
    busy = busy || game->IsLoadingIndicator();
    return calls() == 3 && !list.IsLoading() && list.CanScroll();
  }));
  EXPECT_TRUE(busy) << "a window load shows the busy indicator";
  EXPECT_EQ(
      server.Calls("/web/ranking_team_btl/get_ranking_team_btl.php")[2].Field("record_offset"),
      "12");
}

// For each scene, opens the list and checks that the detail button leads to the page of the
// ranking being shown. The ids 13 and 203 are those of the last event and period, which the lists
// open on.
TEST_F(RankingScenes, TheDetailButtonOpensTheRankingsPageInTheHelpDialog) {
  struct Case {
    const char* scene;
    const char* answer_path;
    const char* page;  // the start of the address the web view shows
    // Wraps Enter, whose return type differs from scene to scene, so that one loop can handle all
    // three as CommonManager.
    std::function<CommonManager*()> enter;
  } cases[] = {
      {"ranking_event", "/web/ranking_event/get_ranking_event_init.php",
       "web/html/ranking_detail_event.php?event_id=13&v=",
       [this] { return Enter<RankingEventManager>("ranking_event"); }},
      {"ranking_winpoint", "/web/ranking_winpoint/get_ranking_winpoint_init.php",
       "web/html/ranking_detail.php?winpoint_id=203&v=",
       [this] { return Enter<RankingWinpointManager>("ranking_winpoint"); }},
      {"ranking_team_btl", "/web/ranking_team_btl/get_ranking_team_btl.php",
       "web/html/team_btl/team_btl_help.php?exhibition_id=",
       [this] { return Enter<RankingTeamBtlManager>("ranking_team_btl"); }},
  };
  ServeEventWindows();
  // The sample files lie under the same path as the request, with "answers" in front and ".json"
  // behind. The event scene needs none, as its handler was installed above.
  for (const char* path : {cases[1].answer_path, cases[2].answer_path})
    server.Answer(path, SampleFile(std::string("answers") + path + ".json"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    CommonManager* manager = c.enter();
    ASSERT_NE(manager, nullptr);
    engine::SceneObject* root = manager->gameObject();
    while (root->parent()) root = root->parent();
    ExpectDetailOpensTheHelpDialog(*root, c.page);
  }
}

}  // namespace
