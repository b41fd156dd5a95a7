// The owner's choice scene against the sample world: the top page's units in their states,
// the open button's item icon, the footer's campaign line, the opening dialog's cost rule, the
// list of a unit in its order, the decide dialog's refusals, registering once, and the first
// visit's help.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/Resource.h"
#include "core/scene/CommonManager.h"
#include "data/item/UserItemHolder.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/time/TimeManager.h"
#include "missions/owners_choice/MyStaMemScene.h"
#include "missions/owners_choice/MyStaMemViewer.h"
#include "navi/navi/NaviChara.h"
#include "net/cipher/TextUtil.h"
#include "tests/missions/MissionsFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using MyStaMem::MyStaMemSceneManager;
using MyStaMem::Viewer::TopPage::TopPage;

// Runs the owner's choice scene from its first request through button presses and page changes,
// with sample masters in the install folder and a test server answering. SetUp prepares masters,
// answers, clock and pictures, and Enter then loads the scene, so a test that edits a master or an
// answer has to do it before the scene loads. From there the tests press buttons by their object
// paths, step frames until a page or dialog reports the awaited state, and compare what is shown
// with what the server was sent.
constexpr const char* kGet = "web/my_stamem/get_my_stamem.php";
constexpr const char* kOpen = "web/my_stamem/exe_open_unit.php";
constexpr const char* kRegister = "web/my_stamem/exe_register.php";

// The sample's units 1 to 4 each stand for one state: open, registered, locked by an item, and
// opening on a later day. Tests pick a unit by the state they need.
class MyStaMemScene : public missionstest::MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    WriteMaster("my_stamem_unit_data_m");
    WriteMaster("my_stamem_list_data_m");
    for (const char* path : {kGet, kOpen, kRegister}) Serve(path);
    // The sample campaign runs from 2025-01-01 to 2035-01-01.
    TimeManager::SetBaseTime("2025-03-01 12:00:00");
    // The item list is empty on purpose: a test that needs an item's icon provides it itself, as a
    // loaded bundle or from the asset server.
    HoldPictures({}, {{3001, 0, 0}, {3002, 1, 2}, {3003, 0, 0}, {3001, 1, 2}},
                 {{3003, 0, 0}, {3001, 0, 0}});
    HoldStanding({{3001, 0, 0}, {3002, 1, 2}, {3003, 0, 0}, {3001, 1, 2}});
    // Items are drawn by their own ids here.
    Resource::SetItemImageLookup([](int32_t item_id) { return item_id; });
  }
  // The lookup is static and would outlive the fixture, so it is emptied before the base class
  // tears down.
  void TearDown() override {
    Resource::SetItemImageLookup({});
    MissionsTest::TearDown();
  }
  MyStaMemSceneManager* Enter() { return LoadScene<MyStaMemSceneManager>("the scene"); }
  static MyStaMem::Viewer::Viewer& View(MyStaMemSceneManager& scene) {
    return *scene.GetController().GetViewer();
  }
  // `valid` tells whether the dialog must accept the decision, and `after` is the text expected
  // for the hearts left once the cost is paid.
  void OpenLocked(int64_t held, bool valid, const char* after);
  // Null when the top page has no such unit, so that a test can assert on the unit before looking
  // inside it.
  static engine::SceneObject* Unit(MyStaMemSceneManager& scene, int32_t unit_id) {
    auto* unit = View(scene).GetTopPage().GetUnit(unit_id);
    return unit ? unit->Object() : nullptr;
  }
};

