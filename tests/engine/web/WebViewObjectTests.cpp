// The web view painting a page from a loopback server inside its margins: its text, styles and
// pictures, links followed inside the view or handed to the browser, scrolling, and pages that
// cannot be shown.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Browser.h"
#include "engine/io/Threads.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/web/PageWorker.h"
#include "engine/web/WebPage.h"
#include "engine/web/WebViewObject.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/PngBytes.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/LoopbackServer.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::WebPage;

const Color kScene{0.2f, 0.4f, 0.2f, 1.0f};
// The view's margins on the 1138 x 640 screen: the page shows in (100, 80) - (1038, 540).
constexpr int kLeft = 100, kTop = 80, kRight = 100, kBottom = 100;
constexpr int kScreenH = 640;

std::string Page(const std::string& body, const std::string& head = "") {
  return "<html><head>" + head +
         "</head><body style=\"margin: 0; background: #ffffff; color: "
         "#000000\">" +
         body + "</body></html>";
}

// Blocks of 60 page px, one under the other from the page's top.
std::string Block(const std::string& inside, const std::string& style = "") {
  return "<div style=\"height: 60px; font-size: 30px; " + style + "\">" + inside + "</div>";
}

class WebViewObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WebViewObject::ClearShownPages();
    engine::ClearOpenedAddresses();
    engine::Camera* camera = h.MakeCamera();
    camera->SetBackgroundColor(kScene);
    window = engine::CreateObject("Window");
    view = engine::CreateObject("WebViewObject", window)->AddComponent<engine::WebViewObject>();
    view->Init();
    view->SetMargins(kLeft, kTop, kRight, kBottom);
  }
  void TearDown() override {
    engine::WebViewObject::ClearShownPages();
    engine::ClearOpenedAddresses();
  }

  void Serve(const std::string& path, const std::string& html) {
    testsupport::LoopbackResponse page(html);
    page.content_type = "text/html";
    server.Serve("GET", path, page);
  }
  // Opens the page and steps until it is shown or failed, and drawn.
  void Open(const std::string& path) {
    view->LoadURL(server.Url(path));
    view->SetVisibility(true);
    ASSERT_TRUE(Settle());
  }
  // Steps until the page is loaded (or failed) and all the view shows of it is painted: the
  // worker builds and paints it in frames of its own.
  bool Settle() {
    const bool done = h.StepUntilRealtime([&] { return view->pageDrawn(); });
    h.Step();
    return done;
  }
  // The colour at a point of the screen, counted from its top-left corner.
  Color At(int x, int y) { return shot.Pixel(x, kScreenH - 1 - y); }
  // Pixels (every other one) of the view's rows [from, to) that `match`.
  template <class Match>
  int Count(Match match, int from = 0, int to = kScreenH - kTop - kBottom) {
    int n = 0;
    for (int y = kTop + from; y < kTop + to; y += 2)
      for (int x = kLeft; x < 1138 - kRight; x += 2) n += match(At(x, y));
    return n;
  }
  // Nearly black pixels of the view: its text.
  int Ink() {
    return Count([](Color c) { return c.r + c.g + c.b < 0.6f; });
  }
  // A tap at a point of the view, counted from the view's top-left corner.
  void TapView(float x, float y) {
    h.TapAtScreen(Vec2{kLeft + x, static_cast<float>(kScreenH) - (kTop + y)});
  }
  std::string Url(const std::string& path) { return server.Url(path); }

  testsupport::Harness h;
  testsupport::Screenshot shot{h.engine()};
  testsupport::LoopbackServer server;
  engine::SceneObject* window = nullptr;
  engine::WebViewObject* view = nullptr;
};

