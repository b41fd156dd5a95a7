// The three developer switches and their local file "debug_setting.txt".
#pragma once

// Held by the debug scene, which loads the file when it opens and saves it on request; the
// settings page edits the switches. Loading applies nothing to the game (ApplyGame is empty):
// the page applies a switch when its toggle changes. The file is plain UTF-8 JSON in the
// install folder: {"enable_league_demo_tool_start":0,"enable_league_debug_menu":1,
// "enable_debug_disp":1}, 1 for on.

#include <string>

#include "foundation/record/Value.h"

class DebugSettingData {
 public:
  static constexpr const char* SETTING_FILE_NAME = "debug_setting.txt";
  // The file in the install folder.
  static std::string FilePath();

  // Reads the file when it exists and applies it. Never fails: an unreadable file or text
  // that is not JSON is logged and every switch keeps its value.
  void Load(const std::string& path);
  // Creates or replaces the file; false with the reason in `error` when it cannot be written.
  bool Save(const std::string& path, std::string* error = nullptr) const;
  // Each of the three keys, when present and its text is a 32-bit integer: on for any value
  // but 0. Any other value (a JSON true, say) leaves its switch as it is.
  void SetData_fromMetaObj(const Dict& data);
  // The three keys in file order, each 1 or 0.
  Dict Create_toMetaObj() const;
  void ApplyGame() const {}

  bool _enable_league_demo_tool_start = false;
  bool _enable_league_debug_menu = true;
  bool _enable_debug_disp = true;
};
