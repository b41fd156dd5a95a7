/*
 * Checks how a launch link's id and param become the code sent with requests: the plugin holds the
 * link, GetCodeForRequest weighs its pair against the last one delivered, and RetireCode moves the
 * pair into that record and drops the link data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/device/DevicePlugin.h"
#include "net/device/URLSchemeReader.h"

namespace {

using Code = URLSchemeReader::Code;

class LaunchLinkTest : public ::testing::Test {
 protected:
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  void SetUp() override {
    plugin.Reset();
    URLSchemeReader::Init();
  }
  void TearDown() override { plugin.Reset(); }
};

TEST_F(LaunchLinkTest, CodeIsCarriedByEveryRequestUntilTheServerAnswers) {
  plugin.SetLaunchLink("app://open?id=2001&param=abc");
  std::optional<Code> last;
  for (int request = 0; request < 3; ++request) {
    // Asking does not use the code up: last stays empty through the loop, so a repeated request
    // carries the same pair.
    EXPECT_EQ(URLSchemeReader::GetCodeForRequest(last), (Code{"2001", "abc"})) << request;
  }
  URLSchemeReader::RetireCode(last);
  EXPECT_EQ(last, (Code{"2001", "abc"}));
  EXPECT_FALSE(URLSchemeReader::ExistURLSchemeData());
  EXPECT_EQ(URLSchemeReader::GetCodeForRequest(last), std::nullopt);
}

TEST_F(LaunchLinkTest, WhatIsSentAgainstTheDeliveredPair) {
  struct Case {
    const char* link;
    std::optional<Code> last;
    std::optional<Code> sent;
    bool kept;  // link data still there after the request
  };
  const Code delivered{"2001", "a"};
  // Both parts must be present and either may differ: with 2001/a delivered, 2001/b and 2002/a are
  // sent, while 2001/a again is dropped.
  const Case cases[] = {
      {"app://x?id=2001", std::nullopt, std::nullopt, false},  // no param: forgotten
      {"app://x?param=a", std::nullopt, std::nullopt, false},
      {"app://x?id=2001&param=a", delivered, std::nullopt, false},  // already delivered
      {"app://x?id=2001&param=b", delivered, Code{"2001", "b"}, true},
      {"app://x?id=2002&param=a", delivered, Code{"2002", "a"}, true},
      {"app://x?id=2001&param=a", std::nullopt, Code{"2001", "a"}, true},
  };
  for (const Case& c : cases) {
    // There is no Reset between rows, so each link must replace the data a kept row left behind.
    plugin.SetLaunchLink(c.link);
    EXPECT_EQ(URLSchemeReader::GetCodeForRequest(c.last), c.sent) << c.link;
    EXPECT_EQ(URLSchemeReader::ExistURLSchemeData(), c.kept) << c.link;
  }
}

}  // namespace
