// The web page window: which server a page comes from, the margins that fit it into the
// letter-boxed picture, and one platform view for every opening.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "home/widgets/WebView.h"
#include "tests/home/HomeFixture.h"

namespace {

class WebViewTest : public hometest::HomeTest {};

TEST_F(WebViewTest, PagesBelowHtmlComeFromTheInformationServer) {
  // Both parts end in a slash and are put before the path unchanged, so "/html/terms.html" keeps
  // its own slash and gives "php//html". Only the path starting with "web/html/" goes to the
  // information server.
  Common::set_web_domain("https://game.example/");
  Common::SetWebFolder("web/php/");
  struct Case {
    const char* path;
    std::string expected;
  } cases[] = {
      {"web/html/help/help_menu.html", info.Url("/") + "web/html/help/help_menu.html"},
      {"/html/terms.html", "https://game.example/web/php//html/terms.html"},
      {"web/terms.php", "https://game.example/web/php/web/terms.php"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebView::PageAddress(c.path), c.expected) << c.path;
}

TEST_F(WebViewTest, MarginsFitThePageIntoTheCameraPicture) {
  struct Case {
    int add_margin;
    engine::WebViewMargins expected;
  } cases[] = {{0, {93, 90, 102, 90}}, {10, {93, 90, 102, 162}}};
  for (const Case& c : cases) {
    // The picture leaves (720 - 640) / 2 = 40 above and below, and the 50 passed in makes that 90.
    // An extra margin of 10 raises only the bottom, by 72, a tenth of the screen height: 90
    // becomes 162.
    const engine::WebViewMargins m = WebView::Margins(1280, 720, 1138, 640, 50, c.add_margin);
    EXPECT_EQ(m.left, c.expected.left);
    EXPECT_EQ(m.top, c.expected.top);
    EXPECT_EQ(m.right, c.expected.right);
    EXPECT_EQ(m.bottom, c.expected.bottom) << c.add_margin;
  }
}

TEST_F(WebViewTest, OpeningTwiceKeepsOnePlatformViewAndClosingOnlyHidesIt) {
  // The camera is there before the page opens, since the page is fitted to the camera's picture.
  h.MakeCamera();
  auto* view = engine::CreateObject("Detail")->AddComponent<WebView>();
  view->OpenWebPageWindow("web/html/information/detail.php?title_id=1");
  engine::WebViewObject* platform = view->GetWebViewObject();
  ASSERT_NE(platform, nullptr);
  EXPECT_TRUE(platform->visible());
  // Closing must leave the platform view in place: the pointer taken above is still used here and
  // compared after the second opening.
  view->CloseWebView();
  EXPECT_FALSE(platform->visible());
  view->OpenWebPageWindow("web/html/information/detail.php?title_id=2");
  EXPECT_EQ(view->GetWebViewObject(), platform);
  // One child means that the second opening added no further view object.
  EXPECT_EQ(view->gameObject()->children().size(), 1u);
  // The list of shown pages grows with each opening, so the reused view must still have been given
  // the second address.
  ASSERT_EQ(engine::WebViewObject::ShownPages().size(), 2u);
  EXPECT_EQ(engine::WebViewObject::ShownPages()[1],
            info.Url("/") + "web/html/information/detail.php?title_id=2");
}

}  // namespace