// In each row exactly one of the registered page and the three buttons is on. The mask lies over
// both units that cannot be chosen yet, whether an item or the date holds them back.
TEST_F(MyStaMemScene, TopPageShowsEachUnitInItsState) {
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("owners_choice_top").empty());
  struct Case {
    int32_t unit;
    bool registered, choose, look, open, mask, second_position;
  };
  const Case cases[] = {
      {1, false, true, false, false, false, false},  // open, one position
      {2, true, false, false, false, false, false},  // Chika registered
      {3, false, false, false, true, true, false},   // locked by 300 paid hearts
      {4, false, false, true, false, true, false},   // opens on a later day
  };
  for (const Case& c : cases) {
    engine::SceneObject* unit = Unit(*scene, c.unit);
    ASSERT_TRUE(unit) << c.unit;
    EXPECT_EQ(Shown(unit, "RegisteredPage"), c.registered) << c.unit;
    EXPECT_EQ(Shown(unit, "UnregisteredPage/btn_selectChara"), c.choose) << c.unit;
    EXPECT_EQ(Shown(unit, "UnregisteredPage/btn_lookChara"), c.look) << c.unit;
    EXPECT_EQ(Shown(unit, "UnregisteredPage/btn_openSlot"), c.open) << c.unit;
    EXPECT_EQ(Shown(unit, "UnregisteredPage/mask"), c.mask) << c.unit;
    EXPECT_EQ(Shown(unit, "grp_pos/_img_pos2"), c.second_position) << c.unit;
  }
  EXPECT_TRUE(Unit(*scene, 2) && Unit(*scene, 2)->Find("RegisteredPage"));
  EXPECT_EQ(Text(Unit(*scene, 3), "UnregisteredPage/btn_openSlot/grp_tokenCount/_dyText_token"),
            "300");
  EXPECT_TRUE(Shown(Unit(*scene, 3), "UnregisteredPage/btn_openSlot/grp_tokenCount/Text"))
      << "paid hearts carry their label";
  const auto* heart_icon = Unit(*scene, 3)
                              ->Find("UnregisteredPage/btn_openSlot/img_icon")
                              ->GetComponent<engine::SpriteRenderer>();
  // The template's icon is tinted, so a green part other than 1 shows that neither sprite nor
  // colour was replaced. The next test expects exactly 1 for a replaced icon.
  EXPECT_NE(heart_icon->color().g, 1.0f) << "hearts keep the template's icon";
  // The unit's open_date is 4000, counted in days from the campaign's start, which puts its
  // opening years after the clock set in SetUp.
  EXPECT_EQ(Text(Unit(*scene, 4), "UnregisteredPage/_dyText_date"), "2035/12/13");
}

TEST_F(MyStaMemScene, OpenButtonShowsTheIconOfAnItemOtherThanHearts) {
  // Unit 3 locked by 300 gold instead of paid hearts, with gold's icon bundle loaded.
  std::string units = missionstest::SampleFile("masters/my_stamem_unit_data_m.json");
  const std::string hearts = R"("open_item_id": 2, "open_item_num": 300)";
  // Replacing at npos would throw, so a sample whose wording has changed fails here with a plain
  // message instead.
  ASSERT_NE(units.find(hearts), std::string::npos);
  units.replace(units.find(hearts), hearts.size(), R"("open_item_id": 4, "open_item_num": 300)");
  // Overwrites the file that SetUp wrote, in the same encrypted form, and must come before Enter,
  // since the starting scene reads its masters from the install folder.
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
      Common::GetLocalInstallFilePath("db/my_stamem_unit_data_m.dat"), units,
      Common::RESPONSE_ENCRYPT_STR()));
  const std::string path = Resource::GetPath(Resource::Item, Resource::KindIcon, 4);
  auto texture = engine::Texture::Create(4, 4, engine::Color::White(), "gold");
  auto gold = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, "gold");
  // Adding the bundle under the very path that Resource builds for item 4 makes the icon count as
  // loaded. The next test covers icons that still have to be fetched.
  GameLib::GameAssetMgr::GetInstance()->AddLoadedBundle(
      GameLib::GameAssetMgr::ASSET_TYPE_ITEM, GameLib::AssetBundle(path, {gold}), "MissionsTests");
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  engine::SceneObject* icon = Unit(*scene, 3)->Find("UnregisteredPage/btn_openSlot/img_icon");
  ASSERT_TRUE(icon);
  auto* renderer = icon->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(renderer);
  // Compares the sprite object itself, so another picture with the same name would not pass.
  EXPECT_EQ(renderer->sprite(), gold);
  EXPECT_EQ(renderer->color().g, 1.0f) << "the template's tint is dropped";
  EXPECT_FALSE(Shown(Unit(*scene, 3), "UnregisteredPage/btn_openSlot/grp_tokenCount/Text"))
      << "only paid hearts carry the label";
}

