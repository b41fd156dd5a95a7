// The older scout scene against the test's server: the sample world's fountains into panels
// and thumbnails, next and back past a closed fountain, the set a link or the scene address
// opens, a confirmed draw reaching the draw scene once, and the fountain's step-up.

#include <memory>
#include <string>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "data/flags/FlagManager.h"
#include "data/item/ItemData.h"
#include "display/DisplayKitHooks.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "scout/menu/confirm/ConfirmGacha.h"
#include "scout/menu/confirm/ConfirmLuneReset.h"
#include "scout/menu/data/GachaVer5Data.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaManager.h"
#include "scout/menu/older/GachaThumbnail.h"
#include "scout/menu/older/GachaUnit.h"
#include "tests/scout/menu/ScoutScreenFixture.h"
#include "tests/support/InstallMaster.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"

namespace {

using Gacha::GachaManager;
using scouttest::SampleFile;

constexpr const char* kOlderList = "/web/scout/get_gacha.php";
constexpr const char* kReset = "/web/scout/exe_boxgatya_reset.php";

// The fountain's draw scene comes from the draws; this one keeps the play it got.
struct LuneStandIn : engine::Component {
  static inline int32_t entered = 0;
  static inline std::shared_ptr<GameLib::ScoutPlayData> received;
  void Awake() override {
    ++entered;
    // Shares ownership of the play at the moment of entry, so it can still be checked if the
    // manager's own pointer changes later.
    received = GameLib::GameMgr::GetInstance()->ScoutPlayData;
  }
};

// Runs the whole older scene against two loopback servers: the inherited one answers the web
// calls, and `assets` hands out pictures. Tests can therefore hold back a picture without holding
// back the fountain list. Anything a scene reads on entry, such as answers, flags or the linked
// set, must be in place before Enter.
class ScoutFountainScene : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterScoutMenuComponents();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    testsupport::RegisterMadeScene(GachaManager::kSceneName, Gacha::CreateGachaScene);
    LuneStandIn::entered = 0;
    LuneStandIn::received = nullptr;
    // The scene holds nothing but the component above, so loading "scout_lune" shows up as
    // `entered` going up by one.
    engine::RegisterScene("scout_lune",
                          [] { engine::CreateObject("LuneStandIn")->AddComponent<LuneStandIn>(); });
    testsupport::WriteInstallMaster("db/box_data_m.dat", SampleFile("masters/box_data_m.json"));
    server.Answer(kOlderList, SampleFile("answers/web/scout/get_gacha.php.json"));
    server.Answer(kReset, SampleFile("answers/web/scout/exe_boxgatya_reset.php.json"));
    // 5000 of item 1 covers the ten-draw of set 8001, which costs 1000.
    holdings->held = {{"1", 5000}};
    DisplayServices::Install(holdings);
    // Item 1 needs a name here because the confirm dialog puts it in its text, as in "Use 1,000
    // Hearts".
    const ReadStatus items =
        ItemManager::SetItemData(Dict{{"1", Value(scouttest::ItemRow(1, "Heart"))}});
    ASSERT_TRUE(items) << items.error();
    TimeManager::SetBaseTime("2025-05-01 10:00:00");
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
  }
  // Puts back the global state SetUp changed before the base class tears down: the services, the
  // asset domain and the asset folder. The kept play is dropped as well, so it doesn't outlive the
  // test in a static.
  void TearDown() override {
    LuneStandIn::received = nullptr;
    DisplayServices::Install(nullptr);
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
  }
  // Loads the scene and returns once its first panel is ready to use. The first wait needs a new
  // list request, a prepared manager and a chosen set; the second needs the slide to be over and
  // the set's panel reserved. An ASSERT that fails in here ends only Enter, not the calling test.
  void Enter(const std::string& address = GachaManager::kSceneName) {
    const size_t asked = server.Calls(kOlderList).size();
    FadeManager::GetInstance()->LoadLevel(address, 0.2f, -0.2f, false);
    ASSERT_TRUE(StepUntil([asked, this] {
      // On a second Enter the old GachaManager can still be the current one and would meet the
      // other conditions at once. Counting requests rules it out: with one call already made, the
      // wait goes on until there are two.
      if (server.Calls(kOlderList).size() <= asked) return false;
      auto* scene = dynamic_cast<GachaManager*>(CommonManager::Instance());
      return scene && scene->IsPreparationEnd() && scene->now_set_id() != -1;
    }));
    // Scene() may be dereferenced from here on, because the first wait has seen a GachaManager as
    // the current manager.
    ASSERT_TRUE(StepUntil(
        [] { return !Scene().IsSliding() && Scene().Unit(Scene().now_set_id())->IsReserved(); }));
  }
  // Looks the manager up on each call, so it follows a reload. The cast isn't checked, so call it
  // only while the fountain scene is the current one.
  static GachaManager& Scene() { return *dynamic_cast<GachaManager*>(CommonManager::Instance()); }
  // Asks for activity through all parents, and an object that doesn't exist counts as not shown.
  // EXPECT_FALSE therefore also holds for a path that names nothing.
  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject("GachaManager/" + path);
    return obj && obj->activeInHierarchy();
  }
  // Looks only at the panel's own switch, and a set without a panel counts as hidden.
  static bool PanelShown(int32_t set_id) {
    Gacha::GachaUnit* unit = Scene().Unit(set_id);
    return unit && unit->gameObject()->activeSelf();
  }
  // Slides and waits for the end, then for the panel of whichever set is current by that time. The
  // id is read again on each step because the slide changes it. It returns false on a timeout, so
  // callers wrap it in ASSERT_TRUE.
  bool Slide(int32_t direction) {
    Scene().SlideScout(direction);
    return StepUntil([] { return !Scene().IsSliding(); }) &&
           StepUntil([] { return PanelShown(Scene().now_set_id()); });
  }
  // Runs the button's action directly, without a pointer or hit test, so the effect starts before
  // the next frame. Two calls in a row therefore act as two presses within one frame.
  static void Press(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    obj->GetComponent<ButtonAction>()->Action();
  }

  std::shared_ptr<scouttest::Holdings> holdings = std::make_shared<scouttest::Holdings>();
  testsupport::LoopbackServer assets;
};

