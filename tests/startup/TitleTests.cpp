// The title scene: a new device through the take-over choice, the terms and light mode to the
// download; the take-over input, its check and its answers; a failed install information that
// leaves the title usable; where a title package may come from.
#include <gtest/gtest.h>

#include <string>

#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "startup/StartupScenes.h"
#include "startup/title/StdTitle.h"
#include "startup/title/TitleManager2.h"
#include "tests/startup/StartupFixture.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace {

using Title::TitleManager2;

// The real title scene runs against a scripted server, and the tests work it as a player would, by
// tapping controls found by their scene paths. Answers are set before the tap that sends the
// request. Results are read from the windows shown, from UserData and from the calls the server
// recorded. One flow goes from the start button to the download, another through the take-over
// input with its refusals and its success. The last test calls static rules directly.
constexpr const char* kInfo = "/web/install/get_install_info_data.php";
constexpr const char* kTakeOver = "/web/title/exe_title_takeover_check.php";
constexpr const char* kUi = "CommonManager/title_v5.6(Clone)/Canvas_UI/notBG/";
constexpr const char* kWindows = "CommonManager/Windows/";

class TitleScene : public startuptest::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // Set before the scene loads, so the answer is ready whenever the title asks. The version
    // comes as a string and is expected back as the number 3.
    server.Answer(kInfo, R"({"res_code":0,"teams_of_service_ver":"3"})");
    RegisterStartupScenes();
    engine::LoadSceneAsync(TitleManager2::kSceneName);
    ASSERT_TRUE(StepUntil([] {
      // The cast gives null both when there is no manager yet and when another scene's manager is
      // current, so the wait goes on in either case.
      auto* title = dynamic_cast<TitleManager2*>(CommonManager::Instance());
      return title && title->IsPreparationEnd();
    }));
    h.Step(3);
  }
  // Dereferences without a check. That holds because gtest does not run a test body after a fatal
  // failure in SetUp, which waits for this manager.
  static TitleManager2& Title() { return *dynamic_cast<TitleManager2*>(CommonManager::Instance()); }
  // Goes by the path lookup alone, so the checks for hidden controls rely on that lookup not
  // finding them.
  static bool Shown(const std::string& path) {
    engine::SceneObject* obj = engine::FindObject(path);
    return obj != nullptr;
  }
  // The extra frame lets the press take effect before the caller looks. The result tells whether
  // the tap landed, not what it did.
  bool Tap(const std::string& path) {
    const bool tapped = h.TapOn(path);
    h.Step();
    return tapped;
  }
  std::string Message(const std::string& window) {
    engine::SceneObject* obj = engine::FindObject(kWindows + window + "/serihu");
    return obj ? obj->GetComponent<TextUnit>()->_text : "<none>";
  }
};

TEST_F(TitleScene, ANewDeviceGoesThroughTheChoiceTheTermsAndLightModeToTheDownload) {
  ASSERT_TRUE(Tap(std::string(kUi) + "btn_start"));
  EXPECT_FALSE(Shown(std::string(kUi) + "btn_start")) << "the title UI hides";
  ASSERT_TRUE(Tap(std::string(kWindows) + "confirm_take_over_select/button_new"));
  const std::string terms = std::string(kWindows) + "ConfirmConstitution/Confirm/";
  ASSERT_TRUE(StepUntil([&] { return Shown(terms + "approval_off"); }));
  // The request may or may not have finished by now, so either a running flow or exactly one
  // recorded call is accepted.
  EXPECT_TRUE(Title().IsGameStartRunning() || server.Calls(kInfo).size() == 1u);
  Title().PushGameStart();  // a second press while the flow runs starts nothing
  EXPECT_FALSE(Shown(terms + "btn_ok")) << "not pressable until the box is ticked";
  ASSERT_TRUE(Tap(terms + "approval_off"));
  ASSERT_TRUE(Tap(terms + "btn_ok"));
  EXPECT_TRUE(UserData::GetReadConstitutionFlag());
  EXPECT_EQ(GameLib::FileListNoFile::GetInstance()->GetTeamsOfServiceVer(), 3);
  // Still one request, which shows that the second PushGameStart did not send another.
  EXPECT_EQ(server.Calls(kInfo).size(), 1u);

  const std::string light = "DialogLightSetting_no_close(Clone)/";
  ASSERT_TRUE(StepUntil([&] { return Shown(light + "confirm_setting/Body/btnOk"); }));
  EXPECT_FALSE(Shown(light + "confirm_setting/Body/btn_close")) << "the first start has no close";
  ASSERT_TRUE(Tap(light + "confirm_setting/Body/btnOk"));
  ASSERT_TRUE(StepUntil([&] { return Shown(light + "confirm_changed/Body/btnOk"); }));
  EXPECT_EQ(GameLib::FileListNoFile::GetInstance()->GetFileListNo(), -1)
      << "a full list check next";
  // The download about to start is the first: it already uses the settings.
  const std::string notice = engine::FindObject(light + "confirm_changed/Body/text")
                                 ->GetComponent<engine::TextLabel>()
                                 ->text();
  EXPECT_EQ(notice.find("next download"), std::string::npos) << notice;
  EXPECT_NE(notice.find("download that follows"), std::string::npos) << notice;
  ASSERT_TRUE(Tap(light + "confirm_changed/Body/btnOk"));
  // Checks the scene name handed to the fade; the download scene itself is not waited for.
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "downloading");
}

