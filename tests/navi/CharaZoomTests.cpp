// The zoom view: the borrowed portrait turned and centred, the buttons' fade and their inert
// state, the costume cycle and its bounded wait, the back key and the background it gives back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "navi/navi/NaviChara.h"
#include "navi/portrait/CharaBase.h"
#include "navi/status/CharaZoom.h"
#include "tests/navi/NaviTestSupport.h"
#include "ui/control/ButtonAction.h"

namespace {

// Drives the zoom view frame by frame and checks what its buttons, portrait, background and close
// callback have become after each phase. Two tests call the static rules for the button alpha and
// the next costume key directly; the others use a fixture whose SetUp prepares the game manager, a
// camera and a background before Init. Where the view is opened, Setup with a card comes first,
// and harness steps then carry the fade and the loads forward. The cards come from a helper that
// files a fresh, default costume under every key it is given.
std::shared_ptr<StdChara::CharaDataEx> CardWith(std::initializer_list<const char*> keys) {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_chara_id = 3005;
  // The costume cycle is expected in this insertion order, not in sorted order: with 0000, 0103,
  // 0002 the key after 0000 is 0103.
  for (const char* key : keys)
    card->_appearance_data[key] = std::make_shared<StdChara::AppearanceUserData>();
  return card;
}

TEST(CharaZoomRules, ButtonsStayThenFadeOverThirtyFrames) {
  // Alpha holds at 1 through frame 120 and then loses 1/30 a frame: at 135 it is 1 - 15/30 = 0.5
  // and at 150 it is 0. The entry at 400 proves the clamp, without which the value would turn
  // negative.
  const std::pair<int32_t, float> cases[] = {{0, 1.0f},   {119, 1.0f}, {120, 1.0f},
                                             {135, 0.5f}, {150, 0.0f}, {400, 0.0f}};
  for (const auto& [timer, alpha] : cases)
    EXPECT_FLOAT_EQ(CharaZoom::ButtonAlpha(timer), alpha) << "timer " << timer;
}

TEST(CharaZoomRules, TheCostumeButtonStepsThroughTheCardsKeysInTheirOrder) {
  const auto card = CardWith({"0000", "0103", "0002"});
  // 0002 is the last key, so it wraps to 0000. 0509 is not on the card, and such a key starts the
  // cycle again at the first costume.
  const std::pair<const char*, const char*> cases[] = {
      {"0002", "0000"}, {"0000", "0103"}, {"0103", "0002"}, {"0509", "0000"}};
  for (const auto& [now, next] : cases)
    EXPECT_EQ(CharaZoom::NextCostumeKey(*card, now), next) << "shown " << now;
  // A card without costumes yields an empty key rather than repeating the one passed in.
  EXPECT_EQ(CharaZoom::NextCostumeKey(*CardWith({}), "0000"), "");
}

class CharaZoomView : public navitest::NaviTest {
 protected:
  void SetUp() override {
    camera = h.MakeCamera();
    ASSERT_TRUE(Mgr()->CreateSysObj("zoom-test"));
    background = engine::CreateObject("bg");
    // Turned before Init, so that a close which merely restored the earlier angle would leave 90
    // and could be told apart from one that resets it to 0.
    background->SetLocalEulerZ(90.0f);
    ASSERT_TRUE(zoom.Init(camera, background, "ZoomTest", [this] { ++closed; }));
  }
  ButtonAction* Button(const char* name) {
    return zoom.GetSceneObject()->Find(name)->GetComponent<ButtonAction>();
  }

  engine::TextLabel* Caption(const char* name) {
    return zoom.GetSceneObject()->Find(name)->GetComponentInChildren<engine::TextLabel>();
  }

