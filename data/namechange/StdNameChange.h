// The name change request, shared by the opening story's name input and the settings window's
// name dialogs, and the constants of a name input box.
#pragma once

// The name goes out exactly as typed, as base64 of its UTF-8 bytes under "team_name" (also for
// the owner name), with "type" 1 for the owner name and 0 for the team name; the server decides
// whether it is accepted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

class HttpLoader;

namespace NameChange {

class StdNameChange {
 public:
  static constexpr int32_t INPUT_BOX_X = 150;
  static constexpr int32_t INPUT_BOX_Y = 278;
  static constexpr int32_t INPUT_BOX_WIDTH = 550;
  static constexpr int32_t INPUT_BOX_HEIGHT = 50;
  static constexpr int32_t INPUT_FONT_SIZE = 36;
  static constexpr int32_t INPUT_STRING_LIMIT = 8;
  static constexpr int32_t INPUT_STRING_LIMIT_OWNER = 8;
  static constexpr const char* REQUEST_KEY = "exe_name_change";
  static constexpr const char* REQUEST_PATH = "web/namechange/exe_name_change.php";
  enum class Type : int32_t { TEAM = 0, OWNER = 1 };

  // Readies the loader and starts the request.
  static void Start(HttpLoader& loader, std::string_view name, Type type);
  // Accepted: "is_update" reads 1 (as an integer or its decimal text).
  static bool IsAccepted(const Dict* response);
  // The server's "error_message" when it sent one that is not null.
  static std::optional<std::string> ErrorMessage(const Dict* response);

  static void setChangeType(int32_t type) { _type = type; }
  static int32_t getChangeType() { return _type; }

 private:
  static inline int32_t _type = 0;
};

}  // namespace NameChange
