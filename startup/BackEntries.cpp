/*
 * Takes a start-up window's back-key entry away again, doing nothing once the game manager is
 * gone.
 */
#include "startup/BackEntries.h"

#include "core/game/GameMgr.h"
#include "ui/back/BackButtonInterfaceClass.h"

void ForgetBackAction(const BackButtonAction& action) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (auto entry = BackButtonInterfaceClass::GetRegistered(action))
    BackButtonInterfaceClass::RemoveInterfaceClass(entry);
}
