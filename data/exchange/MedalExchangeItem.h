#pragma once

// The medal exchange's master rows (periods and their goods), the user's exchange counts and
// one goods entry as the lists, the rows and the sort and filter engine hold it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/object/ObjectData.h"
#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace MedalExchange {

struct ExchangeDefine {
  static constexpr int32_t EXCHANGE_UNIFORM_ID = 1001;
};

// Object types of the goods.
enum : int32_t { kGoodsChara = 1, kGoodsItem = 2, kGoodsGold = 3 };

// One period row of "db/medal_exchange_data_m.dat"; its dates stay texts and are parsed at
// every test.
struct MedalExchangeDataM {
  static constexpr const char* kFile = "db/medal_exchange_data_m.dat";

  int32_t period_id = 0;
  std::string start_date;
  std::string end_date;
  int32_t use_item_id = 0;
  std::string talk_message;

  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  bool IsInPeriod(const DateTime& time) const;
  bool IsUniformData() const { return period_id == ExchangeDefine::EXCHANGE_UNIFORM_ID; }
  DateTime EndDate() const;
  // The rows in period at `time`, in file order.
  static std::vector<std::shared_ptr<const MedalExchangeDataM>> GetDataMList(const DateTime& time);
};

// One goods row of "db/medal_exchange_item_data_m.dat".
struct MedalExchangeItemDataM {
  static constexpr const char* kFile = "db/medal_exchange_item_data_m.dat";

  int32_t _period_id = 0;
  int32_t _exchange_item_id = 0;
  DateTime _start_date;
  DateTime _end_date;
  // Medals one exchange costs.
  int32_t _use_item_num = 0;
  std::string _message;
  std::string _item_data;
  int32_t _lock_flg = 0;
  int32_t _limit_num = 0;
  bool _is_inform = false;
  // What is offered; for a heroine offer `_chara_data` is her master row. None when
  // `_item_data` is empty.
  std::shared_ptr<const GameLib::ObjectData> _item_obj_data;

  // Fails `status` for a row whose first object is not a heroine, an item or gold.
  void SetData_fromMetaObj(const Dict& row, ReadStatus& status);
  bool IsInPeriod(const DateTime& time) const { return _start_date <= time && time <= _end_date; }
  bool IsStart(const DateTime& time) const { return _start_date <= time; }
  bool IsEnd(const DateTime& time) const { return _end_date < time; }
  bool IsUniformData() const { return _period_id == ExchangeDefine::EXCHANGE_UNIFORM_ID; }
  int32_t ObjectType() const { return _item_obj_data ? _item_obj_data->_type : 0; }
  // The rows in period at `time`, in file order; a bad row is logged and skipped.
  static std::vector<std::shared_ptr<const MedalExchangeItemDataM>> GetDataMList(
      const DateTime& time);
};

// The user's count of one goods.
struct MedalExchangeItemDataI {
  int32_t _periodId = 0;
  int32_t _exchangeItemId = 0;
  int32_t _exchangeNum = 0;

  // Three integers separated by LF: period id, goods id, count.
  void Init(std::string_view text, ReadStatus& status);
};

struct MedalExchangeItemContainer {
  std::shared_ptr<const MedalExchangeItemDataM> _medalExchangeItemDataM;
  MedalExchangeItemDataI _medalExchangeItemDataI;
  std::shared_ptr<const MedalExchangeDataM> _medalExchangeDataM;
  bool _haveChara = false;
  bool _haveCostume = false;
  bool _isLock = false;

  void Init(std::shared_ptr<const MedalExchangeItemDataM> row, MedalExchangeItemDataI user) {
    _medalExchangeItemDataM = std::move(row);
    _medalExchangeItemDataI = user;
  }
  void SetParentMedalExchangeDataM(std::shared_ptr<const MedalExchangeDataM> period) {
    _medalExchangeDataM = std::move(period);
  }
  // Heroine goods outside the uniform period only: the flags from the heroines waiting in the
  // present box (packed ids as texts), then the lock.
  void SetupCharaByInPresent(const std::vector<std::string>& present_box);
  // Adds what the user's first card of the heroine shows (owned, costume owned), then the lock.
  void SetupChara(bool owns_card, bool card_has_costume);
  bool IsCharaGoods() const;
  bool HaveChara() const { return _haveChara; }
  bool HaveCostume() const { return _haveCostume; }
  bool IsLock() const { return _isLock; }
  bool IsNumLimited() const;
  int32_t GetCanExchangeNum() const;
  // Not locked and the user holds the cost in the period's medal.
  bool CanExchange() const;

 private:
  void UpdateLock();
};

}  // namespace MedalExchange
