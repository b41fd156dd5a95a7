#pragma once

// The stand-in server's home: the first response ("web/ownerroom/get_onwer_room_first.php") is
// the canned one with its banner pages' base "page_url" made the address the client reached
// the server at, as a game server names its own pages, so a banner linking to one of its
// pages opens it in the browser (the pages are files below "web/html/").

#include <string>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

inline constexpr const char* kHomeFirstPath = "/web/ownerroom/get_onwer_room_first.php";
inline constexpr const char* kHomeFirstAnswer =
    "answers/web/ownerroom/get_onwer_room_first.php.answer";

// The canned "page_url" (a path below the server) after "http://" and the request's host.
std::string ServerPageUrl(const std::string& host, const std::string& page_path);

// Install before InstallRoutes; false (and `error`) when the canned answer does not read.
bool InstallHomeRoutes(const RouteKit& kit);

}  // namespace devserver
