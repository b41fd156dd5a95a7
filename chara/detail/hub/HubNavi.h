#pragma once

// The hub's navigator heroine stands beside every tab. A tab borrows her by moving her under
// its own "naviCharaParent" with its placement; the status page takes her back to the hub's.

#include "engine/EngineFwd.h"
#include "navi/navi/NaviChara.h"

namespace Chara {

// Under `parent` with `setup`'s local values (her world position is not kept). False, with
// nothing moved, when either object is missing.
bool PlaceNaviChara(NaviChara* navi, engine::SceneObject* parent,
                    const NaviChara::TransformSetup& setup);

// A tab's placement: the default one on the tab's own layer.
NaviChara::TransformSetup TabNaviPlacement(const engine::SceneObject& tab);

// Under the "naviCharaParent" found anywhere below the tab's object, with the tab's placement.
// False when the tab has no such object.
bool PlaceNaviOnTab(NaviChara* navi, engine::SceneObject* tab);

}  // namespace Chara