// Of the sets 8001, 8002 and 8003 the middle one is closed, so the slides run 8001, 8003, 8001,
// 8003, and the thumbnail press leads back to 8001.
TEST_F(ScoutFountainScene, ListsTheFountainsAndStepsPastAClosedOne) {
  Enter();
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_FALSE(shot.Save("scout_fountain_scene").empty());
  EXPECT_EQ(server.Calls(kOlderList).size(), 1u);
  ASSERT_EQ(Scene().GachaList().size(), 3u) << "the three fountains of the sample world";
  EXPECT_EQ(Scene().now_set_id(), 8001);
  EXPECT_TRUE(PanelShown(8001));
  EXPECT_FALSE(PanelShown(8003)) << "one panel between slides";
  EXPECT_TRUE(Shown("cursor")) << "two thumbnails are shown";
  EXPECT_FALSE(Scene().Thumbnail(8002)->gameObject()->activeSelf()) << "8002 is not open yet";
  EXPECT_FALSE(Scene().Thumbnail(8001)->GetActive()) << "the shown set's thumbnail is selected";
  EXPECT_TRUE(Scene().Thumbnail(8003)->GetActive());
  EXPECT_FALSE(Shown("footer/bar_black/buttons/footerButton_scout"));

  ASSERT_TRUE(Slide(1));
  EXPECT_EQ(Scene().now_set_id(), 8003) << "next skips the closed 8002";
  EXPECT_FALSE(PanelShown(8001));
  ASSERT_TRUE(Slide(1));
  EXPECT_EQ(Scene().now_set_id(), 8001) << "and wraps around";
  ASSERT_TRUE(Slide(-1));
  EXPECT_EQ(Scene().now_set_id(), 8003);

  Press(Scene().Thumbnail(8001)->gameObject());
  // 8001's panel is hidden while 8003 is shown, so asking for it keeps the wait from ending before
  // the slide has started.
  ASSERT_TRUE(StepUntil([] { return !Scene().IsSliding() && PanelShown(8001); }));
  EXPECT_EQ(Scene().now_set_id(), 8001) << "a thumbnail slides to its set";
}

