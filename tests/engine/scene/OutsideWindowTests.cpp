// The addresses that may leave the game and their recording while launching is off.
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Browser.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

// The list of opened addresses is emptied before and after every test, so the counts and indexes
// below speak of one test's own calls and nothing is left over for the next.
class OutsideWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp also keeps the test body from running, so no address below is
    // handed on while launching is on.
    ASSERT_FALSE(engine::IsBrowserLaunching()) << "tests never start an outside program";
    engine::ClearOpenedAddresses();
  }
  void TearDown() override { engine::ClearOpenedAddresses(); }
};

TEST_F(OutsideWindow, OnlyWebAndMailAddressesGoOut) {
  struct Case {
    const char* url;
    bool openable;
  } cases[] = {
      {"https://example.com/a?b=c", true},
      {"http://127.0.0.1:8080/x", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:support@example.com?subject=Hi", true},
      {"https://", false},
      {"mailto:", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"--help", false},
      {"https://example.com/\nsecond-line", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::IsOpenableAddress(c.url), c.openable) << c.url;
    // A new string for each case, so the text of an earlier refusal can't count for this one.
    std::string error;
    EXPECT_EQ(engine::OpenInBrowser(c.url, &error), c.openable) << c.url;
    EXPECT_EQ(error.empty(), c.openable) << c.url;
  }
  // Asserted because index 3 is read next. Four of the twelve cases are accepted, and the mail
  // address is the fourth in table order.
  ASSERT_EQ(engine::OpenedAddresses().size(), 4u) << "only the accepted ones are recorded";
  EXPECT_EQ(engine::OpenedAddresses()[3], "mailto:support@example.com?subject=Hi");
}

// The mail client gets one plain address and at most its subject, encoded: a file to attach,
// a body or further recipients from a banner or a setting never reach it.
TEST_F(OutsideWindow, MailAddressesGoOutWithOnlyTheirAddressAndSubject) {
  // "Help me" goes out as "Help%20me", while the already encoded "Re%3A%20bug" is not encoded
  // twice. An empty or undecodable subject ("%zz") is dropped and the address still goes; a fault
  // in the address itself refuses the whole.
  struct Case {
    const char* url;
    const char* opened;  // null: refused
  } cases[] = {
      {"mailto:support@example.com", "mailto:support@example.com"},
      {"MAILTO:support@example.com", "mailto:support@example.com"},
      {"mailto:support@example.com?subject=Help me",
       "mailto:support@example.com?subject=Help%20me"},
      {"mailto:a.b+c@mail.example.com?body=x&subject=Re%3A%20bug&cc=z@example.com",
       "mailto:a.b+c@mail.example.com?subject=Re%3A%20bug"},
      {"mailto:support@example.com?attach=/home/user/.ssh/id_rsa", "mailto:support@example.com"},
      {"mailto:support@example.com?subject=", "mailto:support@example.com"},
      {"mailto:support%40example.com", "mailto:support@example.com"},
      {"mailto:a@b.example,c@d.example", nullptr},
      {"mailto:a@b.example&attach=x", nullptr},
      {"mailto:-o@example.com --x", nullptr},
      {"mailto:@example.com", nullptr},
      {"mailto:nobody", nullptr},
      {"mailto:a@b.example?subject=%zz", "mailto:a@b.example"},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so an accepted address must be the single entry, at index 0.
    engine::ClearOpenedAddresses();
    EXPECT_EQ(engine::OpenInBrowser(c.url), c.opened != nullptr) << c.url;
    if (!c.opened) {
      EXPECT_TRUE(engine::OpenedAddresses().empty()) << c.url;
      // A refused case has no text to compare with, so it stops here.
      continue;
    }
    ASSERT_EQ(engine::OpenedAddresses().size(), 1u) << c.url;
    EXPECT_EQ(engine::OpenedAddresses()[0], c.opened) << c.url;
  }
}

}  // namespace
