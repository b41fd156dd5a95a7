// The stand-in routes' shared reads and sealing.

#include "tools/devserver/routes/RouteKit.h"

#include <httplib.h>

#include "tools/devserver/Masters.h"
#include "tools/devserver/routes/DeckRoutes.h"

namespace devserver {

std::optional<Dict> RouteKit::Canned(std::string_view path) const {
  return ReadCannedAnswer(data_dir, std::string(path), response_password, error);
}

std::optional<Dict> RouteKit::Master(std::string_view name) const {
  return ReadServedMaster(data_dir, name, response_password, error);
}

// The captured time object is shared between kit copies, so moving the clock also affects routes
// that are already installed.
Dict RouteKit::Stamped(Dict answer, bool always) const {
  if (always || time->IsMoved()) answer.Set("set_timer", Value(std::to_string(ToCompact(clock()))));
  return answer;
}

// The handler keeps its own copy of the kit: stores assigned to the kit later are not seen by it.
// The data sets and pending fields are added to the finished answer first, and the time stamp goes
// on last.
void RouteKit::Route(const char* path, std::function<Dict(const Dict&)> answer) const {
  RouteSealed(*server, path, request_password, response_password,
              [kit = *this, answer = std::move(answer)](const Dict& fields) {
                Dict answered = answer(fields);
                kit.sets->Answer(fields, answered);
                kit.pending->Keep(fields, answered);
                return kit.Stamped(std::move(answered));
              });
}

// Returning false lets an install end with one return statement; a null error pointer just drops
// the message.
bool RouteKit::Fail(std::string why) const {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace devserver
