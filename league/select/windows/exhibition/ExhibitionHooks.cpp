/*
 * Default hooks that leave the button and the ranking scene untouched and log the address or event
 * id they got, so a missing installation shows up.
 */
#include "league/select/windows/exhibition/ExhibitionHooks.h"

#include "engine/io/Log.h"

namespace League2Select {

void ExhibitionHooks::SetHelpUrl(engine::SceneObject& /*button*/, const std::string& url) {
  engine::LogWarning("League2Select: no help pages installed for \"" + url + "\"");
}

void ExhibitionHooks::SetRankingEventInitId(int32_t event_id) {
  engine::LogWarning("League2Select: no ranking scene installed for event " +
                     std::to_string(event_id));
}

}  // namespace League2Select
