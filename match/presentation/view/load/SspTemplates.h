#pragma once

// The animation templates of a sprite-animation bundle the asset manager holds: every entry of
// its "prefab" folder, read as sprite-animation data, becomes an object named as the entry with
// a player on it, its texture slots filled from the bundle's pictures of the same names. The
// cut-ins copy these objects; an entry that does not read is logged and left out.

#include <memory>
#include <string_view>
#include <vector>

#include "assets/load/SspTemplates.h"
#include "engine/EngineFwd.h"

namespace LeagueGame2 {

// The bundle is named by a path of the bank ("ssp5/league_ssp"); none while it is not loaded.
// The objects go under the parent, which should stay hidden.
std::vector<engine::SceneObject*> BuildSspTemplates(std::string_view bundle_path,
                                                    engine::SceneObject* parent);
// The same templates read on a worker and made once read (SspTemplateRead::Build); null when
// the bank does not hold the bundle.
std::unique_ptr<GameLib::SspTemplateRead> StartSspTemplateRead(std::string_view bundle_path);

}  // namespace LeagueGame2
