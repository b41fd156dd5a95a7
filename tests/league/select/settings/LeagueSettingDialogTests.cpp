// The combined league settings dialog: the colour buttons built from the server's open list
// (colours 0 to 5 without one, never the opponents' colour), locked and unlocked buttons, the
// selection, the hidden uniform section, and OK saving the half-time values and sending the
// selected colour.

#include <string>
#include <vector>

#include "data/LocalData.h"
#include "data/user/UserData.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "league/select/settings/LeagueSettingDialog.h"
#include "tests/league/select/SelectFixture.h"
#include "tests/support/pictures/Screenshot.h"
#include "ui/control/ButtonAction.h"
#include "ui/input/InputTextField.h"

namespace selecttest {
namespace {

using League2Select::LeagueSettingDialog;

constexpr const char* kGetPath = "/web/league2/get_league_setting.php";
constexpr const char* kSetPath = "/web/league2/exe_set_league_setting.php";
// Spliced into an answer as one bare JSON member, so the caller supplies the commas around it. It
// covers three situations: colours 0 and 3 unlocked, colour 2 locked with a message, and colour 1
// with no entry at all.
constexpr const char* kUnlocks =
    R"("uniform_unlock_data_ary":{"a":{"is_unlock":1,"uniform_color_type":0,"msg":""},)"
    R"("b":{"is_unlock":0,"uniform_color_type":2,"msg":"Win the cup"},)"
    R"("c":{"is_unlock":1,"uniform_color_type":3,"msg":""}})";

class LeagueSettingDialogTest : public SelectTest {
 protected:
  // The set request is answered here with success, while the get request is left to Open, because
  // its answer differs from test to test.
  void SetUp() override {
    SelectTest::SetUp();
    ASSERT_TRUE(Mgr());
    server.Answer(kSetPath, R"({"res_code":0})");
    h.MakeScene("settings_stand_in", [this] { h.MakeCamera(); });
    ASSERT_TRUE(h.LoadScene("settings_stand_in"));
  }
  // The answer must be in place before StartDlg, and the wait ends once Window is active. The page
  // pointer is plain and belongs to this dialog's object tree, so it must not be used after the
  // dialog is destroyed; the next Open replaces it.
  void Open(const std::string& answer) {
    server.Answer(kGetPath, answer);
    dialog = LeagueSettingDialog::Create(nullptr, nullptr, true);
    ASSERT_TRUE(dialog);
    page = dialog->gameObject()->Find("Window/Dialog_setting/Dialog0");
    dialog->StartDlg();
    ASSERT_TRUE(StepUntil([&] { return dialog->gameObject()->Find("Window")->activeSelf(); }));
  }
  // The number is padded to two digits, so colour 3 looks up uniform_03. The 16-byte buffer is
  // enough for such names, and snprintf would cut a longer one.
  engine::SceneObject* Button(int colour) {
    char name[16];
    std::snprintf(name, sizeof(name), "uniform_%02d", colour);
    return page->Find(std::string("Dialog/setting_uniform/buttons/") + name);
  }
  // Runs the button's action directly, with no touch position involved. The ASSERT returns from
  // Tap alone, so a test carries on after a missing object.
  static void Tap(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    obj->GetComponent<ButtonAction>()->Action();
  }
  // Keeps the list's order, so comparing the result checks the order of the buttons as well as the
  // set.
  std::vector<int> BuiltColours() {
    std::vector<int> colours;
    for (const auto& obj : dialog->UniformObjList())
      colours.push_back(static_cast<int>(obj._uniform_color_type));
    return colours;
  }

