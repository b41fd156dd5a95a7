#pragma once

// The stand-in server's player cards: the account's cards as the canned login answer holds them
// ("chara_data", each card's own record text under "_"), kept in memory and changed by the
// character screens' skill equip ("web/chara/exe_chara_skill_equip.php") and costume wear
// ("web/chara/exe_chara_appearance.php"). Each answer carries the changed card in the system
// keys ("req_update_chara", "user_chara"), so the client shows what it did. A refused change
// answers "res_code" 2 with an "err_message" and keeps the cards as they were.

#include <memory>
#include <mutex>
#include <string>

#include "foundation/record/Value.h"

namespace httplib {
class Server;
}

namespace devserver {

class CharaStore {
 public:
  static constexpr const char* SKILL_EQUIP_PATH = "/web/chara/exe_chara_skill_equip.php";
  static constexpr const char* APPEARANCE_PATH = "/web/chara/exe_chara_appearance.php";
  // The served item master below the data folder: a skill item's "effect" is its skill id.
  static constexpr const char* ITEM_MASTER = "files/android/db/item_data_m.dat";
  static constexpr int32_t SKILL_ITEM_CATEGORY = 14;

  // `cards`: a login answer's "chara_data"; `items`: item id text to the item master row.
  CharaStore(Dict cards, Dict items) : _cards(std::move(cards)), _items(std::move(items)) {}

  // "chara_id" (the heroine), "skill_man_id" (her learned-skill record), "item_id" (a skill item):
  // the record learns the item's skill.
  Dict EquipSkill(const Dict& fields);
  // "man_id" (the card), "appearance" (an owned, unlocked costume's four-digit key): the card
  // wears it.
  Dict WearCostume(const Dict& fields);

 private:
  mutable std::mutex _mutex;
  Dict _cards;
  Dict _items;
};

// Seeds a store from the canned login and the item master of `data_dir` and routes both paths
// to it (a request whose "req_data" does not open gets 400); none (and `error`) when either
// does not read. Install before InstallRoutes.
std::shared_ptr<CharaStore> InstallCharaRoutes(httplib::Server& server, const std::string& data_dir,
                                               const std::string& request_password,
                                               const std::string& response_password,
                                               std::string* error);

}  // namespace devserver
