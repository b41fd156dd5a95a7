// The boot data of both login answers: login bonus, cards, decks, constants, league state,
// tutorials, scenario progress, houses, special voice users and three application settings.
// Applied whole or not at all: on a malformed value the stores go back to what they held.

#include <algorithm>
#include <cctype>

#include "core/game/GameMgr.h"
#include "data/master/MasterRowRead.h"
#include "data/user/UserData.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace {

namespace rr = MasterRowRead;

// A map value or absent; null counts as absent.
const Dict* MapOrAbsent(const Dict& src, std::string_view key, ReadStatus& status) {
  // A null result covers both an absent and a malformed value; only the status tells them apart,
  // so callers must test it before using the pointers.
  const Value* v = src.Find(key);
  if (!v || v->IsNull()) return nullptr;
  if (const Dict* map = v->TryGetDict()) return map;
  status.Fail("\"" + std::string(key) + "\": not a dictionary");
  return nullptr;
}

// Accepts the two words in any letter case: "True" gives true, while "1" or an empty text gives no
// value.
std::optional<bool> TruthValue(std::string text) {
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// Absent or null gives no value and leaves the status alone, which lets the caller keep its
// current setting.
std::optional<int32_t> OptInt(const Dict& src, std::string_view key, ReadStatus& status) {
  const Value* v = src.Find(key);
  if (!v || v->IsNull()) return std::nullopt;
  return rr::ParsedInt(src, key, std::nullopt, status);
}

}  // namespace

// Works in three stages: read every value that can be checked up front, fill the stores with a way
// back, then set what is not rolled back. ApplyLoginResponse returns this status as its own
// result.
ReadStatus GameMgr::responseBootData(const Dict& boot) {
  ReadStatus status;
  const Value* bonus = boot.Find("is_login_bonus");
  const std::optional<bool> is_login_bonus =
      bonus ? TruthValue(bonus->ToText()) : std::optional<bool>();
  if (!is_login_bonus) {
    status.Fail("\"is_login_bonus\": missing or not a truth value");
    return status;
  }
  const Value* next_bonus = boot.Find("next_login_bonus_time");
  const std::optional<DateTime> next_bonus_time =
      next_bonus ? TimeManager::TryString2DateTime(next_bonus->ToText()) : std::nullopt;
  if (!next_bonus_time) {
    status.Fail("\"next_login_bonus_time\": missing or not a date");
    return status;
  }
  const std::optional<int32_t> league_state = OptInt(boot, "league_state", status);
  const std::optional<int32_t> invite = OptInt(boot, "chk_invite", status);
  const std::optional<int32_t> tapjoy = OptInt(boot, "chk_tapjoy_view", status);
  const Dict* cards = MapOrAbsent(boot, "chara_data", status);
  const Dict* decks = MapOrAbsent(boot, "deck_data", status);
  const Dict* consts = MapOrAbsent(boot, "const_data", status);
  const Dict* tutorials = MapOrAbsent(boot, "tutorial_data", status);
  const Dict* scenarios = MapOrAbsent(boot, "scenario_user", status);
  const Dict* houses = MapOrAbsent(boot, "add_house_data", status);
  const Dict* special = MapOrAbsent(boot, "special_user_data", status);
  // Nothing has been changed up to here, so this return needs no restoring.
  if (!status) return status;

  // What the steps below change, to put back when one of them fails.
  const CharaDataMap old_cards = _chara_data_ary;
  // Copies rather than references, because the setters below write to the very stores being saved.
  const Deck2::DeckTable old_decks = _deck_data_ary;
  const auto old_consts = _const_data;
  const auto old_tutorials = _tutorialSceneList;
  const auto old_scenarios = _sceanrio_user_info_data_ary;
  const auto old_houses = _add_house_data_ary;
  // Keeps the first failure and returns whether all is still well, so the && chains below stop at
  // the first step that fails.
  auto run = [&status](ReadStatus step) {
    if (status && !step) status = std::move(step);
    return status.ok();
  };
  // Missing decks are filled in only after both the cards and the decks were accepted.
  if (run(SetCharaData(cards)) && run(SetDeckData(decks))) {
    if (!Deck2::FillMissingDecks(_deck_data_ary)) status.Fail("\"deck_data\": no deck 1");
  }
  if (status) {
    // Gives no status to check, so it stands outside run; its store is still saved above, because
    // a later step may fail.
    SetConstData(consts);
    if (run(SetTutorialSceneData(tutorials)) && run(SetScenarioUserInfoData(scenarios))) {
      run(SetAddHouseData(houses));
    }
  }
  // All six stores are put back whichever step failed; for those not yet touched this changes
  // nothing.
  if (!status) {
    _chara_data_ary = old_cards;
    _deck_data_ary = old_decks;
    _const_data = old_consts;
    _tutorialSceneList = old_tutorials;
    _sceanrio_user_info_data_ary = old_scenarios;
    _add_house_data_ary = old_houses;
    return status;
  }
  // Placed after the last point of failure, since none of the settings from here on are restored.
  // Both optionals were checked at the top.
  UserData::SetLoginBonusFlag(*is_login_bonus);
  UserData::SetNextLoginBonusDate(*next_bonus_time);
  if (league_state) _league_state = *league_state;
  SetSpecialUserData(special);
  // Only 1 turns the flag on: 0 or 2 turns it off, and an absent value leaves the setting as it
  // was. The next line follows the same rule.
  if (invite) ApplicationSettingData::setFriendInviteViewFlg(*invite == 1);
  if (tapjoy) ApplicationSettingData::SetTapjoyViewFlg(*tapjoy == 1);
  if (const Value* msg = boot.Find("mng_msg"); msg && !msg->IsNull()) {
    ApplicationSettingData::SetMngMsg(msg->ToText());
  }
  return status;
}

}  // namespace GameLib