  engine::Camera* camera = nullptr;
  engine::SceneObject* background = nullptr;
  CharaZoom zoom;
  int closed = 0;
};

// The talk button is hidden before Setup and the card has a single costume, so both optional
// buttons are out of sight. The two are still treated differently: the costume button goes inert
// with the fade, the talk button keeps its state.
TEST_F(CharaZoomView, AHiddenTalkButtonTakesNoPartInTheFadeAndTheBackKeyCloses) {
  zoom.SetActiveVoiceBtn(false);
  zoom.Setup(CardWith({"0000"}), nullptr);
  EXPECT_FALSE(Button("btn_cloth_change")->gameObject()->activeSelf()) << "one costume";
  zoom.Open();
  EXPECT_FLOAT_EQ(background->localEulerZ(), 90.0f);
  EXPECT_NEAR(background->localScale().x, 1.778125f, 1e-5f);

  // The routine's first step runs in the frame of the opening.
  h.Step(CharaZoom::kStayFrames - 1);
  EXPECT_FALSE(Button("btn_rotation")->_invalid_flg) << "still within the stay";
  // Opening counted as step 1 and the loop above reached step 120, the last frame of the stay.
  // This is step 121, where the fade begins and the buttons turn inert at once, not when they have
  // become invisible.
  h.Step();
  for (const char* faded : {"btn_rotation", "btn_cloth_change"}) {
    EXPECT_TRUE(Button(faded)->_invalid_flg) << faded;
    EXPECT_FALSE(Button(faded)->GetActive()) << faded;
  }
  EXPECT_FALSE(Button("btn_talk")->_invalid_flg) << "the hidden talk button is left alone";

  // A finger held down brings the buttons back and keeps them live.
  h.Flick({0.0f, 0.0f}, {0.0f, 0.1f}, CharaZoom::kStayFrames + 20);
  // The hold lasted 20 frames longer than the stay, so the buttons would be inert again by now if
  // the touch had restarted the timer just once, at its start.
  EXPECT_FALSE(Button("btn_rotation")->_invalid_flg);

  h.PressBack();
  EXPECT_FALSE(zoom.IsOpen());
  EXPECT_EQ(closed, 1);
  EXPECT_FLOAT_EQ(background->localEulerZ(), 0.0f) << "even over a background turned before";
  EXPECT_FLOAT_EQ(background->localScale().x, 1.0f);
  h.PressBack();
  EXPECT_EQ(closed, 1) << "the entry left with the close";
}

TEST_F(CharaZoomView, TheCaptionsFadeWithTheButtonsAndAQuickTapWithinOneFrameBringsThemBack) {
  zoom.Setup(CardWith({"0000", "0001"}), nullptr);
  zoom.Open();
  // Stay and fade together are 150 frames, enough to bring the captions close to transparent.
  h.Step(CharaZoom::kStayFrames + CharaZoom::kFadeFrames);
  ASSERT_TRUE(Button("btn_rotation")->_invalid_flg);
  for (const char* name : {"btn_rotation", "btn_cloth_change", "btn_talk"})
    EXPECT_LT(Caption(name)->color().a, 0.1f) << "the caption fades with " << name;
  // Pressed and lifted before the next frame, as a fast click arrives.
  const engine::Vec2 point = h.LayoutToScreen({0.0f, 0.0f});
  // Both events arrive between two frames, so code that asks once a frame whether a finger is down
  // would miss this tap.
  h.engine().input().PointerDown(point);
  h.engine().input().PointerUp(point);
  h.Step();
  for (const char* name : {"btn_rotation", "btn_cloth_change", "btn_talk"}) {
    EXPECT_FALSE(Button(name)->_invalid_flg) << name;
    EXPECT_TRUE(Button(name)->GetActive()) << name;
    EXPECT_FLOAT_EQ(Button(name)->gameObject()->GetComponent<engine::SpriteRenderer>()->color().a,
                    1.0f)
        << name;
    EXPECT_FLOAT_EQ(Caption(name)->color().a, 1.0f) << name;
  }
  // The stay starts again from the tap: the buttons fade on the 121st frame after it.
  h.Step(CharaZoom::kStayFrames);
  EXPECT_FALSE(Button("btn_rotation")->_invalid_flg);
  h.Step();
  EXPECT_TRUE(Button("btn_rotation")->_invalid_flg);
}

TEST_F(CharaZoomView, TheBorrowedPortraitLiesTurnedAndCentredAndGoesBackUnturned) {
  // A tall body with its pivot near the feet, so an unmoved picture sits off the centre.
  navitest::HoldPortrait(3005, 0, 0, navitest::kPortraitKey, 200, {0.5f, 0.1f});
  auto* navi = engine::Instantiate("Prefabs/Navi/NaviChara")->GetComponent<NaviChara>();
  // The page lends a portrait that is already loaded and placed; the view borrows this same object
  // and makes no copy, which is why its transform has to be right again afterwards.
  navi->SetChara(3005, 0, 0, 1, false, false);
  NaviChara::TransformSetup page;
  page._localPosition = {-3.0f, 1.0f, 0.0f};
  page._layer = navi->gameObject()->layer();
  page.Execution(*navi);
  h.Step();
  CharaBase* portrait = navi->GetCharaBase();
  ASSERT_NE(portrait, nullptr);

  zoom.Setup(CardWith({"0000"}), navi);
  zoom.Open();
  h.Step(3);
  const engine::SceneObject* pinch = zoom.GetSceneObject()->Find("Pinch");
  const auto* body = portrait->GetBase()->GetComponent<engine::Drawable>();
  // The centre of the drawn bounds is compared, not the object's position: with the pivot at a
  // tenth of the height the two lie apart, and the view has to make up for that offset.
  const engine::Vec3 centre = body->bounds().center;
  EXPECT_NEAR(portrait->gameObject()->eulerZ(), 90.0f, 1e-3f);
  EXPECT_NEAR(centre.x, pinch->position().x, 1e-3f);
  EXPECT_NEAR(centre.y, pinch->position().y, 1e-3f);
  EXPECT_GT(body->bounds().size().x, body->bounds().size().y) << "lies along the long side";
  EXPECT_FLOAT_EQ(portrait->gameObject()->localScale().x, 1.0f);

  zoom.Close();
  // Closing does not finish the return by itself in this test: the page applies its own setup
  // again, and the angle and the 0.8 scale are checked after that.
  page.Execution(*navi);
  h.Step();
  // Adding 180 before the remainder keeps angles on both sides of zero together: 0 gives 180 and
  // 359.9999 gives 179.9999, while a plain comparison with 0 would reject the second.
  EXPECT_NEAR(std::fmod(portrait->gameObject()->eulerZ() + 180.0f, 360.0f), 180.0f, 1e-3f);
  EXPECT_FLOAT_EQ(portrait->gameObject()->localScale().x, 0.8f);
}

TEST_F(CharaZoomView, ACostumeChangeWhoseLoadsNeverEndGivesTheIndicatorBack) {
  auto* navi = engine::Instantiate("Prefabs/Navi/NaviChara")->GetComponent<NaviChara>();
  zoom.Setup(CardWith({"0000", "0001"}), navi);
  zoom.Open();
  Button("btn_cloth_change")->Action();
  h.Step();
  ASSERT_TRUE(Mgr()->IsLoadingIndicator());
  // The line load that never ends.
  NaviChara::_is_loading = true;
  // Leaves room for two full load waits and five more frames. The flag stays raised throughout, so
  // the indicator can go away only because the waiting is bounded.
  h.Step(2 * CharaZoom::kLoadWaitFrames + 5);
  EXPECT_FALSE(Mgr()->IsLoadingIndicator());
}

TEST_F(CharaZoomView, AViewStillOpenWhenTheGameManagerHasGoneStartsNoNewOne) {
  auto open = std::make_unique<CharaZoom>();
  // Init also accepts a null background and an empty close callback, and the view then has to open
  // and be destroyed without either.
  ASSERT_TRUE(open->Init(camera, nullptr, "ZoomTest", {}));
  open->Setup(CardWith({"0000"}), nullptr);
  open->Open();
  h.Step();
  // The screen's objects go after the manager at the end of a run.
  GameLib::GameMgr::FreeInstance();
  // Destroying an open view must clean up without asking for the manager in a way that creates it
  // again; the check below would find such a new instance.
  open.reset();
  EXPECT_FALSE(GameLib::GameMgr::IsCreated());
}

TEST_F(CharaZoomView, TheTalkButtonMovesItsIndexAlsoWithoutLines) {
  zoom.Setup(CardWith({"0000", "0001"}), nullptr);
  EXPECT_TRUE(Button("btn_cloth_change")->gameObject()->activeSelf());
  EXPECT_EQ(zoom.GetSerifCount(), 0u);
  // With no lines the list's length is 0, so a bare remainder by it would divide by zero. The
  // index has to come out as 0 instead.
  zoom.NextSerif();
  EXPECT_EQ(zoom.GetSerifIndex(), 0) << "wraps at the list's length";
  zoom.Open();
  zoom.Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
