#pragma once

// The box draws' request "web/scout/exe_goxgatya.php" and what both box scenes do with a good
// answer before their own reading.

#include <memory>
#include <string_view>

#include "foundation/record/Value.h"

class HttpLoader;
namespace GameLib {
class ScoutPlayData;
}

namespace Scout::ScoutBoxDraw {

inline constexpr const char* EXE_SCOUT_URL = "web/scout/exe_goxgatya.php";

// Sends scout_id, try_num, item_id, is_vt=1 and, when asked, is_free and is_discount.
std::shared_ptr<HttpLoader> Start(const GameLib::ScoutPlayData& play, bool free_and_discount);
// The answer once the loader is done; none after a failure (the request layer has shown its
// panel). A good answer sends the box-draw analytics event first.
const Dict* Answer(HttpLoader& loader, const GameLib::ScoutPlayData& play, std::string_view who);

}  // namespace Scout::ScoutBoxDraw
