#include "tools/devserver/routes/TestRoutes.h"

#include <httplib.h>

#include <cstdio>

#include "foundation/record/NumberText.h"
#include "tools/devserver/MasterTime.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {
namespace {

// "90", "-3600", "+2h", "1d": seconds, or minutes, hours or days by the last letter.
std::optional<int64_t> ReadShift(std::string_view text) {
  // Plain digits count as seconds, so "90" gives 90, while "2h" drops its letter and gives 2 *
  // 3600 = 7200.
  int64_t unit = 1;
  if (!text.empty()) {
    const char last = text.back();
    unit = last == 'm' ? 60 : last == 'h' ? 3600 : last == 'd' ? 86400 : 1;
    if (unit > 1 || last == 's') text.remove_suffix(1);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto count = NumberText::ParseInt64(text);
  // Ten years either way at the most.
  constexpr int64_t kLimit = 10LL * 366 * 86400;
  // The count is compared with the limit divided by the unit, before multiplying, so a huge count
  // cannot overflow. For "d" that allows -3660 to 3660.
  if (!count || *count > kLimit / unit || *count < -kLimit / unit) return std::nullopt;
  return *count * unit;
}

}  // namespace

// With both values empty it returns true and leaves the clock alone, so a bare request just reads
// the time.
bool MoveClock(ServerClock& clock, const std::string& shift, const std::string& set,
               std::string* error) {
  if (!set.empty()) {
    const auto time = ReadTime(set);
    if (!time) {
      if (error) *error = "the time \"" + set + "\" is not yyyy-MM-dd HH:mm:ss";
      return false;
    }
    clock.Set(*time);
  }
  // Applied after `set`, so a request with both counts the shift from the newly set time.
  if (!shift.empty()) {
    const auto seconds = ReadShift(shift);
    if (!seconds) {
      if (error) *error = "the shift \"" + shift + "\" is not a count of s, m, h or d";
      return false;
    }
    clock.Shift(*seconds);
  }
  return true;
}

void InstallTestRoutes(const RouteKit& kit, std::shared_ptr<ServerClock> clock) {
  const auto move = [clock](const httplib::Request& req, httplib::Response& res) {
    std::string why;
    if (!MoveClock(*clock, req.get_param_value("shift"), req.get_param_value("set"), &why)) {
      res.status = 400;
      res.set_content(why + "\n", "text/plain");
      return;
    }
    const std::string now = TimeText(clock->Now());
    std::printf("pitch_devserver: the time is now %s (UTC)\n", now.c_str());
    res.set_content(now + "\n", "text/plain");
  };
  // The time path also matches kTestPathPattern, and httplib takes the first registered handler
  // that matches, so these two must come before the pattern's.
  kit.server->Get(kTimePath, move);
  kit.server->Post(kTimePath, move);
  kit.server->Post(kTestPathPattern, [kit](const httplib::Request& req, httplib::Response& res) {
    std::string why;
    if (!OpenEnvelope(req, kit.request_password, &why)) {
      res.status = 400;
      res.set_content(req.path + ": " + why + "\n", "text/plain");
      return;
    }
    std::printf("pitch_devserver: test request %s\n", req.path.c_str());
    SealTextAnswer(kit.Stamped(Dict{{"res_code", 0}}), kit.response_password, res);
  });
  kit.server->Get(kTestPathPattern, [](const httplib::Request& req, httplib::Response& res) {
    std::printf("pitch_devserver: test GET %s\n", req.path.c_str());
    res.set_content("OK", "text/plain");
  });
}

}  // namespace devserver