TEST_F(WebViewObjectTest, APageIsPaintedInsideItsMarginsWithItsStylesAndPictures) {
  server.Serve("GET", "/pic.png",
               testsupport::LoopbackResponse(
                   testsupport::AsText(testsupport::PngBytes(40, 20, 40, 20, 0xff0000ff))));
  server.Serve("GET", "/style.css",
               testsupport::LoopbackResponse("h1 { color: #0000ff; font-size: 40px; margin: 0 }"));
  Serve("/page.html", Page("<h1>Club news</h1><p style=\"font-size: 30px\">Hello, 日本語も。</p>"
                           "<img src=\"pic.png\" width=\"80\" height=\"40\">",
                           "<title>News</title><link rel=\"stylesheet\" href=\"style.css\">"));
  Open("/page.html");
  ASSERT_EQ(view->page()->state(), WebPage::State::Shown) << view->page()->error();
  EXPECT_EQ(view->pageTitle(), "News");
  // The picture arrives after the page; the layout makes room for it by its size either way.
  ASSERT_TRUE(h.StepUntilRealtime([&] {
    h.Step();
    const Color c = At(kLeft + 40, kTop + 160);
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
  })) << "the picture is drawn where the page places it";

  EXPECT_GT(Ink(), 300) << "the text is painted";
  EXPECT_GT(Count([](Color c) { return c.b > 0.8f && c.r < 0.3f && c.g < 0.3f; }, 0, 50), 50)
      << "the linked stylesheet colours the heading";
  EXPECT_TRUE(testsupport::SameColor(At(kLeft + 700, kTop + 300), Color::White()))
      << "the page's own background";
  EXPECT_TRUE(testsupport::SameColor(At(kLeft - 20, kTop + 10), kScene)) << "left of the view";
  EXPECT_TRUE(testsupport::SameColor(At(kLeft + 10, kScreenH - kBottom + 20), kScene))
      << "below the view";
  EXPECT_EQ(engine::WebViewObject::ShownPages(), std::vector<std::string>{Url("/page.html")});
  EXPECT_TRUE(engine::OpenedAddresses().empty()) << "nothing goes to the browser";
}

// A page's background fills the whole view, as a browser's canvas does: the root's, or else
// the body's, beyond the body's margins and below a page shorter than the view.
TEST_F(WebViewObjectTest, ThePageBackgroundFillsTheViewFromTheRootOrTheBody) {
  const Color blue{16 / 255.0f, 32 / 255.0f, 58 / 255.0f, 1.0f};
  const Color green{0.0f, 128 / 255.0f, 0.0f, 1.0f};
  const std::string text = "<p style=\"font-size: 30px; color: #f0f0f0\">News</p>";
  struct Case {
    const char* name;
    std::string html;
    Color canvas;  // at the view's corners and under the text
    Color body;    // inside the body's box, beside the text
  } cases[] = {
      {"body", "<html><body style=\"margin: 2em; background: #10203a\">" + text + "</body></html>",
       blue, blue},
      {"html",
       "<html style=\"background: #10203a\"><body style=\"margin: 2em\">" + text + "</body></html>",
       blue, blue},
      {"both",
       "<html style=\"background: #008000\"><body style=\"margin: 2em; "
       "background: #10203a\">" +
           text + "</body></html>",
       green, blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(std::string("/") + c.name + ".html", c.html);
    Open(std::string("/") + c.name + ".html");
    ASSERT_EQ(view->page()->state(), WebPage::State::Shown) << view->page()->error();
    const int right = 1138 - kRight, bottom = kScreenH - kBottom;
    for (const auto& [x, y] : {std::pair{kLeft + 2, kTop + 2}, std::pair{right - 8, kTop + 2},
                               std::pair{kLeft + 2, bottom - 3}, std::pair{right - 8, bottom - 3},
                               std::pair{kLeft + 400, bottom - 60}})
      EXPECT_TRUE(testsupport::SameColor(At(x, y), c.canvas)) << x << "," << y;
    EXPECT_TRUE(testsupport::SameColor(At(kLeft + 600, kTop + 45), c.body)) << "the body's box";
  }
}

// A link on a server the view shows opens inside it, a place on the page scrolls to it, and
// any other address goes to the system browser (recorded here) while the page stays.
TEST_F(WebViewObjectTest, LinksOpenInsideScrollToTheirPlaceOrGoToTheBrowser) {
  Serve("/menu.html",
        Page(Block("<a href=\"second.html\">Second page</a>") +
             Block("<a href=\"https://elsewhere.example/x\">Outside</a>") +
             Block("<a href=\"#far\">Far below</a>") +
             Block("<a href=\"mailto:support@pitchside.example\">Mail</a>") +
             "<div style=\"height: 2000px\"></div><p id=\"far\" style=\"margin: 0\">Far</p>" +
             "<div style=\"height: 600px\"></div>"));
  Serve("/second.html", Page(Block("The second page")));
  Open("/menu.html");

  // The worker finds what a tap reaches; the view follows it a frame or two later.
  TapView(50, 90);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return !engine::OpenedAddresses().empty(); }));
  EXPECT_EQ(engine::OpenedAddresses(), std::vector<std::string>{"https://elsewhere.example/x"});
  TapView(50, 210);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return engine::OpenedAddresses().size() == 2; }));
  EXPECT_EQ(engine::OpenedAddresses().back(), "mailto:support@pitchside.example");
  TapView(50, 150);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return view->scrollOffset() > 0.0f; }));
  EXPECT_FLOAT_EQ(view->scrollOffset(), 240.0f + 2000.0f) << "scrolled to the paragraph";
  EXPECT_EQ(engine::WebViewObject::ShownPages().size(), 1u) << "no page was loaded for these";

  view->OnScroll(engine::PointerEvent{}, Vec2{0.0f, 100.0f});  // back to the top
  ASSERT_TRUE(Settle());
  TapView(50, 30);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return view->url() == Url("/second.html"); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->url(), Url("/second.html"));
  EXPECT_EQ(engine::WebViewObject::ShownPages(),
            (std::vector<std::string>{Url("/menu.html"), Url("/second.html")}));
  EXPECT_EQ(view->pagesShown(), 2);
  EXPECT_EQ(view->scrollOffset(), 0.0f);
  EXPECT_EQ(engine::OpenedAddresses().size(), 2u);
}

