/*
 * Moves the navigator under a given parent and applies a placement to her there.
 */
#include "chara/detail/hub/HubNavi.h"

#include "engine/scene/SceneObject.h"

namespace Chara {

namespace {
constexpr const char* kNaviParent = "naviCharaParent";
}

bool PlaceNaviChara(NaviChara* navi, engine::SceneObject* parent,
                    const NaviChara::TransformSetup& setup) {
  if (!navi || !parent) return false;
  navi->gameObject()->SetParent(parent, false);
  setup.Execution(*navi);
  return true;
}

NaviChara::TransformSetup TabNaviPlacement(const engine::SceneObject& tab) {
  NaviChara::TransformSetup setup;
  setup._layer = tab.layer();
  return setup;
}

// A tab without "naviCharaParent" yields no parent, so she stays where she was and the result is
// false.
bool PlaceNaviOnTab(NaviChara* navi, engine::SceneObject* tab) {
  if (!tab) return false;
  return PlaceNaviChara(navi, tab->FindDeep(kNaviParent), TabNaviPlacement(*tab));
}

}  // namespace Chara
