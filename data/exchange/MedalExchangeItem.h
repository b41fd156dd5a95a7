#pragma once

// A medal-exchange offer as its lists hold it: the offer's master row (start, price, what is
// offered) in a container. The least the sorted lists read; the exchange screens add the rest.

#include <cstdint>
#include <memory>

#include "data/object/ObjectData.h"
#include "foundation/time/DateTime.h"

namespace MedalExchange {

struct MedalExchangeItemDataM {
  DateTime _start_date;
  // Medals needed.
  int32_t _use_item_num = 0;
  // What is offered; for a heroine offer `_chara_data` is her master row, for goods none.
  std::shared_ptr<const GameLib::ObjectData> _item_obj_data;
};

struct MedalExchangeItemContainer {
  std::shared_ptr<const MedalExchangeItemDataM> _medalExchangeItemDataM;
};

}  // namespace MedalExchange
