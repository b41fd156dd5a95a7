#pragma once

// The stand-in's stateful routes on the sample world, wired as pitch_devserver wires them, on a
// server that never listens: the tests ask the stores and the league match directly, on a
// clock of their own.

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/tools/EnvelopeTalk.h"
#include "tests/tools/SampleClient.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/StandIn.h"
#include "tools/devserver/league/LeagueMatch.h"
#include "tools/devserver/routes/CharaRoutes.h"

namespace sampletest {

class StandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(BuildSampleWorld(folder / "world", &error)) << error;
    devserver::StandInOptions options;
    options.data_dir = folder / "world";
    options.request_password = passwords.request;
    options.response_password = passwords.response;
    options.with_program_routes = false;
    options.clock = [this] { return now; };
    Configure(options);
    stand_in = devserver::InstallStandIn(server, options, &error);
    ASSERT_TRUE(stand_in) << error;
  }

  // A test's own wiring of the stand-in (the program's routes, ...).
  virtual void Configure(devserver::StandInOptions&) {}

  // The league match's answer to `fields` on `path`, opened; an empty record when refused.
  Dict League(const std::string& path, const Dict& fields = {}) {
    std::string error;
    const auto body = stand_in->league->Answer(path, Envelope(fields, passwords.request), &error);
    EXPECT_TRUE(body) << path << ": " << error;
    Dict answer;
    if (body) {
      EXPECT_TRUE(OpenTextAnswer(*body, passwords.response, &answer)) << path;
    }
    return answer;
  }

  devserver::AccountStore& Account() { return *stand_in->account; }

 public:
  devserver::CharaStore& Cards() { return *stand_in->cards; }

  static std::string Field(const Dict& record, std::string_view key) {
    const Value* value = record.Find(key);
    return value ? value->ToText() : "<none>";
  }
  static const Dict& Block(const Dict& record, std::string_view key) {
    static const Dict empty;
    const Value* value = record.Find(key);
    return value && value->IsDict() ? value->AsDict() : empty;
  }

 protected:
  // 2027-01-15 08:00 (UTC), a Friday; the tests move it on.
  int64_t now = 1'800'000'000;
  testsupport::TempFolder folder;
  const Passwords passwords = ReadPasswords();
  httplib::Server server;
  std::optional<devserver::StandIn> stand_in;
};

}  // namespace sampletest
