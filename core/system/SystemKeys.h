#pragma once

// The larger blocks of the system step: the club facilities beside "user_info", the item and
// currency counts, and the launch-link code results. Each block is read whole first and
// applied only when it read.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class UserInfo;

namespace GameLib {

class GameMgr;

namespace SystemKeys {

struct ClubFacility {
  int32_t lv = 0;
  std::optional<std::string> start_time;  // none when the server sent null
  std::string rest_time;
};

struct ClubBlock {
  ClubFacility company, stadium, clubhouse;
  int32_t rental_reward_read_flg = 0;
  std::optional<std::string> rental_reward_data;
};

ClubBlock ReadClubBlock(const Dict& res, ReadStatus& status);
// Levels never go down; a start time is taken when none is stored or the level did not rise
// past the received one; rest times always.
void ApplyClubBlock(const ClubBlock& club, UserInfo& info);

// "res_update_item" / "res_update_chara_item" in the item format "res_res_ver_key" names,
// with the currency "virtual_currancy_data".
ReadStatus ApplyItems(GameMgr& mgr, const Dict& res);

// The value of "req_us_response": code result records (those without "code_id" skipped).
ReadStatus ApplyCodeResults(GameMgr& mgr, const Value& codes);

}  // namespace SystemKeys
}  // namespace GameLib
