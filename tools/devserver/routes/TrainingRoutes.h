#pragma once

// The stand-in server's training: the training menus the account holds
// ("web/chara/get_chara_training.php": the canned answer with the kept "training_data") and a
// training ("web/chara/exe_chara_training.php": "man_id", "training" the menu ids joined by ",",
// "token_flg"). The menus' gains ("training_menu_data_m": shoot, dribble, pass, technic and
// league games) raise the card's training bonus up to its caps and its games; the menus are used
// up; the sure-success training costs 300 hearts. The answer's "training_result" holds the
// card's parameters before (base and bonus), the gains taken and its games before and gained,
// with the account's system keys and the changed card. A menu the account does not hold, or a
// card it has not, gets "res_code" 2, unpaid hearts "res_code" 4; neither changes anything.

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "tools/devserver/routes/RouteKit.h"

namespace devserver {

class Training {
 public:
  static constexpr const char* DATA_PATH = "/web/chara/get_chara_training.php";
  static constexpr const char* TRAIN_PATH = "/web/chara/exe_chara_training.php";
  // The sale of held menus ("training": their ids joined by ","), each for its "sale_price".
  static constexpr const char* SELL_PATH = "/web/chara/exe_chara_training_buy.php";
  static constexpr const char* DATA_ANSWER = "answers/web/chara/get_chara_training.php.answer";
  static constexpr int32_t REFUSED_CODE = 2;
  static constexpr int32_t SHORT_CODE = 4;
  // The client's default of "COST_TRAINING_NOT_FAILURE".
  static constexpr int64_t SURE_SUCCESS_HEARTS = 300;
  // The result's kind the client shows: a success.
  static constexpr int32_t SUCCESS = 1;

  struct Masters {
    // Menu id to its row; heroine id to her row; rarity to its growth row.
    std::map<int64_t, Dict> menus;
    std::map<int64_t, Dict> heroines;
    std::map<int64_t, Dict> rarities;
  };

  Training(const Dict& canned, Masters masters, std::shared_ptr<AccountStore> account,
           std::shared_ptr<CharaStore> cards);

  Dict Data() const;
  Dict Train(const Dict& fields);
  Dict Sell(const Dict& fields);

 private:
  // The held menus "training" names (their ids and rows), each once; none when one is not held.
  std::optional<std::vector<std::pair<int64_t, const Dict*>>> HeldMenus(const Dict& fields) const;
  std::array<int64_t, 4> BaseParams(int32_t chara_id, int32_t rarity) const;
  std::string TrainingData() const;

  Dict _canned;
  std::string _head;
  // Held menus: instance id to its entry text ("id,menu,time").
  std::map<int64_t, std::string> _menus;
  Masters _masters;
  std::shared_ptr<AccountStore> _account;
  std::shared_ptr<CharaStore> _cards;
  mutable std::mutex _mutex;
};

// Seeds the training from `data_dir` and routes its two paths; none (and `error`) when the canned
// data or a master does not read. Install before InstallRoutes.
std::shared_ptr<Training> InstallTrainingRoutes(const RouteKit& kit);

}  // namespace devserver
