#pragma once

// The stand-in server's event ranking ("web/ranking_event/get_ranking_event_init.php"): the
// canned ranking shown for the event the request names ("event_id", one of the canned
// "event_ids"), with that event's banner ("event_NNNN.png"), its name and period from the event
// master and the user's own points and rank from the account's event entries (`EventPoints`, which
// a league match of the event adds to). A request naming no event, or one the list lacks, gets
// the canned answer's own event.

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class EventPoints;

class EventRanking {
 public:
  static constexpr const char* PATH = "/web/ranking_event/get_ranking_event_init.php";
  static constexpr const char* ANSWER =
      "answers/web/ranking_event/get_ranking_event_init.php.answer";

  // `points`: the account's event entries and the event master (not null).
  EventRanking(Dict canned, std::shared_ptr<const EventPoints> points);

  Dict Answer(const Dict& fields) const;

 private:
  Dict _canned;
  std::shared_ptr<const EventPoints> _points;
};

std::shared_ptr<EventRanking> InstallEventRankingRoutes(const RouteKit& kit,
                                                        std::shared_ptr<const EventPoints> points);

}  // namespace devserver
