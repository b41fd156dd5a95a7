#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

// One flag set: block index -> block text, in the order the blocks were first stored. Block b
// holds flags 128*b .. 128*b+127 as 32 hexadecimal digits; flag n is bit n % 4 of digit
// 31 - (n / 4) % 32 counted from the left, so the rightmost digit holds flags 0..3.
using FlagSet = tsl::ordered_map<int32_t, std::string>;

class Flag {
 public:
  static constexpr int32_t FLAG_VAL_LEN = 32;
  static constexpr int32_t FLAGS_PER_BLOCK = FLAG_VAL_LEN * 4;

  Flag() = delete;

  // False when the flag's block is absent (or malformed, which is logged).
  static bool GetFlag(const FlagSet& flags, int32_t flag_no);
  // Creates an absent block as 32 "0" digits first. False, with one log line, for a negative
  // flag number or a malformed block (which is then left as it is).
  static bool SetFlag(FlagSet& flags, int32_t flag_no, bool on);

  // 32 hexadecimal digits of either case.
  static bool IsValidBlock(std::string_view block);
  static std::string EmptyBlock() { return std::string(FLAG_VAL_LEN, '0'); }
  static int32_t BlockIndex(int32_t flag_no) { return flag_no / FLAGS_PER_BLOCK; }

  // A non-negative decimal integer that fits in 32 bits, else none (indexes from the server).
  static std::optional<int32_t> ParseIndex(std::string_view text);
  // The non-empty pieces between separators (the server's flag texts skip empty ones).
  static std::vector<std::string_view> SplitPieces(std::string_view text, char separator);
};