TEST_F(ScoutFountainScene, ShowsTheNightRoomBehindItsPanels) {
  // The art set's room 3, as the asset server hands it; the loads download what the install
  // lacks.
  InstallDisplayKitHooks();
  // A destructor takes the hooks out again even when an ASSERT returns from the test early.
  struct Uninstall {
    ~Uninstall() { GameLib::DisplayHooks::Install(nullptr); }
  } uninstall;
  const auto png = engine::Files::ReadText(std::string(PITCH_RESOURCES_DIR) +
                                           "/Texture/Common/noimage_640x200.png");
  ASSERT_TRUE(png);
  // The test asks only that the background has some sprite, so the picture's content doesn't
  // matter, but its name inside the bundle is that of room 3.
  const auto packed = GameLib::AssetBundle::Pack({{"bg_0003.png", *png}});
  // The bundle is served under the plain path and under the one with ".dat", so a request in
  // either form gets it.
  for (const char* suffix : {"", ".dat"}) {
    assets.Serve("*",
                 "/" + Common::PLATFORM_NAME + "/" + GameLib::GameAssetMgr::GetPath_bg(3) + suffix,
                 testsupport::LoopbackResponse(std::string(packed.begin(), packed.end())));
  }
  Enter();
  auto* bg = engine::FindObject("GachaManager/bg")->GetComponent<engine::SpriteRenderer>();
  EXPECT_NE(bg->sprite(), nullptr);
}

// Goes through real input, unlike Press and Slide, so it also covers the hit test of the arrow and
// the reading of the gesture.
TEST_F(ScoutFountainScene, TheArrowsAndAFlickSlide) {
  Enter();
  ASSERT_TRUE(h.TapOn("GachaManager/cursor/btn_next"));
  // The set id is part of the wait because IsSliding is also false before the tap has been
  // handled.
  ASSERT_TRUE(StepUntil([] { return Scene().now_set_id() == 8003 && !Scene().IsSliding(); }))
      << "the next arrow";
  // Layout pixels: across the carousel, to the right.
  h.Flick({440.0f, 340.0f}, {680.0f, 340.0f});
  ASSERT_TRUE(StepUntil([] { return Scene().now_set_id() == 8001 && !Scene().IsSliding(); }))
      << "a flick to the right goes back";
}

TEST_F(ScoutFountainScene, OpensTheLinkedSetOrTheNextStepOfAClosedOne) {
  // Must be set before Enter, since the scene takes it on entry and puts it back to -1.
  SceneManager::GetInstance()->_scout_init_id = 8003;
  Enter();
  EXPECT_EQ(Scene().now_set_id(), 8003);
  EXPECT_EQ(SceneManager::GetInstance()->_scout_init_id, -1) << "the link is used once";

  Enter("scout%8003");
  EXPECT_EQ(Scene().now_set_id(), 8003) << "the address names the set";

  // The first step used up: the address's set gives way to the step after it.
  std::string stepped = SampleFile("answers/web/scout/get_gacha.php.json");
  // Swaps which step is open: the record that leads on to 8002 is closed, and the closed record
  // with no next step is opened. The search texts span a line break, so they depend on the
  // sample's exact layout; the ASSERT below stops the test if that layout changes.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{
                                     R"("next_set_id": 8002,
    "is_open": 1)",
                                     R"("next_set_id": 8002,
    "is_open": 0)"},
                                 {R"("next_set_id": -1,
    "is_open": 0)",
                                  R"("next_set_id": -1,
    "is_open": 1)"}}) {
    const size_t at = stepped.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    stepped.replace(at, from.size(), to);
  }
  server.Answer(kOlderList, stepped);
  // The address asks for 8001, which is now closed, and its next_set_id leads to the open 8002.
  Enter("scout%8001");
  EXPECT_EQ(Scene().now_set_id(), 8002);
}

