// The panels that change what account or server the device uses, or play a scenario.
#pragma once

#include <cstdint>
#include <string>

#include "debug/panel/DebugInputBase.h"
#include "engine/time/Routine.h"

// The developer connection number: a whole number typed becomes the number (below 1 the
// default) and is saved; whatever was typed, the device then forgets its account and starts
// the cache deletion. The folder part of the server addresses shows beside the field.
class DebugServerConnectChange : public DebugInputPanel {
 public:
  DebugServerConnectChange() : DebugInputPanel(250, 30) {}
  void Start() override;
  std::string _connect_server;

 protected:
  void Go() override;
  void DrawExtra() override;
};

// Adopts the account record of a typed user id ("web/test/debug_get_user_data.php").
class DebugUserOverRide : public DebugInputPanel {
 public:
  DebugUserOverRide() : DebugInputPanel(250, 20) { _defaultInputText = "1"; }
  engine::Routine ExeUserOverRide(int32_t user_id);

 protected:
  void Go() override;
};

// Adopts the account record of a typed user id ("web/test/get_user_core_data.php"); nothing
// on a device without an account.
class DebugInputFixedUserId : public DebugInputPanel {
 public:
  DebugInputFixedUserId() : DebugInputPanel(250, 10) {}

 protected:
  void Go() override;
  std::string InitialText() const override { return {}; }
  engine::Routine Fetch(std::string target_id);
};

// Plays the typed scenario and comes back to the debug scene on its second page, the id kept
// in the field for the process.
class DebugScenarioButton : public DebugInputPanel {
 public:
  static inline std::string _play_adv_id;
  DebugScenarioButton() : DebugInputPanel(400, 10) {}

 protected:
  void Go() override;
  std::string InitialText() const override { return _play_adv_id; }
};

// Adopts the record under "user_data" of a finished queue's request "key", when it succeeded.
void AdoptUserData(const class HttpLoader& loader, const char* key);
