// The name dialogs against the envelope server: the name as base64 of its UTF-8 bytes, the
// field off while the request runs, a refusal's message or the default one, and what an
// accepted change stores.

#include <gtest/gtest.h>

#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "net/cipher/Base64.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/account/NameChangeDialog.h"
#include "tests/social_data/SocialFixture.h"
#include "ui/control/ButtonAction2.h"
#include "ui/input/InputTextField.h"

namespace {

// Recorded calls are looked up with the leading slash, while Answer in the tests below takes the
// same path without it.
constexpr const char* kPath = "/web/namechange/exe_name_change.php";

// Both names are stored before each test, so that a change to one can be seen to leave the other
// alone.
class NameChangeTest : public socialtest::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    RegisterSocialScreensComponents();
    Mgr()->CreateSysObj("NameChangeTest");
    UserData::SetOwnerName("Old Owner");
    UserData::SetTeamName("Old Team");
  }
  // Types the name and presses change; true once the field is on again.
  bool Change(NameChangeDialog& dialog, const std::string& name) {
    dialog.Page()->Field()->SetText(name);
    dialog.Page()->_btnChange->Action();
    // No frame is stepped between the press and this check, so the field has to go off within the
    // press itself.
    EXPECT_FALSE(dialog.Page()->IsFieldEnabled()) << "no edits while the request runs";
    // False if the field never comes back on, which callers turn into a failed assertion.
    return StepUntil([&dialog] { return dialog.Page()->IsFieldEnabled(); });
  }
  static std::string Decoded(const std::string& base64) {
    // Bytes that don't decode give "<bad>" rather than an empty string, which would pass for an
    // empty name.
    const auto bytes = Base64::Decode(base64);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<bad>";
  }
};

TEST_F(NameChangeTest, AcceptedOwnerNameGoesOutAsUtf8Base64AndIsStored) {
  Answer("web/namechange/exe_name_change.php", R"("is_update":1)");
  auto dialog = OwnerNameChangeDialog::Create();
  ASSERT_NE(dialog, nullptr);
  dialog->Setup();
  EXPECT_EQ(dialog->Page()->Field()->GetText(), "Old Owner");
  // Three characters of three bytes each, then a space and two letters: 12 bytes in all. The space
  // also ends the last hex escape, which would otherwise take the F and C as further digits.
  const std::string name = "\xE3\x81\x82\xE3\x81\x8A\xE3\x81\x84 FC";  // Japanese, then ASCII
  ASSERT_TRUE(Change(*dialog, name));
  const auto calls = server.Calls(kPath);
  ASSERT_EQ(calls.size(), 1u);
  // Both dialogs post to the same path; the type field tells them apart, "1" for the owner name
  // and "0" for the team name.
  EXPECT_EQ(calls[0].Field("type"), "1");
  EXPECT_EQ(Decoded(calls[0].Field("team_name").value_or("")), name);
  EXPECT_EQ(UserData::GetOwnerName(), name);
  EXPECT_EQ(UserData::GetTeamName(), "Old Team");
  EXPECT_TRUE(dialog->_successPageObj->activeSelf());
  EXPECT_FALSE(dialog->Page()->_obj->activeSelf());
}

TEST_F(NameChangeTest, RefusalShowsTheServersMessageOrTheDefaultAndKeepsTheStoredName) {
  // The refusal comes once as a number with a message, once as a string with a null message and
  // once with no message at all; the last two must fall back to the default.
  struct Case {
    const char* answer;
    const char* message;
  } cases[] = {
      {R"("is_update":0,"error_message":"That name is taken.")", "That name is taken."},
      {R"("is_update":"0","error_message":null)", NameChangeDialog::FAILED_MESSAGE},
      {R"("is_update":0)", NameChangeDialog::FAILED_MESSAGE},
  };
  auto dialog = TeamNameChangeDialog::Create();
  ASSERT_NE(dialog, nullptr);
  for (const Case& c : cases) {
    Answer("web/namechange/exe_name_change.php", c.answer);
    // One dialog serves all three rounds, so Setup has to bring back the stored name after the
    // previous round left an empty field.
    dialog->Setup();
    EXPECT_EQ(dialog->Page()->Field()->GetText(), "Old Team") << "the stored name, not the refused";
    ASSERT_TRUE(Change(*dialog, ""));
    // Calls pile up over the rounds, so the newest is the one to check. An empty name is still
    // sent, as an empty string, and the refusal is left to the server.
    EXPECT_EQ(server.Calls(kPath).back().Field("team_name"), "");
    EXPECT_EQ(server.Calls(kPath).back().Field("type"), "0");
    EXPECT_TRUE(dialog->_failedPageObj->activeSelf()) << c.answer;
    EXPECT_EQ(dialog->_textFailed->_text, c.message) << c.answer;
    EXPECT_EQ(UserData::GetTeamName(), "Old Team");
    // Close goes back to the input page first, then hides the dialog.
    dialog->_btnClose->Action();
    EXPECT_FALSE(dialog->_failedPageObj->activeSelf());
    EXPECT_TRUE(dialog->Page()->_obj->activeSelf());
    dialog->_btnClose->Action();
    EXPECT_FALSE(dialog->GetObj()->activeSelf());
    // The second close hid the dialog, so it is shown again for the next round.
    dialog->SetActive(true);
  }
}

}  // namespace
