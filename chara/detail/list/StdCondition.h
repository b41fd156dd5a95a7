#pragma once

// The condition store of the character list: the server's heart price of recovery time, the
// card chosen in the list and the recovery flags. One per process, reset at each set-up of the
// list scene.

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/record/Value.h"

class StdCondition {
 public:
  static constexpr int32_t DB_TYPE_START = 0;
  static constexpr int32_t DB_TYPE_CONDITION_CURE = 1;
  static constexpr int32_t USE_NEED_ACCOUNT_ITEM = 5;

  static void initConditionCharaAppData();
  static void ClearConditionCharaData() { initConditionCharaAppData(); }
  static void initConditionCharaDBData();
  // "account_item_num", "token_base_time" and the cards of "cara_data_list"; false (logged)
  // when the cards do not read, which leaves every card as it was.
  static bool setConditionCharaDBData(const Dict& response, int32_t kind);

  static void setAccountItemNum(int32_t num) { _account_item_num = num; }
  static int32_t getAccountItemNum() { return _account_item_num; }
  static void setTokenBaseTime(int32_t seconds) { _token_base_time = seconds; }
  static int32_t getTokenBaseTime() { return _token_base_time; }
  static void setSelectCharaManId(int32_t man_id) { _select_chara_man_id = man_id; }
  static int32_t getSelectCharaManId() { return _select_chara_man_id; }
  static void setAppConfirmViewFlg(int32_t flag) { _app_confirm_view_flg = flag; }
  static int32_t getAppConfirmViewFlg() { return _app_confirm_view_flg; }
  // Setting the flag plays the recovery sound.
  static void setConditionCureFlg(int32_t flag);
  static int32_t getConditionCureFlg() { return _app_condition_cure_flg; }

  // Hearts for the time up to `full_time` ("yyyy-MM-dd HH:mm:ss"; none or empty: nothing to
  // buy): whole seconds left over the seconds one heart buys, rounded up. 0 while the price
  // is unknown (a base time of 0 or less), so no offer shows before the server's answer.
  static int32_t setUseAccountItemNum(const std::optional<std::string>& full_time);
  // The cost of making `condition` full now, with its next point due at `condition_time`.
  static int32_t getUseAccountItemNum(int32_t condition,
                                      const std::optional<std::string>& condition_time);
  static int32_t getLastUseAccountItemNum() { return _use_account_item_num; }

 private:
  static inline int32_t _account_item_num = 0;
  static inline int32_t _use_account_item_num = 0;
  static inline int32_t _token_base_time = 0;
  static inline int32_t _select_chara_man_id = -1;
  static inline int32_t _app_confirm_view_flg = 0;
  static inline int32_t _app_condition_cure_flg = 0;
};
