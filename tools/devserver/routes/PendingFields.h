#pragma once

// What any request may carry besides its own fields, kept for the one account as a server keeps
// it: the opening step ("req_openingStep"), the scene tutorials seen ("req_update_tutorial", the
// JSON text {"scene_data": {scene id: number}}), the client's local flags ("req_local_flags",
// "|block,digits|...") and the changed blocks of the server-synced flag sets ("req_flag",
// "|type,block,digits|..."). A stand-in answer confirms what its request carried: the flag blocks
// in "res_flag" and the kept local flags in "local_flag", so the client stops sending them; the
// logins carry all of it ("tutorial_data", "local_flag", "res_flag"), so a restarted client
// neither replays a tutorial it has seen nor loses a flag. A piece that does not read is left out.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"

namespace devserver {

class PendingFields {
 public:
  // Told of every opening step a request reports.
  using OpeningStep = std::function<void(int32_t step)>;

  void SetOpeningStep(OpeningStep keep);
  // Keeps what `fields` carry.
  void Keep(const Dict& fields);
  // Keeps what `fields` carry and confirms it in `answer`.
  void Keep(const Dict& fields, Dict& answer);
  // The kept tutorials (over the canned ones), local flags and flag blocks put into a login.
  void PatchLogin(Dict& login) const;

 private:
  void KeepLocked(const Dict& fields);
  std::string LocalFlagsLocked() const;

  mutable std::mutex _mutex;
  OpeningStep _opening_step;
  // Scene id to the tutorial number seen, in the order first reported.
  std::vector<std::pair<int32_t, int32_t>> _tutorials;
  // Block index to its 32 hexadecimal digits.
  std::vector<std::pair<int32_t, std::string>> _local_flags;
  // Set type, block index and digits.
  std::vector<std::tuple<int32_t, int32_t, std::string>> _flags;
};

}  // namespace devserver
