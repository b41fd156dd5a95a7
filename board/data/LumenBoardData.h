#pragma once

// The user's board unlock flags (per-user data type 11) and board points (type 12).

#include <cstdint>
#include <memory>
#include <string_view>

#include <tsl/ordered_map.h>

#include "data/flags/Flag.h"
#include "data/user/UserDataSet.h"
#include "net/codec/ReadStatus.h"

class Value;

namespace LumenBoard {

class LumenBoardData : public GameLib::UserDataSet {
 public:
  // "version<TAB>condition flags<TAB>event-board flags". A missing field fails `status`; the
  // flag sets read before it stay.
  void SetResponseStr(std::string_view text, ReadStatus& status);
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  // "block,32 hex digits" pieces joined by "|"; a later block of the same index wins. A piece
  // without a block index or with a malformed block fails `status`.
  static FlagSet AnalizeFlagsStr(std::string_view text, ReadStatus& status);
  bool IsValid() const { return true; }
  bool IsUnlockEventBoard(int32_t event_id, int32_t board_id) const;

  FlagSet _boardUnlockFlagsDict;
  // The condition flags that unlock board nodes.
  FlagSet _nodeUnlockFlagsDict;
};

// Point id -> amount; id 0 is the heroine-board point, an event board's points sit under its
// header's point id. Shared: the board scene changes the amounts in place.
using PointTable = tsl::ordered_map<int32_t, int64_t>;

class LumenBoardPointData : public GameLib::UserDataSet {
 public:
  // "version<TAB>id,amount|id,amount..."; a repeated id keeps the later amount.
  void SetResponseStr(std::string_view text, ReadStatus& status);
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);
  bool IsValid() const { return true; }

  std::shared_ptr<PointTable> _pointDict = std::make_shared<PointTable>();
};

}  // namespace LumenBoard
