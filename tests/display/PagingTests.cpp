// The paging kit: set-up and layout, slides and their callbacks, page limits, the page
// buttons, the clipping sub-camera and the indicator icons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "display/DisplayComponents.h"
#include "display/motion/TransUnit2D.h"
#include "display/paging/Paging.h"
#include "display/paging/PagingIcons.h"
#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "ui/UIComponents.h"
#include "ui/scene/OnOffBehaviour.h"

namespace {

// Hears the slides of its page.
class PageContents : public engine::Component, public Paging::PagingElementCallBackInterface {
 public:
  // Records "start 1>2" style entries, so a test can check order and page numbers with one
  // comparison. Page numbers count from 1.
  void OnAnimationStart(int beforePage, int afterPage) override {
    calls.push_back("start " + std::to_string(beforePage) + ">" + std::to_string(afterPage));
  }
  void OnAnimationEnd(int beforePage, int afterPage) override {
    calls.push_back("end " + std::to_string(beforePage) + ">" + std::to_string(afterPage));
  }
  std::vector<std::string> calls;
};

// Builds a container whose holder object carries the pages and is moved as a whole by the slide.
// Tests call Build first, as the pointers are null until then.
class PagingTest : public ::testing::Test {
 protected:
  // A container with `pages` pages of 569 x 320 design px; page 0 reports its callbacks.
  void Build(int pages, bool sub_camera = false) {
    camera = h.MakeCamera();
    engine::SceneObject* container = engine::CreateObject("Paging");
    engine::SceneObject* holder = engine::CreateObject("Pages", container);
    trans = holder->AddComponent<TransUnit2D>();
    trans->SetSelf(true);
    for (int i = 0; i < pages; ++i) {
      engine::SceneObject* page = engine::CreateObject("Page" + std::to_string(i), holder);
      auto* element = page->AddComponent<Paging::PageElement>();
      element->SetSize(569, 320);
      if (i == 0) {
        // Only page 0 gets a listener. With no pages, contents stays null and must not be read.
        contents = page->AddComponent<PageContents>();
        element->SetCallBackObject(page);
      }
    }
    // Added once the pages exist, then given its camera and unit before any frame runs.
    paging = container->AddComponent<Paging::PagingMain>();
    paging->SetCamera(camera);
    paging->SetTransUnit(trans);
    paging->SetUseSubCamera(sub_camera);
    // The first frame lets the paging component do its set-up, so page count and layout can be
    // read when Build returns.
    h.Step();
  }
  // Takes a child index from 0, while the paging functions count pages from 1.
  float PageX(int i) const { return trans->gameObject()->GetChild(i)->localPosition().x; }

