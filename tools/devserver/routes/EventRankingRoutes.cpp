// The stand-in's event ranking: the canned list shown for the event asked for.

#include "tools/devserver/routes/EventRankingRoutes.h"

#include <httplib.h>

#include <cstdio>

#include "tools/devserver/FieldText.h"
#include "tools/devserver/league/EventPoints.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

// Answers a ranking request by copying one canned answer and overlaying the members that depend on
// the event asked for. The canned answer does not change after construction, so Answer needs no
// lock for it. Event details and the user's entry come from the shared EventPoints.
EventRanking::EventRanking(Dict canned, std::shared_ptr<const EventPoints> points)
    : _canned(std::move(canned)), _points(std::move(points)) {}

Dict EventRanking::Answer(const Dict& fields) const {
  Dict answer = _canned;
  const auto asked = NumberOf(fields, "event_id");
  if (!asked) return answer;
  const Dict& ids = DictOf(_canned.Find("event_ids"));
  int64_t index = 0;
  for (const auto& [key, id] : ids) {
    // Compares as text, so an id matches whether the list holds it as a number or a string.
    if (id.ToText() == std::to_string(*asked)) {
      // The zero-based place in the list, not the id: with ids 12 and 15, asking for 15 gives 1
      // and the banner "event_0015.png".
      answer.Set("now_event_ids_no", index);
      char banner[32];
      std::snprintf(banner, sizeof banner, "event_%04lld.png", static_cast<long long>(*asked));
      answer.Set(
          "event_banner_data",
          Dict{{"open", Dict{{"banner_img", banner}}}, {"teaser", Dict{}}, {"result", Dict{}}});
      // Without a master row the canned name and dates stay.
      if (const Dict* row = _points->EventRow(*asked)) {
        answer.Set("event_name", TextOf(*row, "name"));
        answer.Set("date", Dict{{"start_time", TextOf(*row, "start_time")},
                                {"end_time", TextOf(*row, "end_time")}});
      }
      if (const auto entry = _points->Find(*asked)) {
        // Starts from the canned record so that its other members survive.
        Dict mine = DictOf(_canned.Find("my_data"));
        mine.Set("ranking_no", entry->rank);
        mine.Set("point", std::to_string(entry->points));
        answer.Set("my_data", std::move(mine));
      }
      return answer;
    }
    ++index;
  }
  return answer;
}

// Returns null and adds no route when the canned answer does not read.
std::shared_ptr<EventRanking> InstallEventRankingRoutes(const RouteKit& kit,
                                                        std::shared_ptr<const EventPoints> points) {
  auto canned = kit.Canned(EventRanking::ANSWER);
  if (!canned) return nullptr;
  auto ranking = std::make_shared<EventRanking>(std::move(*canned), std::move(points));
  kit.Route(EventRanking::PATH, [ranking](const Dict& fields) { return ranking->Answer(fields); });
  return ranking;
}

}  // namespace devserver