// Follows one draw from the panel's button through the confirm dialog into the draw scene, then
// checks the play that arrived there.
TEST_F(ScoutFountainScene, AConfirmedDrawReachesTheDrawSceneOnce) {
  Enter();
  Gacha::GachaUnit* unit = Scene().Unit(8001);
  engine::SceneObject* multi = unit->gameObject()->Find("right/offset/button_type2/btn_10");
  ASSERT_TRUE(multi && multi->activeInHierarchy()) << "12 left and 5000 held: a multi draw";
  Press(multi);
  Gacha::ConfirmGacha* confirm = Scene().Confirm();
  ASSERT_TRUE(confirm && confirm->IsActive());
  EXPECT_EQ(confirm->ShownPart(), "possible");
  EXPECT_FALSE(confirm->IsEventPart()) << "hearts are no event item";
  ASSERT_NE(confirm->EventButton(), nullptr);
  EXPECT_TRUE(confirm->EventButton()->gameObject()->activeSelf()) << "the scene's event button";
  engine::SceneObject* event_text = confirm->gameObject()->Find("Dialog/event_confirm/text_event");
  ASSERT_NE(event_text, nullptr);
  EXPECT_EQ(event_text->GetComponent<TextUnit>()->_text, "Use 1,000 Hearts for a point Scout!");
  // Both presses come before any frame is stepped, so the second one meets a load that has been
  // asked for but not carried out.
  confirm->BuyButton()->Action();
  confirm->BuyButton()->Action();
  ASSERT_TRUE(StepUntil([] { return LuneStandIn::received != nullptr; }));
  // A second load would arrive after the first, so a few more frames pass before the entries are
  // counted.
  h.Step(5);
  EXPECT_EQ(LuneStandIn::entered, 1) << "two presses load the draw scene once";
  EXPECT_EQ(LuneStandIn::received->_scout_id, 8001);
  EXPECT_EQ(LuneStandIn::received->_tryNum, 10) << "a fountain tries as many as it draws";
  EXPECT_EQ(LuneStandIn::received->_num, 10);
  EXPECT_EQ(LuneStandIn::received->_useItemId, 1);
  EXPECT_EQ(LuneStandIn::received->_useItemNum, 1000);
  ASSERT_NE(LuneStandIn::received->_gachaData, nullptr);
  // The scene lists its fountains as GachaData, but the play has to carry a GachaVer5Data; the
  // cast fails if another kind of set was handed over.
  const auto* set = dynamic_cast<const GachaVer5Data*>(LuneStandIn::received->_gachaData.get());
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetSetId(), 8001);
  EXPECT_EQ(set->GetGachaType(), GachaVer5Data::GachaType::Lune);
}

TEST_F(ScoutFountainScene, AFreeSingleOfThePassGoesToTheDrawAsFree) {
  Enter();
  // Calls the draw directly, without the panel's button or the confirm dialog, so only the
  // arguments decide how the play is marked.
  Scene().ExeScout(8001, 1, 1, 1, 0, true, false,
                   static_cast<int32_t>(Gacha::GachaData::EXTRA_TYPE::LUNE));
  ASSERT_TRUE(StepUntil([] { return LuneStandIn::received != nullptr; }));
  EXPECT_TRUE(LuneStandIn::received->IsFree());
  EXPECT_EQ(LuneStandIn::received->_freeType, GameLib::ScoutPlayData::FreeType::ScoutPass);
  EXPECT_EQ(LuneStandIn::received->_useItemNum, 0);
}

TEST_F(ScoutFountainScene, LeavingDuringASlideTakesItsIndicatorAway) {
  Enter();
  // The next fountain's picture never comes, so the slide waits on its panel.
  assets.Serve("*", "/cmn/gacha/star_left.png", testsupport::LoopbackResponse().Stall());
  // Slide() would wait for an end that can't come here, so the slide is only started.
  Scene().SlideScout(1);
  h.Step(2);
  ASSERT_TRUE(Scene().IsSliding());
  // The indicator has to be up before the scene is left, or the last check would hold without
  // anything having been taken away.
  ASSERT_TRUE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator());
  FadeManager::GetInstance()->LoadLevel("scout_lune", 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return LuneStandIn::entered == 1; }));
  h.Step(3);
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator());
}

