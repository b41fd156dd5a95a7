// Back-key targets made from a close action, registered by owner and name so a screen's own
// close button and the back key take the same path.
#pragma once

// A ready-made back-key target wrapping a close action, so a screen can put its close on the
// back key and close by its own button along the same path (InvokeBackButtonFunc).

#include <functional>
#include <memory>
#include <string>

#include "ui/back/BackButtonCtrl.h"

// A close action with the identity registrations are keyed by: the same owner object and
// the same name are the same action.
struct BackButtonAction {
  const void* owner = nullptr;
  std::string name;
  std::function<void()> run;
};

class BackButtonInterfaceClass : public BackButtonCtrl::BackButtonInterface,
                                 public std::enable_shared_from_this<BackButtonInterfaceClass> {
 public:
  // A new entry, appended to the game manager's back-key targets: making one registers it.
  static std::shared_ptr<BackButtonInterfaceClass> Create(BackButtonAction backButtonAction);
  virtual ~BackButtonInterfaceClass() = default;

  // The press: the entry and everything above it leave the targets, the entry is forgotten,
  // then its action runs.
  void BackButtonFunc() override;
  const BackButtonAction& action() const { return _action; }

  // Null (nothing made) when the action has an entry already; else a new registered entry.
  static std::shared_ptr<BackButtonInterfaceClass> RegisterBackButtonFunc(
      BackButtonAction backButtonAction);
  // The entry's press when the action has one, else just the action.
  static void InvokeBackButtonFunc(const BackButtonAction& backButtonAction);
  // Removes the entry (and everything above it) without running the action.
  static void RemoveInterfaceClass(const std::shared_ptr<BackButtonInterfaceClass>& interfaceClass);
  static void tmp_RemoveInterfaceClass(const BackButtonInterfaceClass& interfaceClass);
  static void ResetInterfaceClass();
  // The entry registered for the action, or null.
  static std::shared_ptr<BackButtonInterfaceClass> GetRegistered(
      const BackButtonAction& backButtonAction);

 protected:
  explicit BackButtonInterfaceClass(BackButtonAction backButtonAction);

 private:
  BackButtonAction _action;
};
