#pragma once

// The stand-in server's answers to the developer tools' test paths under "/web/test/" (the
// debug scene's panels of developer builds of the client): a queued request (its "req_data"
// envelope opened under the request password) gets "res_code" 0 sealed under the response
// password, a plain GET the text "OK". The stand-in is a test server: a real server answers
// these paths on its test servers only. Install after the routes of particular test paths
// (the fate demo tool's), which win.
//
// "web/test/stand_in_time.php" moves the stand-in's clock while it runs (GET or POST, plain
// query fields): "shift" seconds on (back when negative), or "set" to a time
// "yyyy-MM-dd HH:mm:ss" (UTC, the game clock's zone); either way it answers the time it now
// reads, and the next answer of the stand-in sets the client's game clock to it ("set_timer").

#include <memory>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

inline constexpr const char* kTestPathPattern = R"(/web/test/[A-Za-z0-9_]+\.php)";
inline constexpr const char* kTimePath = "/web/test/stand_in_time.php";

// "shift" or "set" applied to `clock`; false (and `error`) when the value does not read.
bool MoveClock(ServerClock& clock, const std::string& shift, const std::string& set,
               std::string* error);

void InstallTestRoutes(const RouteKit& kit, std::shared_ptr<ServerClock> clock);

}  // namespace devserver
