#pragma once

// The present box's records: one present, the two answers of the box (the fetch in its two
// forms and the receipt), the tab order and the rows of the received-gifts window.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {
class ObjectData;
}

namespace Present {

struct PresentData {
  int32_t _manId = 0;
  // 0 general; anything else lands in the administration tab.
  int32_t _presentType = 0;
  int32_t _objectType = 0;
  int32_t _objectId = 0;
  int64_t _num = -1;
  int32_t _extra = -1;
  std::string _msg;
  DateTime _presentTime;
};

// "present_list" when the answer has it, else the compact "present_data". A present that does
// not read fails `status` and is left out; the ones before and after it stay.
std::vector<PresentData> ReadPresentBox(const Dict& response, ReadStatus& status);

// Newest first: later time first, at the same second the id's decimal text descending; oldest
// first the reverse of both.
void SortPresents(std::vector<PresentData>& presents, bool newest_first);

// The ids of `presents` not among `ids`, order kept.
std::vector<PresentData> WithoutIds(const std::vector<PresentData>& presents,
                                    const std::vector<int64_t>& ids);

struct ReceiveAnswer {
  // The server accepted the receipt as a whole ("receive_man_id" present).
  bool _accepted = false;
  std::vector<int64_t> _received;
  std::vector<int64_t> _over;
  // Bonus item ids with their counts, in order of first appearance.
  std::vector<std::pair<int32_t, int32_t>> _bonus;
  std::vector<int32_t> _rarity_up;
  bool _set_present = false;

  explicit ReceiveAnswer(const Dict& response);
};

struct ResultRows {
  std::vector<std::shared_ptr<GameLib::ObjectData>> _objects;
  std::vector<bool> _flags;
  bool _cut_in = false;
};

// The received-gifts rows of a receipt from the tab's presents (arrival order): one row per
// object type and id except heroines (counts summed), then the bonus items flagged.
ResultRows BuildResultRows(const std::vector<PresentData>& tab_presents,
                           const ReceiveAnswer& answer);

}  // namespace Present
