// The big-banner window (paging with its slide, the not-today box, the links its banners
// follow) and the banner links' filters: scene links, outside pages and the tap notice's
// address.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/SceneManager.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Browser.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/MenuBannerFunction.h"
#include "home/menu/windows/MenuWindowBanner.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"

namespace {

// The three rows share one long period, so only view_sort decides the pages: 30, 20 and 10 give
// First, Second, Third. File order is the same, so a new row needs a view_sort that fits the page
// the tests expect.
constexpr const char* kMaster = R"({
 "1":{"big_banner_id":1,"start_time":"20240401000000","end_time":"20991231000000","img_path":"1.png",
      "view_sort":30,"transition":"scene://scout_ver5%1101","text_title":"First"},
 "2":{"big_banner_id":2,"start_time":"20240401000000","end_time":"20991231000000","img_path":"2.png",
      "view_sort":20,"transition":"scene://league2_select%1","text_title":"Second"},
 "3":{"big_banner_id":3,"start_time":"20240401000000","end_time":"20991231000000","img_path":"3.png",
      "view_sort":10,"transition":"https://pitchside.example.com/news","text_title":"Third"}
})";

class BannerWindowTest : public hometest::HomeTest {
 protected:
  // The master file must be written before CreateBigBannerData builds the banners from it. The
  // scenes are registered with empty loaders, which makes their names known to the link filter
  // without building anything.
  void SetUp() override {
    HomeTest::SetUp();
    for (const char* scene : {"scout", "scout_ver5", "league2_select", "lumenboard"})
      engine::RegisterScene(scene, [] {});
    testsupport::WriteInstallMaster(BigBannerDataM::FILE_PATH, kMaster);
    menu = engine::Instantiate("Prefabs/MenuVer5/MenuVer5")->GetComponent<MenuVer5>();
    menu->Init(nullptr, [] {});
    menu->GetMenuDataManager().CreateBigBannerData("", {});
  }
  // The fade manager, the scene manager and the user's banner state outlive a test. Opening the
  // window marks the state as looked and the box writes to it, so a blank state is put back for
  // the next test.
  void TearDown() override {
    FadeManager::InstanceRelease();
    SceneManager::FreeInstance();
    UserData::GetBigBannerData() = BigBannerData();
    HomeTest::TearDown();
  }
  // The window is looked up by its clone name under the menu's window parent, and the result is
  // null when it is not there, so callers assert on it first. The closing callback counts into
  // closed, which lets a test check that it ran once.
  MenuWindowBanner* Open() {
    menu->OpenMenuWindowBanner([this] { ++closed; });
    engine::SceneObject* obj = menu->GetWindowParent()->FindDeep("MenuWindowBanner(Clone)");
    return obj ? obj->GetComponent<MenuWindowBanner>() : nullptr;
  }
  static std::string Text(engine::SceneObject* root, const char* path) {
    engine::SceneObject* obj = root->FindDeep(path);
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // This runs the button's action directly, with no tap or hit test, so a cover lying over the
  // button does not stop it. The named child must exist and carry a ButtonAction2.
  static void Press(engine::SceneObject* root, const char* name) {
    root->FindDeep(name)->GetComponent<ButtonAction2>()->Action();
  }
  // The title of the banner view now in the middle.
  static std::string FrontTitle(MenuWindowBanner* window) {
    for (const char* view : {"_banner", "_bannerBack"}) {
      engine::SceneObject* obj = window->gameObject()->FindDeep(view);
      if (std::abs(obj->position().x - 0.98f) < 0.01f)
        return obj->Find("_textTitle")->GetComponent<engine::TextLabel>()->text();
    }
    return "<none>";
  }

  MenuVer5* menu = nullptr;
  int closed = 0;
};

TEST_F(BannerWindowTest, PagesWrapBothWaysAndAPressDuringASlideChangesNothing) {
  MenuWindowBanner* window = Open();
  ASSERT_NE(window, nullptr);
  engine::SceneObject* root = window->gameObject();
  // Opening the window is enough to mark the banners as looked; no button has been pressed yet.
  EXPECT_TRUE(UserData::GetBigBannerData().IsLooked());
  EXPECT_EQ(Text(root, "_textPageNum"), "1/3 page");
  EXPECT_EQ(FrontTitle(window), "First");

  Press(root, "_btnArrowLeft");
  ASSERT_TRUE(window->IsChangeBannner());
  EXPECT_TRUE(root->FindDeep("_cover")->activeSelf());
  // Press goes past the cover, so these two presses reach the window in mid-slide, and it has to
  // ignore them by its own state.
  Press(root, "_btnArrowLeft");
  Press(root, "_btnArrowRight");
  ASSERT_TRUE(h.StepUntil([&] { return !window->IsChangeBannner(); }, 120));
  // PageNow counts from 0 and the text from 1: one step left from page 0 of 3 wraps to 2, shown as
  // "3/3 page".
  EXPECT_EQ(window->PageNow(), 2) << "one slide only";
  EXPECT_EQ(Text(root, "_textPageNum"), "3/3 page");
  EXPECT_EQ(FrontTitle(window), "Third");
  EXPECT_FALSE(root->FindDeep("_cover")->activeSelf());

  // The other end wraps too: right from page 2 gives page 0, shown as "1/3 page".
  Press(root, "_btnArrowRight");
  ASSERT_TRUE(h.StepUntil([&] { return !window->IsChangeBannner(); }, 120));
  EXPECT_EQ(Text(root, "_textPageNum"), "1/3 page");
  EXPECT_EQ(FrontTitle(window), "First");

  Press(root, "_btnClose");
  EXPECT_EQ(closed, 1);
  // Closing hides the shared window parent, not just this window's own object.
  EXPECT_FALSE(menu->GetWindowParent()->activeSelf());
}

// The page text sits on the banner plate, under the banner's texts, on either view.
TEST_F(BannerWindowTest, ThePageTextLiesOnTheBannerPlate) {
  MenuWindowBanner* window = Open();
  ASSERT_NE(window, nullptr);
  engine::SceneObject* root = window->gameObject();
  h.Step();
  const engine::Bounds page =
      root->FindDeep("_textPageNum")->GetComponent<engine::TextLabel>()->bounds();
  // Empty bounds would pass several of the comparisons below without proving anything, so the
  // label must have a real width first.
  ASSERT_GT(page.size().x, 0.0f);
  for (const char* view : {"_banner", "_bannerBack"}) {
    SCOPED_TRACE(view);
    engine::SceneObject* plate = root->FindDeep(view);
    // The page text does not slide: measure it against the plate where the front one stands.
    const engine::Vec3 at = plate->localPosition();
    // Only x changes, to the same middle position that FrontTitle looks for; y and z stay as the
    // prefab has them. The detail text is a child and moves along, so both bounds are read after
    // this line.
    plate->SetLocalPosition({0.98f, at.y, at.z});
    const engine::Bounds box = plate->GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Bounds detail =
        plate->Find("_textDetail")->GetComponent<engine::TextLabel>()->bounds();
    EXPECT_GE(page.min().x, box.min().x);
    EXPECT_LE(page.max().x, box.max().x);
    EXPECT_GE(page.min().y, box.min().y) << "the page text falls below the plate";
    // With y pointing up, the page text's top edge must stay at least 0.1 units under the centre
    // of the detail text.
    EXPECT_LE(page.max().y, detail.center.y - 0.1f) << "the page text runs into the detail";
    // The view goes back to its place, so the next round measures the other plate in an otherwise
    // unchanged window.
    plate->SetLocalPosition(at);
  }
}

TEST_F(BannerWindowTest, TheNotTodayBoxWritesTheRecordOnEachPress) {
  MenuWindowBanner* window = Open();
  ASSERT_NE(window, nullptr);
  engine::SceneObject* box = window->gameObject()->FindDeep("_noLookToday");
  EXPECT_FALSE(box->Find("_check")->activeSelf());
  Press(window->gameObject(), "_noLookToday");
  EXPECT_TRUE(box->Find("_check")->activeSelf());
  EXPECT_TRUE(UserData::GetBigBannerData().IsNoLookToday());
  // The record carries the data manager's init time, so the expected value comes from there and
  // not from a fresh reading of the clock.
  EXPECT_EQ(UserData::GetBigBannerData().GetUpdateTime(),
            menu->GetMenuDataManager().GetInitDateTime());
  // The box is a toggle: the second press takes the flag back in the stored record too, at once
  // and without closing the window.
  Press(window->gameObject(), "_noLookToday");
  EXPECT_FALSE(UserData::GetBigBannerData().IsNoLookToday());
}

TEST_F(BannerWindowTest, BannerLinksOpenKnownScenesAndOutsidePagesOnly) {
  struct Case {
    // One link and what must follow from it. For a link that is refused, scene is empty, scout is
    // -1 and outside is false, which are also the values the fresh singletons give.
    const char* link;
    const char* scene;  // "" when nothing loads
    int32_t scout;      // -1: none stored
    bool outside;
  };
  // The part after % is handled by scene: scout_ver5%1101 loads scout_ver5 and stores 1101,
  // scout%abc still loads scout but stores nothing since abc is no number, and league2_select%1 is
  // passed on whole. An unregistered scene, _common, an address with no host and a javascript link
  // do nothing at all.
  const Case cases[] = {
      {"scene://scout_ver5%1101", "scout_ver5", 1101, false},
      {"scene://scout%abc", "scout", -1, false},
      {"scene://league2_select%1", "league2_select%1", -1, false},
      {"scene://no_such_scene", "", -1, false},
      {"scene://_common", "", -1, false},
      {"https://pitchside.example.com/news", "", -1, true},
      {"http://", "", -1, false},
      {"javascript:alert(1)", "", -1, false},
      {"", "", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // The list of opened addresses is global and grows, so it is emptied before each link; the
    // size check below then counts this link alone.
    engine::ClearOpenedAddresses();
    MenuWindowBanner::OpenUrl(c.link);
    EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), c.scene);
    EXPECT_EQ(SceneManager::GetInstance()->_scout_init_id, c.scout);
    EXPECT_EQ(engine::OpenedAddresses().size(), c.outside ? 1u : 0u);
    // Both singletons are dropped after each link. Otherwise the scene or scout id of one case
    // would still be there when a refused link expects "" and -1.
    FadeManager::InstanceRelease();
    SceneManager::FreeInstance();
  }
}