TEST_F(WebViewObjectTest, DragsAndTheWheelScrollThePageWithinItsLength) {
  // 3000 page px: the view (460 px tall) scrolls 2540 px; the bottom block is red.
  Serve("/long.html",
        Page("<div style=\"height: 2940px\">Top</div>" + Block("", "background: #ff0000")));
  Open("/long.html");
  const float end = 3000.0f - (kScreenH - kTop - kBottom);

  // Dragging up 200 px moves the page up by as much, and it glides on a little.
  h.FlickOnScreen(Vec2{500, 200}, Vec2{500, 400}, 20);
  const float dragged = view->scrollOffset();
  EXPECT_GE(dragged, 200.0f);
  h.Step(60);
  EXPECT_GE(view->scrollOffset(), dragged);
  EXPECT_LT(view->scrollOffset(), 600.0f) << "the glide dies away";

  const float before = view->scrollOffset();
  h.engine().input().PointerMove(Vec2{500, 300});
  h.engine().input().Scroll(Vec2{0.0f, -2.0f});  // two steps down
  h.Step(2);
  EXPECT_FLOAT_EQ(view->scrollOffset(), before + 120.0f);

  h.FlickOnScreen(Vec2{500, 100}, Vec2{500, 620}, 2);
  h.FlickOnScreen(Vec2{500, 100}, Vec2{500, 620}, 2);
  h.FlickOnScreen(Vec2{500, 100}, Vec2{500, 620}, 2);
  h.FlickOnScreen(Vec2{500, 100}, Vec2{500, 620}, 2);
  h.FlickOnScreen(Vec2{500, 100}, Vec2{500, 620}, 2);
  h.FlickOnScreen(Vec2{500, 100}, Vec2{500, 620}, 2);
  h.Step(30);
  ASSERT_TRUE(Settle());
  EXPECT_FLOAT_EQ(view->scrollOffset(), end) << "held at the page's end";
  const Color bottom = At(kLeft + 300, kScreenH - kBottom - 20);
  EXPECT_TRUE(bottom.r > 0.9f && bottom.g < 0.1f) << "the page's end is painted at the view's foot";

  h.engine().input().PointerMove(Vec2{500, 300});
  h.engine().input().Scroll(Vec2{0.0f, 1000.0f});
  h.Step(2);
  EXPECT_EQ(view->scrollOffset(), 0.0f) << "held at the top";
}

