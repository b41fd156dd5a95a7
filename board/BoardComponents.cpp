/*
 * Gathers the component types that the board scenes' templates use behind one entry point,
 * RegisterBoardComponents. It first runs the link functions of the board list and the board change
 * parts, then the UI, display and heroine navigation registrations, and last names the board's own
 * types. A component added to a board template needs its line here or in one of those functions.
 */
#include "board/BoardComponents.h"

#include "navi/CharaNaviComponents.h"
#include "display/DisplayComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/UIComponents.h"

namespace LumenBoardList {
// Declared by hand because the definition stands further down in another namespace; the two
// signatures must stay the same.
void LinkListComponents();
}

namespace LumenBoard::LMBoardChange {
void LinkChangeComponents();
}

namespace LumenBoard {

void RegisterBoardComponents() {
  LumenBoardList::LinkListComponents();
  LMBoardChange::LinkChangeComponents();
  RegisterUIComponents();
  RegisterDisplayComponents();
  // The scene holds the heroine's promotion pop-up.
  RegisterCharaNaviComponents();
  PITCH_LINK_COMPONENT(GraphNodeBehaviour);
  PITCH_LINK_COMPONENT(CharaGraphPathBehaviour);
  PITCH_LINK_COMPONENT(CharaGraph);
  PITCH_LINK_COMPONENT(LumenBoardManager);
  PITCH_LINK_COMPONENT(LMBoardNodeWindow);
  PITCH_LINK_COMPONENT(NodeReleaseEffect);
  PITCH_LINK_COMPONENT(LMBoardItemInfo);
  PITCH_LINK_COMPONENT(LMBoardPlayerInfo);
  PITCH_LINK_COMPONENT(LMBoardPlayerInfoEvent);
  PITCH_LINK_COMPONENT(ConfrimLUXPtSubFavor);
  PITCH_LINK_COMPONENT(ConfrimLUXPtSubItemList);
  PITCH_LINK_COMPONENT(ConfrimLUXPtSubItemConv);
  PITCH_LINK_COMPONENT(LMBoardFavorItemBehaviour);
  PITCH_LINK_COMPONENT(ConfirmLUXPt);
  PITCH_LINK_COMPONENT(ConfirmSpecialItemUse);
  PITCH_LINK_COMPONENT(ConfirmSpecialItemCnv);
  PITCH_LINK_COMPONENT(EffectShowStripeText);
  PITCH_LINK_COMPONENT(EffectSNova);
}

}  // namespace LumenBoard

namespace LumenBoardList {

// Sits inside LumenBoardList so that the list types can be named without a qualifier.
void LinkListComponents() {
  PITCH_LINK_COMPONENT(LumenBoardListManager);
  PITCH_LINK_COMPONENT(LumenBoardListUnit);
}

}  // namespace LumenBoardList

namespace LumenBoard::LMBoardChange {

void LinkChangeComponents() {
  PITCH_LINK_COMPONENT(LMBoardChangeBtn);
  PITCH_LINK_COMPONENT(LMBoardChange);
}

}  // namespace LumenBoard::LMBoardChange
