/*
 * Checks the account transfer at two levels: the rules in StdTakeOver as plain function calls, and
 * the TakeOverManager window against prepared server answers. The window first searches for an
 * existing setting. Without one it makes up an id and sends it with a password; with one it shows
 * the registered id and waits for a reset. _set_take_over_flg marks the state in which a setting
 * exists, and the tests step frames until it is reached. Answers have to be prepared before the
 * window is opened.
 */
#include <gtest/gtest.h>

#include <set>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/time/TimeManager.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/account/StdTakeOver.h"
#include "social/screens/account/TakeOverManager.h"
#include "tests/social_data/SocialFixture.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace {

using TakeOver::StdTakeOver;

// Three conditions must hold together: 6 to 12 characters, nothing but ASCII letters, digits and
// spaces, and at least one letter or digit. The cases sit on the edges of each, such as 5 and 6 or
// 12 and 13 characters. In the last two the length would pass whether counted in bytes or
// characters, so it is the foreign character that fails them.
TEST(StdTakeOverTest, PasswordRule) {
  struct Case {
    const char* pass;
    bool sendable;
  } cases[] = {
      {"abc12", false},                                 // 5 characters
      {"abc123", true},                                 // 6
      {"abcdef123456", true},                           // 12
      {"abcdef1234567", false},                         // 13
      {"abc 12", true},                                 // a space passes
      {"abc-12", false},                                // punctuation
      {"abc_12", false},                                // underscore lies in 0x5B..0x60
      {"ab{c}1", false},                                //
      {"      ", false},                                // no letter or digit
      {"\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\x91", false},  // full-width letters and digit
      {"abc\xE3\x80\x80"
       "12",
       false},  // ideographic space
      {"caf\xC3\xA9"
       "12",
       false},  // not ASCII
  };
  for (const Case& c : cases)
    EXPECT_EQ(StdTakeOver::IsSendablePassword(c.pass), c.sendable) << c.pass;
  EXPECT_TRUE(StdTakeOver::CheckEn("a"));
  // An empty string has no character to match, so it doesn't count as passing.
  EXPECT_FALSE(StdTakeOver::CheckEn(""));
}

// The ids are random, so the test draws many and collects the characters seen: 400 ids of 8
// characters are 3200 draws, about 91 for each of the 35 characters.
TEST(StdTakeOverTest, MadeUpIdsUseEveryCharacterOfTheAlphabetAndNoY) {
  std::set<char> seen;
  for (int i = 0; i < 400; ++i) {
    const auto id = StdTakeOver::MakeTakeOverId();
    ASSERT_TRUE(id);
    ASSERT_EQ(id->size(), 8u);
    for (const char c : *id) {
      ASSERT_NE(StdTakeOver::ID_CHARACTERS.find(c), std::string_view::npos) << *id;
      seen.insert(c);
    }
  }
  EXPECT_EQ(StdTakeOver::ID_CHARACTERS.size(), 35u);
  // One given character is missed with a chance of (34/35)^3200, about 5e-41; times 35 characters
  // that is still about 2e-39.
  EXPECT_EQ(seen.size(), 35u) << "3200 draws miss a character with a chance below 1e-38";
  EXPECT_EQ(seen.count('y'), 0u);
}

// The month is moved on first and the day then cut to that month's length: August 31 plus six
// months becomes February 28, or 29 in the leap year 2024. July 31 keeps its day because January
// has 31, and the year goes up by one when the months pass December.
TEST(StdTakeOverTest, LimitDateClampsTheDayToTheTargetMonth) {
  struct Case {
    const char* from;
    const char* want;
  } cases[] = {
      {"2026-01-15 10:20:30", "2026/07/15 10:20:30"},
      {"2025-08-31 23:59:59", "2026/02/28 23:59:59"},
      {"2023-08-31 00:00:00", "2024/02/29 00:00:00"},
      {"2026-07-31 08:00:00", "2027/01/31 08:00:00"},
      {"2026-12-01 00:00:00", "2027/06/01 00:00:00"},
  };
  for (const Case& c : cases) {
    const DateTime from = TimeManager::String2DateTime(c.from);
    EXPECT_EQ(StdTakeOver::AddMonths(from, 6).Format("yyyy/MM/dd HH:mm:ss"), c.want) << c.from;
  }
}

