// The action-keyed back-key entries: the registry of entries, putting them on and off the
// controller, and running an entry's close when pressed.
#include "ui/back/BackButtonInterfaceClass.h"

#include <map>
#include <utility>

#include "core/game/GameMgr.h"
#include "engine/io/Log.h"

namespace {

using ActionKey = std::pair<const void*, std::string>;

// The callback is left out because std::function objects cannot be compared. The owner serves only
// as an address and is never dereferenced.
ActionKey KeyOf(const BackButtonAction& action) {
  return {action.owner, action.name};
}

// _registeredObjDict: entries made through RegisterBackButtonFunc, by their action.
std::map<ActionKey, std::shared_ptr<BackButtonInterfaceClass>>& Registered() {
  static std::map<ActionKey, std::shared_ptr<BackButtonInterfaceClass>> registered;
  return registered;
}

// Callers skip only the controller step when this is null; the registry and the action are still
// handled.
BackButtonCtrl* Ctrl() {
  BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl();
  if (!ctrl)
    engine::LogError("BackButtonInterfaceClass: the game manager has no back-key controller");
  return ctrl;
}

}  // namespace

BackButtonInterfaceClass::BackButtonInterfaceClass(BackButtonAction backButtonAction)
    : _action(std::move(backButtonAction)) {}

// The entry must be owned by a shared_ptr because BackButtonFunc calls shared_from_this. Plain new
// is used since make_shared cannot reach the protected constructor. An entry made directly here is
// on the back key but not in the registry, so GetRegistered does not find it.
std::shared_ptr<BackButtonInterfaceClass> BackButtonInterfaceClass::Create(
    BackButtonAction backButtonAction) {
  std::shared_ptr<BackButtonInterfaceClass> entry(
      new BackButtonInterfaceClass(std::move(backButtonAction)));
  if (BackButtonCtrl* ctrl = Ctrl()) ctrl->AddTarget(entry);
  return entry;
}

void BackButtonInterfaceClass::BackButtonFunc() {
  // Whoever held the entry may let go of it below: it stays alive until its action has run.
  std::shared_ptr<BackButtonInterfaceClass> self = shared_from_this();
  // Leaving both lists before the action runs lets the action open a window or register the same
  // action again without the new entry being cut. With targets scene, A, B, running A removes A
  // and B and leaves scene.
  if (BackButtonCtrl* ctrl = Ctrl()) ctrl->RemoveTarget(*this);
  tmp_RemoveInterfaceClass(*this);
  if (_action.run) _action.run();
}

std::shared_ptr<BackButtonInterfaceClass> BackButtonInterfaceClass::RegisterBackButtonFunc(
    BackButtonAction backButtonAction) {
  // The key is copied first because the action is moved into the entry below.
  const ActionKey key = KeyOf(backButtonAction);
  if (Registered().contains(key)) return nullptr;
  auto entry = Create(std::move(backButtonAction));
  Registered().emplace(key, entry);
  return entry;
}

void BackButtonInterfaceClass::InvokeBackButtonFunc(const BackButtonAction& backButtonAction) {
  auto it = Registered().find(KeyOf(backButtonAction));
  if (it != Registered().end()) {
    std::shared_ptr<BackButtonInterfaceClass> entry = it->second;
    entry->BackButtonFunc();
  } else if (backButtonAction.run) {
    backButtonAction.run();
  }
}

// Takes the entry off the controller and out of the registry; a null entry is ignored, so a failed
// lookup can be passed straight in.
void BackButtonInterfaceClass::RemoveInterfaceClass(
    const std::shared_ptr<BackButtonInterfaceClass>& interfaceClass) {
  if (!interfaceClass) return;
  if (BackButtonCtrl* ctrl = Ctrl()) ctrl->RemoveTarget(*interfaceClass);
  tmp_RemoveInterfaceClass(*interfaceClass);
}

void BackButtonInterfaceClass::tmp_RemoveInterfaceClass(
    const BackButtonInterfaceClass& interfaceClass) {
  auto it = Registered().find(KeyOf(interfaceClass._action));
  // An entry made by Create alone can share its key with a registered one. Comparing the pointers
  // keeps its removal from erasing the other's registration.
  if (it != Registered().end() && it->second.get() == &interfaceClass) Registered().erase(it);
}

// Empties the registry only. Entries still listed on the controller are co-owned by it and keep
// answering presses.
void BackButtonInterfaceClass::ResetInterfaceClass() {
  Registered().clear();
}

std::shared_ptr<BackButtonInterfaceClass> BackButtonInterfaceClass::GetRegistered(
    const BackButtonAction& backButtonAction) {
  auto it = Registered().find(KeyOf(backButtonAction));
  return it == Registered().end() ? nullptr : it->second;
}