TEST(BannerTapNotice, TheBackUrlIsARelativePathWithDecodedPairs) {
  using MenuBannerFunction::ParseBackUrl;
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  // One address and its parse. The pairs are compared as a vector, so their order counts as well
  // as their content.
  struct Case {
    const char* url;
    bool ok;
    const char* path;
    Pairs pairs;
  };
  // A key without = gets an empty value, and a repeated key keeps the last one: id=1&id=2 gives a
  // single id of 2. Decoding comes after splitting, so a+b%26c becomes "a b&c" and its & starts no
  // new pair. A scheme, a leading slash, a .. step or an empty text is refused.
  const Case cases[] = {
      {"web/banner/tap.php?id=3&kind=a", true, "web/banner/tap.php", {{"id", "3"}, {"kind", "a"}}},
      {"web/banner/tap.php", true, "web/banner/tap.php", {}},
      {"web/banner/tap.php?", true, "web/banner/tap.php", {}},
      {"web/banner/tap.php?flag&id=1&id=2",
       true,
       "web/banner/tap.php",
       {{"flag", ""}, {"id", "2"}}},
      {"web/tap.php?name=a+b%26c", true, "web/tap.php", {{"name", "a b&c"}}},
      {"https://evil.example.com/x.php?id=1", false, "", {}},
      {"//evil.example.com/x.php", false, "", {}},
      {"/web/tap.php", false, "", {}},
      {"web/../../secret.php", false, "", {}},
      {"mailto:a@b", false, "", {}},
      {"", false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto parsed = ParseBackUrl(c.url);
    ASSERT_EQ(parsed.has_value(), c.ok);
    // A refused address has been fully checked by now, and there is no value to dereference.
    if (!parsed) continue;
    EXPECT_EQ(parsed->path, c.path);
    EXPECT_EQ(parsed->pairs, c.pairs);
  }
}

}  // namespace
