#pragma once

// The stand-in server's event ranking ("web/ranking_event/get_ranking_event_init.php"): the
// canned ranking shown for the event the request names ("event_id", one of the canned
// "event_ids"), with that event's banner ("event_NNNN.png"), its name and period from the event
// master and the user's own points and rank from the event entries the login answer carries. A request naming no event,
// or one the list lacks, gets the canned answer's own event.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/record/Value.h"

namespace httplib {
class Server;
}

namespace devserver {

class EventRanking {
 public:
  static constexpr const char* PATH = "/web/ranking_event/get_ranking_event_init.php";
  static constexpr const char* ANSWER =
      "answers/web/ranking_event/get_ranking_event_init.php.answer";
  static constexpr const char* LOGIN_ANSWER = "answers/web/user/get_user_data.php.answer";
  static constexpr const char* EVENT_MASTER = "event_data_m";
  // The login's list of the user's events: "udres" key, then "<id>,<points>,<rank>,..." lines.
  static constexpr const char* EVENT_LIST_KEY = "9";

  struct Entry {
    int64_t points = 0;
    int64_t rank = 0;
  };

  EventRanking(Dict canned, Dict events, std::map<int64_t, Entry> entries);

  Dict Answer(const Dict& fields) const;

  // The user's events of a login's event list text; lines that do not read are left out.
  static std::map<int64_t, Entry> ReadEntries(std::string_view list);

 private:
  Dict _canned;
  Dict _events;
  std::map<int64_t, Entry> _entries;
};

std::shared_ptr<EventRanking> InstallEventRankingRoutes(httplib::Server& server,
                                                        const std::string& data_dir,
                                                        const std::string& request_password,
                                                        const std::string& response_password,
                                                        std::string* error);

}  // namespace devserver
