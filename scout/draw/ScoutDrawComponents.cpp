#include "scout/draw/ScoutDrawComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "scout/menu/ScoutMenuComponents.h"

namespace ScoutResult {

static void LinkResultComponents() {
  PITCH_LINK_COMPONENT(RarityIcon);
  PITCH_LINK_COMPONENT(IconRoleText);
  PITCH_LINK_COMPONENT(ScoutResultIcon);
  PITCH_LINK_COMPONENT(OmakeCharaEffect);
  PITCH_LINK_COMPONENT(OmakePrefab);
  PITCH_LINK_COMPONENT(OmakeWindow);
}

}  // namespace ScoutResult

namespace Gacha {

static void LinkAokawaComponents() {
  PITCH_LINK_COMPONENT(ScoutAokawaOmakeUnit);
}

}  // namespace Gacha

void RegisterScoutDrawComponents() {
  RegisterScoutMenuComponents();
  ScoutResult::LinkResultComponents();
  PITCH_LINK_COMPONENT(ScoutPositionIcon);
  Gacha::LinkAokawaComponents();
}
