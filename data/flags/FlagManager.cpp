/*
 * Keeps a current and a last confirmed copy of the flag sets and derives the outgoing changes by
 * comparing them. SetFlag edits the current copy, touching the confirmed one only when it creates
 * a set. GetUpdateData_toRequest marks nothing as sent, so a difference is listed again on each
 * call while it lasts. SetServerFlags stores into both copies, which ends it.
 */
#include "data/flags/FlagManager.h"

#include <vector>

#include "engine/io/Log.h"

namespace {

using FlagSets = tsl::ordered_map<int32_t, FlagSet>;

// Static state of the class: current sets and the copies last confirmed by the server.
FlagSets& FlagData() {
  static FlagSets sets;
  return sets;
}
FlagSets& FlagDataPrev() {
  static FlagSets sets;
  return sets;
}

void StoreBlock(FlagSets& sets, int32_t set_type, int32_t block_index, std::string_view block) {
  FlagSet& set = sets[set_type];
  auto it = set.find(block_index);
  if (it == set.end()) {
    set.emplace(block_index, std::string(block));
  } else {
    // Overwriting through value() keeps the block's place in the stored order, and so the order of
    // the outgoing pieces.
    it.value() = std::string(block);
  }
}

}  // namespace

bool FlagManager::SetFlagData(int32_t set_type, int32_t block_index, bool init,
                              std::string_view block) {
  if (block_index < 0 || !Flag::IsValidBlock(block)) {
    engine::LogError("FlagManager.SetFlagData: bad block " + std::to_string(block_index) +
                     " of set " + std::to_string(set_type) + " dropped");
    return false;
  }
  StoreBlock(FlagData(), set_type, block_index, block);
  if (init) StoreBlock(FlagDataPrev(), set_type, block_index, block);
  return true;
}

bool FlagManager::GetFlag(int32_t set_type, int32_t flag_no) {
  // Using find instead of [] keeps a mere read from creating a set.
  auto it = FlagData().find(set_type);
  return it != FlagData().end() && Flag::GetFlag(it->second, flag_no);
}

void FlagManager::SetFlag(int32_t set_type, int32_t flag_no, bool on) {
  // Tested before the set is created: -1 / 128 truncates to 0, so a negative number would
  // otherwise leave a new all-off set behind.
  if (flag_no < 0) {
    engine::LogError("FlagManager.SetFlag: negative flag number " + std::to_string(flag_no));
    return;
  }
  // Setting flag 5 of a new set 3 confirms block 0 as zeros, then makes the current copy end in
  // "20". A block that SetFlag adds to an existing set has no confirmed copy, so it is sent even
  // when all its flags are off.
  if (!FlagData().contains(set_type)) {
    SetFlagData(set_type, Flag::BlockIndex(flag_no), true, Flag::EmptyBlock());
  }
  Flag::SetFlag(FlagData()[set_type], flag_no, on);
}

std::optional<std::string> FlagManager::GetUpdateData_toRequest() {
  std::string out;
  const FlagSets& prev = FlagDataPrev();
  for (const auto& [set_type, set] : FlagData()) {
    auto prev_set = prev.find(set_type);
    for (const auto& [block_index, block] : set) {
      if (prev_set != prev.end()) {
        auto prev_block = prev_set->second.find(block_index);
        // Blocks compare as text, so a difference in letter case alone counts as a change.
        if (prev_block != prev_set->second.end() && prev_block->second == block) continue;
      }
      out += "|" + std::to_string(set_type) + "," + std::to_string(block_index) + "," + block + "|";
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

void FlagManager::SetServerFlags(std::string_view res_flag) {
  for (std::string_view piece : Flag::SplitPieces(res_flag, '|')) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Only the first two commas split; the rest is the block, which SetFlagData refuses if it
    // holds another comma.
    for (int i = 0; i < 2; ++i) {
      std::size_t comma = piece.find(',', start);
      if (comma == std::string_view::npos) break;
      fields.push_back(piece.substr(start, comma - start));
      start = comma + 1;
    }
    std::optional<int32_t> set_type =
        fields.size() == 2 ? Flag::ParseIndex(fields[0]) : std::nullopt;
    std::optional<int32_t> block_index =
        fields.size() == 2 ? Flag::ParseIndex(fields[1]) : std::nullopt;
    if (!set_type || !block_index) {
      engine::LogError("FlagManager: malformed \"res_flag\" piece skipped");
      continue;
    }
    SetFlagData(*set_type, *block_index, true, piece.substr(start));
  }
}

void FlagManager::Clear() {
  FlagData().clear();
  FlagDataPrev().clear();
}
