#pragma once

// The user's board list rows (per-user data type 13) and one entry of the board list: the
// board's header, the user's progress on it and its heroine's standing.

#include <cstdint>
#include <memory>
#include <string_view>

#include <tsl/ordered_map.h>

#include "data/board/LMBMasterData.h"
#include "data/user/UserDataSet.h"
#include "foundation/time/DateTime.h"
#include "net/codec/ReadStatus.h"

class Value;

namespace LumenBoard {

class LumenBoardListData : public GameLib::UserDataSet {
 public:
  struct LMBoardOneBoardUserData {
    int32_t _nodeReleaseNum = 0;
    // Nonzero: a board the user has not looked at yet.
    int32_t _newFlag = 0;
    int32_t _getItemNum = 0;
  };

  // The card values the board list sorts and filters by; filled by the list, not the server.
  struct LMBoardOneBoardCharaData {
    int32_t _favor = 0;
    int32_t _favorite = 0;
    int32_t _rarity = -1;
    // The user owns the heroine.
    bool _hasCharacter = false;
  };

  class LMBOneCharaBoardData {
   public:
    std::shared_ptr<LMBoardOneBoardUserData> Get(int32_t board_number) const;
    void Set(int32_t board_number, std::shared_ptr<LMBoardOneBoardUserData> row);
    tsl::ordered_map<int32_t, std::shared_ptr<LMBoardOneBoardUserData>> _oneCharaDict;
  };

  // "version<TAB>valid-until (compact seconds)<TAB>rows"; rows are "chara,board,new,items,
  // released" pieces joined by "|". A missing field or a bad piece fails `status`; what was
  // read before it stays.
  void SetResponseStr(std::string_view text, ReadStatus& status);
  // The data cache's builder of type 13: null (logged) when the text is refused.
  static std::shared_ptr<GameLib::UserDataSet> Build(const Value& value);

  std::shared_ptr<LMBoardOneBoardUserData> GetBoardUserData(int32_t chara_id,
                                                            int32_t board_id) const;
  // Valid up to and including `_validTime`.
  bool IsValid() const;
  bool IsExpires() const override { return !IsValid(); }

  DateTime _validTime;
  tsl::ordered_map<int32_t, LMBOneCharaBoardData> _boardDataDict;
};

}  // namespace LumenBoard

namespace LumenBoardList {

// One row of the board list (the list scene's `LumenBoardListManager::CreateListUnitData`),
// here because the sort and filter engine reads it.
struct CreateListUnitData {
  std::shared_ptr<const LumenBoard::LMBMasterData> _master_data;
  std::shared_ptr<const LumenBoard::LumenBoardListData::LMBoardOneBoardUserData> _userData;
  std::shared_ptr<const LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData> _chara_data;
};

}  // namespace LumenBoardList