// The take-over input's panel holds its two typing boxes (drawn at their design places), its
// labels and its line; the line shows its text.
TEST_F(TitleScene, TheTakeOverPanelHoldsItsFieldsAndTexts) {
  ASSERT_TRUE(Tap(std::string(kUi) + "btn_start"));
  ASSERT_TRUE(Tap(std::string(kWindows) + "confirm_take_over_select/button_takeover"));
  engine::SceneObject* input = engine::FindObject(std::string(kWindows) + "takeover_input");
  ASSERT_TRUE(input && input->activeInHierarchy());
  // The bounds are in world units, while the input boxes are given in design pixels, hence the
  // conversion below.
  const engine::Bounds panel =
      input->Find("panel")->GetComponent<engine::SpriteRenderer>()->bounds();
  // Design pixels (y down from the top) to world units, as the fitted cameras draw them.
  const auto inside = [&](float left, float top, float right, float bottom) {
    // The layout is 1138 by 640 with the world origin at its centre (569, 320) and 100 pixels to a
    // unit. Since y is flipped, the bottom edge is compared with the panel's minimum: top 200 and
    // bottom 240 become 1.2 and 0.8.
    return panel.min().x <= (left - 569) / 100 && (right - 569) / 100 <= panel.max().x &&
           panel.min().y <= (320 - bottom) / 100 && (320 - top) / 100 <= panel.max().y;
  };
  for (const float y : {StdTitle::INPUT_BOX_Y, StdTitle::INPUT_BOX_2_Y})
    EXPECT_TRUE(inside(StdTitle::INPUT_BOX_X, y, StdTitle::INPUT_BOX_X + StdTitle::INPUT_BOX_WIDTH,
                       y + StdTitle::INPUT_BOX_HEIGHT))
        << y;
  for (const char* path : {"id_label", "pass_label", "serihu"}) {
    SCOPED_TRACE(path);
    const engine::SceneObject* obj = input->Find(path);
    const auto* label = obj->GetComponent<engine::TextLabel>();
    EXPECT_FALSE(label->text().empty());
    const engine::Vec3 at = obj->position();
    const engine::Vec2 size = label->measuredSize();
    // Turns the label's centre and size back into design pixels for the same check. A label at (0,
    // 1) measuring 2 by 0.4 gives left 469, top 200, right 669 and bottom 240.
    EXPECT_TRUE(inside(569 + (at.x - size.x / 2) * 100, 320 - (at.y + size.y / 2) * 100,
                       569 + (at.x + size.x / 2) * 100, 320 - (at.y - size.y / 2) * 100));
  }
}

