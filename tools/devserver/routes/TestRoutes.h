#pragma once

// The stand-in server's answers to the developer tools' test paths under "/web/test/" (the
// debug scene's panels of developer builds of the client): a queued request (its "req_data"
// envelope opened under the request password) gets "res_code" 0 sealed under the response
// password, a plain GET the text "OK". The stand-in is a test server: a real server answers
// these paths on its test servers only. Install after the routes of particular test paths
// (the fate demo tool's), which win.

#include <string>

namespace httplib {
class Server;
}

namespace devserver {

inline constexpr const char* kTestPathPattern = R"(/web/test/[A-Za-z0-9_]+\.php)";

void InstallTestRoutes(httplib::Server& server, const std::string& request_password,
                       const std::string& response_password);

}  // namespace devserver
