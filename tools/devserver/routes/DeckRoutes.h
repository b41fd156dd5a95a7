#pragma once

// The stand-in server's deck store: the account's decks as the canned login answer holds
// them, kept in memory and changed by every team-edit save it is sent
// ("web/deck/exe_update_deck.php", answered with every kept deck). The login of a returning
// device ("web/user/get_user_data.php") then answers the canned login with the kept decks, so
// a client reads back what it saved. Requests come in the client's envelope ("req_data" under
// the request password), answers go out in its text form (under the response password).

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"
#include "tools/devserver/routes/RouteKit.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class DeckStore {
 public:
  static constexpr const char* SAVE_PATH = "/web/deck/exe_update_deck.php";
  static constexpr const char* LOGIN_PATH = "/web/user/get_user_data.php";
  // The canned login below the data folder; its "deck_data" are the first decks.
  static constexpr const char* LOGIN_ANSWER = "answers/web/user/get_user_data.php.answer";
  // A new device's account, answered as the login is when the data folder has its answer.
  static constexpr const char* CREATE_USER_PATH = "/web/user/create_user.php";
  static constexpr const char* CREATE_USER_ANSWER = "answers/web/user/create_user.php.answer";
  static constexpr int kMaxDeckId = 8;
  static constexpr size_t kStarters = 11;
  static constexpr size_t kBench = 7;

  // `decks`: deck id text to a deck record ("deck_id", "formation_id", "member_list",
  // "bench_list", "open_flg"), as a login answer's "deck_data" holds them.
  explicit DeckStore(Dict decks) : _decks(std::move(decks)) {}

  // Applies a save's "deck_data_list" text. Every deck is checked before any is kept: a text
  // that is not a JSON object, a deck id outside 1..8, ids that are not whole numbers or lists
  // longer than 11 starters or 7 bench places refuse the whole save (false, `error` says why)
  // and keep the decks as they were.
  bool ApplyDeckDataList(std::string_view json, std::string* error);
  Dict Decks() const;

 private:
  mutable std::mutex _mutex;
  Dict _decks;
};

// The JSON object of a canned answer file in the text form (`path` below `data_dir`), opened
// with the response password; none (and `error`) when it does not read.
std::optional<Dict> ReadCannedAnswer(const std::string& data_dir, const std::string& path,
                                     const std::string& response_password, std::string* error);

// The fields of a request's "req_data" envelope (a form field of its body) under the request
// password; none (and `error`) without the field or when it does not open to a JSON object.
std::optional<Dict> OpenEnvelope(const httplib::Request& req, const std::string& request_password,
                                 std::string* error);

// `answer` in the client's text form ("TEXT" and the JSON under the response password, booleans
// as JSON literals) as the body of `res`; 500 when the cipher refuses it.
void SealTextAnswer(const Dict& answer, const std::string& response_password,
                    httplib::Response& res);

// Routes POST `path` to `answer`: the request's envelope opened under the request password (400
// when it does not open), the answer sealed under the response password.
void RouteSealed(httplib::Server& server, const char* path, const std::string& request_password,
                 const std::string& response_password, std::function<Dict(const Dict&)> answer);

// Puts what other stores keep (names, hearts, items, the day's login bonus) into the login
// answer.
using LoginPatch = std::function<void(Dict& login)>;

// Seeds a store from the canned login of `data_dir` and routes the save, the login and, when
// its canned answer is there, the new account to it (both patched by `patch_login` when
// given); install before InstallRoutes so these win over the canned answers. None (and `error`)
// when the canned login does not read or holds no "deck_data" object.
std::shared_ptr<DeckStore> InstallDeckRoutes(const RouteKit& kit, LoginPatch patch_login = {});

}  // namespace devserver