// Every way a page can fail ends in the view's own page saying why, never in a wait.
TEST_F(WebViewObjectTest, APageThatCannotBeShownSaysWhy) {
  testsupport::LoopbackServer other;
  other.Serve("GET", "/moved.html", testsupport::LoopbackResponse(Page("Elsewhere")));
  server.Serve("GET", "/large.html", testsupport::LoopbackResponse(Page(std::string(5000, 'x'))));
  server.Serve("GET", "/deep.html", testsupport::LoopbackResponse(Page(std::string(200, ' ') + [] {
                 std::string deep;
                 for (int i = 0; i < 60; ++i) deep += "<div>";
                 return deep;
               }())));
  server.Serve("GET", "/slow.html", testsupport::LoopbackResponse().Stall());
  server.Serve("GET", "/rules.css", testsupport::LoopbackResponse(std::string(41, '{')));
  testsupport::LoopbackResponse picture(testsupport::AsText(testsupport::PngBytes(4, 4)));
  picture.content_type = "image/png";
  server.Serve("GET", "/banner.png", picture);
  server.Serve(
      "GET", "/styled.html",
      testsupport::LoopbackResponse(Page("Styled", "<link rel=stylesheet href=rules.css>")));
  server.Serve("GET", "/moves.html",
               testsupport::LoopbackResponse("", 302).Header("Location", other.Url("/moved.html")));
  engine::PageLimits limits;
  limits.page_bytes = 4000;
  limits.depth = 40;
  limits.style_rules = 40;
  struct Case {
    const char* path;
    const char* reason;
    float timeout = 60.0f;  // only the stalled page waits for its end
  } cases[] = {
      {"/missing.html", "404"},
      {"/large.html", "larger than 3 KiB"},
      {"/deep.html", "deeper than 40 levels"},
      {"/styled.html", "more than 40 rules"},
      {"/banner.png", "not a page (image/png)"},
      {"/slow.html", "did not answer in time", 1.0f},
      {"/moves.html", "moved to an address this window does not show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    limits.timeout_seconds = c.timeout;
    view->SetLimits(limits);
    Open(c.path);
    EXPECT_EQ(view->page()->state(), WebPage::State::Failed);
    EXPECT_NE(view->page()->error().find(c.reason), std::string::npos) << view->page()->error();
    EXPECT_GT(Ink(), 100) << "the failure is written in the view";
  }
  EXPECT_EQ(other.RequestCount(), 0u) << "the view followed no page to another server";

  h.ClearErrors();
  view->LoadURL("file:///etc/passwd");
  EXPECT_EQ(view->url(), Url("/moves.html")) << "a refused address is not loaded";
  EXPECT_EQ(h.errors().size(), 1u);
}

// Everything that reads a page runs on the web view's worker, never in a frame: while the
// worker is held the frames go on and the page waits; once it is free the page is built. A
// terms page whose one rule of twelve steps over 190 nested parts held the first start at
// full load shows without that rule.
TEST_F(WebViewObjectTest, APageIsBuiltOffTheFrameAndAHostileRuleIsLeftOut) {
  std::string terms = "<style>span";
  for (int i = 0; i < 11; ++i) terms += " div";
  terms += " { color: red }</style>";
  for (int i = 0; i < 190; ++i) terms += "<div>";
  Serve("/terms.html", Page(Block("Terms of use") + terms));
  std::atomic<bool> held{false}, release{false};
  engine::PostPageJob([&] {
    held = true;
    while (!release) engine::SleepMs(1);
  });
  ASSERT_TRUE(h.StepUntilRealtime([&] { return held.load(); }));
  view->LoadURL(Url("/terms.html"));
  view->SetVisibility(true);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return server.RequestCount() > 0; }));
  h.Step(30);
  EXPECT_EQ(view->page()->state(), WebPage::State::Loading);
  EXPECT_FALSE(view->pageDrawn());
  release = true;
  ASSERT_TRUE(Settle());
  EXPECT_EQ(view->page()->state(), WebPage::State::Shown) << view->page()->error();
  EXPECT_GT(Ink(), 100) << "the page's text is painted";
}

