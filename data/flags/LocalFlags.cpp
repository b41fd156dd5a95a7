/*
 * Holds one flag set in two copies, current and last received, and tells whether they differ.
 * SetFlags makes both equal, SetFlag changes only the current one and IsDusty compares them.
 * ParseServerFlags stores nothing itself; its result has to be passed to SetFlags to take effect.
 */
#include "data/flags/LocalFlags.h"

#include "engine/io/Log.h"

namespace {

// Static state of the class: the current flags and the state last received from the server.
FlagSet& FlagDic() {
  static FlagSet flags;
  return flags;
}
FlagSet& PrevDic() {
  static FlagSet flags;
  return flags;
}

}  // namespace

void LocalFlags::SetFlags(const FlagSet& flags) {
  FlagDic() = flags;
  PrevDic() = flags;
}

bool LocalFlags::GetFlag(FlagType type) {
  return Flag::GetFlag(FlagDic(), static_cast<int32_t>(type));
}

void LocalFlags::SetFlag(FlagType type, bool on) {
  Flag::SetFlag(FlagDic(), static_cast<int32_t>(type), on);
}

bool LocalFlags::IsDusty() {
  const FlagSet& prev = PrevDic();
  // With equal sizes, finding each current block in prev proves the sets equal; without this test
  // a block present only in prev would go unnoticed.
  if (FlagDic().size() != prev.size()) return true;
  for (const auto& [index, block] : FlagDic()) {
    auto it = prev.find(index);
    if (it == prev.end() || it->second != block) return true;
  }
  return false;
}

std::string LocalFlags::GetFlagStr() {
  std::string out;
  for (const auto& [index, block] : FlagDic())
    out += "|" + std::to_string(index) + "," + block + "|";
  return out;
}

std::optional<FlagSet> LocalFlags::ParseServerFlags(std::string_view local_flag) {
  FlagSet flags;
  for (std::string_view piece : Flag::SplitPieces(local_flag, '|')) {
    const std::size_t colon = piece.find(':');
    std::optional<int32_t> index =
        colon == std::string_view::npos ? std::nullopt : Flag::ParseIndex(piece.substr(0, colon));
    // Testing index first also covers a missing colon.
    if (!index || !Flag::IsValidBlock(piece.substr(colon + 1))) {
      engine::LogError("LocalFlags: malformed \"local_flag\" piece; the answer is ignored");
      return std::nullopt;
    }
    // For a repeated index the last block wins.
    flags[*index] = std::string(piece.substr(colon + 1));
  }
  return flags;
}

void LocalFlags::Clear() {
  FlagDic().clear();
  PrevDic().clear();
}
