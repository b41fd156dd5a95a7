// The half-time stamina recovery: the heart dialog and the routine's success and failure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/DisplayServices.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/halftime/StaminaRecDlg.h"
#include "tests/support/Harness.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace {

using LeagueHalfTime2::StaminaRecDlg;
using LeagueHalfTime2::StaminaRecoveryHost;

// The count can be changed after installation, because the fixture keeps a pointer to the same
// object. PriceAndBalance relies on this to go through several balances.
struct Hearts : DisplayServices {
  int32_t hearts = 0;
  int32_t GetItemNum(std::string_view id) const override { return id == "1" ? hearts : 0; }
};

// The scene's host: answers the recovery request when the test says so.
struct FakeScene : StaminaRecoveryHost {
  // Holds the routine's callback until the test answers: a Dict for success, nullopt for failure.
  // It is empty until a request is made, and calling it then would throw, so a test must first
  // bring the routine to its request.
  std::function<void(Answer)> pending;
  int requests = 0, applied = 0, updates = 0;
  void SendRecoveryRequest(std::function<void(Answer)> done) override {
    ++requests;
    pending = std::move(done);
  }
  void ApplyLeagueGameData(const Dict&) override { ++applied; }
  void UpdateUI() override { ++updates; }
  void PlaySe(const std::string& name) override { sounds.push_back(name); }
  void OpenShop() override { ++shops; }
  int shops = 0;
  std::vector<std::string> sounds;
};

engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent) {
  return engine::CreateObject(name, parent);
}

// The scene object with the dialog layout and the banner.
engine::SceneObject* SceneLayout() {
  // The names and the nesting are the interface here: the code under test and the helpers below
  // find the objects by these paths.
  engine::SceneObject* scene = Make("league_game_halftime2", nullptr);
  // Read from the inside out: StaminaRecDlg holds Dialog0, which holds Dialog, and the innermost
  // one is returned.
  engine::SceneObject* dialog = Make("Dialog", Make("Dialog0", Make("StaminaRecDlg", scene)));
  engine::SceneObject* cases = Make("button_cases", dialog);
  Make("ButtonOk", cases)->AddComponent<ButtonAction>();
  Make("ButtonShop", Make("NoHeartsButtons", cases))->AddComponent<ButtonAction>();
  Make("ButtonClose", dialog)->AddComponent<ButtonAction>();
  Make("text_heart", dialog)->AddComponent<TextUnit>();
  engine::SceneObject* confirm = Make("heart_confirm", dialog);
  Make("_dytext_heart_before", confirm)->AddComponent<TextUnit>();
  Make("_dytext_heart_after", confirm)->AddComponent<TextUnit>();
  engine::SceneObject* banner = Make("Canvas_banner_Recovery", scene);
  Make("mask", banner)->AddComponent<ButtonAction2>();
  // Hidden at the start, so a visible banner in a test can only have been shown by the routine.
  banner->SetActive(false);
  return scene;
}

// Runs the recovery routine without the real scene: `runner` drives it, `host` records what it
// asks for, and the test presses the buttons and gives the server's answer. The routine moves on
// with the harness's frames, so each press or answer is followed by a step before the checks.
class StaminaRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DisplayServices::Install(hearts);
    scene = SceneLayout();
    // A plain component is enough, as it is needed only to have something to start the routine on.
    runner = scene->AddComponent<engine::Component>();
  }
  void TearDown() override {
    DisplayServices::Install(nullptr);
    // The back-key entries are shared state, so any that a test leaves behind are cleared before
    // the next one.
    BackButtonInterfaceClass::ResetInterfaceClass();
  }
  std::string Text(const char* path) const {
    return scene->Find(std::string("StaminaRecDlg/Dialog0/Dialog/") + path)
        ->GetComponent<TextUnit>()
        ->_text;
  }
  engine::SceneObject* Obj(const char* path) const { return scene->Find(path); }
  void Press(const char* path) {
    // The joined string is a temporary that lives until the end of this whole statement, so the
    // pointer from c_str() stays valid during the look-up.
    Obj((std::string("StaminaRecDlg/Dialog0/Dialog/") + path).c_str())
        ->GetComponent<ButtonAction>()
        ->Action();
  }
  void Start() { runner->StartRoutine(LeagueHalfTime2::StaminaRecoveryRoutine(scene, host)); }

  testsupport::Harness h;
  std::shared_ptr<Hearts> hearts = std::make_shared<Hearts>();
  FakeScene host;
  engine::SceneObject* scene = nullptr;
  engine::Component* runner = nullptr;
};

