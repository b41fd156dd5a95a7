#pragma once

// The stand-in server's expeditions: the account's expedition record (level, end time, the
// members by slot, the end flag; per-user data set 2, "expedition_data" of the logins and of
// "web/expedition/get_expedition.php"). A start ("web/expedition/exe_start_expedition.php":
// "deck_man_id" the slot numbers, "chara_man_id" the cards, -1 for an empty slot) sends the
// members away for the level's "need_time" of "expedition_data_m"; a stop
// ("web/expedition/exe_stop_expedition.php") calls them back with nothing gained; a member
// change ("web/expedition/exe_change_member.php") keeps the members chosen. Once the end time has
// passed, the next expedition answer says so once (the end flag) and pays the level's
// "reward_item" to the account and its "reward_exp" to each member, with the account's system
// keys and the changed cards. A start while one runs, with no member, more members than the
// level opens or a card the account lacks or sends twice gets "res_code" 2 and changes nothing.

#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Expedition {
 public:
  static constexpr const char* DATA_PATH = "/web/expedition/get_expedition.php";
  static constexpr const char* START_PATH = "/web/expedition/exe_start_expedition.php";
  static constexpr const char* STOP_PATH = "/web/expedition/exe_stop_expedition.php";
  static constexpr const char* MEMBER_PATH = "/web/expedition/exe_change_member.php";
  static constexpr const char* DATA_ANSWER = "answers/web/expedition/get_expedition.php.answer";
  static constexpr int32_t DATA_SET = 2;
  static constexpr size_t MEMBER_SLOTS = 12;
  static constexpr int32_t REFUSED_CODE = 2;

  // `canned`: the canned expedition answer, whose record seeds the account's (a record that
  // has ended there ends on the stand-in's clock); `levels`: "expedition_data_m".
  Expedition(const Dict& canned, const Dict& levels, std::shared_ptr<AccountStore> account,
             std::shared_ptr<CharaStore> cards, Clock clock);

  Dict Data();
  Dict Start(const Dict& fields);
  Dict Stop();
  Dict ChangeMembers(const Dict& fields);
  // The record as the client reads it (per-user data set 2).
  std::string RecordText() const;

 private:
  const Dict* LevelRow() const;
  std::optional<std::vector<int32_t>> ReadMembers(const Dict& fields, std::string* why) const;
  std::string RecordLocked() const;
  Dict Answer() const;

  const Dict _levels;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  const Clock _clock;
  mutable std::mutex _mutex;
  int32_t _level = 1;
  std::vector<int32_t> _members;
  // The end of the running expedition (Unix seconds), none while none runs.
  std::optional<int64_t> _end;
};

std::shared_ptr<Expedition> InstallExpeditionRoutes(const RouteKit& kit);

}  // namespace devserver