TEST_F(ScoutFountainScene, APictureArrivingAfterTheSceneIsLeftTouchesNoPanel) {
  Enter();
  // The next fountain's picture is held until its panel is gone with the scene.
  const std::string picture =
      engine::Files::ReadText(engine::Resources::PathOf("Texture/Parts/gauge.png")).value_or("");
  // An unreadable file turns into an empty string above; stopping here keeps the test from running
  // with an empty answer.
  ASSERT_FALSE(picture.empty());
  assets.Serve("*", "/cmn/gacha/star_left.png",
               testsupport::LoopbackResponse(picture).HoldAfter(0));
  Scene().SlideScout(1);
  h.Step(2);
  ASSERT_TRUE(Scene().IsSliding());
  FadeManager::GetInstance()->LoadLevel("scout_lune", 0.2f, -0.2f, false);
  ASSERT_TRUE(StepUntil([] { return LuneStandIn::entered == 1; }));
  h.Step(3);
  // Released only after the draw scene was entered and three more frames have passed, so the
  // answer comes in when the panel that asked for it is gone.
  assets.ReleaseHeld();
  // The sanitizer build reports the freed panel if the late answer reaches it.
  EXPECT_TRUE(StepUntil([] { return DataLoaderMgr::GetInstance()->isLoadingEnd(); }));
}

// The step-up changes the records in the list, the thumbnails and the shown panel together. The
// test checks the request first, then the records, and then the screen after the slide.
TEST_F(ScoutFountainScene, AStepUpOpensTheNextStepAndSlidesToIt) {
  Enter();
  Gacha::GachaUnit* unit = Scene().Unit(8001);
  Press(unit->gameObject()->Find("right/offset/bottom_buttons/btn_update"));
  Gacha::ConfirmLuneReset* dialog = Scene().LuneDialog();
  ASSERT_NE(dialog, nullptr);
  engine::SceneObject* ok =
      dialog->gameObject()->Find("Dialog/Dialog_luneFountain_step_up/content/btn_ok");
  Press(ok);
  Press(ok);
  ASSERT_TRUE(StepUntil([] { return !Scene().IsResetting(); }));
  ASSERT_EQ(server.Calls(kReset).size(), 1u) << "a second press sends nothing";
  EXPECT_EQ(server.Calls(kReset)[0].Field("set_id"), "8001");
  // Searches the scene's current list on each call, so it sees the records as they are after the
  // answer. An unknown id gives null, which the checks below would dereference.
  const auto record = [](int32_t set_id) {
    for (const auto& data : Scene().GachaList()) {
      if (data->_set_id == set_id) return data;
    }
    return std::shared_ptr<Gacha::GachaData>();
  };
  EXPECT_EQ(record(8001)->_is_open, 0);
  EXPECT_EQ(record(8002)->_is_open, 1);
  EXPECT_EQ(record(8002)->_box_now_step, 2);
  ASSERT_TRUE(StepUntil([] { return !Scene().IsSliding() && PanelShown(8002); }));
  EXPECT_EQ(Scene().now_set_id(), 8002);
  EXPECT_TRUE(Scene().Thumbnail(8002)->gameObject()->activeSelf());
  EXPECT_FALSE(Scene().Thumbnail(8001)->gameObject()->activeSelf());
  EXPECT_TRUE(Shown("animation/confirm_luneUpdate"));
  EXPECT_EQ(engine::FindObject("GachaManager/animation/confirm_luneUpdate/"
                               "info_luneFoutain_reset/animation_base/_dytext_info_luneFoutain")
                ->GetComponent<TextUnit>()
                ->_text,
            "Fountain is open!");
}