TEST_F(StaminaRecoveryTest, PriceAndBalance) {
  struct Case {
    int32_t hearts;
    const char* before;
    const char* after;
    bool offered;
  };
  // The price is 30. With 29 the balance after it is -1, so the shop buttons replace OK; exactly
  // 30 leaves 0 and is enough. 12345 - 30 = 12315 shows the thousands separator in both texts.
  const Case cases[] = {
      {29, "29", "-1", false}, {30, "30", "0", true}, {12345, "12,345", "12,315", true}};
  auto* dialog = Obj("StaminaRecDlg")->AddComponent<StaminaRecDlg>();
  for (const Case& c : cases) {
    hearts->hearts = c.hearts;
    // The same dialog is set up again for each case, so Setup must also undo the last one: after
    // 29 it has to bring OK back and hide the shop part.
    dialog->Setup(nullptr, nullptr);
    EXPECT_EQ(Text("heart_confirm/_dytext_heart_before"), c.before);
    EXPECT_EQ(Text("heart_confirm/_dytext_heart_after"), c.after);
    EXPECT_EQ(Obj("StaminaRecDlg/Dialog0/Dialog/button_cases/ButtonOk")->activeSelf(), c.offered);
    EXPECT_EQ(Obj("StaminaRecDlg/Dialog0/Dialog/button_cases/NoHeartsButtons")->activeSelf(),
              !c.offered);
    // Setup only fills in the dialog and leaves it closed; opening it is a separate step.
    EXPECT_FALSE(Obj("StaminaRecDlg")->activeSelf());
  }
  EXPECT_EQ(Text("text_heart"), "Spend Nova Hearts to restore 25%\nstamina to all players.");
}

TEST_F(StaminaRecoveryTest, ShortOfHeartsTheShopButtonLeavesForTheShop) {
  // 10 is below the price of 30, so the dialog comes up with the shop button in place of OK.
  hearts->hearts = 10;
  Start();
  h.Step();
  ASSERT_TRUE(Obj("StaminaRecDlg/Dialog0/Dialog/button_cases/NoHeartsButtons")->activeSelf());
  Press("button_cases/NoHeartsButtons/ButtonShop");
  h.Step(2);
  EXPECT_FALSE(Obj("StaminaRecDlg")->activeSelf());
  EXPECT_EQ(host.shops, 1);
  EXPECT_EQ(host.requests, 0);
  h.PressBack();
  EXPECT_EQ(host.shops, 1) << "the dialog's back-key entry left with it";
}

TEST_F(StaminaRecoveryTest, ConfirmedRecoveryUpdatesTheMapPlaysTheSoundAndShowsTheBanner) {
  hearts->hearts = 100;
  Start();
  h.Step();
  ASSERT_TRUE(Obj("StaminaRecDlg")->activeSelf());
  Press("button_cases/ButtonOk");
  h.Step(2);
  EXPECT_FALSE(Obj("StaminaRecDlg")->activeSelf());
  // An ASSERT, because without a request `pending` is empty and the call on the next line would
  // throw.
  ASSERT_EQ(host.requests, 1);
  // The presence of league_game_data is what makes the routine apply player data; the banner test
  // below sends an answer without it.
  host.pending(Dict{{"league_game_data", Value(Dict{{"play_data_str", ""}})}});
  h.Step();
  EXPECT_EQ(host.applied, 1);
  EXPECT_EQ(host.updates, 1);
  // Comparing the whole list also proves that the sound was played once and no other with it.
  EXPECT_EQ(host.sounds, std::vector<std::string>{"se_0007"});
  EXPECT_TRUE(Obj("Canvas_banner_Recovery")->activeSelf());
  // A tap on the mask after the first half second ends the banner.
  h.StepSeconds(0.6);
  Obj("Canvas_banner_Recovery/mask")->GetComponent<ButtonAction2>()->Action();
  h.Step(2);
  EXPECT_FALSE(Obj("Canvas_banner_Recovery")->activeSelf());
}

TEST_F(StaminaRecoveryTest, UntouchedBannerStaysItsFourSecondsOfFrames) {
  hearts->hearts = 100;
  Start();
  h.Step();
  Press("button_cases/ButtonOk");
  h.Step(2);
  host.pending(Dict{});  // no "league_game_data": no player changes, the banner as usual
  h.Step();
  EXPECT_EQ(host.applied, 0);
  EXPECT_TRUE(Obj("Canvas_banner_Recovery")->activeSelf());
  h.StepSeconds(0.5);
  // After the half second the banner must outlast these 100 frames and be gone within 40 more, so
  // its end lies between 100 and 140 frames from here. The margin keeps the test off an exact
  // frame count.
  h.Step(100);
  EXPECT_TRUE(Obj("Canvas_banner_Recovery")->activeSelf());
  EXPECT_TRUE(h.StepUntil([&] { return !Obj("Canvas_banner_Recovery")->activeSelf(); }, 40));
}

TEST_F(StaminaRecoveryTest, AFailedRequestPlaysNoSoundAndShowsNoBanner) {
  hearts->hearts = 100;
  Start();
  h.Step();
  Press("button_cases/ButtonOk");
  h.Step(2);
  // nullopt is a failed request, unlike the empty Dict above, which is a success that brings no
  // player data.
  host.pending(std::nullopt);
  h.Step(5);
  EXPECT_EQ(host.applied, 0);
  EXPECT_EQ(host.updates, 0);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_FALSE(Obj("Canvas_banner_Recovery")->activeSelf());
}

TEST_F(StaminaRecoveryTest, TheCloseButtonCancelsWithoutARequest) {
  hearts->hearts = 100;
  Start();
  h.Step();
  Press("ButtonClose");
  // Several frames pass before the check, so a request sent late would still be counted.
  h.Step(3);
  EXPECT_FALSE(Obj("StaminaRecDlg")->activeSelf());
  EXPECT_EQ(host.requests, 0);
}

}  // namespace
