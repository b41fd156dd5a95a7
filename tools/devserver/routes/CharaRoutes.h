#pragma once

// The stand-in server's player cards: the account's cards as the canned login answer holds them
// ("chara_data", each card's own record text under "_"), kept in memory and changed by the
// character screens' skill equip ("web/chara/exe_chara_skill_equip.php"), costume wear
// ("web/chara/exe_chara_appearance.php") and presents ("web/chara/exe_chara_item.php": rank,
// experience and trust items). Each answer carries the changed card in the system keys
// ("req_update_chara", "user_chara"), a present also the items left, so the client shows what
// it did. A refused change answers "res_code" 2 with an "err_message" and keeps the cards as
// they were.

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class CharaStore {
 public:
  static constexpr const char* SKILL_EQUIP_PATH = "/web/chara/exe_chara_skill_equip.php";
  static constexpr const char* APPEARANCE_PATH = "/web/chara/exe_chara_appearance.php";
  static constexpr const char* PRESENT_PATH = "/web/chara/exe_chara_item.php";
  // The hub's rental, the list's pending favourite marks and rooms, a costume's trust and its
  // ability.
  static constexpr const char* RENTAL_PATH = "/web/chara/exe_chara_rental.php";
  static constexpr const char* CARD_DATA_PATH = "/web/chara/exe_chara_data.php";
  static constexpr const char* FAVOR_PATH = "/web/chara/exe_chara_favor.php";
  static constexpr const char* ABILITY_PATH = "/web/chara/exe_equip_ability.php";
  static constexpr const char* APPEARANCE_MASTER = "chara_appearance_data_m";
  static constexpr const char* ABILITY_MASTER = "ability_data_m";
  static constexpr const char* ACTIVE_SKILL_MASTER = "skill_active_data_m";
  // The favourite marks, the rooms a card may live in (-1 none), and the trust the base outfit
  // keeps when an ability is equipped.
  static constexpr int32_t MAX_FAVORITE = 3;
  static constexpr int32_t HOUSE_COUNT = 5;
  static constexpr int64_t ABILITY_FAVOR_RESERVE = 500;
  // The served masters below the data folder: a skill item's "effect" is its skill id; the
  // rarity rows give the rank experience each rarity starts at and its parameter cap, the level
  // rows the experience each level starts at and what it adds.
  static constexpr const char* ITEM_MASTER = "item_data_m";
  static constexpr const char* RARITY_MASTER = "chara_grow_rarity_data_m";
  static constexpr const char* LEVEL_MASTER = "chara_grow_data_m";
  static constexpr int32_t SKILL_ITEM_CATEGORY = 14;
  static constexpr int32_t FAVOR_ITEM_CATEGORY = 8;
  static constexpr int32_t RANK_ITEM_CATEGORY = 9;
  static constexpr int32_t EXP_ITEM_CATEGORY = 13;
  // Rank experience lifts a card to this rarity at most; the trust a costume holds at most.
  static constexpr int32_t TOP_RANK_RARITY = 7;
  // The top rarity, which only rarity steps above TOP_RANK_RARITY reach.
  static constexpr int32_t TOP_RARITY = 14;
  static constexpr int64_t MAX_FAVOR = 99999999;

  struct RarityStep {
    int64_t exp = 0;
    int32_t max_param = 0;
  };
  struct LevelStep {
    int64_t exp = 0;
    int32_t add_stamina = 0;
  };
  struct Growth {
    std::map<int32_t, RarityStep> rarities;
    std::map<int32_t, LevelStep> levels;
  };
  // A condition below this before a match injures the player; the condition comes back a point
  // a minute up to the top the clock restores, an injury lasts two hours (the client's defaults
  // of "CHARA_CONDITION_BORDER_RED", "REC_CHARA_CONDITION_INTERVAL",
  // "MAX_CHARA_CONDITION_TIME").
  static constexpr int32_t INJURY_BORDER = 35;
  static constexpr int64_t CONDITION_INTERVAL_SECONDS = 60;
  static constexpr int32_t CONDITION_CLOCK_TOP = 65;
  static constexpr int64_t INJURY_SECONDS = 7200;

  // A kept card as a match or a draw reads it, its condition and injury as they stand now.
  struct CardFacts {
    int32_t man_id = 0;
    int32_t chara_id = 0;
    int32_t pose = 0;
    int32_t costume = 0;
    int32_t rarity = 0;
    int32_t level = 1;
    int32_t max_level = 1;
    int64_t exp = 0;
    int32_t condition = 0;
    bool is_injured = false;
    // The end of the injury (Unix seconds) while injured.
    int64_t injury_end = 0;
  };
  // A kept card that played a match: the experience it earned and the goals it scored.
  struct Played {
    int32_t man_id = 0;
    int64_t exp_gain = 0;
    int32_t goals = 0;
  };
  // What a match did to a card.
  struct PlayedResult {
    int32_t man_id = 0;
    int64_t before_exp = 0;
    int64_t after_exp = 0;
    int32_t levels_gained = 0;
    bool is_injured = false;
  };
  // What a training did to a card: its four main parameters (base and training bonus) before,
  // the gains it took within their caps, and its games before.
  struct Trained {
    std::array<int64_t, 4> before{};
    std::array<int64_t, 4> gains{};
    int64_t games_before = 0;
    // The changed card ("user_chara" entries).
    Dict changed;
  };
  // A heroine given by a draw, a present or a challenge.
  struct Gain {
    int32_t man_id = 0;
    bool is_new = false;
    int32_t rarity_before = 0;
    int32_t rarity_after = 0;
    Dict entry;
  };
  // Takes `count` of an item: the system keys of the items left, or none when too few are held.
  using ItemSpender = std::function<std::optional<Dict>(std::string_view item_id, int64_t count)>;

  // The masters the hub's changes read: the costumes (their trust stages), the abilities and
  // the active skills a costume lends.
  struct Outfits {
    Dict appearances;
    Dict abilities;
    Dict active_skills;
  };
  // Changes a card's record items (with the growth rows); a reason refuses it and changes
  // nothing.
  using Change = std::function<std::optional<std::string>(std::vector<std::string>& items,
                                                          const Growth& growth)>;

  // `cards`: a login answer's "chara_data"; `items`: item id text to the item master row;
  // `growth`: the rarity and level rows by rarity and level.
  CharaStore(Dict cards, Dict items, Growth growth = {}, Outfits outfits = {})
      : _cards(std::move(cards)),
        _items(std::move(items)),
        _growth(std::move(growth)),
        _outfits(std::move(outfits)) {}

  // "chara_id" (the heroine), "skill_man_id" (her learned-skill record), "item_id" (a skill item):
  // the record learns the item's skill.
  Dict EquipSkill(const Dict& fields);
  // "man_id" (the card), "appearance" (an owned, unlocked costume's four-digit key): the card
  // wears it.
  Dict WearCostume(const Dict& fields);
  // "man_id" (the card), "item_id", "num" (1 or more): a rank item adds its effect times the
  // count to the rank experience (to the start of rarity 7 at most; the rarity follows, a risen
  // card gets its new rarity's caps), an experience item to the experience (to the start of the
  // card's level cap; the level follows, each level reached adds its stamina), a trust item to
  // the base costume's trust. The items are taken through the spender; none set, too few held,
  // another kind of item or a card already at the top refuses.
  Dict GivePresent(const Dict& fields);
  void SetItemSpender(ItemSpender spender);
  // "man_id": the card is the one the account lends to other users (the card lent before is
  // not any more).
  Dict Rent(const Dict& fields);
  // "favorite_id" and "favorite_val", "house_id" and "house_val" (card ids and their new marks
  // and rooms, position by position, joined by ","): every change is checked before any is kept.
  Dict ChangeCardData(const Dict& fields);
  // "man_id", "appearance" (an owned costume's key) and "transfer" (trust the base outfit holds
  // beyond its last stage, moved), or "item_id" and "num" (trust items given, taken through the
  // spender): the costume's trust rises to at most its last stage; "result" 1 when it reached a
  // stage.
  Dict GiveFavor(const Dict& fields);
  // "man_id", "pose", "costume", "ability_id", "skill_id": the costume takes the ability (a
  // parameter-up ability when its conditions are met, or another costume's skill), paid with the
  // base outfit's trust, which must keep ABILITY_FAVOR_RESERVE above the price.
  Dict EquipAbility(const Dict& fields);
  // The card `man_id` changed by `change`: the answer with the changed card ("req_update_chara",
  // "user_chara"), or "res_code" 2 with the reason.
  Dict ChangeAnswer(int32_t man_id, const Change& change);
  // Experience for each card of `gains` (card id, experience; to the start of its level cap):
  // the changed cards ("user_chara" entries); a card the account lacks is left out.
  Dict GiveExperience(const std::vector<std::pair<int32_t, int64_t>>& gains);

  // The kept card `man_id` at `now` (Unix seconds); none when the account has none.
  std::optional<CardFacts> Card(int32_t man_id, int64_t now) const;
  // The kept card `man_id`'s record items (CardRecord.h), its condition as the clock has restored
  // it by `now`; none when the account has none.
  std::optional<std::vector<std::string>> Record(int32_t man_id, int64_t now) const;
  // A match played by kept cards: each earns its experience (to the start of its level cap,
  // the level following), counts the game and its goals (league or exhibition) and spends
  // `condition_cost` of its condition; one whose condition was below INJURY_BORDER at kick-off
  // is injured for INJURY_SECONDS. The changed cards go into `changed` ("user_chara" entries).
  std::vector<PlayedResult> PlayMatch(const std::vector<Played>& played, int32_t condition_cost,
                                      bool is_league, int64_t now, Dict* changed);
  // A training of the kept card `man_id`: `base` gives the four main parameters of its heroine
  // at `rarity` (the caller's masters) for each rarity; the card's training bonus takes `gains`
  // up to its caps, its league games `games`. None when the account has no such card.
  using BaseParams = std::function<std::array<int64_t, 4>(int32_t chara_id, int32_t rarity)>;
  std::optional<Trained> Train(int32_t man_id, const BaseParams& base,
                               const std::array<int64_t, 4>& gains, int64_t games);
  // The kept card the account lends to other users; none when it lends none.
  std::optional<int32_t> RentalCard() const;
  // The first kept card of heroine `chara_id`; none when the account holds none of her.
  std::optional<int32_t> FirstCardOf(int32_t chara_id) const;
  // The kept cards injured at `now`.
  std::vector<int32_t> InjuredCards(int64_t now) const;
  // The seconds until the kept card `man_id`'s condition is full by the clock (0 when it is);
  // none when the account has no such card.
  std::optional<int64_t> SecondsToFullCondition(int32_t man_id, int64_t now) const;
  // Makes the card's condition full at `now`: the changed entry ("user_chara" entries); none
  // when the account has no such card.
  std::optional<Dict> FillCondition(int32_t man_id, int64_t now);
  // The skills the kept cards have learnt (skill ids, card by card; empty slots left out).
  std::vector<int32_t> LearnedSkills() const;
  // Heals the injured card `man_id`: the changed entry ("user_chara" entries); none when the
  // card is not injured.
  std::optional<Dict> Heal(int32_t man_id, int64_t now);
  // A heroine a draw, a present or a challenge gives: a new card (the next card id, rarity `rarity`
  // at its rarity row's start, level 1, wearing the given costume) when the account holds none of
  // her, else her first card takes `rank_points` (and the costume when it is new to her). None when
  // the account holds no card to model a new one on.
  std::optional<Gain> GiveHeroine(int32_t chara_id, int32_t pose, int32_t costume, int32_t rarity,
                                  int64_t rank_points, int64_t now);
  // The kept cards put into a login answer ("chara_data").
  void PatchLogin(Dict& login) const;

 private:
  // The card's record items changed by the item; an error text when it cannot take it.
  std::optional<std::string> Apply(std::vector<std::string>& items, int32_t category,
                                   int64_t amount) const;

  // Applies `change` to card `man_id` (the lock held): the changed entry keyed as kept, or the
  // reason it was refused.
  std::optional<std::string> ChangeLocked(int32_t man_id, const Change& change, Dict* changed);
  const Dict* AppearanceRow(int32_t chara_id, int32_t pose, int32_t costume) const;

  mutable std::mutex _mutex;
  Dict _cards;
  Dict _items;
  Growth _growth;
  Outfits _outfits;
  ItemSpender _spend;
};

// Seeds a store from the canned login and the item, rarity and level masters of `data_dir` and
// routes the three paths to it (a request whose "req_data" does not open gets 400); none (and
// `error`) when one does not read. Install before InstallRoutes; presents need SetItemSpender.
std::shared_ptr<CharaStore> InstallCharaRoutes(const RouteKit& kit);

}  // namespace devserver
