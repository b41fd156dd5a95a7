#pragma once

// The animated notices of the home's queue: a template with the text "_dytext_name" whose
// animator plays its state three times while the device back key rests.

#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace OwnerRoomVer5::NoticePlay {

// The notice object, shown, or null (logged) when its template is missing.
engine::SceneObject* Show(std::string_view path);
void SetText(engine::SceneObject* notice, const std::string& text);
// Shows the notice, plays "se_0112" and waits until its animation has played three times;
// the notice stays (hidden is up to the caller). Ends at once for a null notice.
engine::Routine PlayThreeTimes(engine::SceneObject* notice);
// The device back key on or off.
void EnableBackKey(bool on);
// Back key off, the notice played three times with `text` (none when empty), destroyed, back
// key on.
engine::Routine ShowAndPlay(std::string_view path, std::string text);

}  // namespace OwnerRoomVer5::NoticePlay