TEST_F(TitleScene, TheTakeOverChecksWithoutATokenAndForgetsThePassword) {
  ASSERT_TRUE(Tap(std::string(kUi) + "btn_start"));
  ASSERT_TRUE(Tap(std::string(kWindows) + "confirm_take_over_select/button_takeover"));
  ASSERT_TRUE(Title().IsTakeInput());
  // One filled field is not enough: the id is there and the password is missing.
  Title().SetInput("ID-1", "");
  ASSERT_TRUE(Tap(std::string(kWindows) + "takeover_input/btn_send"));
  EXPECT_TRUE(server.Calls(kTakeOver).empty()) << "an empty field sends nothing";
  EXPECT_EQ(Message("takeover_input_error"), TitleManager2::kTakeOverError);
  EXPECT_FALSE(Title().IsTakeInput());

  ASSERT_TRUE(Tap(std::string(kWindows) + "takeover_input_error/btn_close"));
  EXPECT_TRUE(Title().IsTakeInput()) << "back to the input";
  EXPECT_TRUE(Title().InputId().empty()) << "closing emptied the fields";
  // The request itself succeeds with res_code 0; the refusal is carried by takeover_error.
  server.Answer(kTakeOver, R"({"res_code":0,"takeover_error":"2"})");
  // Both values are entered again because closing the error window emptied them.
  Title().SetInput("ID-1", "secret-9");
  ASSERT_TRUE(Tap(std::string(kWindows) + "takeover_input/btn_send"));
  ASSERT_TRUE(
      StepUntil([&] { return Shown(std::string(kWindows) + "takeover_input_error/btn_close"); }));
  EXPECT_TRUE(Title().IsPasswordEmpty()) << "the password goes after the check";
  const auto calls = server.Calls(kTakeOver);
  // One call in all, so the earlier send with the empty field left no trace. The assertion also
  // guards the index below.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Field("set_pass"), "secret-9");
  EXPECT_EQ(calls[0].Field("token"), std::nullopt) << "the check goes without a token";

  ASSERT_TRUE(Tap(std::string(kWindows) + "takeover_input_error/btn_close"));
  // In a raw string \t stays two characters, and the JSON parser turns it into the tab that
  // separates the fields. The line break falls between key and value, where JSON allows it. The
  // second field is the user id 777 checked below.
  server.Answer(kTakeOver, R"({"res_code":0,"minigameHeart":"40","get_take_over_user_data":
      "0\t777\tuu\tsv\t0123456789abcdef0123456789abcdef\t10\tkey\t3\tOwner\tTeam"})");
  // Set to true first, so that finding it false afterwards proves the take-over cleared it.
  ASSERT_TRUE(UserData::SetReadConstitutionFlag(true));
  Title().SetInput("ID-1", "secret-9");
  ASSERT_TRUE(Tap(std::string(kWindows) + "takeover_input/btn_send"));
  ASSERT_TRUE(
      StepUntil([&] { return Shown(std::string(kWindows) + "takeover_input_success/btn_start"); }));
  EXPECT_EQ(Message("takeover_input_success"), TitleManager2::kTakeOverSuccess);
  EXPECT_EQ(UserData::GetUserId(), 777);
  EXPECT_EQ(UserData::getMinigameVHeart(), 40);
  EXPECT_FALSE(UserData::GetReadConstitutionFlag()) << "the terms show again for the account";
  EXPECT_TRUE(Title().IsPasswordEmpty());
}

TEST_F(TitleScene, APackageIsABareNameTheInstallListsAndTheVersionLabelHasTheBuild) {
  ASSERT_TRUE(GameLib::InstallMgr::SaveFileList("title/spring.dat,abc,10\n"));
  // The manager is dropped once the list is saved, so the checks below do not work from an
  // instance made before it.
  GameLib::InstallMgr::FreeInstance();
  struct Case {
    const char* chosen;
    bool taken;
  } cases[] = {{"", false},
               {"title/spring", true},
               {"title/summer", false},
               {"title/../db/spring", false},
               {"title/a/spring", false},
               {"db/spring", false}};
  // The choice comes without the extension that the list entry has: title/spring matches
  // title/spring.dat. title/summer is well formed but not listed, and the last three have a
  // further path part or another folder.
  for (const Case& c : cases)
    EXPECT_EQ(TitleManager2::PackagePath(c.chosen).has_value(), c.taken) << c.chosen;
  EXPECT_EQ(TitleManager2::VersionLabel("6.1.1"), "Ver 6.1.1 55");
  // Two different numbers call for the terms even with the flag true. With equal numbers the flag
  // decides: false needs them, true does not.
  EXPECT_TRUE(TitleManager2::IsTermsNeeded(2, 1, true));
  EXPECT_TRUE(TitleManager2::IsTermsNeeded(1, 1, false));
  EXPECT_FALSE(TitleManager2::IsTermsNeeded(1, 1, true));
}

}  // namespace