// Covers the whole way of an icon: item id in the master, request to the asset server, unpacked
// bundle, sprite on the button. No frame is stepped between Enter and the checks, so an icon that
// arrived after the page was shown would fail.
TEST_F(MyStaMemScene, TheStartLoadsTheIconOfEachOpeningItemBeforeThePageShows) {
  // Gold opens unit 3 and a rank item unit 4 here; only the asset server has their icons.
  std::string units = missionstest::SampleFile("masters/my_stamem_unit_data_m.json");
  const std::pair<std::string, std::string> swaps[] = {
      {R"("open_item_id": 2, "open_item_num": 300)", R"("open_item_id": 4, "open_item_num": 300)"},
      {R"("open_date": 4000, "open_item_id": -1, "open_item_num": 0)",
       R"("open_date": 4000, "open_item_id": 201, "open_item_num": 1)"}};
  for (const auto& [from, to] : swaps) {
    ASSERT_NE(units.find(from), std::string::npos) << from;
    units.replace(units.find(from), from.size(), to);
  }
  ASSERT_TRUE(TextUtil::SaveTextFile_Cryptography(
      Common::GetLocalInstallFilePath("db/my_stamem_unit_data_m.dat"), units,
      Common::RESPONSE_ENCRYPT_STR()));
  std::string reply = missionstest::SampleFile("answers/" + std::string(kGet) + ".json");
  // In the raw string \r is a backslash and an r, as in the JSON text before parsing. The closing
  // quote ties the match to the last record of the reply. Changing its final 0 to 1 sets the lock
  // flag, which unit 4 needs besides the item in its master row before the open button appears.
  const std::string unit4 = R"(0\r4\r-1\r-1\r0")";
  ASSERT_NE(reply.find(unit4), std::string::npos);
  reply.replace(reply.find(unit4), unit4.size(), R"(0\r4\r-1\r-1\r1")");
  server.Answer("/" + std::string(kGet), reply);
  // The picture's content does not matter, only that it decodes as a PNG. The sprite takes its
  // name from the bundle entry, so "gold.png" becomes "gold", and that name tells the two icons
  // apart below.
  const auto png = engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png"));
  ASSERT_TRUE(png);
  for (const auto& [item, name] : {std::pair{4, "gold"}, {201, "notes"}}) {
    const auto bundle = GameLib::AssetBundle::Pack({{std::string(name) + ".png", *png}});
    assets.Serve("GET",
                 "/" + CommonConfig::PLATFORM_NAME + "/" +
                     Resource::GetPath(Resource::Item, Resource::KindIcon, item) + ".dat",
                 testsupport::LoopbackResponse(std::string(bundle.begin(), bundle.end())));
  }
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  // One request for each of the two items. The heroine pictures are held as loaded in SetUp and
  // must add none.
  EXPECT_EQ(assets.RequestCount(), 2u);
  for (const auto& [unit, name] : {std::pair{3, "gold"}, {4, "notes"}}) {
    EXPECT_TRUE(Shown(Unit(*scene, unit), "UnregisteredPage/btn_openSlot")) << unit;
    const auto* icon = Unit(*scene, unit)
                           ->Find("UnregisteredPage/btn_openSlot/img_icon")
                           ->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(icon && icon->sprite()) << unit;
    EXPECT_EQ(icon->sprite()->name(), name) << unit;
  }
}

