#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/flags/Flag.h"

// The client's own small flag set that the server keeps for it. Every request carries the
// whole set while it differs from the state last received ("local_flag").
class LocalFlags {
 public:
  // The member's value is the flag number.
  enum class FlagType : int32_t { OWNERROOM_INFO_SCENARIO_RELEASE = 0 };

  LocalFlags() = delete;

  // Replaces the current and the last received state by copies of `flags`.
  static void SetFlags(const FlagSet& flags);
  static bool GetFlag(FlagType type);
  static void SetFlag(FlagType type, bool on);

  // The current set differs from the last received one.
  static bool IsDusty();
  // "|index,block|" per block in stored order; "" for an empty set ("req_local_flags").
  static std::string GetFlagStr();

  // The response member "local_flag": pieces "index:block" between "|"; an empty text is the
  // empty set. None (logged) when a piece is malformed, so a bad answer changes nothing.
  static std::optional<FlagSet> ParseServerFlags(std::string_view local_flag);

  // Forgets both states, as at process start.
  static void Clear();
};
