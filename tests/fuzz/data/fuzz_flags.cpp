// Flag blocks from the server: "res_flag" ("type,index,block" pieces) and "local_flag"
// ("index:block" pieces). Blocks taken from the server count as confirmed, so nothing is sent
// back until a flag changes; a flag toggled in a stored block reads back toggled.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/flags/Flag.h"
#include "data/flags/FlagManager.h"
#include "data/flags/LocalFlags.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr std::int32_t kSetType = 3;  // the scout list's set

// The flags at both ends and inside every stored block (while its numbers fit in 32 bits).
void ToggleEachBlock(FlagSet& flags) {
  std::vector<std::int32_t> blocks;
  for (const auto& [index, block] : flags) blocks.push_back(index);
  for (const std::int32_t index : blocks) {
    if (index > std::numeric_limits<std::int32_t>::max() / Flag::FLAGS_PER_BLOCK) continue;
    for (const std::int32_t bit : {0, 1, 66, Flag::FLAGS_PER_BLOCK - 1}) {
      const std::int32_t flag_no = index * Flag::FLAGS_PER_BLOCK + bit;
      const bool on = !Flag::GetFlag(flags, flag_no);
      fuzz::Check(Flag::SetFlag(flags, flag_no, on), "a flag of a stored block cannot be set");
      fuzz::Check(Flag::GetFlag(flags, flag_no) == on, "a toggled flag does not read back");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);

  FlagManager::Clear();
  FlagManager::SetServerFlags(text);
  fuzz::Check(!FlagManager::GetUpdateData_toRequest(), "blocks just received count as changed");
  const bool on = !FlagManager::GetFlag(kSetType, 5);
  FlagManager::SetFlag(kSetType, 5, on);
  fuzz::Check(FlagManager::GetFlag(kSetType, 5) == on, "a toggled server flag does not read back");
  fuzz::Check(FlagManager::GetUpdateData_toRequest().has_value(), "a changed flag is not sent");

  LocalFlags::Clear();
  if (auto flags = LocalFlags::ParseServerFlags(text)) {
    LocalFlags::SetFlags(*flags);
    fuzz::Check(!LocalFlags::IsDusty(), "local flags just received count as changed");
    (void)LocalFlags::GetFlagStr();
    ToggleEachBlock(*flags);
  }
  (void)Flag::ParseIndex(text);
  return 0;
}