// Remaining time is cut to whole days, not rounded: from 29 December 19:00 to the end are 2 days
// and 5 hours, shown as 2, and the last 5 hours show as 0. At the very second of the end the line
// has already switched to its other wording.
TEST_F(MyStaMemScene, CampaignLine) {
  const DateTime end = TimeManager::String2DateTime("2035-01-01 00:00:00");
  struct Case {
    const char* now;
    std::string line;
  };
  const Case cases[] = {
      {"2034-12-29 19:00:00",
       "※2035/01/01 00:00:00(<color=#FFFF00>Still2 days</color>) to choose your player(s)."},
      {"2034-12-31 19:00:00",
       "※2035/01/01 00:00:00(<color=#FFFF00>Still0 days</color>) to choose your player(s)."},
      {"2035-01-01 00:00:00", "Ends on: 2035/01/01 00:00:00"},
      {"2035-01-02 00:00:00", "Ends on: 2035/01/01 00:00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TopPage::CampaignMessage(end, TimeManager::String2DateTime(c.now)), c.line) << c.now;
}

// Opens the locked unit 3 holding `held` paid hearts against its cost of 300.
void MyStaMemScene::OpenLocked(int64_t held, bool valid, const char* after) {
  // The amount is captured by value, so the source can be asked at any later time while the scene
  // runs. Only the paid hearts are filled in; the other count stays 0 and cannot help to pay.
  UserItemHolder::SetCurrencySource([held] { return UserItemHolder::Currency{0, held}; });
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(Press(Unit(*scene, 3), "UnregisteredPage/btn_openSlot"));
  h.Step(2);
  auto* dialog = View(*scene).GetTopPage().GetOpenUnitDialog();
  ASSERT_TRUE(dialog && dialog->IsOpen());
  // The row shows held minus cost without stopping at zero: 300 - 300 gives "0" and 299 - 300
  // gives "-1".
  EXPECT_EQ(Text(dialog->Object(), "scaler/window_dialog/sub_window/row2/B"), after);
  EXPECT_EQ(dialog->IsDecideValid(), valid);
  // Taken before the press, so that the checks below measure only what this dialog sends.
  const size_t sent = server.Calls("/" + std::string(kOpen)).size();
  ASSERT_TRUE(Press(dialog->Object(), "scaler/window_dialog/grp_button/btn_decide"));
  // A second press before any frame has run, like a double tap. Its result is not asserted,
  // because the button may rightly refuse it; what counts is that only one request goes out.
  Press(dialog->Object(), "scaler/window_dialog/grp_button/btn_decide");
  if (valid) {
    ASSERT_TRUE(StepUntil([&] { return !dialog->IsOpen(); }));
    EXPECT_EQ(server.Calls("/" + std::string(kOpen)).size(), sent + 1) << "one request";
    EXPECT_EQ(server.Calls("/" + std::string(kOpen)).back().Field("unit_id"), "3");
    // The unit changes on the page already open, without entering the scene again.
    EXPECT_TRUE(Shown(Unit(*scene, 3), "UnregisteredPage/btn_selectChara")) << "now open";
  } else {
    // A refused press gives no signal to wait for, so ten frames leave time for a wrongly sent
    // request to show up.
    h.Step(10);
    EXPECT_EQ(server.Calls("/" + std::string(kOpen)).size(), sent) << "too few hearts";
    EXPECT_TRUE(dialog->IsOpen());
  }
  UserItemHolder::SetCurrencySource(nullptr);
}

// The boundary from above: holding exactly 300 passes, so the rule is at least the cost, not more
// than it. The next test takes the boundary from below with 299.
TEST_F(MyStaMemScene, OpeningWithExactlyTheCost) {
  OpenLocked(300, true, "0");
}

TEST_F(MyStaMemScene, OpeningWithOneHeartTooFew) {
  OpenLocked(299, false, "-1");
}

// Goes through the same list page twice, first with unit 4, where deciding is refused, then with
// unit 1, where it registers. The second round needs the first to have closed the decide dialog,
// the detail and the list in that order, back to the top page.
TEST_F(MyStaMemScene, ListOrderDecideRulesAndRegistering) {
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  // Unit 4 opens later: its list can be looked at, but the decision is refused.
  ASSERT_TRUE(Press(Unit(*scene, 4), "UnregisteredPage/btn_lookChara"));
  // A reference to the viewer's one list page, which stays valid for both rounds; its rows are
  // filled anew for the unit that was pressed.
  auto& list = View(*scene).GetCharaListPage();
  ASSERT_TRUE(StepUntil([&] { return list.IsOpen(); }));
  ASSERT_EQ(list.Rows().size(), 2u);
  // Recommended first, then by list id (no growth types are loaded here).
  EXPECT_EQ(list.Rows()[0]->GetContainer()->GetMyStaMemListDataM().ListId(), 4);
  EXPECT_EQ(list.Rows()[1]->GetContainer()->GetMyStaMemListDataM().ListId(), 3);
  EXPECT_TRUE(Shown(list.Rows()[1]->Object(), "gotton")) << "3 is registered in unit 2";
  EXPECT_FALSE(Shown(list.Rows()[1]->Object(), "recommend"));
  EXPECT_TRUE(Shown(list.Rows()[0]->Object(), "recommend"));
  ASSERT_TRUE(Press(list.Rows()[0]->Object(), "button"));
  // The detail may not exist before a row has been pressed for the first time, hence the null
  // check. The second round can do without it.
  ASSERT_TRUE(StepUntil([&] { return list.Detail() && list.Detail()->IsOpen(); }));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("owners_choice_detail").empty());
  ASSERT_TRUE(Press(list.Detail()->Object(), "Confirm/btn_choice"));
  h.Step(2);
  ASSERT_TRUE(list.Decide() && list.Decide()->IsOpen());
  // The refusal does not keep the dialog from opening: it shows as a decision that is not valid,
  // together with a warning that names the opening day.
  EXPECT_FALSE(list.Decide()->IsDecideValid());
  EXPECT_TRUE(Shown(list.Decide()->Object(), "Canvas_front/scaler/window/grp_Warning/textTime"));
  EXPECT_EQ(Text(list.Decide()->Object(), "Canvas_front/scaler/window/grp_Warning/textTime"),
            "This slot opens on 2035/12/13.");
  // Cancel returns to the detail of the same candidate.
  ASSERT_TRUE(Press(list.Decide()->Object(), "Canvas_front/scaler/grp_button/btn_cancel"));
  h.Step(2);
  EXPECT_FALSE(list.Decide()->IsOpen());
  EXPECT_TRUE(list.Detail()->IsOpen());
  ASSERT_TRUE(Press(list.Detail()->Object(), "Confirm/Close"));
  h.Step(2);
  ASSERT_TRUE(Press(list.Object(), "header/btn_back"));
  ASSERT_TRUE(StepUntil([&] { return !list.IsOpen(); }));
  EXPECT_TRUE(View(*scene).GetTopPage().Object()->activeSelf()) << "back on the top page";

  // Unit 1 is open: deciding registers once, closes the list and shows the telop.
  ASSERT_TRUE(Press(Unit(*scene, 1), "UnregisteredPage/btn_selectChara"));
  ASSERT_TRUE(StepUntil([&] { return list.IsOpen(); }));
  // Read again from the page, because the rows seen before belonged to unit 4.
  ASSERT_EQ(list.Rows()[0]->GetContainer()->GetMyStaMemListDataM().ListId(), 1);
  ASSERT_TRUE(Press(list.Rows()[0]->Object(), "button"));
  ASSERT_TRUE(StepUntil([&] { return list.Detail()->IsOpen(); }));
  ASSERT_TRUE(Press(list.Detail()->Object(), "Confirm/btn_choice"));
  h.Step(2);
  ASSERT_TRUE(list.Decide()->IsDecideValid());
  const std::string decide = "Canvas_front/scaler/grp_button/btn_decide";
  ASSERT_TRUE(Press(list.Decide()->Object(), decide));
  // Again a second press with no frame in between; exactly one register request is expected below.
  Press(list.Decide()->Object(), decide);
  // A function instead of a stored pointer, since the telop may not exist yet when this line runs.
  auto telop = [&] { return View(*scene).GetTopPage().GetRegisterTelop(); };
  ASSERT_TRUE(StepUntil([&] { return telop() && telop()->IsShown(); }));
  EXPECT_EQ(server.Calls("/" + std::string(kRegister)).size(), 1u);
  // The list is kept in a local because `call` refers into it.
  const auto calls = server.Calls("/" + std::string(kRegister));
  const auto& call = calls.back();
  EXPECT_EQ(call.Field("unit_id"), "1");
  // A candidate is named by period and list id together, as the same list id can occur in more
  // than one period.
  EXPECT_EQ(call.Field("period_id"), "1");
  EXPECT_EQ(call.Field("list_id"), "1");
  EXPECT_FALSE(list.IsOpen());
  EXPECT_FALSE(list.Decide()->IsOpen());
  EXPECT_FALSE(list.Detail()->IsOpen()) << "the decision does not reopen the detail";
  EXPECT_TRUE(Shown(Unit(*scene, 1), "RegisteredPage"));
  telop()->PressClose();
  // Two frames are too few for the drop to end, so the press just made must have been ignored.
  // After 40 more frames the same press closes the telop.
  h.Step(2);
  EXPECT_TRUE(telop()->IsShown()) << "the telop cannot close while it drops";
  h.Step(40);
  telop()->PressClose();
  ASSERT_TRUE(StepUntil([&] { return !telop()->IsShown(); }));
}

// The scene's navigator stands beside the detail as the candidate, then beside the decide
// dialog as the same heroine; cancelling brings her back to the detail.
TEST_F(MyStaMemScene, NavigatorFollowsTheDetailAndTheDecideDialog) {
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  NaviChara* navi = scene->GetController().Context()->NaviChara();
  ASSERT_TRUE(navi);
  // activeSelf is checked here because the navigator's own switch is off; on the dialogs
  // activeInHierarchy is used, which also needs every parent to be active.
  EXPECT_FALSE(navi->gameObject()->activeSelf()) << "hidden on the top page";
  ASSERT_TRUE(Press(Unit(*scene, 1), "UnregisteredPage/btn_selectChara"));
  auto& list = View(*scene).GetCharaListPage();
  ASSERT_TRUE(StepUntil([&] { return list.IsOpen(); }));
  ASSERT_GE(list.Rows().size(), 2u);
  // Two rows in turn, so that the navigator has to change from one candidate to the other and not
  // merely keep what the first press set.
  for (size_t row : {size_t{1}, size_t{0}}) {
    const auto& chara = list.Rows()[row]->GetContainer()->GetMyStaMemListDataM()._charaData;
    ASSERT_TRUE(Press(list.Rows()[row]->Object(), "button"));
    ASSERT_TRUE(StepUntil([&] { return list.Detail() && list.Detail()->IsOpen(); }));
    // There is a single navigator, which is moved between the dialogs rather than copied, so its
    // parent tells which dialog it belongs to at the moment.
    EXPECT_EQ(navi->gameObject()->parent(),
              list.Detail()->Object()->Find("Confirm/naviCharaParent"));
    EXPECT_TRUE(navi->gameObject()->activeInHierarchy());
    EXPECT_EQ(navi->GetChara(), chara._id) << "row " << row;
    EXPECT_EQ(navi->GetPose(), chara._chara_pose);
    EXPECT_EQ(navi->GetCostume(), chara._chara_costume);
    ASSERT_TRUE(Press(list.Detail()->Object(), "Confirm/btn_choice"));
    h.Step(2);
    ASSERT_TRUE(list.Decide() && list.Decide()->IsOpen());
    // The decide dialog has a parent object of its own for her. Were she left under the detail,
    // she would not stand beside this dialog.
    EXPECT_EQ(navi->gameObject()->parent(), list.Decide()->Object()->Find("naviCharaParent"));
    EXPECT_TRUE(navi->gameObject()->activeInHierarchy());
    EXPECT_EQ(navi->GetChara(), chara._id);
    ASSERT_TRUE(Press(list.Decide()->Object(), "Canvas_front/scaler/grp_button/btn_cancel"));
    ASSERT_TRUE(StepUntil([&] { return list.Detail()->IsOpen(); }));
    EXPECT_EQ(navi->gameObject()->parent(),
              list.Detail()->Object()->Find("Confirm/naviCharaParent"));
    ASSERT_TRUE(Press(list.Detail()->Object(), "Confirm/Close"));
    h.Step(2);
  }
}

TEST_F(MyStaMemScene, FirstVisitOpensTheHelp) {
  std::string reply = missionstest::SampleFile(std::string("answers/") + kGet + ".json");
  // The seven characters are the opening quote, 1, backslash, t, 0, backslash, t, since the JSON
  // text spells each tab as two characters. The 0 is the first-visit flag, so only that field
  // changes.
  reply.replace(reply.find("\"1\\t0\\t"), 7, "\"1\\t1\\t");
  server.Answer("/" + std::string(kGet), reply);
  MyStaMemSceneManager* scene = Enter();
  ASSERT_TRUE(scene);
  // The help is already open when Enter returns, with no button pressed.
  auto* help = View(*scene).GetDialogController().Help();
  ASSERT_TRUE(help && help->IsOpen());
  ASSERT_TRUE(Press(help->Object(), "scaler/window_dialog/btn_close"));
  h.Step(2);
  EXPECT_FALSE(help->IsOpen());
  // Closing the help leaves the visitor in the scene instead of switching away.
  EXPECT_EQ(engine::ActiveSceneName(), MyStaMemSceneManager::SCENE_NAME);
}

// Either failure, a bad answer or a broken layout, has to end in "ownerroom_v5" with the fade
// finished, not on a half-built page.
TEST_F(MyStaMemScene, AVisitThatCannotBeShownGoesHomeThroughTheSceneSwitch) {
  const struct {
    const char* what;
    std::optional<std::string> answer;  // none: the sample's
    bool top_page;
  } cases[] = {
      {"an answer without the campaign state", R"({"res_code":0})", true},
      {"a layout without its top page", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.answer) server.Answer("/" + std::string(kGet), *c.answer);
    // Copied out of the case because the builder below captures it by value and runs later, when
    // the switch loads the scene.
    const bool top_page = c.top_page;
    // Registers the scene under its own name with a builder that can damage the layout before the
    // scene starts. The builder has to turn off the install and login checks itself, because the
    // test server answers the missions' requests only.
    engine::RegisterScene(MyStaMemSceneManager::SCENE_NAME, [top_page] {
      engine::SceneObject* root = engine::Instantiate("Prefabs/MyStamem/MyStamem");
      auto* manager = root ? root->GetComponent<MyStaMemSceneManager>() : nullptr;
      ASSERT_TRUE(manager);
      root->SetName("MyStaMemSceneManager");
      manager->_install_start = false;
      manager->_check_login = false;
      engine::SceneObject* top = root->Find(MyStaMem::Viewer::Viewer::TOP_PAGE_PATH);
      ASSERT_TRUE(top);
      // Renaming is enough: the page is looked up by its path, so it counts as absent while the
      // rest of the layout stays whole.
      if (!top_page) top->SetName("elsewhere");
    });
    const std::string get = "/" + std::string(kGet);
    // Both cases use the same server, so requests of the earlier one are already counted and have
    // to be subtracted.
    const size_t asked = server.Calls(get).size();
    FadeManager::GetInstance()->LoadLevel(MyStaMemSceneManager::SCENE_NAME, 0.2f, -0.2f, false);
    // Remembers that the scene was active at some point. The second case starts in "ownerroom_v5",
    // where the first one ended, so without this the wait could succeed before the switch had even
    // begun. Waiting for the fade to end lets the next case start its own switch cleanly.
    bool visited = false;
    ASSERT_TRUE(StepUntil([&visited] {
      visited = visited || MyStaMemSceneManager::Active();
      return visited && engine::ActiveSceneName() == "ownerroom_v5" && !FadeManager::isFade();
    })) << engine::ActiveSceneName();
    // The visit asks once and does not repeat the request after the failure, and the broken layout
    // does not keep the request from being sent.
    EXPECT_EQ(server.Calls(get).size(), asked + 1);
  }
}

}  // namespace