// The medal button shows only when the answer offers the exchange, and leads to it.
TEST_F(ScoutFountainScene, TheMedalButtonOpensTheMedalExchange) {
  // Static so that the registered scene function can set it without a capture. A static is
  // initialised only once, hence the separate assignment below.
  static bool exchanged;
  exchanged = false;
  engine::RegisterScene("exchange_medal", [] {
    exchanged = true;
    engine::CreateObject("MedalStandIn");
  });
  Enter();
  ASSERT_TRUE(Shown("btn_medal"));
  Press(engine::FindObject("GachaManager/btn_medal"));
  EXPECT_TRUE(StepUntil([] { return exchanged; }));
}

TEST_F(ScoutFountainScene, NoMedalButtonWithoutTheExchange) {
  std::string without = SampleFile("answers/web/scout/get_gacha.php.json");
  const size_t at = without.find("\"open_medal\"");
  ASSERT_NE(at, std::string::npos);
  // Removes the text from the key up to and including the line break. With the key at 100 and the
  // break at 120, that is 121 - 100 = 21 characters. The comma at the line's end goes with it, so
  // the answer stays valid JSON as long as another entry follows.
  without.erase(at, without.find('\n', at) + 1 - at);
  server.Answer(kOlderList, without);
  Enter();
  EXPECT_FALSE(Shown("btn_medal"));
}

TEST_F(ScoutFountainScene, AShownSetLosesItsNewMarkForGood) {
  // Cleared before the scene is entered, so that 8003 counts as not yet seen.
  FlagManager::SetFlag(Gacha::GachaThumbnail::kSeenFlagSet, 8003, false);
  Enter();
  Gacha::GachaThumbnail* thumb = Scene().Thumbnail(8003);
  const auto& data = Scene().GachaList();
  ASSERT_FALSE(data.empty());
  // Setting the thumbnail up again makes it read the seen flag anew. Here the flag is still unset,
  // so the mark shows; the same call after the slide finds it set.
  thumb->SetScout(8003, true, nullptr, nullptr);
  EXPECT_TRUE(thumb->IsNewShown());
  ASSERT_TRUE(Slide(1));
  ASSERT_EQ(Scene().now_set_id(), 8003);
  EXPECT_FALSE(thumb->IsNewShown());
  EXPECT_TRUE(FlagManager::GetFlag(Gacha::GachaThumbnail::kSeenFlagSet, 8003));
  thumb->SetScout(8003, true, nullptr, nullptr);
  EXPECT_FALSE(thumb->IsNewShown()) << "seen once, never new again";
}

}  // namespace

namespace {

TEST_F(ScoutFountainScene, AnotherBoxsResetStartsItsDrawsAgain) {
  Enter();
  std::shared_ptr<Gacha::GachaData> box;
  for (const auto& data : Scene().GachaList()) {
    if (data->_set_id == 8003) box = data;
  }
  ASSERT_NE(box, nullptr);
  // Six draws are used up beforehand, so the zero after the reset is a real change.
  ASSERT_EQ(box->_single_count, 6);
  Gacha::GachaUnit* unit = Scene().Unit(8003);
  // `box` is the list's own record, not a copy, so what the answer changes can be read through it
  // afterwards.
  Scene().ResetBox(unit, box);
  ASSERT_TRUE(StepUntil([] { return !Scene().IsResetting(); }));
  ASSERT_EQ(server.Calls(kReset).size(), 1u);
  EXPECT_EQ(server.Calls(kReset)[0].Field("set_id"), "8003");
  EXPECT_EQ(box->_single_limit_count, 20) << "the answer's size";
  EXPECT_EQ(box->_single_count, 0);
  EXPECT_FALSE(box->_isEnableReset);
  EXPECT_TRUE(Shown("animation/confirm_result_window"));
  // The result window goes away without a press; the test waits for that before it looks at the
  // rebuilt panel.
  ASSERT_TRUE(StepUntil([] { return !Shown("animation/confirm_result_window"); }));
  // Reads the overlay's own switch, because 8003 wasn't the panel shown on entry and a check
  // through its parents could be false for that reason alone.
  EXPECT_TRUE(unit->gameObject()->Find("right/offset/bottom_buttons/btn_overlay")->activeSelf())
      << "rebuilt: no second reset";
}

}  // namespace
