/*
 * Reads and writes single bits inside hexadecimal block texts and supplies the text helpers for
 * parsing flag answers. A flag number is split three ways: BlockIndex picks the map entry,
 * DigitIndex the character and BitMask the bit. GetFlag and SetFlag both run IsValidBlock before
 * they index into a block.
 */
#include "data/flags/Flag.h"

#include <charconv>
#include <string>

#include "engine/io/Log.h"
#include "engine/text/Strings.h"

namespace {

// Flag 130 lies in block 1: 130 / 4 is 32, which wraps to 0, so it is digit 31 with mask 4.
std::size_t DigitIndex(int32_t flag_no) {
  return static_cast<std::size_t>(Flag::FLAG_VAL_LEN - 1 - (flag_no / 4) % Flag::FLAG_VAL_LEN);
}

int BitMask(int32_t flag_no) {
  return 1 << (flag_no % 4);
}

}  // namespace

bool Flag::IsValidBlock(std::string_view block) {
  if (block.size() != static_cast<std::size_t>(FLAG_VAL_LEN)) return false;
  for (char c : block) {
    if (engine::HexDigitValue(c) < 0) return false;
  }
  return true;
}

std::optional<int32_t> Flag::ParseIndex(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so comparing ptr with end refuses
  // "12x"; an overflow shows in ec.
  if (text.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

// The pieces are views into the given text and must not outlive it.
std::vector<std::string_view> Flag::SplitPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

bool Flag::GetFlag(const FlagSet& flags, int32_t flag_no) {
  // A negative remainder would make BitMask shift by a negative count.
  if (flag_no < 0) {
    engine::LogError("Flag.GetFlag: negative flag number " + std::to_string(flag_no));
    return false;
  }
  auto it = flags.find(BlockIndex(flag_no));
  if (it == flags.end()) return false;
  if (!IsValidBlock(it->second)) {
    engine::LogError("Flag.GetFlag: block " + std::to_string(it->first) +
                     " is not 32 hexadecimal digits");
    return false;
  }
  return (engine::HexDigitValue(it->second[DigitIndex(flag_no)]) & BitMask(flag_no)) != 0;
}

bool Flag::SetFlag(FlagSet& flags, int32_t flag_no, bool on) {
  if (flag_no < 0) {
    engine::LogError("Flag.SetFlag: negative flag number " + std::to_string(flag_no));
    return false;
  }
  const int32_t block_index = BlockIndex(flag_no);
  auto it = flags.find(block_index);
  // Works on a copy, so a refused block stays untouched. Switching a flag off in an absent block
  // still stores an all-zero block.
  std::string block = it == flags.end() ? EmptyBlock() : it->second;
  if (!IsValidBlock(block)) {
    engine::LogError("Flag.SetFlag: block " + std::to_string(block_index) +
                     " is not 32 hexadecimal digits");
    return false;
  }
  const std::size_t digit = DigitIndex(flag_no);
  const int old_value = engine::HexDigitValue(block[digit]);
  const int value = on ? (old_value | BitMask(flag_no)) : (old_value & ~BitMask(flag_no));
  // An unchanged digit keeps its letter case, so the block still equals the confirmed one.
  if (value != old_value) block[digit] = "0123456789abcdef"[value];
  if (it == flags.end()) {
    flags.emplace(block_index, std::move(block));
  } else {
    flags[block_index] = std::move(block);
  }
  return true;
}
