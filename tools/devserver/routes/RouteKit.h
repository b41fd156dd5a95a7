#pragma once

// What every stand-in route is made with: the server it answers on, the data folder whose canned
// answers and served masters it reads, the key resource's passwords of the request envelope and
// the answer, the stand-in's clock and the stores it changes (the account, the cards, the
// present box). A route file declares its store and one `Install...(const RouteKit&)`; it answers
// through `Route`, which stamps the answer with the stand-in's time ("set_timer", which sets the
// client's game clock) once that clock has been moved.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/record/Value.h"
#include "tools/devserver/Clock.h"
#include "tools/devserver/routes/DataSets.h"
#include "tools/devserver/routes/PendingFields.h"

namespace httplib {
class Server;
}

namespace devserver {

class AccountStore;
class CharaStore;
class PresentBox;

struct RouteKit {
  RouteKit(httplib::Server* server, std::string data_dir, std::string request_password,
           std::string response_password,
           std::shared_ptr<const ServerClock> time = std::make_shared<ServerClock>(),
           std::string* error = nullptr)
      : server(server),
        data_dir(std::move(data_dir)),
        request_password(std::move(request_password)),
        response_password(std::move(response_password)),
        time(time),
        clock(ClockOf(std::move(time))),
        sets(std::make_shared<DataSets>()),
        pending(std::make_shared<PendingFields>()),
        error(error) {}

  httplib::Server* server = nullptr;
  std::string data_dir;
  std::string request_password;
  std::string response_password;
  std::shared_ptr<const ServerClock> time;
  // `time` as the Clock the stores read.
  Clock clock;
  std::shared_ptr<AccountStore> account;
  std::shared_ptr<CharaStore> cards;
  std::shared_ptr<PresentBox> presents;
  // The per-user data sets the stores keep, delivered with the answers that ask for them.
  std::shared_ptr<DataSets> sets;
  // What any request carries besides its own fields (opening step, tutorials, flags), kept and
  // confirmed in its answer.
  std::shared_ptr<PendingFields> pending;
  // Where an install that cannot read what it needs says why.
  std::string* error = nullptr;

  // The canned answer `path` ("answers/web/....php.answer") below the data folder, opened.
  std::optional<Dict> Canned(std::string_view path) const;
  // The served master `name` ("item_data_m"): row key to row.
  std::optional<Dict> Master(std::string_view name) const;
  // Routes POST `path`: the envelope opened (400 when it does not), `answer` of its fields with
  // the data sets they ask for and the pending fields they carry confirmed, stamped with the
  // clock and sealed.
  void Route(const char* path, std::function<Dict(const Dict&)> answer) const;
  // `answer` with the stand-in's time (compact seconds as text) when `always` (the logins) or
  // once its clock has been moved, so a running client's game clock follows the move.
  Dict Stamped(Dict answer, bool always = false) const;
  // Says why an install failed; always false.
  bool Fail(std::string why) const;
};

}  // namespace devserver