  // Tests wait on this reference turning empty to learn that the dialog has been destroyed.
  engine::ObjRef<LeagueSettingDialog> dialog;
  engine::SceneObject* page = nullptr;
};

TEST_F(LeagueSettingDialogTest, OpenListDecidesTheButtonsAndNeverShowsTheOpponentsColour) {
  struct Case {
    std::string open;
    std::vector<int> built;
  };
  // The open text starts with its own comma because it follows kUnlocks. In the second case the
  // list gives 3, 6, 2; colour 6 is dropped and the rest keep the list's order, giving {3, 2}.
  for (const Case& c :
       {Case{"", {0, 1, 2, 3, 4, 5}},
        Case{R"(,"open_uniform_color_type_ary":{"0":"3","1":"6","2":"2"})", {3, 2}}}) {
    SCOPED_TRACE(c.open);
    Open(std::string(R"({"res_code":0,"enable_uniform_select":1,)") + kUnlocks + c.open + "}");
    EXPECT_EQ(BuiltColours(), c.built);
    EXPECT_FALSE(Button(6)->activeSelf());
    // No button is pressed here to end the dialog, so it is removed by hand, and frames are run
    // before the next case opens its own.
    dialog->gameObject()->Find("Window")->SetActive(false);
    engine::Destroy(dialog->gameObject());
    h.Step(2);
  }
}

TEST_F(LeagueSettingDialogTest, LockedColoursShowTheirTipAndTheSelectedCannotBePressedAgain) {
  testsupport::Screenshot shot(h.engine());
  Open(std::string(R"({"res_code":0,"enable_uniform_select":1,)") + kUnlocks + "}");
  EXPECT_TRUE(page->Find("Dialog/setting_uniform")->activeSelf());
  EXPECT_FALSE(Button(0)->Find("lock_fillter")->activeSelf());
  EXPECT_TRUE(Button(2)->Find("lock_fillter")->activeSelf());
  EXPECT_TRUE(Button(1)->Find("lock_fillter")->activeSelf()) << "no unlock entry: locked look";
  // The stored colour (0) stands selected.
  EXPECT_TRUE(Button(0)->Find("select")->activeSelf());
  // The selected button's collider is off, which is what stops a second press; it comes back on
  // below once another colour is selected.
  EXPECT_FALSE(Button(0)->GetComponent<engine::BoxCollider2D>()->enabled());

  // Pressing a locked colour opens its tip and the mask over the page, but the selection stays at
  // colour 0. Pressing the mask then closes the tip.
  Tap(Button(2));
  EXPECT_TRUE(Button(2)->Find("lock_tips")->activeSelf());
  EXPECT_TRUE(page->Find("Mask_top")->activeSelf());
  EXPECT_EQ(dialog->GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_0);
  h.Step(2);
  EXPECT_FALSE(shot.Save("league_setting_dialog").empty());
  Tap(page->Find("Mask_top"));
  EXPECT_FALSE(Button(2)->Find("lock_tips")->activeSelf());
  Tap(Button(1));  // no entry: nothing happens
  EXPECT_EQ(dialog->GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_0);

  Tap(Button(3));
  EXPECT_EQ(dialog->GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_3);
  EXPECT_TRUE(Button(3)->Find("select")->activeSelf());
  EXPECT_FALSE(Button(0)->Find("select")->activeSelf());
  EXPECT_TRUE(Button(0)->GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(LeagueSettingDialogTest, OkSavesTheHalfTimeValuesAndSendsTheColour) {
  struct Case {
    const char* seconds;
    int32_t stored;
  };
  // The seconds are held to 0 through 99, so 150 becomes 99 and -3 becomes 0. Text that is no
  // number leaves the stored 7.
  for (const Case& c : {Case{"150", 99}, Case{"-3", 0}, Case{"abc", 7}}) {
    SCOPED_TRACE(c.seconds);
    // Earlier cases sent a set request too; without clearing them the count of one below would
    // fail from the second case on.
    server.loopback().ClearRequests();
    // The case before this one saved the flag as false, so the starting record is written again.
    // The tap on check_obj then turns true into false in each round.
    Mgr()->Loacl_data()._league_is_half_time_wnd = true;
    Mgr()->Loacl_data()._league_half_time_wnd_time = 7;
    ASSERT_TRUE(Mgr()->Loacl_data().Save());
    // The uniform section hidden: OK still sends the colour selected from the stored block.
    Open(R"({"res_code":0,"enable_uniform_select":0})");
    EXPECT_FALSE(page->Find("Dialog/setting_uniform")->activeSelf());
    Tap(page->Find("Dialog/setting/setting1/check_obj"));
    page->Find("Dialog/setting/setting2/input")->GetComponent<InputTextField>()->SetText(c.seconds);
    Tap(page->Find("Dialog/btn_submit"));
    Tap(page->Find("Dialog/btn_submit"));  // a second press sends nothing more
    ASSERT_TRUE(StepUntil([&] { return !dialog; })) << "closed and destroyed";
    EXPECT_FALSE(Mgr()->Loacl_data()._league_is_half_time_wnd);
    EXPECT_EQ(Mgr()->Loacl_data()._league_half_time_wnd_time, c.stored);
    const auto calls = server.Calls(kSetPath);
    // Exactly one request shows that the second press was ignored, and it makes calls[0] valid to
    // read.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Field("select_league_uniform_color_type"), "0");
  }
}

TEST_F(LeagueSettingDialogTest, CloseEndsTheDialogWithoutSaving) {
  Mgr()->Loacl_data()._league_is_half_time_wnd = true;
  ASSERT_TRUE(Mgr()->Loacl_data().Save());
  Open(R"({"res_code":0})");
  EXPECT_FALSE(dialog->IsEndDlg());
  Tap(page->Find("Dialog/setting/setting1/check_obj"));
  Tap(page->Find("Dialog/btn_close"));
  ASSERT_TRUE(StepUntil([&] { return !dialog; }));
  // Reading the record back makes the next check look at what was saved, not at a value left in
  // memory.
  Mgr()->Loacl_data().Load();
  EXPECT_TRUE(Mgr()->Loacl_data()._league_is_half_time_wnd);
  EXPECT_TRUE(server.Calls(kSetPath).empty());
}

}  // namespace
}  // namespace selecttest
