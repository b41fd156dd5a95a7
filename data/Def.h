#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/DefConstants.h"

namespace GameLib {

// The game's tunable numbers. Each named constant is a text holding its own name, the key
// under which the server may send a value at login; `GetConstData` answers the server's
// value when there is one, else the built-in default. Callers pass the field, never a literal,
// and convert the text themselves.
class Def {
 public:
  static constexpr int32_t LEAGUE_SE_ID_START = 5000;
  static constexpr int32_t FRAME_RATE = 30;

#define PITCH_DEF_NAME(name, value) static constexpr std::string_view name = #name;
  PITCH_DEF_CONSTANTS(PITCH_DEF_NAME)
#undef PITCH_DEF_NAME

  // The server's text first (even when empty), else the default, else none.
  static std::optional<std::string> GetConstData(std::string_view name);

  // The built-in default of a named constant, or none for an unknown name.
  static std::optional<std::string_view> GetDefaultConstData(std::string_view name);
  static std::size_t DefaultConstCount();

  // The game manager, which owns the server's table, installs its lookup here when it is
  // created (it lives in a higher layer). An empty function means "no server table yet".
  using ServerConstLookup = std::function<std::optional<std::string>(std::string_view)>;
  static void SetServerConstLookup(ServerConstLookup lookup);
};

// The friend requests' constants.
class FriendDef {
 public:
  // Where a friend request comes from, sent as the form field "scene".
  enum class APPLICATE_SCENE : int32_t { MATCH_RESULT = 1, TREATMENT = 2, FRIEND = 3 };
};

}  // namespace GameLib
