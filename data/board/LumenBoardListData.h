#pragma once

// One entry of the board list: the board's master data, the user's progress on it and its
// heroine's standing. The least the sorted list reads; the board screens add the rest.

#include <cstdint>
#include <memory>

#include "foundation/time/DateTime.h"

namespace LumenBoard {

struct LMBMasterData {
  DateTime _startTime;
  int32_t _charaId = 0;
  int32_t _nodeNum = 0;
};

namespace LumenBoardListData {

struct LMBoardOneBoardUserData {
  int32_t _nodeReleaseNum = 0;
};

struct LMBoardOneBoardCharaData {
  int32_t _favor = 0;
  int32_t _favorite = 0;
  int32_t _rarity = 0;
  // The user owns the heroine.
  bool _hasCharacter = false;
};

}  // namespace LumenBoardListData
}  // namespace LumenBoard

namespace LumenBoardList {

class LumenBoardListManager {
 public:
  struct CreateListUnitData {
    std::shared_ptr<const LumenBoard::LMBMasterData> _master_data;
    std::shared_ptr<const LumenBoard::LumenBoardListData::LMBoardOneBoardUserData> _userData;
    std::shared_ptr<const LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData> _chara_data;
  };
};

}  // namespace LumenBoardList
