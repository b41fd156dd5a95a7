// Checking and rebuilding the saved current event.

#include "match/sim/event/shoot/SavedEventRestore.h"

#include <string>
#include <type_traits>

#include "foundation/record/Value.h"
#include "match/sim/event/EventPitch.h"
#include "match/sim/event/shoot/EventNode_Goal.h"
#include "match/sim/event/shoot/EventNode_Shoot.h"

namespace LeagueGame2 {
namespace {

// Startup must come before the record is read, because the shot's reader uses the league that
// Startup binds. A record without a valid owner yields null, and the half-built event is dropped
// with its unique_ptr.
template <class T>
std::unique_ptr<EventNode> Restore(EventPitch& pitch, const Dict& record) {
  auto event = std::make_unique<T>(pitch);
  event->Startup(&pitch.GetEventLeague());
  event->SetData_FromMetaObj(record);
  if (!event->GetEventOwnerChara()) return nullptr;
  // The kick-off is not asked for IsRestoreOk; for it the owner check is enough.
  if constexpr (!std::is_same_v<T, EventNode_KickOff>) {
    if (!event->IsRestoreOk()) return nullptr;
  }
  event->SetLoadStart(true);
  return event;
}

}  // namespace

// The name must match one of the three kinds exactly; a missing, non-text or unknown name gives
// null.
std::unique_ptr<EventNode> CreateEventNode_fromMetaObj(EventPitch& pitch, const Dict& record) {
  const Value* name = record.Find("name");
  if (!name || !name->IsText()) return nullptr;
  const std::string_view kind = name->AsText();
  if (kind == "EventNode_Shoot") return Restore<EventNode_Shoot>(pitch, record);
  if (kind == "EventNode_Goal") return Restore<EventNode_Goal>(pitch, record);
  if (kind == "EventNode_KickOff") return Restore<EventNode_KickOff>(pitch, record);
  return nullptr;
}

}  // namespace LeagueGame2
