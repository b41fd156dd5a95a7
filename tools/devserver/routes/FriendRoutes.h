#pragma once

// The stand-in server's friend scene data ("web/friend/get_friend_data.php"): the canned lists
// with the account's friend limit ("friend_max"), which the owner's level raises, so the scene
// names the limit the result screens do.

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

inline constexpr const char* kFriendDataPath = "/web/friend/get_friend_data.php";
inline constexpr const char* kFriendDataAnswer = "answers/web/friend/get_friend_data.php.answer";

// `canned` (the canned friend data) with the account's friend limit.
Dict FriendData(const Dict& canned, const AccountStore& account);

// Routes the friend data over `account`; false (and `error`) when its canned answer does not
// read. Install before InstallRoutes.
bool InstallFriendRoutes(const RouteKit& kit);

}  // namespace devserver
