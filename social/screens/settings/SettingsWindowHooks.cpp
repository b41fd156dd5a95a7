// The one installed set of the settings window's dialogs.
#include "social/screens/settings/SettingsWindowHooks.h"

SettingsWindowHooks& SettingsWindowHooks::Installed() {
  static SettingsWindowHooks hooks;
  return hooks;
}