  testsupport::Harness h;
  engine::Camera* camera = nullptr;
  TransUnit2D* trans = nullptr;
  Paging::PagingMain* paging = nullptr;
  PageContents* contents = nullptr;
};

TEST_F(PagingTest, SetUpLaysThePagesOutOnePageWidthApart) {
  Build(3);
  EXPECT_EQ(paging->GetPageMax(), 3);
  EXPECT_EQ(paging->GetPage(), 1);
  EXPECT_NEAR(paging->GetPageTrans(), 5.69f, 1e-3f);  // 569 design px in world units
  // A hundred design px make one unit, so the pages stand at 0, 5.69 and 11.38.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(PageX(i), 5.69f * i, 1e-3f) << i;
  // Set-up reports an end from page 1 to itself, without a start before it.
  EXPECT_EQ(contents->calls, (std::vector<std::string>{"end 1>1"}));
}

// With no pages there is no width to measure, so the page step is 0 and there is no next page.
TEST_F(PagingTest, AContainerWithoutPages) {
  Build(0);
  EXPECT_EQ(paging->GetPageMax(), 0);
  EXPECT_FLOAT_EQ(paging->GetPageTrans(), 0.0f);
  EXPECT_FALSE(paging->HasNext());
}

TEST_F(PagingTest, SlidesRespectTheEndsAndReportTheirPages) {
  Build(3);
  contents->calls.clear();
  struct Step {
    const char* what;
    bool next;
    int page;
    bool slides;
  };
  // The rows run in order on one paging object, so each begins on the page the row before left.
  const Step steps[] = {
      {"prev on page 1", false, 1, false},
      {"next", true, 2, true},
      {"next again", true, 3, true},
      {"next on the last page", true, 3, false},
      {"prev", false, 2, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const int before = paging->GetPage();
    const std::size_t calls = contents->calls.size();
    if (s.next)
      paging->Next();
    else
      paging->Prev();
    EXPECT_EQ(paging->GetPage(), s.page);  // already the target during the slide
    EXPECT_EQ(paging->IsAnimation(), s.slides);
    if (!s.slides) {
      // A refused move makes no callback at all, neither start nor end.
      EXPECT_EQ(contents->calls.size(), calls);
      continue;
    }
    const std::string move = std::to_string(before) + ">" + std::to_string(s.page);
    // The start is reported within the call, before any frame.
    EXPECT_EQ(contents->calls.back(), "start " + move);
    // Goes a little past the slide's length so that frame rounding cannot leave it unfinished.
    h.StepSeconds(Paging::PagingMain::kSlideSeconds + 0.1);
    EXPECT_FALSE(paging->IsAnimation());
    EXPECT_EQ(contents->calls.back(), "end " + move);
    // The holder moves opposite to the page: to show page 3, which stands at 11.38, it goes to
    // -11.38.
    EXPECT_NEAR(trans->gameObject()->localPosition().x, -PageX(s.page - 1), 1e-4f);
  }
  const std::size_t calls = contents->calls.size();
  paging->MovePage(paging->GetPage());  // the current page: nothing
  EXPECT_EQ(contents->calls.size(), calls);
  EXPECT_FALSE(paging->IsAnimation());
}

TEST_F(PagingTest, SetPageJumpsWithoutASlide) {
  Build(3);
  contents->calls.clear();
  paging->SetPage(3);
  EXPECT_EQ(paging->GetPage(), 3);
  EXPECT_FALSE(paging->IsAnimation());
  // A jump reports only its end, with the page it left and the page it reached.
  EXPECT_EQ(contents->calls, (std::vector<std::string>{"end 1>3"}));
}

TEST_F(PagingTest, PageButtonsSlideOnePage) {
  Build(2);
  auto* next = engine::CreateObject("Next")->AddComponent<Paging::ButtonPageNext>();
  auto* prev = engine::CreateObject("Prev")->AddComponent<Paging::ButtonPagePrev>();
  next->SetPaging(paging);
  prev->SetPaging(paging);
  h.Step();
  // Page 1 is the first, so the button has nothing to slide to.
  prev->Action();
  EXPECT_EQ(paging->GetPage(), 1);
  next->Action();
  EXPECT_EQ(paging->GetPage(), 2);
  h.StepSeconds(0.7);
  // Page 2 is the last of two, so this press changes nothing.
  next->Action();
  EXPECT_EQ(paging->GetPage(), 2);
  prev->Action();
  EXPECT_EQ(paging->GetPage(), 1);
}

TEST_F(PagingTest, SubCameraClipsAWindowCentredOnTheContainer) {
  Build(2, true);
  engine::Camera* sub = paging->GetSubCamera();
  ASSERT_NE(sub, nullptr);
  const engine::Rect view = sub->rect();
  // The window is half the view in each direction, so an edge at 0.25 puts its middle at 0.5.
  EXPECT_NEAR(view.x, 0.25f, 1e-4f);
  EXPECT_NEAR(view.y, 0.25f, 1e-4f);
  EXPECT_NEAR(view.w, 0.5f, 1e-4f);
  EXPECT_NEAR(view.h, 0.5f, 1e-4f);
  // The orthographic size is half the visible height: 320 px are 3.2 units, half of which is 1.6.
  EXPECT_FLOAT_EQ(sub->orthographicSize(), 1.6f);
  EXPECT_FLOAT_EQ(sub->depth(), 5.0f);
  EXPECT_NEAR(paging->GetPageTrans(), 5.69f, 1e-3f);
  EXPECT_FLOAT_EQ(sub->gameObject()->position().z, -10.0f);
}

TEST(PagingIconsTest, RowsAreCentredAndOneIconIsOn) {
  testsupport::Harness h;
  RegisterUIComponents();
  RegisterDisplayComponents();
  struct Case {
    bool banner;
    int count;
    std::vector<float> xs;
  };
  // Plain icons are 0.24 apart around 0: four icons span 0.72, so the first is at -0.36. Banner
  // icons are 0.18 apart and their row is centred on 0.16.
  const std::vector<Case> cases = {
      {true, 5, {-0.2f, -0.02f, 0.16f, 0.34f, 0.52f}},
      {false, 4, {-0.36f, -0.12f, 0.12f, 0.36f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banner ? "banner" : "plain");
    engine::SceneObject* obj = engine::CreateObject("Icons");
    // The two row types are different classes, so one branch is cast to the base to give the
    // conditional a common type.
    Paging::PagingIconRow* row = c.banner
                                     ? static_cast<Paging::PagingIconRow*>(
                                           obj->AddComponent<Paging::OwnerRoomBannerPagingIcons>())
                                     : obj->AddComponent<Paging::UtilPagingIcons>();
    row->Setup(c.count);
    // Asserted, not just expected, because the loops below index the icons by the expected count.
    ASSERT_EQ(row->GetIcons().size(), c.xs.size()) << (h.errors().empty() ? "" : h.errors()[0]);
    h.Step();
    for (std::size_t i = 0; i < c.xs.size(); ++i)
      EXPECT_NEAR(row->GetIcons()[i]->position().x, c.xs[i], 1e-4f) << i;
    // The index counts from 0, so this turns on the second icon and the others must be off.
    row->SetIconOn(1);
    for (std::size_t i = 0; i < c.xs.size(); ++i)
      EXPECT_EQ(row->GetIcons()[i]->GetComponent<OnOffBehaviour>()->IsOn(), i == 1) << i;
    engine::Destroy(obj);
    // Lets the destruction happen before the next case builds its row.
    h.Step();
  }
}

}  // namespace