class TakeOverWindowTest : public socialtest::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    RegisterSocialScreensComponents();
    Mgr();
  }
  // Makes the window and runs its Init by hand. The checks are EXPECT because ASSERT can't be used
  // in a function that returns a value; a failure gives null, which each caller asserts on.
  TakeOverManager* Open() {
    engine::SceneObject* obj = engine::Instantiate(TakeOverManager::TEMPLATE);
    EXPECT_NE(obj, nullptr);
    auto* window = obj ? obj->GetComponent<TakeOverManager>() : nullptr;
    if (window) window->Init();
    return window;
  }
  std::string Text(TakeOverManager* w, const char* path) {
    auto* unit = w->gameObject()->Find(path);
    auto* text = unit ? unit->GetComponent<engine::TextLabel>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

// Follows one window through its whole life: a made-up id, a refused password, the first setting
// and then a reset, with the same id kept throughout.
TEST_F(TakeOverWindowTest, NewIdThenSettingThenResetCarriesTheRegisteredId) {
  Answer("web/takeover/exe_takeover_search.php", "");
  Answer("web/takeover/exe_takeover.php", R"("take_over_date":"2024/11/01 10:00:00")");
  Answer("web/takeover/exe_takeover_re.php", "");
  TakeOverManager* w = Open();
  ASSERT_NE(w, nullptr);
  // The id stays empty until the search has come back without a setting, so it can't be read right
  // after opening.
  ASSERT_TRUE(StepUntil([&] { return !w->GetTakeOverId().empty(); }));
  const std::string id = w->GetTakeOverId();
  EXPECT_EQ(Text(w, "Confirm/window/id_text"), id);
  EXPECT_TRUE(w->IsSendEnabled());

  w->SetPassword("abc12");
  // Five characters are refused in the window itself; the single recorded call further down shows
  // that this attempt never reached the server.
  w->Send();
  EXPECT_TRUE(w->_error);
  EXPECT_TRUE(w->_confirm_error->activeSelf());
  EXPECT_EQ(Text(w, "error/text"),
            "Improper data entered.\r\nPlease enter between 6-12 characters.");
  w->CloseError();
  EXPECT_FALSE(w->_confirm_error->activeSelf());

  w->SetPassword("abc123");
  w->Send();
  EXPECT_FALSE(w->IsSendEnabled()) << "one send at a time";
  // A second press while the first request is under way must be dropped, which the count of one
  // call below confirms.
  w->Send();
  ASSERT_TRUE(StepUntil([&] { return w->_set_take_over_flg; }));
  auto sets = server.Calls("/web/takeover/exe_takeover.php");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].Field("set_id"), id);
  EXPECT_EQ(sets[0].Field("set_pass"), "abc123");
  // These two fields are only checked for being present, not for their values.
  EXPECT_TRUE(sets[0].Field("user_id"));
  EXPECT_TRUE(sets[0].Field("takeover_key"));
  // Six months past the game clock, which the frames stepped have moved on by seconds.
  EXPECT_TRUE(sets[0].Field("limit").value_or("").starts_with("2024-11-01 10:0"));
  // The same limit in two forms: dashes in the request, slashes in the stored text. Stopping the
  // comparison after "10:0" leaves almost ten minutes for the clock to run on.
  EXPECT_TRUE(StdTakeOver::GetLimitDate().starts_with("2024/11/01 10:0"));
  // The password isn't kept in the window once it has been accepted.
  EXPECT_TRUE(w->_takeover_pass.empty());
  EXPECT_EQ(Text(w, "Confirm/window/re_pass_set/text1"), "Password Set");
  EXPECT_EQ(Text(w, "Confirm/window/re_pass_set/text4"), "(Tap to reset)");
  EXPECT_FALSE(w->IsSendEnabled());

  w->RePassSet();
  w->SetPassword("newpass1");
  w->Send();
  // The flag was already up after the first setting, so this wait means something only because it
  // has gone down again since then.
  ASSERT_TRUE(StepUntil([&] { return w->_set_take_over_flg; }));
  const auto resets = server.Calls("/web/takeover/exe_takeover_re.php");
  ASSERT_EQ(resets.size(), 1u);
  EXPECT_EQ(resets[0].Field("re_set_id"), id);
  EXPECT_EQ(resets[0].Field("re_set_pass"), "newpass1");
  EXPECT_EQ(w->GetSetTakeOverId(), id);
}

TEST_F(TakeOverWindowTest, ExistingSettingShowsItsIdAndSendsNothingUntilReset) {
  Answer("web/takeover/exe_takeover_search.php",
         R"("setting":{"id":"k3m9x0ab","take_over_date":"2024/09/01 00:00:00"})");
  TakeOverManager* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(StepUntil([&] { return w->_set_take_over_flg; }));
  EXPECT_EQ(Text(w, "Confirm/window/id_text"), "k3m9x0ab");
  EXPECT_TRUE(w->GetTakeOverId().empty()) << "no id is made up over an existing one";
  w->SetPassword("abc123");
  // The password is a valid one, so the silence is due to the existing setting and not to the
  // password rule.
  w->Send();
  // A request needs some frames to arrive, so checking for none at once would prove nothing.
  h.Step(3);
  EXPECT_TRUE(server.Calls("/web/takeover/exe_takeover.php").empty());
  EXPECT_TRUE(server.Calls("/web/takeover/exe_takeover_re.php").empty());
}

// The back key reaches the frame's entry first; closing the frame closes the whole window, so
// no field is left drawn over the screen below and the next press goes to that screen.
TEST_F(TakeOverWindowTest, TheBackKeyAndTheCloseButtonEachCloseTheWholeWindow) {
  Answer("web/takeover/exe_takeover_search.php", "");
  int below = 0;
  // Registered before either window opens, so that the windows' own entries come on top of it and
  // are served first.
  auto entry = BackButtonInterfaceClass::RegisterBackButtonFunc({this, "below", [&below] { ++below; }});
  for (const bool by_button : {false, true}) {
    TakeOverManager* w = Open();
    ASSERT_NE(w, nullptr);
    // A window closed for good is deleted, so its raw pointer can't be asked afterwards; the
    // reference turns false instead.
    engine::ObjRef<engine::SceneObject> obj(w->gameObject());
    h.Step(12);
    if (by_button) {
      w->_close->Action();
    } else {
      h.PressBack();
    }
    h.Step(2);
    EXPECT_FALSE(obj) << (by_button ? "the close button" : "one press of the back key");
    EXPECT_EQ(below, 0) << "the screen below keeps its entry";
  }
  // With both windows gone, the same key now has to reach the entry below, exactly once.
  h.PressBack();
  h.Step(2);
  EXPECT_EQ(below, 1);
  // The entry's function refers to a local variable of this test, so it has to be taken out before
  // the test returns.
  BackButtonInterfaceClass::RemoveInterfaceClass(entry);
}

}  // namespace
