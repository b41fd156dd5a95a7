#include "board/BoardComponents.h"

#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

namespace LumenBoard {

void RegisterBoardComponents() {
  RegisterUIComponents();
  RegisterDisplayComponents();
  PITCH_LINK_COMPONENT(GraphNodeBehaviour);
  PITCH_LINK_COMPONENT(CharaGraphPathBehaviour);
  PITCH_LINK_COMPONENT(CharaGraph);
  PITCH_LINK_COMPONENT(LumenBoardManager);
  PITCH_LINK_COMPONENT(LMBoardNodeWindow);
  PITCH_LINK_COMPONENT(NodeReleaseEffect);
}

}  // namespace LumenBoard