// A word with no place to break (200,000 letters) is drawn as far as the view reaches, not
// rasterised whole.
TEST_F(WebViewObjectTest, AWordLongerThanTheViewShowsAsFarAsItReaches) {
  Serve("/word.html", Page("<p style=\"font-size: 30px\">" + std::string(200000, 'W') + "</p>"));
  Open("/word.html");
  EXPECT_EQ(view->page()->state(), WebPage::State::Shown);
  int right_end = 0;  // ink in the view's last 100 columns
  for (int y = kTop; y < kTop + 60; ++y)
    for (int x = 1138 - kRight - 100; x < 1138 - kRight; ++x) right_end += At(x, y).r < 0.2f;
  EXPECT_GT(right_end, 100) << "the word runs to the view's edge";
}

// A picture from a server the view does not show is not fetched, nor is a stylesheet past the
// limit; the page shows without them.
TEST_F(WebViewObjectTest, APageFetchesOnlyFromTheServersItShows) {
  testsupport::LoopbackServer other;
  other.Serve("GET", "/pic.png",
              testsupport::LoopbackResponse(testsupport::AsText(testsupport::PngBytes(4, 4))));
  Serve("/page.html", Page(Block("Text") + "<img src=\"" + other.Url("/pic.png") + "\">"));
  view->SetAllowedOrigins({Url("/")});
  Open("/page.html");
  EXPECT_EQ(view->page()->state(), WebPage::State::Shown);
  h.Step(10);
  EXPECT_EQ(other.RequestCount(), 0u);
  EXPECT_GT(Ink(), 20);
}

// A window opening with a zoom shows no page until it stands still, and takes no touches.
TEST_F(WebViewObjectTest, ThePageShowsOnceItsWindowStandsStill) {
  Serve("/page.html", Page(Block("Text", "background: #000000")));
  view->LoadURL(Url("/page.html"));
  view->SetVisibility(true);
  ASSERT_TRUE(h.StepUntilRealtime([&] { return view->pageDrawn(); }));
  for (int frame = 1; frame <= 5; ++frame) {
    window->SetLocalScale(engine::Vec3{0.5f + 0.1f * frame, 0.5f + 0.1f * frame, 1.0f});
    h.Step();
    EXPECT_TRUE(testsupport::SameColor(At(kLeft + 10, kTop + 10), kScene)) << frame;
  }
  h.Step(2);
  EXPECT_TRUE(testsupport::SameColor(At(kLeft + 10, kTop + 10), Color::Black()));
}

// The view the game hides keeps its page; showing it again shows it without a new load, and
// a page loaded while hidden is shown (and recorded) once it is shown. A view not initialised
// loads nothing.
TEST_F(WebViewObjectTest, HidingKeepsThePageAndAHiddenLoadWaitsToBeShown) {
  auto* early = engine::CreateObject("Early")->AddComponent<engine::WebViewObject>();
  early->LoadURL(Url("/a.html"));
  EXPECT_EQ(h.errors().size(), 1u) << "a load before Init is refused";
  EXPECT_EQ(early->url(), "");

  Serve("/a.html", Page(Block("A")));
  Serve("/b.html", Page(Block("B")));
  Open("/a.html");
  EXPECT_EQ(view->margins().bottom, kBottom);
  view->SetVisibility(false);
  h.Step(2);
  EXPECT_EQ(Ink(), 0) << "a hidden view draws nothing";
  view->LoadURL(Url("/b.html"));
  EXPECT_EQ(engine::WebViewObject::ShownPages().size(), 1u) << "nothing is shown while hidden";
  view->SetVisibility(true);
  ASSERT_TRUE(Settle());
  view->SetVisibility(false);
  view->SetVisibility(true);
  EXPECT_EQ(engine::WebViewObject::ShownPages(),
            (std::vector<std::string>{Url("/a.html"), Url("/b.html")}));
  EXPECT_EQ(view->pagesShown(), 2);
}

}  // namespace
