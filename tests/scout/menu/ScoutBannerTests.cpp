// The scout list banners: made from their template, a tap calls the set's action, and choosing
// one slides it out over five frames while the one chosen before slides back.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "scout/menu/ScoutMenuComponents.h"
#include "scout/menu/banner/GachaVer5Banner.h"
#include "tests/ui/UITestSupport.h"
#include "ui/control/ButtonAction2.h"

namespace {

// The constructor registers the scout menu components before a test body creates its first banner.
// The static helpers go through the banner's scene object, so they can be used only while that
// object lives.
class ScoutBanners : public uitest::UITest {
 protected:
  ScoutBanners() { RegisterScoutMenuComponents(); }
  static float X(const GachaVer5Banner& banner) { return banner.GetObj()->localPosition().x; }
  static ButtonAction2* Btn(const GachaVer5Banner& banner) {
    return banner.GetObj()->GetComponent<ButtonAction2>();
  }
  static bool EffectShown(const GachaVer5Banner& banner) {
    return banner.GetObj()->FindDeep("banner_effect")->activeSelf();
  }
};

TEST_F(ScoutBanners, ChoosingSlidesOutAndBack) {
  Mgr();
  engine::SceneObject* list = engine::CreateObject("List");
  GachaVer5BannerControll control(list);
  std::vector<int32_t> tapped;
  // The action notes the set id carried by the data it is handed, so the recorded list shows which
  // banner's action ran, not just that one did.
  const auto tap = [&tapped](GachaVer5BannerData* data) { tapped.push_back(data->GetSetId()); };
  const auto a = control.CreateBanner(101, nullptr, tap);
  const auto b = control.CreateBanner(102, nullptr, tap);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(control.GetGachaVer5BannerManager().GetCount(), 2);
  EXPECT_EQ(a->GetObj()->parent(), list);
  EXPECT_FALSE(EffectShown(*a));
  Btn(*b)->Action();
  EXPECT_EQ(tapped, (std::vector<int32_t>{102}));

  control.SelectBanner(101);
  // The button turns off and the effect comes on within the call to SelectBanner itself; only the
  // movement waits for the next frame.
  EXPECT_FALSE(Btn(*a)->GetActive());
  EXPECT_TRUE(EffectShown(*a));
  EXPECT_FLOAT_EQ(X(*a), 0.0f) << "the frame of the choice changes nothing";
  std::vector<float> xs;
  // Six frames are taken of a five-frame slide of 0.36 to the left. Each frame covers 0.36 / 5 =
  // 0.072, so the first gives -0.072, the fifth -0.36, and the sixth must repeat the fifth.
  for (int k = 0; k < 6; ++k) {
    h.Step(1);
    xs.push_back(X(*a));
  }
  EXPECT_FLOAT_EQ(xs[0], -0.072f);
  EXPECT_FLOAT_EQ(xs[4], -0.36f);
  EXPECT_FLOAT_EQ(xs[5], -0.36f) << "the slide ends after five frames";

  control.SelectBanner(b);
  // Eight frames are more than either slide needs, so both the banner going back and the one
  // coming out are at rest when read.
  h.Step(8);
  EXPECT_FLOAT_EQ(X(*a), 0.0f);
  EXPECT_FLOAT_EQ(X(*b), -0.36f);
  EXPECT_TRUE(Btn(*a)->GetActive()) << "back at rest, pressable again";
  EXPECT_FALSE(EffectShown(*a));
  EXPECT_FALSE(Btn(*b)->GetActive());

  // Choosing the chosen one again slides from where it is and ends out.
  control.SelectBanner(102);
  h.Step(8);
  EXPECT_FLOAT_EQ(X(*b), -0.36f);
  EXPECT_EQ(control.GetGachaVer5BannerManager().GetGachaVer5Banner(999), nullptr);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(ScoutBanners, ABannerGoneMidSlideStopsTheSlide) {
  Mgr();
  GachaVer5BannerControll control;
  const auto a = control.CreateBanner(101, nullptr, nullptr);
  ASSERT_TRUE(a);
  control.SelectBanner(a);
  h.Step(2);
  // Two of the five frames have run, so the slide is still under way. The banner pointer outlives
  // the scene object: GetObj then gives null, and the remaining frames must log no error.
  engine::Destroy(a->GetObj());
  h.Step(8);
  EXPECT_EQ(a->GetObj(), nullptr);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
